/*
 * Builds, for each test, a served folder holding what the online start downloads and a temporary
 * base folder, then points the program's shared context at both and puts it back afterwards. SetUp
 * publishes every file first, then starts the server, and only then rewrites the context, so the
 * catalogue and program addresses carry the running server's address. Publica and PublicaVersao
 * write below the served folder's "travenix/" subfolder, which matches the "/travenix/files/" and
 * "/travenix/exe/" addresses. Catalogo and Programas name those same two subfolders on disk.
 */
#pragma once

#include "context/program_context.h"
#include "i18n/dicionario.h"
#include "servidor_arquivos.h"
#include "support/temp_base.h"
#include "support/zip_teste.h"
#include "tela_inicial_falsa.h"
#include "versao/versao_arquivo.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace travenix::teste {

// A file server on loopback publishing what the online start fetches (the five essential
// files, the dictionaries' archive and the program's version manifest at this build's
// version), and a base folder the program's folders point into. The shipped dictionary is
// loaded so messages read as the user sees them.
class TServidorEtapaOnline : public ::testing::Test {
protected:
    void SetUp() override {
        // Both temporary folders must exist; a fatal failure here returns from SetUp before
        // anything is published.
        ASSERT_TRUE(FServidorPasta.isValid() && FBase.isValid());
        // Each essential file gets its own content, "conteudo de " plus its path, so a test can
        // tell which file arrived; nested paths such as "zips/zinfocrc.json" get their folders
        // from Publica.
        for (const char* arquivo :
             {"conf.json", "travenix_lista_filecrc.json", "zips/zinfocrc.json",
              "zips/zfirmwarecrc.json", "v3/00700_app.zip"})
            Publica(QStringLiteral("files/") + QLatin1String(arquivo),
                    QByteArray("conteudo de ") + arquivo);
        // The dictionaries' archive goes straight into the catalogue folder and holds a single ini
        // entry.
        CriaZip(Catalogo() + QStringLiteral("dicionarios.zip"),
                {{QStringLiteral("dic_travenix_msgs.ini"), "[Novo]\nPT=novo\n"}});
        // The manifest uses this build's own version, so it names "travenix-V.zip" for version V.
        PublicaVersao(VersaoArquivo());
        // The server is created only after its files are on disk and before the context reads its
        // address.
        FServidor = std::make_unique<TServidorArquivos>(FServidorPasta.path());
        FServidor->Escuta();

        // The copy is taken before any field changes, so TearDown can restore the context whole.
        FContextoAnterior = Contexto();
        TContextoPrograma& ctx = Contexto();
        // A trailing '/' is kept because every other folder is built by appending to this one.
        ctx.PastaBase = FBase.path() + u'/';
        ctx.PastaDados = ctx.PastaBase + QStringLiteral("files/");
        ctx.PastaZips = ctx.PastaDados + QStringLiteral("zips/");
        ctx.PastaAutoUpdate = ctx.PastaDados + QStringLiteral("autoupdate/");
        ctx.EnderecoCatalogo = FServidor->Endereco() + QStringLiteral("/travenix/files/");
        ctx.EnderecoProgramas = FServidor->Endereco() + QStringLiteral("/travenix/exe/");
        // A single mkpath creates both "files/" and "files/zips/"; the autoupdate folder is not
        // created.
        QDir().mkpath(ctx.PastaZips);
        TDicionario::Inicializa(QStringLiteral(TRAVENIX_SOURCE_DIR) +
                                    QStringLiteral("/data/i18n/dic_travenix_msgs.ini"),
                                QStringLiteral("PT"));
    }
    // TearDown undoes SetUp: it releases the dictionary and then restores the saved context.
    void TearDown() override {
        TDicionario::Finaliza();
        Contexto() = FContextoAnterior;
    }

    QString Catalogo() const { return FServidorPasta.filePath(QStringLiteral("travenix/files/")); }
    QString Programas() const { return FServidorPasta.filePath(QStringLiteral("travenix/exe/")); }
    // A file below the server's "travenix/" folder.
    void Publica(const QString& caminho, const QByteArray& conteudo) const {
        // The path is relative to "travenix/", so "files/conf.json" ends up as
        // <served>/travenix/files/conf.json.
        const QString completo = FServidorPasta.filePath(QStringLiteral("travenix/") + caminho);
        QDir().mkpath(QFileInfo(completo).path());
        GravaArquivo(completo, conteudo);
    }
    void PublicaVersao(const QString& versao) const {
        Publica(QStringLiteral("exe/update_travenix.json"),
                QJsonDocument(QJsonObject{{QStringLiteral("fileName"),
                                           QStringLiteral("travenix-") + versao + ".zip"},
                                          {QStringLiteral("versao"), versao}})
                    .toJson());
    }

    QTemporaryDir FServidorPasta;
    QTemporaryDir FBase;
    // It is held by pointer because it can only be built in SetUp, once its folder is filled.
    std::unique_ptr<TServidorArquivos> FServidor;
    TTelaInicialFalsa FTela;
    TContextoPrograma FContextoAnterior;
};

} // namespace travenix::teste
