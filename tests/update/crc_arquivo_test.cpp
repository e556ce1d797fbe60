/*
 * Tests of CrcArquivo: the decimal text of a content checksum, empty text for an empty or missing
 * file, agreement with Crc64 over the whole buffer for a file read in several blocks, and Falha
 * thrown for a directory.
 */
#include "common/falha.h"
#include "device/protocol/crc64.h"
#include "support/qt_gtest.h"
#include "support/temp_base.h"
#include "update/crc_arquivo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace travenix {
namespace {

TEST(CrcArquivo, TextoDecimalDoCrcDoConteudo) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("a.flx"));
    teste::GravaArquivo(arquivo, "123456789");
    EXPECT_EQ(CrcArquivo(arquivo), "7128171145767219210");
}

TEST(CrcArquivo, VazioOuAusenteDaTextoVazio) {
    QTemporaryDir pasta;
    const QString vazio = pasta.filePath(QStringLiteral("vazio.flx"));
    teste::GravaArquivo(vazio, "");
    EXPECT_EQ(CrcArquivo(vazio), "");
    EXPECT_EQ(CrcArquivo(pasta.filePath(QStringLiteral("nada.flx"))), "");
}

TEST(CrcArquivo, ArquivoMaiorQueUmBlocoDaOMesmoCrc) {
    QTemporaryDir pasta;
    // A file of 200 KiB plus 7 bytes with a pattern that changes by position, so blocks combined
    // in the wrong order would not match Crc64 of the whole buffer.
    QByteArray conteudo(200 * 1024 + 7, '\0');
    for (qsizetype i = 0; i < conteudo.size(); ++i)
        conteudo[i] = static_cast<char>(i * 31 + i / 977);
    const QString arquivo = pasta.filePath(QStringLiteral("grande.flx"));
    teste::GravaArquivo(arquivo, conteudo);
    EXPECT_EQ(CrcArquivo(arquivo), QString::number(Crc64(conteudo)));
}

TEST(CrcArquivo, PastaNoLugarDoArquivoLevantaFalha) {
    QTemporaryDir pasta;
    EXPECT_THROW(CrcArquivo(pasta.path()), Falha);
}

} // namespace
} // namespace travenix
