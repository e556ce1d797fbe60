// The diagnosis screen clicked through on the device simulator: from loading through the
// question and the vehicle link to the tabs, the test buttons, the system information and
// the exit.
#include "cloud/login/estado_login.h"
#include "i18n/dicionario.h"
#include "support/dialogo_mensagem.h"
#include "tela_diagnostico.h"
#include "ui/diagnosis/botao_aba.h"
#include "ui/diagnosis/frame_falhas.h"
#include "ui/images/dm_images.h"
#include "ui/toolkit/edit_entrada.h"
#include "ui/toolkit/frame_entrada_dados.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/frm_mensagem_status.h"
#include "ui/toolkit/frm_status.h"
#include "ui/toolkit/imagem_icone.h"
#include "ui/toolkit/input_dados.h"
#include "ui/toolkit/popup_entrada_dados.h"
#include "ui/toolkit/retangulo.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

class FrmDiagnosticoTest : public ::testing::Test {
protected:
    // The control unit answers 3.5 s after communication starts: long enough for a countdown.
    TelaDiagnostico Tela{480, 800, 3500};
    bool Fechou = false;
    bool Perdeu = false;

    void SetUp() override {
        Tela.Frm->SetEventClose([this] { Fechou = true; });
        Tela.Frm->SetEventFatalError([this] { Perdeu = true; });
        Tela.Frm->DownloadDoSistema({}, Tela.Selecao.AdaptadorProg);
    }

    template <class T> T* Filho(const char* nome) const {
        T* filho = Tela.Frm->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(filho, nullptr) << nome;
        return filho;
    }
    static QString TextoDe(QWidget* dialogo, const char* label) {
        return dialogo->findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    static QString StatusNaTela() {
        return FormStatus().Visivel() ? TextoDe(&FormStatus(), "lblStatus") : QString();
    }
    static QString InformacaoNaTela() {
        return FormMensagemStatus().Visivel() ? TextoDe(&FormMensagemStatus(), "lblMensagem")
                                              : QString();
    }
    static void Clica(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    static void ClicaLinha(QListWidget* lista, int linha) {
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->item(linha)).center());
    }
    static QString TextoLinha(QListWidget* lista, int linha) {
        return lista->itemWidget(lista->item(linha))
            ->findChild<QLabel*>(QStringLiteral("txtMain"))
            ->text();
    }
    QString Titulo() const { return Filho<QLabel>("lblTitulo")->text(); }
    QString AbaAtual() const {
        return Filho<QStackedWidget>("tbcDiagnostico")->currentWidget()->objectName();
    }

    // Up to the running vehicle link, answering the question with its first button.
    void AteComunicar() {
        ASSERT_TRUE(Tela.RodaAte([] { return ControllerMensagemVisivel(); }, 20000));
        ASSERT_EQ(Mensagem(), "O veículo tem ar condicionado?");
        ASSERT_EQ(TextoDe(&FormMensagem(), "lblBtn01"), "SIM");
        Responde("retBtn01");
        ASSERT_TRUE(Tela.RodaAte(
            [] { return InformacaoNaTela() == Traduz(QStringLiteral("ProtocoloAtivo")); }, 10000));
    }
};

TEST_F(FrmDiagnosticoTest, ListsTheSystemsTestsAndFaultsBeforeTheDevicePreparation) {
    auto* atuadores = Filho<QListWidget>("ltvAtuador");
    ASSERT_EQ(atuadores->count(), 2);
    // The catalogue's order (by position), the id as the line's data, black text.
    EXPECT_EQ(atuadores->item(0)->text(), "eletroventilador");
    EXPECT_EQ(atuadores->item(0)->data(Qt::UserRole).toInt(), 2);
    EXPECT_EQ(atuadores->item(1)->data(Qt::UserRole).toInt(), 1);
    EXPECT_EQ(atuadores->item(0)->foreground().color(), QColor(Qt::black));
    auto* ajustes = Filho<QListWidget>("ltvAjuste");
    ASSERT_EQ(ajustes->count(), 1);
    EXPECT_EQ(ajustes->item(0)->text(), "adaptação da borboleta");
    auto* falhas = Filho<QListWidget>("ltvFalhas");
    ASSERT_EQ(falhas->count(), 1);
    EXPECT_EQ(TextoLinha(falhas, 0), Traduz(QStringLiteral("SoliciteFalhas")));
    EXPECT_TRUE(Tela.Frm->isVisible());
    EXPECT_EQ(Tela.Historico.Count(), 1);
}

TEST_F(FrmDiagnosticoTest, FromTheQuestionThroughTheCountdownToTheTabsTheTestsAndTheExit) {
    ASSERT_NO_FATAL_FAILURE(AteComunicar());
    // The countdown was on screen while the vehicle kept silent; it is gone with the link up.
    EXPECT_FALSE(FormStatus().Visivel());
    EXPECT_TRUE(Tela.Frm->Showing());
    EXPECT_EQ(Titulo(), "FALHAS");
    Tela.Roda(2000);
    EXPECT_EQ(InformacaoNaTela(), "");

    struct Caso {
        const char* Botao;
        const char* Titulo;
        const char* Aba;
    };
    const Caso casos[] = {{"btnGridParam", "PARÂMETROS", "tbiParam"},
                          {"btnGridAtu", "ATUADORES", "tbiAtuadores"},
                          {"btnGridAju", "AJUSTES", "tbiAjustes"},
                          {"btnGridFalhas", "FALHAS", "tbiFalhasNew"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Botao);
        Clica(Filho<TBotaoAba>(caso.Botao));
        EXPECT_EQ(Titulo(), QString::fromUtf8(caso.Titulo));
        EXPECT_EQ(AbaAtual(), caso.Aba);
        for (const char* nome : {"btnGridFalhas", "btnGridParam", "btnGridAtu", "btnGridAju"}) {
            const bool ativo = qstrcmp(nome, caso.Botao) == 0;
            auto* botao = Filho<TBotaoAba>(nome);
            EXPECT_EQ(botao->CorTexto(), QColor::fromRgba(ativo ? 0xFF63CCFF : 0xFFFFFFFF)) << nome;
            EXPECT_EQ(botao->CorLinha(), QColor::fromRgba(ativo ? 0xFF63CCFF : 0xFF6D6D6D)) << nome;
        }
    }
    // The parameter tab was filled on its first visit with what the vehicle offers: of the
    // catalogue's two parameters on each list, the device reported only rotation, which the
    // session found on the graph list.
    auto* cvg = Filho<QListWidget>("ltvParamCVG");
    ASSERT_EQ(cvg->count(), 1);
    EXPECT_EQ(cvg->item(0)->text(), "rotação (RPM)");
    EXPECT_EQ(cvg->item(0)->data(Qt::UserRole).toUInt(), 1u);
    EXPECT_FALSE(Filho<QWidget>("retCVG")->isHidden());
    EXPECT_EQ(Filho<QListWidget>("ltvParamSVG")->count(), 0);
    EXPECT_TRUE(Filho<QWidget>("retSVG")->isHidden());

    Clica(Filho<TBotaoAba>("btnGridAtu"));
    Clica(Filho<QPushButton>("retAtuador"));
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("SelecioneTeste")));
    Responde("imgOk");
    // The test's screen over the hub, running; its exit ends the test on the device, whose
    // end of test closes the screen.
    const QPointer<QWidget> teste = Tela.AbreAtuador(1);
    ASSERT_TRUE(teste);
    EXPECT_EQ(teste->geometry(), Tela.Frm->rect());
    Clica(teste->findChild<QWidget*>(QStringLiteral("imgExit")));
    ASSERT_TRUE(Tela.RodaAte([&] { return teste->isHidden(); }, 10000));
    EXPECT_FALSE(Tela.Diag->Tarvik().EmAtuador());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(teste.isNull());
    // Back from the test the link watch runs again: minutes pass without a loss.
    Tela.Roda(60000);
    EXPECT_FALSE(Perdeu);
    EXPECT_EQ(Mensagem(), "");

    Clica(Filho<QPushButton>("imgExit"));
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("ConfirmaFecharDiag")));
    EXPECT_FALSE(Fechou);
    Responde("imgOk");
    EXPECT_TRUE(Fechou);
    EXPECT_FALSE(Perdeu);
}

TEST_F(FrmDiagnosticoTest, CountsDownWhileTheVehicleIsSilent) {
    ASSERT_TRUE(Tela.RodaAte([] { return ControllerMensagemVisivel(); }, 20000));
    Responde("retBtn01");
    const QString contagem = Traduz(QStringLiteral("AguardandoComunicacao"));
    ASSERT_TRUE(Tela.RodaAte([&] { return StatusNaTela().startsWith(contagem.left(10)); }, 2000));
    EXPECT_EQ(StatusNaTela(),
              QString(contagem).replace(QStringLiteral("%d"), QStringLiteral("29")));
    ASSERT_TRUE(Tela.RodaAte([] { return !FormStatus().Visivel(); }, 10000));
    EXPECT_EQ(InformacaoNaTela(), Traduz(QStringLiteral("ProtocoloAtivo")));
}

TEST_F(FrmDiagnosticoTest, ContinuousReadingNeedsATickedParameterAndOpensTheParameterScreen) {
    ASSERT_NO_FATAL_FAILURE(AteComunicar());
    Clica(Filho<TBotaoAba>("btnGridParam"));
    Clica(Filho<QPushButton>("recIniciaContinuo"));
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("NenhumParamSelecionado")));
    Responde("imgOk");

    ClicaLinha(Filho<QListWidget>("ltvParamCVG"), 0);
    EXPECT_TRUE(Tela.Diag->ParametrosCVG().Items(1)->Selecionado());
    Clica(Filho<QPushButton>("recIniciaContinuo"));
    EXPECT_EQ(StatusNaTela(), Traduz(QStringLiteral("Aguarde")));
    // The link watch takes the request at its next tick and opens the screen over the hub.
    const auto parametros = [this] {
        return Tela.Frm->findChild<QWidget*>(QStringLiteral("frmParamVersao2"));
    };
    ASSERT_TRUE(Tela.RodaAte(
        [&] {
            auto* finalizar =
                parametros() ? parametros()->findChild<QPushButton*>("rdrFinalizar") : nullptr;
            return finalizar && finalizar->isVisible() && finalizar->isEnabled();
        },
        5000));
    EXPECT_EQ(StatusNaTela(), "");
    Clica(parametros()->findChild<QPushButton*>("rdrFinalizar"));
    ASSERT_TRUE(Tela.RodaAte([&] { return !parametros() || !parametros()->isVisible(); }, 10000));
    // Back on the hub the link watch runs again: minutes pass without a loss.
    Tela.Roda(60000);
    EXPECT_FALSE(Perdeu);
    EXPECT_EQ(Mensagem(), "");
}

TEST_F(FrmDiagnosticoTest, AParameterScreenThatLosesTheLinkEndsTheDiagnosis) {
    ASSERT_NO_FATAL_FAILURE(AteComunicar());
    Clica(Filho<TBotaoAba>("btnGridParam"));
    ClicaLinha(Filho<QListWidget>("ltvParamCVG"), 0);
    Clica(Filho<QPushButton>("recIniciaContinuo"));
    const auto parametros = [this] {
        return Tela.Frm->findChild<QWidget*>(QStringLiteral("frmParamVersao2"));
    };
    ASSERT_TRUE(Tela.RodaAte(
        [&] {
            auto* finalizar =
                parametros() ? parametros()->findChild<QPushButton*>("rdrFinalizar") : nullptr;
            return finalizar && finalizar->isEnabled();
        },
        5000));
    Tela.Sim.Injecao().SilencioAposMs = Tela.Sim.Agora();
    ASSERT_TRUE(Tela.RodaAte([&] { return Perdeu; }, 10000));
    EXPECT_FALSE(Fechou);
    EXPECT_TRUE(!parametros() || !parametros()->isVisible());
}

TEST_F(FrmDiagnosticoTest, RequestedFaultsAreListedThenErased) {
    ASSERT_NO_FATAL_FAILURE(AteComunicar());
    Tela.Roda(2000);
    Clica(Filho<QPushButton>("retSolicitaFalhas"));
    EXPECT_EQ(StatusNaTela(), Traduz(QStringLiteral("SolicitandoFalhas")));
    auto* falhas = Filho<QListWidget>("ltvFalhas");
    ASSERT_TRUE(
        Tela.RodaAte([&] { return falhas->count() == 1 && !FormStatus().Visivel(); }, 3000));
    EXPECT_EQ(TextoLinha(falhas, 0),
              "P0300 - falha de ignição - Verifique o chicote - Intermitente");
    EXPECT_EQ(falhas->item(0)->data(Qt::UserRole).toULongLong(), 1u);
    EXPECT_EQ(Tela.Historico.Items(0)->ListaFalhas().Count(), 1);
    // The line wraps at this width: two text lines and one more.
    const int altura = falhas->item(0)->sizeHint().height();
    auto* txtMain = falhas->itemWidget(falhas->item(0))->findChild<QLabel*>("txtMain");
    const QFontMetrics medidas(txtMain->font());
    ASSERT_GT(medidas.horizontalAdvance(txtMain->text()), txtMain->width());
    EXPECT_GE(altura, 3 * medidas.lineSpacing());
    EXPECT_GE(altura, 44);
    EXPECT_EQ(Filho<TframeFalhas>("frameFalhas")->SizePrimeiraFalha(),
              static_cast<quint32>(altura));
    // A wider screen: the same line wraps anew, on one text line.
    Tela.Host.resize(1600, 800);
    QApplication::processEvents();
    EXPECT_LT(falhas->item(0)->sizeHint().height(), altura);
    Tela.Host.resize(480, 800);
    QApplication::processEvents();
    EXPECT_EQ(falhas->item(0)->sizeHint().height(), altura);

    // The device confirms the erase; the hub's notice closes, then the list says so.
    Clica(Filho<QPushButton>("retApagaFalhas"));
    const QString apagadas = Traduz(QStringLiteral("FalhasApagadasSucesso"));
    ASSERT_TRUE(Tela.RodaAte(
        [&] { return falhas->count() == 1 && TextoLinha(falhas, 0) == apagadas; }, 5000));
    EXPECT_EQ(Mensagem(), "");
}

TEST_F(FrmDiagnosticoTest, SystemInformationNamesVehicleAdapterScriptAndControlUnit) {
    ASSERT_NO_FATAL_FAILURE(AteComunicar());
    // The control unit's identification arrives a moment after the link is up.
    Tela.Roda(2000);
    Clica(Filho<QPushButton>("imgInfoSis"));
    auto* texto = Tela.Host.findChild<QLabel*>(QStringLiteral("lblInfoSistema"));
    ASSERT_NE(texto, nullptr);
    EXPECT_TRUE(texto->isVisible());
    EXPECT_EQ(texto->text().split(u'\n'),
              QStringList({"FIAT - PALIO 1.0 FIRE - INJEÇÃO ELETRÔNICA IAW 4AF (2000 > 2005)",
                           "OBD (3) V30102030405", "HUB 1.0", "UCE-42"}));
    Clica(Tela.Host.findChild<TImagemIcone*>(QStringLiteral("imgFecharInfo")));
    // The panel slides out on the real clock.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !texto->isVisible(); }, 2000));
}

TEST_F(FrmDiagnosticoTest, CablePulledRaisesFatalError) {
    ASSERT_NO_FATAL_FAILURE(AteComunicar());
    Tela.Link->PuxaCabo();
    EXPECT_TRUE(Tela.RodaAte([&] { return Perdeu; }, 10000));
    EXPECT_FALSE(Fechou);
}

// The header's service icon follows the Norvia login on its one-second timer (the device
// preparation's waits share the clock, so a tick may come a little later).
TEST_F(FrmDiagnosticoTest, TheServiceIconShowsTheNorviaLoginEverySecond) {
    auto* icone = Filho<QLabel>("imgNorvia");
    const auto mostra = [icone](const char* nome) {
        return icone->pixmap().toImage() ==
               DmImages()->Imagem(QString::fromLatin1(nome), QSize(36, 36)).toImage();
    };
    EXPECT_TRUE(mostra("NVoff"));
    EXPECT_FALSE(mostra("NVon"));

    LoginNorviaAtual().Empresa.emplace();
    EXPECT_TRUE(mostra("NVoff")) << "before the tick";
    EXPECT_TRUE(Tela.RodaAte([&] { return mostra("NVon"); }, 2000));

    LoginNorviaAtual().Descarrega();
    EXPECT_TRUE(Tela.RodaAte([&] { return mostra("NVoff"); }, 2000));
}

TEST_F(FrmDiagnosticoTest, FormCloseStopsTheWatchesAndClosesItsDialogs) {
    ASSERT_NO_FATAL_FAILURE(AteComunicar());
    Clica(Filho<QPushButton>("imgExit"));
    ASSERT_TRUE(ControllerMensagemVisivel());
    Tela.Frm->FormClose();
    EXPECT_EQ(Tela.Timers.Ligados(), 0);
    // The exit question went with the screen, unanswered.
    EXPECT_FALSE(ControllerMensagemVisivel());
    EXPECT_FALSE(Fechou);
    delete Tela.Frm;
}

TEST_F(FrmDiagnosticoTest, FormCloseClosesARunningTestWithItsTimers) {
    ASSERT_NO_FATAL_FAILURE(AteComunicar());
    const QPointer<QWidget> teste = Tela.AbreAtuador(1);
    ASSERT_TRUE(teste);
    Tela.Frm->FormClose();
    // The test's timers run on the hub's clock: none is left, and its screen is gone.
    EXPECT_EQ(Tela.Timers.Ligados(), 0);
    EXPECT_TRUE(teste->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(teste.isNull());
    EXPECT_FALSE(Fechou);
    delete Tela.Frm;
}

// The vehicle's protocol goes inactive while a test runs: the hub ends the test its own way
// (the device's end-of-test closing, which forgets the test) before telling the user.
TEST(FrmDiagnosticoInativo, ARunningTestIsEndedItsOwnWayBeforeTheMessage) {
    TelaDiagnostico tela{480, 800, 300, 1000, R"(, "perde_apos_ms": 6000)"};
    tela.Frm->DownloadDoSistema({}, tela.Selecao.AdaptadorProg);
    ASSERT_TRUE(tela.RodaAte([] { return ControllerMensagemVisivel(); }, 20000));
    QWidget* sim = FormMensagem().findChild<QWidget*>(QStringLiteral("retBtn01"));
    QTest::mouseClick(sim, Qt::LeftButton, {}, sim->rect().center());
    ASSERT_TRUE(tela.RodaAte([] { return FormMensagemStatus().Visivel(); }, 10000));
    const QPointer<QWidget> teste = tela.AbreAtuador(1);
    ASSERT_TRUE(teste);

    ASSERT_TRUE(tela.RodaAte([&] { return teste->isHidden(); }, 15000));
    EXPECT_EQ(tela.Diag->AtuadorEmUso(), nullptr) << "closed through its own closing steps";
    EXPECT_FALSE(ControllerMensagemVisivel());
    ASSERT_TRUE(tela.RodaAte([] { return ControllerMensagemVisivel(); }, 5000));
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("ProtocoloInativo")));
}

// System 525 asks the model year in the data-entry popup instead of its questions, and
// shows only the functions it has.
class FrmDiagnosticoAnoTest : public ::testing::Test {
protected:
    TelaDiagnostico Tela{480, 800, 300, 525};
    bool Fechou = false;

    void SetUp() override {
        Tela.Frm->SetEventClose([this] { Fechou = true; });
        Tela.Frm->DownloadDoSistema({}, Tela.Selecao.AdaptadorProg);
        ASSERT_TRUE(Tela.RodaAte(
            [] { return PopupEntradaDados() && PopupEntradaDados()->Visible(); }, 20000));
    }
    TframeEntradaDados& Popup() const { return *PopupEntradaDados()->Frame(); }
};

TEST_F(FrmDiagnosticoAnoTest, TheTypedYearBringsTheLinkUp) {
    // The preparation's last status is gone: nothing covers the year's field.
    EXPECT_FALSE(FormStatus().Visivel());
    EXPECT_EQ(Popup().findChild<QLabel*>(QStringLiteral("lblTitulo"))->text(),
              TraduzUpper(QStringLiteral("InfoAdicional")));
    Popup().Edit()->setText(QStringLiteral("2004"));
    Popup().ImgOkClick();
    // The device takes the year: the vehicle answers, and the shared popup is off this screen.
    ASSERT_TRUE(Tela.RodaAte([] { return FormMensagemStatus().Visivel(); }, 10000));
    EXPECT_EQ(FormMensagemStatus().findChild<QLabel*>(QStringLiteral("lblMensagem"))->text(),
              Traduz(QStringLiteral("ProtocoloAtivo")));
    EXPECT_EQ(PopupEntradaDados()->Parent(), nullptr);
    EXPECT_FALSE(Fechou);
    // No actuators or adjustments in this system: the two buttons shown share the bar.
    const int largura = Tela.Frm->findChild<QWidget*>(QStringLiteral("gridTab"))->width();
    const std::pair<const char*, bool> botoes[] = {{"btnGridFalhas", true},
                                                   {"btnGridParam", true},
                                                   {"btnGridAtu", false},
                                                   {"btnGridAju", false}};
    for (const auto& [nome, mostra] : botoes) {
        auto* botao = Tela.Frm->findChild<TBotaoAba*>(QString::fromLatin1(nome));
        EXPECT_EQ(botao->isVisible(), mostra) << nome;
        if (mostra) {
            EXPECT_EQ(botao->width(), largura / 2) << nome;
        }
    }
}

TEST_F(FrmDiagnosticoAnoTest, CancellingTheYearEndsTheDiagnosis) {
    Popup().ImgCancelClick();
    ASSERT_TRUE(ControllerMensagemVisivel());
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("CargaCancelada")));
    Responde("imgOk");
    EXPECT_TRUE(Fechou);
}

} // namespace
