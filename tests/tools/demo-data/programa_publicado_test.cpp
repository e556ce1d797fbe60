// A newer program published for the self-update: the install zipped with its stamps rewritten
// (the install itself untouched), the manifests naming the archives, and the updater as built.
#include "common/falha.h"
#include "programa_publicado.h"
#include "update/atualiza_executavel.h"
#include "update/auto_atualizacao.h"
#include "versao/versao_arquivo.h"
#include "zip/arquivo_zip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

QByteArray Carimbado(const QByteArray& versao) {
    return "programa\nTRAVENIX-VERSAO=" + versao + QByteArray(48, '\0');
}

// An ASSERT inside a void helper returns only from Grava, so a write that fails to open lets the
// test go on.
void Grava(const QString& caminho, const QByteArray& conteudo) {
    QDir().mkpath(QFileInfo(caminho).path());
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(conteudo);
}

// The files an archive unpacks to, by relative path.
QStringList Conteudo(const QString& zip, const QString& pasta) {
    // Unpacks the archive into the given folder and lists the files below it, sorted, with
    // relative paths.
    TArquivoZip(zip).ExtraiTudo(pasta);
    QStringList nomes;
    QDirIterator arquivos(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (arquivos.hasNext())
        nomes.append(QDir(pasta).relativeFilePath(arquivos.next()));
    nomes.sort();
    return nomes;
}

TEST(ProgramaPublicado, ZipsTheInstallAtTheNewVersionAndTheUpdaterAsBuilt) {
    // With comBin the binaries lie in "bin/" with a data file in "share/"; without it they lie at
    // the install root. Either way the archive must hold the binaries under "bin/".
    for (const bool comBin : {true, false}) {
        QTemporaryDir pasta;
        const QString instalacao = pasta.filePath("instalacao");
        const QString bin = comBin ? instalacao + "/bin/" : instalacao + "/";
        Grava(bin + "travenix", Carimbado("1.2.3.4"));
        Grava(bin + "travenix-cli", Carimbado("1.2.3.4"));
        Grava(bin + NomeAtualizador, Carimbado("1.2.3.4"));
        if (comBin)
            Grava(instalacao + "/share/travenix/dados.txt", "dados");
        const QString exe = pasta.filePath("servidor/travenix/exe/");
        PublicaProgramaNovo(exe, instalacao, "9.0.0.1");

        const TClassJsonApp programa = TClassJsonApp::LeArquivo(exe + ArquivoManifestoPrograma);
        // The program archive is named after the published version.
        EXPECT_EQ(programa.FFileName, QStringLiteral("travenix-9.0.0.1.zip"));
        EXPECT_EQ(programa.FVersao, QStringLiteral("9.0.0.1"));
        const QString novo = pasta.filePath("novo");
        QStringList esperado{"bin/travenix", "bin/travenix-cli", "bin/" + NomeAtualizador};
        if (comBin)
            esperado.append("share/travenix/dados.txt");
        esperado.sort();
        EXPECT_EQ(Conteudo(exe + programa.FFileName, novo), esperado) << comBin;
        for (const char* nome : {"travenix", "travenix-cli"})
            EXPECT_EQ(VersaoArquivo(novo + "/bin/" + nome), QStringLiteral("9.0.0.1")) << nome;
        // Publishing never rewrites the install it was given.
        EXPECT_EQ(VersaoArquivo(bin + "travenix"), QStringLiteral("1.2.3.4"));

        const TClassJsonApp atualizador =
            TClassJsonApp::LeArquivo(exe + ArquivoManifestoAtualizador);
        EXPECT_EQ(atualizador.FFileName, ZipAtualizador);
        EXPECT_EQ(atualizador.FVersao, QStringLiteral("1.2.3.4"));
        EXPECT_EQ(Conteudo(exe + ZipAtualizador, pasta.filePath("atualizador")),
                  QStringList{NomeAtualizador});
    }
}

// With no updater in the install, publishing throws Falha; once it is added, a version that is not
// four numbers such as "9.x" still throws, so the two checks are separate.
TEST(ProgramaPublicado, RefusesAnInstallWithoutTheUpdaterOrABadVersion) {
    QTemporaryDir pasta;
    Grava(pasta.filePath("instalacao/bin/travenix"), Carimbado("1.2.3.4"));
    EXPECT_THROW(
        PublicaProgramaNovo(pasta.filePath("exe/"), pasta.filePath("instalacao"), "9.0.0.1"),
        Falha);
    // The updater is written only now, so the next Falha can only come from the version text.
    Grava(pasta.filePath("instalacao/bin/") + NomeAtualizador, Carimbado("1.2.3.4"));
    EXPECT_THROW(PublicaProgramaNovo(pasta.filePath("exe/"), pasta.filePath("instalacao"), "9.x"),
                 Falha);
}

} // namespace
