/*
 * Checks reading and rewriting the version stamp held in an executable. Each test copies the
 * program named by VERSAO_PROPRIA into a temporary folder, so rewrites touch only the copy, then
 * runs the copy to see what the program itself reports.
 */
#include "common/falha.h"
#include "versao/versao_arquivo.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

class VersaoArquivoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FPasta.isValid());
        FCopia = FPasta.filePath(QStringLiteral("versao_propria"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VERSAO_PROPRIA), FCopia));
    }

    QString Executa() const {
        QProcess processo;
        processo.start(FCopia, {});
        // A run that does not finish within 30 seconds fails this expectation but still returns
        // whatever output was read.
        EXPECT_TRUE(processo.waitForFinished(30000));
        return QString::fromLatin1(processo.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir FPasta;
    QString FCopia;
};

TEST_F(VersaoArquivoTeste, TheStampHoldsTheProjectVersionInFourParts) {
    const QString projeto = QStringLiteral(VERSAO_PROJETO);
    const QString esperada = projeto.count(u'.') == 2 ? projeto + QStringLiteral(".0") : projeto;
    EXPECT_EQ(VersaoArquivo(), esperada);
    EXPECT_EQ(VersaoArquivo(FCopia), esperada);
    EXPECT_EQ(VersaoArquivo(QCoreApplication::applicationFilePath()), esperada);
    EXPECT_EQ(Executa(), esperada);
}

TEST_F(VersaoArquivoTeste, ARewrittenStampIsWhatTheFileAndTheRunningProgramReport) {
    ReescreveVersaoArquivo(FCopia, QStringLiteral("12.345.6.7890"));
    EXPECT_EQ(VersaoArquivo(FCopia), QStringLiteral("12.345.6.7890"));
    EXPECT_EQ(Executa(), QStringLiteral("12.345.6.7890"));
    // A shorter version leaves no trace of the longer one behind it.
    ReescreveVersaoArquivo(FCopia, QStringLiteral("2.0.0.1"));
    EXPECT_EQ(VersaoArquivo(FCopia), QStringLiteral("2.0.0.1"));
    EXPECT_EQ(Executa(), QStringLiteral("2.0.0.1"));
}

TEST_F(VersaoArquivoTeste, AFileWithoutStampHasNoVersionAndCannotBeRewritten) {
    const QString texto = FPasta.filePath(QStringLiteral("texto"));
    QFile arquivo(texto);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // The bare marker, as the reader's own constants hold it, is not a stamp.
    arquivo.write(QByteArray("abc TRAVENIX-VERSAO=") + QByteArray(60, '\0') + "TRAVENIX-VERSAO=x");
    arquivo.close();
    // A file holding only the marker and a missing file both read as an empty version rather than
    // failing.
    EXPECT_EQ(VersaoArquivo(texto), QString());
    EXPECT_EQ(VersaoArquivo(FPasta.filePath(QStringLiteral("nenhum"))), QString());
    EXPECT_THROW(ReescreveVersaoArquivo(texto, QStringLiteral("1.0.0.0")), Falha);
}

TEST_F(VersaoArquivoTeste, OnlyFourNumbersThatFitTheFieldAreWritten) {
    // Rejected inputs: fewer or more than four parts, a part that is not a number, and a part too
    // long for the field. Each throws Falha.
    for (const QString& versao : {QStringLiteral("1.0.0"), QStringLiteral("1.0.0.x"),
                                  QStringLiteral("1.0.0.0.0"), QString(60, u'1') + ".0.0.0"})
        EXPECT_THROW(ReescreveVersaoArquivo(FCopia, versao), Falha) << versao.toStdString();
    // After all the refused rewrites, the copy still prints the test program's own version, which
    // shows that a refused rewrite leaves the file unchanged.
    EXPECT_EQ(Executa(), VersaoArquivo());
}

} // namespace
