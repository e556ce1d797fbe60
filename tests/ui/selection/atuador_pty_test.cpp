// The actuator and adjustment screen clicked through over the pty: on the generated demo, the
// hub of the injection system of the FIAT PALIO 1.0 FIRE (and of the ABS of the 1.4 EVO)
// opens each test on the real screen, whose buttons show the catalogue's captions and send
// their commands (read back from the simulator's traffic log), whose questions, timed notices,
// signalling and data requests come from the device, and whose exit, the device's end of test
// and a pulled cable lead back to the hub or end the diagnosis.
#include "database/catalogo_textos.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "selection/ultimos_sistemas.h"
#include "support/qt_gtest.h"
#include "teste_diagnostico_pty.h"
#include "ui/diagnosis/botao_aba.h"
#include "ui/diagnosis/frm_atuador_ajuste.h"
#include "ui/toolkit/escala.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

using A = TAmbienteDiagnosticoPty;

// Where the tests are: the hub of one system of one vehicle.
struct TSistemaDemo {
    QString Montadora, Grupo, Modelo, Categoria, Sistema, Script;
};
// Actuators 1 to 3 (two, two and three buttons), adjustments 1, 2, 3, 6 and 7.
const TSistemaDemo InjecaoPalio{"FIAT",        "PALIO",    "1.0 FIRE", "INJEÇÃO ELETRÔNICA",
                                "DELPHI MT80", "01009.flx"};
// Actuator 5 (one button, ends by itself) and actuator 4 (no parameters).
const TSistemaDemo FreiosKa{"FORD", "KA", "1.5 SIGMA", "FREIOS ABS", "DELPHI DBC7", "01020.flx"};

// The device's command codes the screen sends: the start, then those of a started test.
const QString IniciaAtuador = QStringLiteral("21");
const QString IncAtuador = QStringLiteral("22");
const QString DecAtuador = QStringLiteral("23");
const QString PassoAtuador = QStringLiteral("2D");
const QString FinalizaAtuador = QStringLiteral("24");
const QString RespostaEntrada = QStringLiteral("56");

class AtuadorPtyTest : public TesteDiagnosticoPty {
protected:
    // From the start list to the hub of the system, the simulator logging its traffic.
    void AteOHub(const TSistemaDemo& sistema) {
        Script = sistema.Script;
        Log = Ambiente->FTemp.path() + QStringLiteral("/trafego.log");
        ASSERT_NO_FATAL_FAILURE(Prepara(false, {QStringLiteral("--log"), Log}));
        const QList<QPair<QString, QString>> passos = {
            {QStringLiteral("lstModalidades"), QStringLiteral("icon_auto")},
            {QStringLiteral("lstMontadoras"), sistema.Montadora},
            {QStringLiteral("lstGrupos"), sistema.Grupo},
            {QStringLiteral("lstModelos"), sistema.Modelo},
            {QStringLiteral("lstCategorias"), sistema.Categoria},
            {QStringLiteral("lstSistemas"), sistema.Sistema}};
        for (const auto& [lista, chave] : passos) {
            const auto erro = Ambiente->ClicaEntrada(lista, chave);
            ASSERT_FALSE(erro) << *erro;
        }
        ASSERT_TRUE(Ambiente->AteComunicar()) << A::Tela();
        ASSERT_TRUE(EsperaAte([] { return A::Informacao().isEmpty(); }, 10000)) << A::Tela();
    }
    template <class T> T* Hub(const char* nome) const {
        return Ambiente->Hub()->findChild<T*>(QString::fromLatin1(nome));
    }
    TfrmAtuadorAjuste* Tela() const {
        return Ambiente->Hub() ? Ambiente->Hub()->findChild<TfrmAtuadorAjuste*>() : nullptr;
    }
    template <class T> T* NaTela(const QString& nome) const { return Tela()->findChild<T*>(nome); }
    QPushButton* Botao(int i) const {
        return NaTela<QPushButton>(QStringLiteral("recBtn%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }
    // The captions of the buttons shown, in order.
    QStringList Captions() const {
        QStringList captions;
        for (int i = 0; i < 3; ++i)
            if (!Botao(i)->isHidden())
                captions << Botao(i)->findChild<QLabel*>()->text();
        return captions;
    }
    TEstadoTeste Estado() const { return Tela()->Logica().Estado(); }

    // The test's line on its hub tab selected and started; the screen is up.
    void Abre(TTipoTeste tipo, int id) {
        const bool atuador = tipo == ttAtuador;
        A::Clica(Hub<TBotaoAba>(atuador ? "btnGridAtu" : "btnGridAju"));
        auto* lista = Hub<QListWidget>(atuador ? "ltvAtuador" : "ltvAjuste");
        QListWidgetItem* linha = nullptr;
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->data(Qt::UserRole).toInt() == id)
                linha = lista->item(i);
        ASSERT_NE(linha, nullptr) << id;
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(linha).center());
        A::Clica(Hub<QPushButton>(atuador ? "retAtuador" : "retAjuste"));
        ASSERT_TRUE(EsperaAte([this] { return Tela() && Tela()->isVisible(); }, 5000)) << A::Tela();
    }
    // Up to the test running: the start went through and its status box has gone.
    void Rodando() {
        ASSERT_TRUE(EsperaAte(
            [this] { return Estado() == TEstadoTeste::Rodando && A::Status().isEmpty(); }, 10000))
            << A::Tela();
    }
    // The screen gone and the hub back in charge.
    void DeVoltaAoHub() {
        ASSERT_TRUE(EsperaAte([this] { return !Tela(); }, 10000)) << A::Tela();
        EXPECT_TRUE(Ambiente->Hub()->isVisible());
    }
    // The exit, then the device's end of test closes the screen.
    void Sai() {
        A::Clica(NaTela<QWidget>(QStringLiteral("imgExit")));
        ASSERT_NO_FATAL_FAILURE(DeVoltaAoHub());
    }

    // The simulator's traffic log: "HH:MM:SS.ZZZ: > " and the frame (length, code, data) for
    // what the PC sent.
    QString Trafego() const {
        QFile arquivo(Log);
        return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
    }
    // The frames the PC sent with the given command code.
    int Enviados(const QString& codigo) const {
        const QRegularExpression frame(QStringLiteral(": > [0-9A-F]{2} %1 ").arg(codigo));
        return static_cast<int>(Trafego().count(frame));
    }
    // Clicks button i and waits for the command to be sent and the buttons back.
    ::testing::AssertionResult Envia(int i, const QString& codigo) {
        const int antes = Enviados(codigo);
        A::Clica(Botao(i));
        if (!EsperaAte([&] { return Enviados(codigo) == antes + 1 && Botao(i)->isEnabled(); },
                       5000))
            return ::testing::AssertionFailure()
                   << "button " << i << " sent " << Enviados(codigo) - antes << " frames "
                   << codigo.toStdString() << "\n"
                   << Trafego()
                          .split(u'\n')
                          .filter(QStringLiteral(": > "))
                          .mid(-8)
                          .join(u'\n')
                          .right(800)
                          .toStdString();
        return ::testing::AssertionSuccess();
    }

    // A device message by its id, as the screen shows it.
    static QString TextoUsuario(int id) { return TituloMensagemUsuario(*DmTravenix(), {}, id); }
    // The data request of adjustment AID in the system's package as generated (the demo
    // varies it by vehicle).
    QJsonObject PedidoDeDados(int AID) const {
        QFile arquivo(Demo->path() + QStringLiteral("/base/files/zips/") + Script);
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
        for (const QJsonValue ajuste :
             QJsonDocument::fromJson(arquivo.readAll())[QStringLiteral("ajustes")].toArray())
            if (ajuste[QStringLiteral("id")].toInt() == AID)
                return ajuste[QStringLiteral("inicia")][0].toObject();
        return {};
    }
    // A value the request takes: the first of its list, else the middle of its range.
    static QString ValorAceito(const QJsonObject& pedido) {
        const int qtd = pedido[QStringLiteral("qtd")].toInt();
        if (pedido.contains(QStringLiteral("aceitas")))
            return pedido[QStringLiteral("aceitas")][0].toString();
        const qint64 meio =
            (pedido[QStringLiteral("de")].toInteger() + pedido[QStringLiteral("ate")].toInteger()) /
            2;
        const int base = pedido[QStringLiteral("tipo")].toInt() == 1 ? 16 : 10;
        return QString::number(meio, base).toUpper().rightJustified(qtd, u'0');
    }
    // The data-entry popup on this screen, or nullptr.
    QWidget* PopupDados() const {
        auto* layScale = Tela() ? NaTela<QWidget>(QStringLiteral("layScale")) : nullptr;
        auto* popup =
            layScale ? layScale->findChild<QWidget*>(QStringLiteral("frameEntradaDados")) : nullptr;
        return popup && popup->isVisible() ? popup : nullptr;
    }
    static std::unique_ptr<TListaDiagnosticos> Historico() {
        auto lido = std::make_unique<TListaDiagnosticos>(TTipoListaDiagnostico::ldUltimosSistemas);
        lido->LoadFromFileIni(Contexto().PastaDados + ArquivoUltTestados);
        return lido;
    }

    QString Log;
    QString Script;
};

TEST_F(AtuadorPtyTest, EachButtonShowsItsCaptionAndSendsItsCommand) {
    ASSERT_NO_FATAL_FAILURE(AteOHub(InjecaoPalio));
    struct Caso {
        int ID;
        QStringList Captions;
        QStringList Comandos;
    };
    // Actuator 3 asks before it starts whether to go on; both start with their first click.
    const Caso casos[] = {
        {1, {"LIGAR", "DESLIGAR"}, {IncAtuador, DecAtuador}},
        {3, {"ACIONAR", "PARAR", "REPETIR"}, {IncAtuador, DecAtuador, PassoAtuador}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ID);
        ASSERT_NO_FATAL_FAILURE(Abre(ttAtuador, caso.ID));
        if (caso.ID == 3) {
            ASSERT_TRUE(A::Ve(TextoUsuario(18), 5000)) << A::Tela();
            Responde("retBtn01");
        }
        ASSERT_NO_FATAL_FAILURE(Rodando());
        EXPECT_EQ(Captions(), caso.Captions);
        EXPECT_FALSE(Tela()->Logica().Teste()->Iniciado());
        A::Clica(Botao(0));
        ASSERT_TRUE(EsperaAte([this] { return Tela()->Logica().Teste()->Iniciado(); }, 5000))
            << A::Tela();
        for (int i = 0; i < caso.Comandos.size(); ++i) {
            // The signalling of a step takes the buttons away for a while.
            ASSERT_TRUE(EsperaAte(
                [this] { return NaTela<QWidget>(QStringLiteral("layCamadaBtn"))->isEnabled(); },
                5000));
            EXPECT_TRUE(Envia(i, caso.Comandos[i]));
        }
        EXPECT_TRUE(Mensagem().isEmpty()) << A::Tela();
        ASSERT_NO_FATAL_FAILURE(Sai());
    }
}

TEST_F(AtuadorPtyTest, ALoneButtonStartsATestThatEndsByItself) {
    ASSERT_NO_FATAL_FAILURE(AteOHub(FreiosKa));
    ASSERT_NO_FATAL_FAILURE(Abre(ttAtuador, 5));
    ASSERT_NO_FATAL_FAILURE(Rodando());
    EXPECT_EQ(Captions(), QStringList{"ACIONAR"});
    // Centred on the bar, 350 wide.
    const TEscala e(Contexto().FatorEscala);
    EXPECT_EQ(Botao(0)->width(), e(350));
    EXPECT_EQ(Botao(0)->geometry().center().x(), Botao(0)->parentWidget()->rect().center().x());
    // Not started yet: the click starts it, and the device ends it.
    const int inicios = Enviados(IniciaAtuador);
    A::Clica(Botao(0));
    ASSERT_NO_FATAL_FAILURE(DeVoltaAoHub());
    EXPECT_EQ(Enviados(IniciaAtuador), inicios + 1);
    EXPECT_TRUE(Mensagem().isEmpty()) << A::Tela();

    // A test without parameters: no lines, and the panel counts none.
    ASSERT_NO_FATAL_FAILURE(Abre(ttAtuador, 4));
    ASSERT_NO_FATAL_FAILURE(Rodando());
    EXPECT_EQ(NaTela<QListWidget>(QStringLiteral("ltvParam"))->count(), 0);
    EXPECT_EQ(Tela()->Logica().Disposicao().Painel.height(),
              AlturaTituloAtuador + AlturaStatusAtuador + 2 * MargemStatusAtuador +
                  MargemListaAtuador + AlturaLinhaBotoes);
    ASSERT_NO_FATAL_FAILURE(Sai());
}

TEST_F(AtuadorPtyTest, TheDevicesQuestionIsAnsweredWithEitherButton) {
    ASSERT_NO_FATAL_FAILURE(AteOHub(InjecaoPalio));
    // Actuator 2 asks once started: its first answer lets it run, its second ends it.
    for (const char* botao : {"retBtn01", "retBtn02"}) {
        SCOPED_TRACE(botao);
        ASSERT_NO_FATAL_FAILURE(Abre(ttAtuador, 2));
        ASSERT_TRUE(A::Ve(TextoUsuario(12), 10000)) << A::Tela();
        Responde(botao);
        if (QString::fromLatin1(botao) == "retBtn02") {
            ASSERT_NO_FATAL_FAILURE(DeVoltaAoHub());
            continue;
        }
        // Its parameters' values come and the test runs on.
        auto* lista = NaTela<QListWidget>(QStringLiteral("ltvParam"));
        ASSERT_EQ(lista->count(), 2);
        ASSERT_TRUE(EsperaAte(
            [lista] {
                auto* valor = lista->itemWidget(lista->item(0))->findChild<QLabel*>("txtDetail");
                return !valor->text().isEmpty();
            },
            5000))
            << A::Tela();
        ProcessaEventos(500);
        EXPECT_EQ(Estado(), TEstadoTeste::Rodando);
        ASSERT_NO_FATAL_FAILURE(Sai());
    }
}

TEST_F(AtuadorPtyTest,
       ATimedNoticeGoesByItselfSignallingTakesTheButtonsAwayAndThreeButtonsFitThePanel) {
    ASSERT_NO_FATAL_FAILURE(AteOHub(InjecaoPalio));
    ASSERT_NO_FATAL_FAILURE(Abre(ttAtuador, 3));
    ASSERT_TRUE(A::Ve(TextoUsuario(18), 5000)) << A::Tela();
    Responde("retBtn01");
    ASSERT_NO_FATAL_FAILURE(Rodando());

    // Started: the device sends its notices at once, each replacing the one before; the last,
    // a status of one second, goes by itself.
    A::Clica(Botao(0));
    ASSERT_TRUE(EsperaAte([] { return A::Informacao() == TextoUsuario(13); }, 5000)) << A::Tela();
    QElapsedTimer relogio;
    relogio.start();
    ASSERT_TRUE(EsperaAte([] { return A::Informacao().isEmpty(); }, 5000)) << A::Tela();
    EXPECT_GE(relogio.elapsed(), 700);
    EXPECT_EQ(Estado(), TEstadoTeste::Rodando);

    // "REPETIR": the status line blinks the signalling text, the buttons' layer is off.
    auto* camada = NaTela<QWidget>(QStringLiteral("layCamadaBtn"));
    auto* status = NaTela<QLabel>(QStringLiteral("lblStatus"));
    A::Clica(Botao(2));
    ASSERT_TRUE(EsperaAte([camada] { return !camada->isEnabled(); }, 5000)) << A::Tela();
    relogio.restart();
    EXPECT_EQ(status->text(), TextoUsuario(11));
    bool apagou = false;
    ASSERT_TRUE(EsperaAte(
        [&] {
            apagou = apagou || status->isHidden();
            return camada->isEnabled();
        },
        5000));
    EXPECT_GE(relogio.elapsed(), 1600);
    EXPECT_LE(relogio.elapsed(), 3000);
    EXPECT_TRUE(apagou) << "the line blinks";
    EXPECT_TRUE(status->isVisible());

    // 600 wide: the panel (588) has no room for three buttons in a row, the third takes a
    // second row across it; wider, the three share one row.
    const TEscala e(Contexto().FatorEscala);
    auto* barra = NaTela<QWidget>(QStringLiteral("retBotoes"));
    EXPECT_EQ(barra->height(), e(2 * AlturaLinhaBotoes));
    EXPECT_GT(Botao(2)->y(), Botao(1)->geometry().bottom());
    EXPECT_NEAR(Botao(2)->width(), barra->width() - 2 * e(6), 1);
    Ambiente->Janela->resize(1000, 900);
    ASSERT_TRUE(EsperaAte([&] { return barra->height() == e(AlturaLinhaBotoes); }, 2000));
    EXPECT_EQ(Botao(2)->y(), Botao(0)->y());
    EXPECT_EQ(Tela()->Logica().Disposicao().Painel.width(), 624);
    ASSERT_NO_FATAL_FAILURE(Sai());
}

TEST_F(AtuadorPtyTest, TypedDataTheDeviceTakesEndsTheAdjustmentAndOtherDataIsRefused) {
    ASSERT_NO_FATAL_FAILURE(AteOHub(InjecaoPalio));
    struct Caso {
        int ID;
        bool Aceito;
    };
    for (const Caso caso : {Caso{6, true}, Caso{6, false}, Caso{7, true}, Caso{7, false}}) {
        SCOPED_TRACE(::testing::Message() << caso.ID << (caso.Aceito ? " aceito" : " recusado"));
        const QJsonObject pedido = PedidoDeDados(caso.ID);
        ASSERT_TRUE(pedido.contains(QStringLiteral("entrada")));
        const int qtd = pedido[QStringLiteral("qtd")].toInt();
        const QString valor = caso.Aceito ? ValorAceito(pedido) : QString(qtd, u'0');
        const int enviados = Enviados(RespostaEntrada);

        ASSERT_NO_FATAL_FAILURE(Abre(ttAjuste, caso.ID));
        ASSERT_NO_FATAL_FAILURE(Rodando());
        A::Clica(Botao(0));
        // Over this screen, asking with the device's text and the count.
        ASSERT_TRUE(EsperaAte([this] { return PopupDados() != nullptr; }, 10000)) << A::Tela();
        EXPECT_EQ(PopupDados()->findChild<QLabel*>(QStringLiteral("lblMensagem"))->text(),
                  TextoUsuario(pedido[QStringLiteral("entrada")].toInt()) +
                      QStringLiteral(" (%1 chr)").arg(qtd));
        auto* edit = PopupDados()->findChild<QLineEdit*>();
        QTest::keyClicks(edit, valor);
        EXPECT_EQ(edit->text(), valor);
        A::Clica(PopupDados()->findChild<QWidget*>(QStringLiteral("imgOk")));
        ASSERT_TRUE(EsperaAte([&] { return Enviados(RespostaEntrada) == enviados + 1; }, 5000));
        EXPECT_EQ(Tela() ? PopupDados() : nullptr, nullptr);

        if (!caso.Aceito) {
            // The device says why, then refuses the test.
            const int recusa =
                pedido[QStringLiteral("outra")][0][QStringLiteral("mensagem")].toInt();
            ASSERT_TRUE(A::Ve(TextoUsuario(recusa), 5000)) << A::Tela();
            Responde("retBtn01");
            ASSERT_TRUE(A::Ve(Traduz(QStringLiteral("FalhaAoIniciarTeste")), 5000)) << A::Tela();
            Responde("imgOk");
        }
        ASSERT_NO_FATAL_FAILURE(DeVoltaAoHub());
        EXPECT_TRUE(Mensagem().isEmpty()) << A::Tela();
    }
}

TEST_F(AtuadorPtyTest, ExitOnceTheDeviceLeftDoesNothingAndTheHubWatchesTheLinkAgain) {
    ASSERT_NO_FATAL_FAILURE(AteOHub(InjecaoPalio));
    ASSERT_NO_FATAL_FAILURE(Abre(ttAtuador, 1));
    ASSERT_NO_FATAL_FAILURE(Rodando());
    QPointer<TfrmAtuadorAjuste> tela = Tela();
    // The first exit ends the test on the device; the second finds it out of the test.
    A::Clica(NaTela<QWidget>(QStringLiteral("imgExit")));
    A::Clica(NaTela<QWidget>(QStringLiteral("imgExit")));
    ASSERT_NO_FATAL_FAILURE(DeVoltaAoHub());
    EXPECT_EQ(Enviados(FinalizaAtuador), 1);
    EXPECT_TRUE(EsperaAte([&] { return tela.isNull(); }, 1000)) << "freed";

    // Back on the hub its link watch runs: a pulled cable is noticed there.
    EXPECT_EQ(Ambiente->Sim.Comando(QStringLiteral("puxa-cabo")), "ok");
    ASSERT_TRUE(A::Ve(Traduz(QStringLiteral("PerdaDeComunicacao")))) << A::Tela();
}

TEST_F(AtuadorPtyTest, CablePulledDuringATestEndsTheDiagnosisAndKeepsTheHistory) {
    ASSERT_NO_FATAL_FAILURE(AteOHub(InjecaoPalio));
    ASSERT_NO_FATAL_FAILURE(Abre(ttAtuador, 1));
    ASSERT_NO_FATAL_FAILURE(Rodando());
    EXPECT_EQ(Ambiente->Sim.Comando(QStringLiteral("puxa-cabo")), "ok");

    ASSERT_TRUE(A::Ve(Traduz(QStringLiteral("PerdaDeComunicacao")))) << A::Tela();
    EXPECT_TRUE(EsperaAte([this] { return Ambiente->Hub() == nullptr; }, 2000));
    EXPECT_EQ(A::Status(), "");
    EXPECT_EQ(Historico()->Count(), 1) << "the history is saved on the fatal path too";
}

} // namespace
