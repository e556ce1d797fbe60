/*
 * Runs the whole start against a file server on loopback with the real online stage. It checks
 * that a complete publication leads straight to the selection and that one missing essential file
 * ends the program. SetUp lays out the server's tree, starts the server, exports its address
 * through TRAVENIX_FILE_SERVER and installs a factory that makes TEtapaOnlinePrograma. Inicia then
 * drives creation, the show and the timer's tick by hand.
 */
#include "app/startup/etapa_online_programa.h"
#include "app/startup/sequencia_inicial.h"
#include "base_demo.h"
#include "servidor_arquivos.h"
#include "support/zip_teste.h"
#include "tela_inicial_falsa.h"
#include "versao/versao_arquivo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// The whole start with the internet, the program's own online stage and a file server on
// loopback that publishes everything the start fetches.
class InicioOnline : public ::testing::Test {
protected:
    // Builds the published tree under travenix/. It holds the demo conf.json, three CRC lists that
    // are just "{}", a one-entry app zip in files/v3, a dictionary zip and an update description
    // carrying VersaoArquivo(). The dictionary zip's copy of the demo dictionary gains a
    // [ChaveDoServidor] key, so the test can tell whether the downloaded dictionary was loaded.
    void SetUp() override {
        ASSERT_TRUE(FServidorPasta.isValid());
        const QString raiz = FServidorPasta.path() + QStringLiteral("/travenix/");
        QDir().mkpath(raiz + QStringLiteral("files/zips"));
        QDir().mkpath(raiz + QStringLiteral("files/v3"));
        QDir().mkpath(raiz + QStringLiteral("exe"));
        QFile::copy(TBaseDemo::Fonte() + QStringLiteral("/data/demo/conf.json"),
                    raiz + QStringLiteral("files/conf.json"));
        for (const char* lista : {"files/travenix_lista_filecrc.json", "files/zips/zinfocrc.json",
                                  "files/zips/zfirmwarecrc.json"})
            GravaArquivo(raiz + QLatin1String(lista), "{}");
        CriaZip(raiz + QStringLiteral("files/v3/00700_app.zip"), {{"00700.app", "app"}});
        CriaZip(raiz + QStringLiteral("files/dicionarios.zip"),
                {{QStringLiteral("dic_travenix_msgs.ini"),
                  LeBytes(TBaseDemo::Fonte() + QStringLiteral("/data/i18n/dic_travenix_msgs.ini")) +
                      "\n[ChaveDoServidor]\nPT=do servidor\n"}});
        GravaArquivo(
            raiz + QStringLiteral("exe/update_travenix.json"),
            QJsonDocument(QJsonObject{{"fileName", "travenix.zip"}, {"versao", VersaoArquivo()}})
                .toJson());
        FServidor = std::make_unique<TServidorArquivos>(FServidorPasta.path());
        FServidor->Escuta();
        // The start reads the server's address from this variable. TearDown removes it so later
        // tests do not inherit an address whose server is gone.
        qputenv("TRAVENIX_FILE_SERVER", FServidor->Endereco().toUtf8());
        DefineFabricaEtapaOnline(
            [](TTelaInicial& tela) { return std::make_unique<TEtapaOnlinePrograma>(tela); });
    }
    void TearDown() override { qunsetenv("TRAVENIX_FILE_SERVER"); }

    // Asserts that the show armed the initialization timer, then fires its tick directly instead
    // of waiting for the timer.
    void Inicia() {
        FSequencia.Cria();
        FSequencia.Mostra();
        ASSERT_TRUE(FTela.Chamadas.contains("ArmaInicializacao"));
        FSequencia.tmrInicializaTimer();
    }

    // Members are destroyed in reverse order. Because FServidorPasta is declared before FServidor,
    // the server is destroyed before its folder is removed. FTela precedes FSequencia because the
    // sequence is built on it.
    QTemporaryDir FServidorPasta;
    std::unique_ptr<TServidorArquivos> FServidor;
    TBaseDemo FBase;
    TTelaInicialFalsa FTela;
    TSequenciaInicial FSequencia{FTela, [] {
                                     return true;
                                 }};
};

TEST_F(InicioOnline, EverythingPublishedReachesTheSelectionWithoutAQuestion) {
    Inicia();
    EXPECT_EQ(FTela.Chamadas.last(), QStringLiteral("MostraSelecao"))
        << FTela.Chamadas.join(u'|').toStdString();
    EXPECT_TRUE(FTela.Chamadas.filter(QStringLiteral("Pergunta")).isEmpty());
    EXPECT_TRUE(FTela.Chamadas.filter(QStringLiteral("MostraMensagem")).isEmpty());
    // The refreshed dictionary is the one loaded.
    EXPECT_EQ(TDicionario::Traduz(QStringLiteral("ChaveDoServidor")),
              QStringLiteral("do servidor"));
    // Each fetched file is expected in the data folder. The zip CRC lists published as
    // zinfocrc.json and zfirmwarecrc.json are kept locally under _new names.
    for (const QString& arquivo :
         {FBase.Dados() + "update_travenix.json", FBase.Dados() + "travenix_lista_filecrc.json",
          FBase.Dados() + "zips/zinfocrc_new.json", FBase.Dados() + "zips/zfirmwarecrc_new.json",
          FBase.Dados() + "zips/00700_app.zip"})
        EXPECT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString();
}

TEST_F(InicioOnline, AMissingEssentialFileEndsTheStartBeforeTheDatabase) {
    // Makes the server answer not-found for the app zip, one of the essential downloads. The start
    // must stop with its message and close once the message is confirmed, never reaching the
    // selection.
    FServidor->Falhas().Liga(TTipoFalha::NaoEncontrado, QStringLiteral("00700_app.zip"));
    Inicia();
    ASSERT_TRUE(FTela.Chamadas.last().startsWith(
        QStringLiteral("MostraMensagem Falha: Falha ao baixar arquivo:00700_app.zip")));
    FTela.Confirma();
    EXPECT_EQ(FTela.Chamadas.last(), QStringLiteral("Fecha"));
    EXPECT_FALSE(FTela.Chamadas.contains(QStringLiteral("MostraSelecao")));
}

} // namespace
