// Replays the fuzz target's seed corpus (and any crash file added there) in the ordinary
// suite, so a fixed fault stays fixed. The target aborts when an invariant breaks.
#include "support/temp_base.h"

#include <QDir>
#include <gtest/gtest.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t qtd);

namespace {

TEST(RecepcaoFramesCorpus, SeedsRunCleanly) {
    const QDir pasta(QStringLiteral(TRAVENIX_SOURCE_DIR "/tests/fixtures/fuzz/recepcao_frames"));
    const QStringList arquivos = pasta.entryList(QDir::Files);
    ASSERT_FALSE(arquivos.isEmpty());
    for (const QString& arquivo : arquivos) {
        QFile entrada(pasta.filePath(arquivo));
        ASSERT_TRUE(entrada.open(QIODevice::ReadOnly)) << arquivo;
        const QByteArray dados = entrada.readAll();
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(dados.constData()),
                                         static_cast<size_t>(dados.size())),
                  0)
            << arquivo;
    }
}

} // namespace
