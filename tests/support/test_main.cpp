#include <gtest/gtest.h>

#ifdef TRAVENIX_TEST_GUI
#include <QApplication>
using Aplicacao = QApplication;
#else
#include <QCoreApplication>
using Aplicacao = QCoreApplication;
#endif

int main(int argc, char** argv) {
#ifdef TRAVENIX_TEST_GUI
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    Aplicacao app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests fork a process that already runs Qt threads: re-exec instead.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
