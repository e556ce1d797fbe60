/*
 * Runs the start screen against a demo base folder and checks where it ends: at the selection
 * screen, or with the program ended after the right message. The cases cover window and
 * full-screen geometry, scaling, orientation, the partner logo, missing or bad files, the online
 * stage, a production payload and the exit sequence. A local TCP server that answers 200 stands in
 * for the internet check, reached through TRAVENIX_INTERNET_CHECK_URL. A factory swaps in a fake
 * online stage that records its calls. The fixture creates the images module before each test;
 * afterwards it destroys the form, then frees that module.
 */
#include "app/frm_inicial.h"
#include "app/startup/etapa_online.h"
#include "app/startup/geometria_janela.h"
#include "app/startup/liberacao_final.h"
#include "app/startup/producao.h"
#include "common/falha.h"
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "i18n/dicionario.h"
#include "settings/conf_locais.h"
#include "startup/base_demo.h"
#include "startup/etapa_online_falsa.h"
#include "support/espera_eventos.h"
#include "support/temp_base.h"
#include "support/zip_teste.h"
#include "ui/images/dm_images.h"
#include "ui/images/imagem_lista.h"
#include "ui/selection/frm_selecao.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/imagem_icone.h"
#include "ui/toolkit/retangulo.h"
#include "ui/update/frm_atualizacao.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

using teste::EsperaAte;

// Answers every request with an empty 200, standing in for the internet.
class ServidorInternet : public QTcpServer {
public:
    // The loop drains every pending connection, since one signal can cover several. Each socket
    // ignores what it reads and answers once, with zero length and Connection: close so the client
    // can finish at once. It deletes itself after disconnecting.
    ServidorInternet() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    socket->write(
                        "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Listens on a port picked by the system; tests read it with serverPort, and one checks
        // isListening first.
        listen(QHostAddress::LocalHost);
    }
};

// The program's modules around one start screen on the demo base folder.
class FrmInicialTest : public ::testing::Test {
protected:
    void SetUp() override { CriaDmImages(); }

    void TearDown() override {
        // The form goes before the images module made in SetUp is freed.
        frm.reset();
        LiberaDmImages();
    }

    QString Base() const { return base.Base(); }
    QString Dados() const { return base.Dados(); }
    QString Comum() const { return base.Comum(); }

    void Inicia() {
        // The true argument opens it as a framed window no larger than 1280 x 800. Constructing
        // without it gives the frameless full-screen form.
        frm = std::make_unique<TfrmInicial>(true);
        frm->Exibe();
    }

    // True once the selection form exists and is visible, within EsperaAte's default time limit.
    bool SelecaoMostrada() {
        return EsperaAte([&] { return frm->FrmSelecao() && frm->FrmSelecao()->isVisible(); });
    }

    QString TextoMensagem(const char* label) {
        // Labels are found by object name on the shared message form, such as lblMensagem and
        // lblTitulo.
        return FormMensagem().findChild<QLabel*>(label)->text();
    }

    void ConfirmaMensagem() {
        ASSERT_TRUE(EsperaAte([] { return ControllerMensagemVisivel(); }));
        // Clicks the OK icon with the mouse, so the answer takes the same path as a user's.
        QTest::mouseClick(FormMensagem().findChild<TImagemIcone*>("imgOk"), Qt::LeftButton);
    }

    teste::TBaseDemo base;
    std::unique_ptr<TfrmInicial> frm;
};

TEST_F(FrmInicialTest, OfflineStartReachesTheSelectionScreen) {
    QStringList chamadas;
    // The factory notes "criada" if the program ever asks for an online stage, so an empty list
    // proves it was never made.
    DefineFabricaEtapaOnline([&](TTelaInicial&) {
        chamadas.append("criada");
        return std::make_unique<teste::TEtapaOnlineFalsa>(&chamadas);
    });
    Inicia();
    ASSERT_TRUE(SelecaoMostrada());
    // Without the internet the online stage is never made, so nothing is downloaded.
    EXPECT_TRUE(chamadas.isEmpty()) << chamadas.join(", ");

    const TContextoPrograma& ctx = Contexto();
    EXPECT_FALSE(ctx.InternetDisponivel);
    EXPECT_EQ(ctx.PastaBase, Base());
    EXPECT_EQ(TDicionario::IdiomaAtual(), "PT");
    ASSERT_NE(ConfLocais(), nullptr);
    EXPECT_TRUE(DmTravenix()->Conectado());
    EXPECT_FALSE(frm->SequenciaParada());
    EXPECT_FALSE(ControllerMensagemVisivel());
    // In a window the window is the screen the program scales by.
    EXPECT_EQ(ctx.LarguraTela, frm->width());
    EXPECT_EQ(ctx.AlturaTela, frm->height());
    // The scale comes from the window's size with 1.0 as the third argument, the same as
    // CalculaEscala gives for those numbers.
    EXPECT_FLOAT_EQ(ctx.FatorEscala, CalculaEscala(frm->width(), frm->height(), 1.0f));
    EXPECT_EQ(frm->FrmSelecao()->parentWidget(), frm->LayTelas());
    EXPECT_EQ(frm->FrmSelecao()->geometry(), frm->rect());
    // The selection screen runs its update check over the program's one update screen.
    ASSERT_NE(frm->FrmAtualizacao(), nullptr);
    EXPECT_FALSE(frm->FrmAtualizacao()->isVisible());
    // Clicking the check-files button must start an update on the one update screen, which stays
    // hidden until then.
    frm->FrmSelecao()->findChild<QPushButton*>("btnConferirArquivos")->click();
    EXPECT_NE(frm->FrmAtualizacao()->Logica().Atualizacao(), nullptr);
    // The empty background's picture name depends on whether the screen is landscape.
    EXPECT_EQ(frm->findChild<TImagemLista*>("retFundoVazio")->Nome(),
              Landscape() ? "FundoCarroWide" : "FundoCarroPortrait");
    EXPECT_EQ(frm->findChild<TImagemLista*>("imgLogoFabricante")->Nome(), "logo_tarvik");
}

TEST_F(FrmInicialTest, FullScreenIsBorderlessOnThePrimaryScreenAndScalesByIt) {
    // No constructor argument, so the form is frameless over the primary screen's whole geometry
    // and scales by that size.
    frm = std::make_unique<TfrmInicial>();
    frm->Exibe();
    ASSERT_TRUE(SelecaoMostrada());
    const QScreen* tela = QGuiApplication::primaryScreen();
    EXPECT_TRUE(frm->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(frm->geometry(), tela->geometry());
    EXPECT_EQ(Contexto().LarguraTela, tela->size().width());
    EXPECT_EQ(Contexto().AlturaTela, tela->size().height());
    EXPECT_FLOAT_EQ(Contexto().FatorEscala,
                    CalculaEscala(tela->size().width(), tela->size().height(), 1.0f));
}

TEST_F(FrmInicialTest, WindowFitsTheScreenItOpensOnAndIsCentred) {
    Inicia();
    const QRect disponivel = frm->screen()->availableGeometry();
    // The geometry must equal GeometriaJanela's result for the available area and the frame
    // margins. The frame, not only the client area, must fit inside.
    EXPECT_EQ(frm->geometry(), GeometriaJanela(disponivel, frm->windowHandle()->frameMargins()));
    EXPECT_TRUE(disponivel.contains(frm->frameGeometry()));
    EXPECT_LE(frm->width(), 1280);
    EXPECT_LE(frm->height(), 800);
    EXPECT_FALSE(frm->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(FrmInicialTest, BackgroundFollowsTheWindowsOrientation) {
    Inicia();
    auto* fundo = frm->findChild<TImagemLista*>("retFundoVazio");
    // 600 x 1000 is taller than wide, giving Portrait; 1000 x 600 switches back to Wide. The
    // background keeps filling the window.
    frm->resize(600, 1000);
    EXPECT_EQ(fundo->Nome(), "FundoCarroPortrait");
    EXPECT_EQ(fundo->geometry(), frm->rect());
    frm->resize(1000, 600);
    EXPECT_EQ(fundo->Nome(), "FundoCarroWide");
}

TEST_F(FrmInicialTest, PartnerEditionShowsThePartnerLogo) {
    // An empty marker file in the base folder is enough to switch to the partner edition and its
    // logo.
    teste::GravaArquivo(Base() + ArquivoMarcadorParceiro, "");
    Inicia();
    EXPECT_TRUE(Contexto().EdicaoParceiro);
    EXPECT_EQ(frm->findChild<TImagemLista*>("imgLogoFabricante")->Nome(), "logo_velmora");
}

TEST_F(FrmInicialTest, MissingDictionaryEndsTheProgramAfterTheMessage) {
    // The message is checked as literal text, not through Traduz, because the dictionary file is
    // gone. The sequence stays stopped until the message is confirmed.
    QFile::remove(Base() + "dic_travenix_msgs.ini");
    Inicia();
    ASSERT_TRUE(EsperaAte([] { return ControllerMensagemVisivel(); }));
    EXPECT_EQ(TextoMensagem("lblMensagem"), "Falha ao acessar Dicionário");
    EXPECT_EQ(TextoMensagem("lblTitulo"), "FALHA");
    EXPECT_TRUE(frm->SequenciaParada());

    ConfirmaMensagem();
    EXPECT_TRUE(EsperaAte([&] { return frm->Encerrado(); }));
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(frm->FrmSelecao(), nullptr);
    EXPECT_FALSE(DmTravenix()->Conectado());
}

TEST_F(FrmInicialTest, FolderThatCannotBeMadeStopsTheSequenceWithItsMessage) {
    // A plain file named "arquivo" means no folder can be made below it, and the base variable
    // points there.
    teste::GravaArquivo(base.Pasta() + "/arquivo", "");
    qputenv("TRAVENIX_BASE_DIR", (base.Pasta() + "/arquivo/base/").toUtf8());
    Inicia();
    ASSERT_TRUE(EsperaAte([] { return ControllerMensagemVisivel(); }));
    EXPECT_TRUE(TextoMensagem("lblMensagem").startsWith("Não foi possível criar a pasta"))
        << TextoMensagem("lblMensagem");
    EXPECT_TRUE(frm->SequenciaParada());
    ConfirmaMensagem();
    EXPECT_TRUE(EsperaAte([&] { return frm->Encerrado(); }));
    EXPECT_EQ(frm->FrmSelecao(), nullptr);
}

TEST_F(FrmInicialTest, BadSettingsFileIsDeletedAndTheStartGoesOn) {
    // Invalid JSON is deleted rather than stopping the start; the settings object still exists,
    // with no categories.
    teste::GravaArquivo(Base() + ArquivoConfLocais, "{isto não é json");
    Inicia();
    EXPECT_FALSE(QFileInfo::exists(Base() + ArquivoConfLocais));
    ASSERT_NE(ConfLocais(), nullptr);
    EXPECT_TRUE(ConfLocais()->Categorias().empty());
    EXPECT_TRUE(SelecaoMostrada());
}

TEST_F(FrmInicialTest, MissingConfJsonShowsFalhaBancoDadosAndEnds) {
    // Without conf.json no selection screen is made. Only confirming the message ends the program.
    QFile::remove(Dados() + "conf.json");
    Inicia();
    ASSERT_TRUE(EsperaAte([] { return ControllerMensagemVisivel(); }));
    EXPECT_EQ(TextoMensagem("lblMensagem"), Traduz("FalhaBancoDados"));
    EXPECT_EQ(TextoMensagem("lblTitulo"), TraduzUpper("AplicativoSeraEncerrado"));
    EXPECT_EQ(frm->FrmSelecao(), nullptr);

    ConfirmaMensagem();
    EXPECT_TRUE(EsperaAte([&] { return frm->Encerrado(); }));
}

TEST_F(FrmInicialTest, DatabaseWithoutCatalogueShowsFalhaBancoDados) {
    QFile::remove(Dados() + "Travenix.s3db");
    // An empty table list with no database file still ends in the same database failure message.
    teste::GravaArquivo(Dados() + "conf.json",
                        R"({"listaDeTabelas":{"ownsObjects":true,"listHelper":[1],"items":[]}})");
    Inicia();
    ASSERT_TRUE(EsperaAte([] { return ControllerMensagemVisivel(); }));
    EXPECT_EQ(TextoMensagem("lblMensagem"), Traduz("FalhaBancoDados"));
}

TEST_F(FrmInicialTest, OnlineStageJoinsAtItsFourPoints) {
    ServidorInternet internet;
    ASSERT_TRUE(internet.isListening());
    qputenv("TRAVENIX_INTERNET_CHECK_URL",
            QStringLiteral("http://127.0.0.1:%1/").arg(internet.serverPort()).toUtf8());
    QStringList chamadas;
    DefineFabricaEtapaOnline([&](TTelaInicial&) {
        auto etapa = std::make_unique<teste::TEtapaOnlineFalsa>(&chamadas);
        etapa->RespostaDebug = true;
        return etapa;
    });
    // The settings value reaches the stage as "DecideDebug 1500". RespostaDebug makes the fake
    // answer yes, which sets DebugAtivo.
    base.GravaSettings("1500");
    Inicia();
    ASSERT_TRUE(SelecaoMostrada());

    EXPECT_TRUE(Contexto().InternetDisponivel);
    EXPECT_TRUE(Contexto().DebugAtivo);
    // The four calls must come in this order and only once each.
    EXPECT_EQ(chamadas, (QStringList{"AtualizaDicionarios", "DecideDebug 1500", "VerificaVersao",
                                     "DownloadsEssenciais"}));
}

TEST_F(FrmInicialTest, OnlineStageCanEndTheProgramBeforeTheDatabase) {
    ServidorInternet internet;
    qputenv("TRAVENIX_INTERNET_CHECK_URL",
            QStringLiteral("http://127.0.0.1:%1/").arg(internet.serverPort()).toUtf8());
    QStringList chamadas;
    DefineFabricaEtapaOnline([&](TTelaInicial&) {
        auto etapa = std::make_unique<teste::TEtapaOnlineFalsa>(&chamadas);
        // The fake ends the program at the downloads point, so the database is never connected and
        // no selection screen is made.
        etapa->EncerraNosDownloads = true;
        return etapa;
    });
    Inicia();
    ASSERT_TRUE(EsperaAte([&] { return frm->Encerrado(); }));
    EXPECT_EQ(chamadas.last(), "DownloadsEssenciais");
    EXPECT_FALSE(DmTravenix()->Conectado());
    EXPECT_EQ(frm->FrmSelecao(), nullptr);
}

TEST_F(FrmInicialTest, ProductionPayloadIsUnpackedAndTheProgramCloses) {
    // The payload's files/ entry lands in the data folder, the zip is removed and the program
    // closes without a selection screen.
    teste::CriaZip(Comum() + ArquivoProducao, {{"files/extra.txt", "produção"}});
    Inicia();
    ASSERT_TRUE(EsperaAte([&] { return frm->Encerrado(); }));
    EXPECT_EQ(teste::LeArquivo(Dados() + "extra.txt"), "produção");
    EXPECT_FALSE(QFileInfo::exists(Comum() + ArquivoProducao));
    EXPECT_EQ(frm->FrmSelecao(), nullptr);
    EXPECT_FALSE(DmTravenix()->Conectado());
}

TEST_F(FrmInicialTest, UnsafeProductionPayloadShowsTheErrorAndEnds) {
    // An entry whose path climbs out of the destination is refused with its message, and nothing
    // is written outside the base folder.
    teste::CriaZip(Comum() + ArquivoProducao, {{"../../fora.txt", "mal"}});
    Inicia();
    ASSERT_TRUE(EsperaAte([] { return ControllerMensagemVisivel(); }));
    EXPECT_EQ(TextoMensagem("lblMensagem"),
              "Entrada do arquivo zip fora da pasta de destino: ../../fora.txt");
    EXPECT_FALSE(QFileInfo::exists(base.Pasta() + "/fora.txt"));
    ConfirmaMensagem();
    EXPECT_TRUE(EsperaAte([&] { return frm->Encerrado(); }));
}

TEST_F(FrmInicialTest, ExitClosesDatabaseSavesSettingsFreesObjectsAndCloses) {
    Inicia();
    ASSERT_TRUE(SelecaoMostrada());
    QStringList ordem;
    AddString("EQUIPAMENTO", "ULTIMA_PORTA", "/dev/ttyUSB0");
    // The release records state at the moment it runs: "banco=0 settings=1" shows the database was
    // already closed and the settings file already written.
    RegistraLiberacaoFinal("sessao", [&] {
        ordem.append(QStringLiteral("libera banco=%1 settings=%2")
                         .arg(DmTravenix()->Conectado())
                         .arg(QFileInfo::exists(Base() + ArquivoConfLocais)));
    });
    // A status dialog left open checks that the exit closes it.
    ControllerStatusShow("Aguarde");
    // The QPointer becomes null when the selection widget is deleted, which proves the exit freed
    // it.
    QPointer<TfrmSelecao> selecao = frm->FrmSelecao();

    frm->acnFinalizar()->trigger();
    ASSERT_TRUE(EsperaAte([&] { return frm->Encerrado(); }));
    EXPECT_EQ(ordem, QStringList{"libera banco=0 settings=1"});
    EXPECT_TRUE(teste::LeArquivo(Base() + ArquivoConfLocais).contains("/dev/ttyUSB0"));
    EXPECT_TRUE(selecao.isNull());
    EXPECT_FALSE(frm->isVisible());
    EXPECT_FALSE(ControllerMensagemVisivel());
}

TEST_F(FrmInicialTest, FailureDuringExitShowsFalhaOnClose) {
    Inicia();
    ASSERT_TRUE(SelecaoMostrada());
    // A release that throws Falha shows its text under the "FALHA ONCLOSE" title, and the program
    // only ends once the message is confirmed.
    RegistraLiberacaoFinal("nuvem", [] { throw Falha("nuvem não respondeu"); });
    frm->acnFinalizar()->trigger();
    ASSERT_TRUE(EsperaAte([] { return ControllerMensagemVisivel(); }));
    EXPECT_EQ(TextoMensagem("lblTitulo"), "FALHA ONCLOSE");
    EXPECT_EQ(TextoMensagem("lblMensagem"), "nuvem não respondeu");
    EXPECT_FALSE(frm->Encerrado());
    ConfirmaMensagem();
    EXPECT_TRUE(EsperaAte([&] { return frm->Encerrado(); }));
}

TEST_F(FrmInicialTest, SelectionScreensExitButtonAsksThenEnds) {
    Inicia();
    ASSERT_TRUE(SelecaoMostrada());
    // The exit button first asks for the ConfirmaFecharSW confirmation; confirming ends the
    // program and closes the database.
    QTest::mouseClick(frm->FrmSelecao()->findChild<QPushButton*>("btnSair"), Qt::LeftButton);
    ASSERT_TRUE(EsperaAte([] { return ControllerMensagemVisivel(); }));
    EXPECT_EQ(TextoMensagem("lblMensagem"), Traduz("ConfirmaFecharSW"));
    ConfirmaMensagem();
    EXPECT_TRUE(EsperaAte([&] { return frm->Encerrado(); }));
    EXPECT_FALSE(DmTravenix()->Conectado());
}

} // namespace
