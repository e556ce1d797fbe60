/*
 * Checks the simulated storage: names match regardless of letter case, and a missing name has CRC
 * 0. A folder keeps files across instances, and names with path parts write nothing to disk,
 * neither outside the folder nor inside it.
 */
#include "armazenamento.h"
#include "device/protocol/crc64.h"
#include "support/temp_base.h"

#include <QDir>
#include <gtest/gtest.h>

namespace travenix {
namespace {

TEST(Armazenamento, NomesSemDiferencaDeCaixaECrc) {
    TArmazenamentoSim armazenamento;
    EXPECT_FALSE(armazenamento.Existe(QStringLiteral("00123.flx")));
    EXPECT_EQ(armazenamento.Crc(QStringLiteral("00123.flx")), 0u);
    armazenamento.Grava(QStringLiteral("00123.flx"), "123456789");
    EXPECT_TRUE(armazenamento.Existe(QStringLiteral("00123.FLX")));
    // The CRC is read back through yet another spelling of the name and is pinned to a fixed value
    // for this content.
    EXPECT_EQ(armazenamento.Crc(QStringLiteral("00123.Flx")), 0x62EC59E3F1A4F00Aull);
}

TEST(Armazenamento, PastaGuardaEntreExecucoes) {
    QTemporaryDir pasta;
    {
        TArmazenamentoSim armazenamento(pasta.path());
        armazenamento.Grava(QStringLiteral("a.flx"), "conteudo");
    }
    TArmazenamentoSim outra(pasta.path());
    EXPECT_EQ(outra.Le(QStringLiteral("A.FLX")), QByteArray("conteudo"));
}

TEST(Armazenamento, NomeComPastaNaoSaiDaPasta) {
    QTemporaryDir base;
    const QString pasta = base.filePath(QStringLiteral("cartao"));
    TArmazenamentoSim armazenamento(pasta);
    for (const QString& nome : {QStringLiteral("../fora.txt"), QStringLiteral("/tmp/x"),
                                QStringLiteral("..\\fora"), QStringLiteral("..")}) {
        armazenamento.Grava(nome, "x");
        // Bad names are still accepted in memory; only the disk write is withheld.
        EXPECT_TRUE(armazenamento.Existe(nome)) << nome << " still answers from memory";
    }
    EXPECT_TRUE(QDir(base.path()).entryList({QStringLiteral("fora*")}).isEmpty());
    EXPECT_TRUE(QDir(pasta).entryList(QDir::Files).isEmpty());
}

} // namespace
} // namespace travenix
