#pragma once

#include "support/qt_gtest.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <gtest/gtest.h>

// The fuzz target linked into the test program; it aborts when an invariant breaks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t qtd);

namespace travenix::teste {

// Replays a fuzz target's seed corpus, tests/fixtures/fuzz/NOME (and any crash file added
// there), in the ordinary suite, so a fixed fault stays fixed.
inline void ReproduzCorpusFuzz(const QString& nome) {
    const QDir pasta(QStringLiteral(TRAVENIX_SOURCE_DIR "/tests/fixtures/fuzz/") + nome);
    const QStringList arquivos = pasta.entryList(QDir::Files);
    ASSERT_FALSE(arquivos.isEmpty()) << nome;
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

} // namespace travenix::teste
