/*
 * Checks the debug file writer in a temporary folder while the test clock stands at a fixed
 * moment. It covers four behaviours: the stream is named by the clock's stamp, and each AddText
 * line reaches the disk at once with its time prefix and CRLF. Info lines are held until
 * SaveDebug, which appends them under a header, renames the file with the tag and opens a new
 * stream. The fixture builds the folder before the clock, so every TClassSystemDebug in a test
 * sees the fixed time from its constructor on.
 */
#include "common/falha.h"
#include "support/temp_base.h"
#include "trace/relogio_teste.h"
#include "trace/system_debug.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;
using teste::ArquivosDe;
using teste::LeArquivo;

namespace {

class SystemDebugTest : public ::testing::Test {
protected:
    // The trailing slash lets the tests build paths by plain concatenation with FileName().
    QString Pasta() const { return temp.path() + u'/'; }

    QTemporaryDir temp;
    teste::RelogioTeste relogio;
};

TEST_F(SystemDebugTest, CreateOpensStreamNamedByTimeStamp) {
    TClassSystemDebug debug(Pasta());
    // The clock starts at 2026-03-07 09:05:04.321, which formats as 260307_090504321.
    EXPECT_EQ(debug.FileName(), QStringLiteral("260307_090504321.ndbg"));
    EXPECT_EQ(ArquivosDe(Pasta(), "*"), QStringList{"260307_090504321.ndbg"});
    EXPECT_EQ(LeArquivo(Pasta() + debug.FileName()), QString());
}

TEST_F(SystemDebugTest, EveryLineIsOnDiskAtOnceWithItsTimePrefix) {
    TClassSystemDebug debug(Pasta());
    debug.AddText("primeira");
    // 1500 ms on, 09:05:04.321 becomes 09:05:05.821, the second line's prefix; the non-ASCII text
    // must read back unchanged.
    relogio.Avanca(1500);
    debug.AddText("segunda ção");
    EXPECT_EQ(LeArquivo(Pasta() + debug.FileName()),
              QStringLiteral("09:05:04.321: primeira\r\n09:05:05.821: segunda ção\r\n"));
}

TEST_F(SystemDebugTest, SaveAppendsInfoTagsByRenameAndStartsAFreshStream) {
    TClassSystemDebug debug(Pasta());
    const QString primeiro = debug.FileName();
    debug.AddInfo("Serie: 123");
    debug.AddInfo("Build: 1.0");
    debug.AddText("linha");
    relogio.Avanca(10);
    debug.SaveDebug("OK_00042");

    // The renamed file takes the stamp of the save moment, 10 ms after creation, followed by the
    // tag.
    const QString tagged = Pasta() + relogio.Carimbo() + "_OK_00042.ndbg";
    EXPECT_EQ(LeArquivo(tagged), QStringLiteral("09:05:04.321: linha\r\n"
                                                "09:05:04.331: *************** INFOS ADICIONAIS\r\n"
                                                "09:05:04.331: *** Serie: 123\r\n"
                                                "09:05:04.331: *** Build: 1.0\r\n"));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + primeiro));
    // The fresh stream takes the same save-time stamp, so it differs from the first only because
    // the clock moved.
    EXPECT_EQ(debug.FileName(), relogio.Carimbo() + ".ndbg");
    EXPECT_TRUE(QFileInfo::exists(Pasta() + debug.FileName()));
}

TEST_F(SystemDebugTest, LimpaInfoDropsTheBlockLinesButNotTheHeader) {
    TClassSystemDebug debug(Pasta());
    debug.AddInfo("x");
    // The held lines are emptied, but the header is still written at the next save.
    debug.LimpaInfo();
    relogio.Avanca(5);
    debug.SaveDebug("T");
    EXPECT_EQ(LeArquivo(Pasta() + relogio.Carimbo() + "_T.ndbg"),
              QStringLiteral("09:05:04.326: *************** INFOS ADICIONAIS\r\n"));
}

TEST_F(SystemDebugTest, FailedRenameKeepsUntaggedNameAndStillOpensNewStream) {
    TClassSystemDebug debug(Pasta());
    const QString primeiro = debug.FileName();
    debug.AddText("guardada");
    relogio.Avanca(7);
    // Occupying the target name makes the rename fail; the old file must keep its text and the
    // occupant its own.
    teste::GravaArquivo(Pasta() + relogio.Carimbo() + "_T.ndbg", "ocupado");
    debug.SaveDebug("T");
    EXPECT_EQ(LeArquivo(Pasta() + primeiro), QStringLiteral("09:05:04.321: guardada\r\n"));
    EXPECT_EQ(LeArquivo(Pasta() + relogio.Carimbo() + "_T.ndbg"), QStringLiteral("ocupado"));
    EXPECT_NE(debug.FileName(), primeiro);
    EXPECT_TRUE(QFileInfo::exists(Pasta() + debug.FileName()));
}

TEST_F(SystemDebugTest, DestroyKeepsTheUntaggedStream) {
    QString nome;
    {
        TClassSystemDebug debug(Pasta());
        debug.AddText("fim");
        nome = debug.FileName();
    }
    EXPECT_EQ(LeArquivo(Pasta() + nome), QStringLiteral("09:05:04.321: fim\r\n"));
}

TEST_F(SystemDebugTest, UnwritableFolderIsAClearFailure) {
    const QString arquivo = temp.path() + "/nao_e_pasta";
    teste::GravaArquivo(arquivo, "x");
    try {
        // A regular file used as the folder makes creating the stream fail, so the constructor
        // must throw a Falha whose text names the path.
        TClassSystemDebug debug(arquivo + u'/');
        FAIL() << "no failure";
    } catch (const Falha& falha) {
        EXPECT_TRUE(falha.Texto().startsWith("Falha ao criar o arquivo de debug")) << falha.what();
        EXPECT_TRUE(falha.Texto().contains(arquivo)) << falha.what();
    }
}

} // namespace
