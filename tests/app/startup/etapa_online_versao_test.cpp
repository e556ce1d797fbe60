#include "app/startup/etapa_online_programa.h"
#include "servidor_etapa_online.h"
#include "support/espera_eventos.h"
#include "support/qt_gtest.h"
#include "update/atualiza_executavel.h"
#include "update/http_lib.h"

#include "json/json_lib.h"

using namespace travenix;
using namespace travenix::teste;

namespace {

// A stand-in updater: it copies the description it was started with, from its own folder,
// to "iniciado.json" (whole at once, for the test that waits on it). A stamped one carries the
// version after the point the shell stops.
QByteArray AtualizadorFalso(const QByteArray& versao = {}) {
    QByteArray script(
        "#!/bin/sh\ncp info_autoupdate.json copia.tmp && mv copia.tmp iniciado.json\nexit 0\n");
    // Without a version the script has no stamp, which is the form packed in the published
    // archive.
    if (!versao.isEmpty())
        script += "TRAVENIX-VERSAO=" + versao + QByteArray(48, '\0');
    return script;
}

// The server's updater manifest and archive, the fake updater inside.
class AtualizacaoPrograma : public TServidorEtapaOnline {
protected:
    // Every test here and in VerificacaoVersao begins with the updater published at 2.0.0.0.
    void SetUp() override {
        TServidorEtapaOnline::SetUp();
        PublicaAtualizador();
    }
    void PublicaAtualizador() const {
        Publica(QStringLiteral("exe/autoupdate.json"),
                R"({"fileName": "travenix-autoupdate.zip", "versao": "2.0.0.0"})");
        // The archive holds the updater under its expected name and nothing else.
        CriaZip(Programas() + QStringLiteral("travenix-autoupdate.zip"),
                {{NomeAtualizador, AtualizadorFalso()}});
    }

    // The updater folder is taken from the program context.
    QString Pasta() const { return Contexto().PastaAutoUpdate; }
    // Waits a moment for the detached updater's work.
    bool AtualizadorRodou() const {
        // Polls through EsperaAte with a bound of 10000 and returns false if the file never
        // appears.
        return EsperaAte([this] { return QFile::exists(Pasta() + "iniciado.json"); }, 10000);
    }
    // Asks for version 9.0.0.0. The program path contains a space and slashes, so the tests can
    // check how the description encodes them.
    bool Atualiza() {
        return AtualizaExecutavel(
            HttpLibPrograma(), {QStringLiteral("travenix-9.0.0.0.zip"), QStringLiteral("9.0.0.0")},
            QStringLiteral("/opt/Travenix 2/travenix"), {});
    }
};

// The description is written in an encoded form. '.' becomes %2E, '/' becomes %2F and ' ' becomes
// %20, so "travenix-9.0.0.0.zip" is written as "travenix-9%2E0%2E0%2E0%2Ezip".
TEST_F(AtualizacaoPrograma, FetchesTheUpdaterAndStartsItWithTheDescriptionInPlace) {
    ASSERT_TRUE(Atualiza());
    ASSERT_TRUE(AtualizadorRodou());
    const QJsonObject info = TJsonLib::LoadFileToJson(Pasta() + "iniciado.json");
    EXPECT_EQ(info, TJsonLib::LoadFileToJson(Pasta() + ArquivoInfoAutoUpdate));
    EXPECT_EQ(info[QStringLiteral("serverZip")], QStringLiteral("travenix-9%2E0%2E0%2E0%2Ezip"));
    EXPECT_EQ(info[QStringLiteral("versaoNova")], QStringLiteral("9%2E0%2E0%2E0"));
    EXPECT_EQ(info[QStringLiteral("serverLogo")], QStringLiteral("travenix%2Epng"));
    EXPECT_EQ(info[QStringLiteral("nomeApp")], QStringLiteral("Travenix"));
    EXPECT_EQ(info[QStringLiteral("nomeExetutavel")],
              QStringLiteral("%2Fopt%2FTravenix%202%2Ftravenix"));
    EXPECT_EQ(info[QStringLiteral("versaoAtual")], TJsonLib::TrocaCharEspecToJson(VersaoArquivo()));
    const QString servidor = info[QStringLiteral("pathServidor")].toString();
    EXPECT_EQ(TJsonLib::TrocaJsonToCharEspec(servidor), Contexto().EnderecoProgramas);
    // Decoding pathServidor must give the server address back, and its encoded form must contain
    // none of ':', '/' or '.'.
    for (const QChar proibido : {u':', u'/', u'.'})
        EXPECT_FALSE(servidor.contains(proibido)) << servidor.toStdString();
    // Everything stays for the next time.
    for (const QString& arquivo :
         {ArquivoManifestoAtualizador, QStringLiteral("travenix-autoupdate.zip"), NomeAtualizador})
        EXPECT_TRUE(QFile::exists(Pasta() + arquivo)) << arquivo.toStdString();
}

TEST_F(AtualizacaoPrograma, ALocalUpdaterAsNewAsThePublishedOneIsStartedWithoutFetching) {
    QDir().mkpath(Pasta());
    GravaArquivo(Pasta() + NomeAtualizador, AtualizadorFalso("2.0.0.0"));
    // Made executable so that it can be started as it is, without unpacking.
    QFile::setPermissions(Pasta() + NomeAtualizador, QFile::ReadOwner | QFile::ExeOwner);
    FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, QStringLiteral("travenix-autoupdate.zip"));
    ASSERT_TRUE(Atualiza());
    EXPECT_TRUE(AtualizadorRodou());
    EXPECT_FALSE(QFile::exists(Pasta() + "travenix-autoupdate.zip"));
}

TEST_F(AtualizacaoPrograma, AnArchiveAlreadyHereIsUnpackedAgainWithoutFetching) {
    QDir().mkpath(Pasta());
    CriaZip(Pasta() + "travenix-autoupdate.zip", {{NomeAtualizador, AtualizadorFalso()}});
    GravaArquivo(Pasta() + NomeAtualizador, AtualizadorFalso("1.0.0.0"));
    FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, QStringLiteral("travenix-autoupdate.zip"));
    ASSERT_TRUE(Atualiza());
    EXPECT_TRUE(AtualizadorRodou());
    // The older updater was overwritten by the unstamped one from the archive.
    EXPECT_EQ(LeBytes(Pasta() + NomeAtualizador), AtualizadorFalso());
}

// The five cases are: no manifest, a manifest that is not JSON, a version that is not numeric, a
// cut archive download, and an archive without the updater. In every case the description file is
// still written, but no updater runs.
TEST_F(AtualizacaoPrograma, NothingStartsWhenTheUpdaterCannotBeHad) {
    const std::function<void()> casos[] = {
        [this] {
            FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, ArquivoManifestoAtualizador);
        },
        [this] { Publica(QStringLiteral("exe/autoupdate.json"), "sem json"); },
        [this] {
            Publica(QStringLiteral("exe/autoupdate.json"),
                    R"({"fileName": "travenix-autoupdate.zip", "versao": "2.x"})");
        },
        [this] {
            FServidor->Falhas().Liga(TTipoFalha::Corta, QStringLiteral("travenix-autoupdate.zip"));
        },
        [this] {
            CriaZip(Programas() + QStringLiteral("travenix-autoupdate.zip"),
                    {{QStringLiteral("outro"), AtualizadorFalso()}});
        },
    };
    // Each case starts from an empty folder, no failures and a freshly published updater, then
    // breaks one thing.
    for (size_t i = 0; i < std::size(casos); ++i) {
        QDir(Pasta()).removeRecursively();
        FServidor->Falhas().LimpaTodas();
        PublicaAtualizador();
        casos[i]();
        EXPECT_FALSE(Atualiza()) << i;
        EXPECT_FALSE(QFile::exists(Pasta() + "iniciado.json")) << i;
        EXPECT_TRUE(QFile::exists(Pasta() + ArquivoInfoAutoUpdate)) << i;
    }
}

// A cut manifest download does not overwrite the manifest already on disk.
TEST_F(AtualizacaoPrograma, AFailedManifestDownloadKeepsTheOldManifest) {
    QDir().mkpath(Pasta());
    GravaArquivo(Pasta() + ArquivoManifestoAtualizador, "antigo");
    FServidor->Falhas().Liga(TTipoFalha::Corta, ArquivoManifestoAtualizador);
    EXPECT_FALSE(Atualiza());
    EXPECT_EQ(LeArquivo(Pasta() + ArquivoManifestoAtualizador), QStringLiteral("antigo"));
}

// The version check of the start, answering the question as the user would.
class VerificacaoVersao : public AtualizacaoPrograma {
protected:
    // The stage is kept in a member so that it lives on after Verifica returns, while the tests
    // answer its question.
    void Verifica(const QString& programa = QStringLiteral("/opt/travenix/travenix")) {
        FEtapa = std::make_unique<TEtapaOnlinePrograma>(FTela, programa);
        FEtapa->VerificaVersao([this] { FTela.Chamadas.append(QStringLiteral("continua")); },
                               [this] { FTela.Chamadas.append(QStringLiteral("encerra")); });
    }
    static QString Mais1(const QString& versao) {
        QStringList partes = versao.split(u'.');
        partes.last() = QString::number(partes.last().toInt() + 1);
        return partes.join(u'.');
    }

    std::unique_ptr<TEtapaOnlinePrograma> FEtapa;
};

// A same or older version produces exactly this sequence of calls and no question, and the fetched
// manifest is kept in the data folder.
TEST_F(VerificacaoVersao, TheSameOrAnOlderVersionGoesOnWithoutAQuestion) {
    for (const QString& versao : {VersaoArquivo(), QStringLiteral("0.9.9.9")}) {
        PublicaVersao(versao);
        FTela.Chamadas.clear();
        Verifica();
        EXPECT_EQ(FTela.Chamadas,
                  (QStringList{QStringLiteral("MostraStatus Aguarde"),
                               QStringLiteral("MostraStatus Baixando update_travenix.json..."),
                               QStringLiteral("EscondeStatus"), QStringLiteral("continua")}));
    }
    EXPECT_TRUE(QFile::exists(Contexto().PastaDados + ArquivoManifestoPrograma));
}

// A manifest that is missing, not valid JSON, or carries a non-numeric version still lets the
// start go on, with no question asked.
TEST_F(VerificacaoVersao, AMissingOrUnreadableManifestIsTracedAndTheStartGoesOn) {
    const std::function<void()> casos[] = {
        [this] { FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, ArquivoManifestoPrograma); },
        [this] { Publica(QStringLiteral("exe/update_travenix.json"), "{"); },
        [this] { PublicaVersao(QStringLiteral("3.1.beta")); },
    };
    for (const auto& estraga : casos) {
        estraga();
        FTela.Chamadas.clear();
        Verifica();
        EXPECT_EQ(FTela.Chamadas.last(), QStringLiteral("continua"));
        EXPECT_TRUE(FTela.Chamadas.filter(QStringLiteral("Pergunta")).isEmpty());
    }
}

// Declining writes no update description at all.
TEST_F(VerificacaoVersao, ANewerVersionDeclinedGoesOn) {
    PublicaVersao(Mais1(VersaoArquivo()));
    Verifica();
    EXPECT_EQ(FTela.Chamadas.last(), QStringLiteral("Pergunta Informacao: AtualizarExecutavel"));
    FTela.Responde(false);
    EXPECT_EQ(FTela.Chamadas.last(), QStringLiteral("continua"));
    EXPECT_FALSE(QFile::exists(Pasta() + ArquivoInfoAutoUpdate));
}

// Accepting ends the program and starts the updater with the new version encoded in the
// description.
TEST_F(VerificacaoVersao, ANewerVersionAcceptedStartsTheUpdaterAndEndsTheProgram) {
    const QString nova = Mais1(VersaoArquivo());
    PublicaVersao(nova);
    Verifica();
    FTela.Responde(true);
    EXPECT_EQ(FTela.Chamadas.last(), QStringLiteral("encerra"));
    ASSERT_TRUE(AtualizadorRodou());
    EXPECT_EQ(TJsonLib::LoadFileToJson(Pasta() + "iniciado.json")[QStringLiteral("versaoNova")],
              TJsonLib::TrocaCharEspecToJson(nova));
}

// If the updater cannot be fetched after the user accepts, a failure is shown and the start goes
// on once it is confirmed.
TEST_F(VerificacaoVersao, AnUpdaterThatCannotStartIsToldAndTheStartGoesOn) {
    PublicaVersao(Mais1(VersaoArquivo()));
    FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, QStringLiteral("travenix-autoupdate.zip"));
    Verifica();
    FTela.Responde(true);
    EXPECT_EQ(FTela.Chamadas.last(),
              QStringLiteral("MostraMensagem Falha: AtualizadorNaoIniciado"));
    FTela.Confirma();
    EXPECT_EQ(FTela.Chamadas.last(), QStringLiteral("continua"));
}

// A program under /usr/bin gets only an informational message, with no question and no update
// description, and the start goes on after it.
TEST_F(VerificacaoVersao, APackageManagedInstallIsOnlyTold) {
    PublicaVersao(Mais1(VersaoArquivo()));
    Verifica(QStringLiteral("/usr/bin/travenix"));
    EXPECT_TRUE(FTela.Chamadas.filter(QStringLiteral("Pergunta")).isEmpty());
    EXPECT_EQ(FTela.Chamadas.last(), QStringLiteral("MostraMensagem Informacao: VersaoNovaPacote"));
    FTela.Confirma();
    EXPECT_EQ(FTela.Chamadas.last(), QStringLiteral("continua"));
    EXPECT_FALSE(QFile::exists(Pasta() + ArquivoInfoAutoUpdate));
}

} // namespace
