// The road a mechanic takes, clicked through the real screens: the selection screen on the
// generated demo catalogue, the device simulator program on a real pty (or its simulated
// Bluetooth radio), the script uploaded, the question answered, the vehicle link up, the exit,
// and back at the selection with the history saved. Failures are switched on through the
// simulator's control socket.
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "gerador_demo.h"
#include "i18n/dicionario.h"
#include "processo_tarvik_sim.h"
#include "selection/selecao_atual.h"
#include "selection/ultimos_sistemas.h"
#include "settings/conf_locais.h"
#include "settings/json_ini.h"
#include "support/espera_eventos.h"
#include "support/qt_gtest.h"
#include "trace/debug.h"
#include "ui/images/dm_images.h"
#include "ui/selection/frm_selecao.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/frm_mensagem_status.h"
#include "ui/toolkit/frm_status.h"
#include "ui/toolkit/overlay.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// FIAT PALIO 1.0 FIRE with its automatic transmission: one adapter, one question.
const QString Sistema = QStringLiteral("AISIN AW60");
const QString Script = QStringLiteral("01015.flx");

class DiagnosticoPtyTest : public ::testing::Test {
protected:
    // The demo is generated once; each test starts from its own copy of the base folder.
    static void SetUpTestSuite() {
        Demo = new QTemporaryDir;
        GeraDemo(Demo->path() + QStringLiteral("/base"), QStringLiteral(TRAVENIX_DEMO_TEXTOS), 1);
    }
    static void TearDownTestSuite() {
        delete Demo;
        Demo = nullptr;
    }

    void SetUp() override {
        Base = FTemp.path() + QStringLiteral("/base/");
        CopiaPasta(Demo->path() + QStringLiteral("/base/"), Base);
        QFile::copy(QStringLiteral(TRAVENIX_SOURCE_DIR "/data/i18n/dic_travenix_msgs.ini"),
                    Base + QStringLiteral("dic_travenix_msgs.ini"));
        qputenv("TRAVENIX_BASE_DIR", Base.toUtf8());
        Contexto() = TContextoPrograma{};
        CalculaPastasPrincipais(Contexto());
        CalculaPastasComplementares(Contexto());
        QDir().mkpath(Contexto().PastaLogs);
        Contexto().DebugAtivo = true;
        TDicionario::Inicializa(Base + QStringLiteral("dic_travenix_msgs.ini"),
                                QStringLiteral("PT"));
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
        QString mensagem;
        CriaDmTravenix();
        ASSERT_TRUE(AbreBancoDados(Contexto().PastaDados, mensagem)) << mensagem;
        CriaDmImages();
        SelecaoAtual() = TSelecaoAtual{};
    }
    void TearDown() override {
        ControllerHideMensagens();
        Janela.reset();
        Sim.Para();
        LiberaDmImages();
        LiberaDmTravenix();
        DebugPrograma().LiberaObjetoDebug();
        DefineConfLocais(nullptr);
        TDicionario::Finaliza();
        Contexto() = TContextoPrograma{};
        for (const char* nome : {"TRAVENIX_BASE_DIR", "TRAVENIX_EXTRA_PORTS",
                                 "TRAVENIX_BLUETOOTH_SIM_SOCKET", "TRAVENIX_BLUETOOTH"})
            qunsetenv(nome);
    }

    // The device on a pty (listed after the system's ports) or, with bluetooth, only on the
    // simulated radio's socket.
    void IniciaSimulador(bool bluetooth = false, const QStringList& extras = {}) {
        const QString pasta = FTemp.path() + QStringLiteral("/sim");
        QDir().mkpath(pasta + QStringLiteral("/storage"));
        Controle = pasta + QStringLiteral("/controle.sock");
        const QString socketBT = pasta + QStringLiteral("/bt.sock");
        const QString link =
            Sim.Inicia(pasta + QStringLiteral("/tarvik0"),
                       QStringList{"--armazenamento", pasta + "/storage", "--socket-bt", socketBT,
                                   "--controle", Controle} +
                           extras);
        ASSERT_FALSE(link.isEmpty());
        qputenv("TRAVENIX_EXTRA_PORTS", bluetooth ? QByteArray() : link.toUtf8());
        qputenv("TRAVENIX_BLUETOOTH_SIM_SOCKET", socketBT.toUtf8());
        qputenv("TRAVENIX_BLUETOOTH", "sim");
    }

    void AbreTela() {
        Janela = std::make_unique<QWidget>();
        Janela->resize(600, 900);
        auto* layout = new QVBoxLayout(Janela.get());
        layout->setContentsMargins(0, 0, 0, 0);
        Frm = new TfrmSelecao(Janela.get());
        layout->addWidget(Frm);
        Janela->show();
        DefineHospedeOverlays(Janela.get());
        Frm->ShowModalidades();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Janela.get()));
    }

    template <class T> T* Filho(QWidget* pai, const QString& nome) const {
        T* filho = pai->findChild<T*>(nome);
        EXPECT_NE(filho, nullptr) << nome;
        return filho;
    }
    static void Clica(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // A real click on the first entry whose text holds the given text or whose tag starts with
    // it.
    void ClicaEntrada(const QString& lista, const QString& chave) {
        auto* widget = Filho<QListWidget>(Frm, lista);
        ASSERT_NE(widget, nullptr);
        for (int i = 0; i < widget->count(); ++i) {
            QListWidgetItem* item = widget->item(i);
            if (item->text().contains(chave) ||
                item->data(Qt::UserRole).toString().startsWith(chave)) {
                widget->scrollToItem(item);
                QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                                  widget->visualItemRect(item).center());
                return;
            }
        }
        QStringList textos;
        for (int i = 0; i < widget->count(); ++i)
            textos << widget->item(i)->text();
        FAIL() << "sem " << chave << " em " << lista << ": " << textos.join(" | ");
    }
    void AteSistema() {
        ClicaEntrada(QStringLiteral("lstModalidades"), QStringLiteral("icon_auto"));
        ClicaEntrada(QStringLiteral("lstMontadoras"), QStringLiteral("FIAT"));
        ClicaEntrada(QStringLiteral("lstGrupos"), QStringLiteral("PALIO"));
        ClicaEntrada(QStringLiteral("lstModelos"), QStringLiteral("1.0 FIRE"));
        ClicaEntrada(QStringLiteral("lstCategorias"), QStringLiteral("TRANSMISSÃO"));
        ClicaEntrada(QStringLiteral("lstSistemas"), Sistema);
        ASSERT_EQ(Frm->TabAtual()->objectName(), "tbiSistemaSelecionado");
    }

    static QString Mensagem() {
        return ControllerMensagemVisivel()
                   ? FormMensagem().findChild<QLabel*>(QStringLiteral("lblMensagem"))->text()
                   : QString();
    }
    static QString Informacao() {
        return FormMensagemStatus().Visivel()
                   ? FormMensagemStatus().findChild<QLabel*>(QStringLiteral("lblMensagem"))->text()
                   : QString();
    }
    static QString Tela() {
        const QString status =
            FormStatus().Visivel()
                ? FormStatus().findChild<QLabel*>(QStringLiteral("lblStatus"))->text()
                : QString();
        return QStringLiteral("mensagem [%1] status [%2] informação [%3]\n%4")
            .arg(Mensagem(), status, Informacao(),
                 DebugPrograma()
                     .LinhasEmMemoria()
                     .mid(DebugPrograma().LinhasEmMemoria().size() - 60)
                     .join(u'\n'));
    }
    static bool Ve(const QString& texto, int ms = 20000) {
        return EsperaAte([&] { return Mensagem().contains(texto); }, ms);
    }
    static void ClicaNoDialogo(const char* nome) {
        Clica(FormMensagem().findChild<QWidget*>(QString::fromLatin1(nome)));
    }
    QWidget* Hub() const { return Frm->findChild<QWidget*>(QStringLiteral("frmDiagnostico")); }

    // From the question through the vehicle link to the exit, back at the selection.
    void DiagnosticoAteSair() {
        ASSERT_TRUE(Ve(QStringLiteral("?"))) << Tela();
        ClicaNoDialogo("retBtn01");
        ASSERT_TRUE(EsperaAte(
            [] { return Informacao() == Traduz(QStringLiteral("ProtocoloAtivo")); }, 20000))
            << Tela();
        EXPECT_FALSE(FormStatus().Visivel()) << "the countdown is gone with the link up";
        ASSERT_NE(Hub(), nullptr);
        Clica(Filho<QPushButton>(Hub(), QStringLiteral("imgExit")));
        ASSERT_TRUE(Ve(Traduz(QStringLiteral("ConfirmaFecharDiag")), 5000));
        ClicaNoDialogo("imgOk");
        ASSERT_TRUE(Ve(Traduz(QStringLiteral("NaoEsquecaScanner"))));
        EXPECT_TRUE(EsperaAte([this] { return Hub() == nullptr; }, 2000));
    }

    int RegistrosNoHistorico() const {
        TListaDiagnosticos lido(TTipoListaDiagnostico::ldUltimosSistemas);
        lido.LoadFromFileIni(Contexto().PastaDados + ArquivoUltTestados);
        return lido.Count();
    }
    QByteArray NoTarvik() const {
        QFile arquivo(FTemp.path() + QStringLiteral("/sim/storage/") + Script);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }
    QByteArray Pacote() const {
        QFile arquivo(Contexto().PastaZips + Script);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }

    static void CopiaPasta(const QString& de, const QString& para) {
        QDir().mkpath(para);
        const QDir origem(de);
        for (const QFileInfo& item :
             origem.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (item.isDir())
                CopiaPasta(item.filePath() + u'/', para + item.fileName() + u'/');
            else
                QFile::copy(item.filePath(), para + item.fileName());
        }
    }

    static inline QTemporaryDir* Demo = nullptr;
    QTemporaryDir FTemp;
    QString Base, Controle;
    TProcessoTarvikSim Sim{QStringLiteral(TARVIK_SIM_EXE)};
    std::unique_ptr<QWidget> Janela;
    TfrmSelecao* Frm = nullptr;
};

TEST_F(DiagnosticoPtyTest, ChosenSystemRunsOverThePtyAndTheNextOneSkipsTheUpload) {
    ASSERT_NO_FATAL_FAILURE(IniciaSimulador());
    ASSERT_NO_FATAL_FAILURE(AbreTela());
    ASSERT_NO_FATAL_FAILURE(AteSistema());

    Clica(Filho<QPushButton>(Frm, QStringLiteral("btnExecutarDiagnostico")));
    ASSERT_NO_FATAL_FAILURE(DiagnosticoAteSair());

    EXPECT_EQ(NoTarvik(), Pacote()) << "the device holds the installed script";
    EXPECT_EQ(RegistrosNoHistorico(), 1);
    EXPECT_EQ(ReadString(QStringLiteral("EQUIPAMENTO"), QStringLiteral("TIPO_CONEXAO")), "USB");

    // Again: the session stays, the script is already there.
    ClicaNoDialogo("imgOk");
    Clica(Filho<QPushButton>(Frm, QStringLiteral("btnExecutarDiagnostico")));
    ASSERT_NO_FATAL_FAILURE(DiagnosticoAteSair());
    EXPECT_EQ(RegistrosNoHistorico(), 2);
}

TEST_F(DiagnosticoPtyTest, OverTheSimulatedBluetoothRadioFromTheDeviceList) {
    ASSERT_NO_FATAL_FAILURE(IniciaSimulador(true));
    ASSERT_NO_FATAL_FAILURE(AbreTela());
    ASSERT_NO_FATAL_FAILURE(AteSistema());

    Clica(Filho<QPushButton>(Frm, QStringLiteral("btnExecutarDiagnostico")));
    ASSERT_TRUE(Ve(QStringLiteral("Bluetooth")));
    ClicaNoDialogo("imgOk");
    // No device saved: the list of those found.
    ASSERT_TRUE(
        EsperaAte([this] { return Frm->TabAtual()->objectName() == "tbiDispositivos"; }, 20000));
    auto* lista = Filho<QListWidget>(Frm, QStringLiteral("lstDispositivos"));
    ASSERT_TRUE(EsperaAte([lista] { return lista->count() > 0; }, 5000));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(0)).center());
    ASSERT_NO_FATAL_FAILURE(DiagnosticoAteSair());

    EXPECT_EQ(RegistrosNoHistorico(), 1);
    EXPECT_EQ(ReadString(QStringLiteral("EQUIPAMENTO"), QStringLiteral("TIPO_CONEXAO")),
              "BLUETOOTH");
    EXPECT_FALSE(
        ReadString(QStringLiteral("EQUIPAMENTO"), QStringLiteral("DEVICE_NAME")).isEmpty());
}

TEST_F(DiagnosticoPtyTest, CablePulledInTheHubIsToldKeepsTheHistoryAndReconnectsAfterwards) {
    ASSERT_NO_FATAL_FAILURE(IniciaSimulador());
    ASSERT_NO_FATAL_FAILURE(AbreTela());
    ASSERT_NO_FATAL_FAILURE(AteSistema());
    Clica(Filho<QPushButton>(Frm, QStringLiteral("btnExecutarDiagnostico")));
    ASSERT_TRUE(Ve(QStringLiteral("?")));
    ClicaNoDialogo("retBtn01");
    ASSERT_TRUE(
        EsperaAte([] { return Informacao() == Traduz(QStringLiteral("ProtocoloAtivo")); }, 20000));

    EXPECT_EQ(Sim.Comando(QStringLiteral("puxa-cabo")), "ok");
    ASSERT_TRUE(Ve(Traduz(QStringLiteral("PerdaDeComunicacao"))));
    EXPECT_TRUE(EsperaAte([this] { return Hub() == nullptr; }, 2000));
    EXPECT_EQ(RegistrosNoHistorico(), 1) << "the history is saved on the fatal path too";

    EXPECT_EQ(Sim.Comando(QStringLiteral("religa")), "ok");
    ClicaNoDialogo("imgOk");
    Clica(Filho<QPushButton>(Frm, QStringLiteral("btnExecutarDiagnostico")));
    ASSERT_NO_FATAL_FAILURE(DiagnosticoAteSair());
    EXPECT_EQ(RegistrosNoHistorico(), 2);
}

} // namespace

namespace {

TEST_F(DiagnosticoPtyTest, MeuTarvikShowsWhatTheDeviceReports) {
    ASSERT_NO_FATAL_FAILURE(IniciaSimulador(false, {"--nr-serie", "4711"}));
    ASSERT_NO_FATAL_FAILURE(AbreTela());

    Clica(Filho<QPushButton>(Frm, QStringLiteral("btnMenu")));
    Clica(Filho<QPushButton>(Frm, QStringLiteral("btnMeuTarvik")));

    QWidget* info = nullptr;
    ASSERT_TRUE(EsperaAte(
        [&] {
            info = Frm->findChild<QWidget*>(QStringLiteral("frmInfoEquipamento"));
            return info && info->isVisible() &&
                   info->findChild<QLabel*>(QStringLiteral("lblNrSerie"));
        },
        20000))
        << Tela();
    EXPECT_EQ(info->findChild<QLabel*>(QStringLiteral("lblNrSerie"))->text(), "4711");
    EXPECT_EQ(ReadString(QStringLiteral("EQUIPAMENTO"), QStringLiteral("NR_SERIE")), "4711");
}

TEST_F(DiagnosticoPtyTest, LoadRefusedTwiceIsToldAndTheNextRunWorks) {
    ASSERT_NO_FATAL_FAILURE(IniciaSimulador(false, {"--recusa-carga", "2"}));
    ASSERT_NO_FATAL_FAILURE(AbreTela());
    ASSERT_NO_FATAL_FAILURE(AteSistema());

    Clica(Filho<QPushButton>(Frm, QStringLiteral("btnExecutarDiagnostico")));
    ASSERT_TRUE(Ve(Traduz(QStringLiteral("FalhaCarga")))) << Tela();
    ClicaNoDialogo("imgOk");
    ASSERT_TRUE(Ve(Traduz(QStringLiteral("NaoEsquecaScanner")))) << Tela();
    EXPECT_TRUE(EsperaAte([this] { return Hub() == nullptr; }, 2000));
    EXPECT_EQ(RegistrosNoHistorico(), 1);

    ClicaNoDialogo("imgOk");
    Clica(Filho<QPushButton>(Frm, QStringLiteral("btnExecutarDiagnostico")));
    ASSERT_NO_FATAL_FAILURE(DiagnosticoAteSair());
    EXPECT_EQ(RegistrosNoHistorico(), 2);
}

} // namespace
