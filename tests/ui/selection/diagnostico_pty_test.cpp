// The road a mechanic takes, clicked through the real screens: the selection screen on the
// generated demo catalogue, the device simulator program on a real pty (or its simulated
// Bluetooth radio), the script uploaded, the question answered, the vehicle link up, the exit,
// and back at the selection with the history saved. Failures are switched on through the
// simulator's command line and control socket.
#include "cloud/login/sessao_norvia.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "selection/ultimos_sistemas.h"
#include "servidor_nuvem.h"
#include "support/qt_gtest.h"
#include "teste_diagnostico_pty.h"
#include "ui/cloud/dialogos_norvia.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// FIAT PALIO 1.0 FIRE with its automatic transmission: one adapter, one question.
const QString Categoria = QStringLiteral("TRANSMISSÃO");
// Script is the package's file name, looked up both in the simulator's storage folder and in the
// zips folder of the data, so the two copies can be compared byte for byte.
const QString Sistema = QStringLiteral("AISIN AW60");
const QString Script = QStringLiteral("01015.flx");

using A = TAmbienteDiagnosticoPty;

// Every test below calls Prepara before any of these helpers, since they all reach through
// Ambiente.
class DiagnosticoPtyTest : public TesteDiagnosticoPty {
protected:
    // It asserts from a void helper, so a failure only returns from here; callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void AteSistema() {
        const auto erro = Ambiente->AteSistema(Categoria, Sistema);
        // The message streams *erro only when the assertion fails, so the empty optional is never
        // dereferenced.
        ASSERT_FALSE(erro) << *erro;
        ASSERT_EQ(Ambiente->Aba(), "tbiSistemaSelecionado");
    }
    // A null parent yields null as well; EXPECT_NE records a non-fatal failure naming the widget
    // and hands the null on, so the test goes on.
    template <class T> T* Filho(QWidget* pai, const QString& nome) const {
        T* filho = pai ? pai->findChild<T*>(nome) : nullptr;
        EXPECT_NE(filho, nullptr) << nome;
        return filho;
    }
    void ExecutaDiagnostico() {
        A::Clica(Filho<QPushButton>(Ambiente->Frm, QStringLiteral("btnExecutarDiagnostico")));
    }
    // The first question is answered with its first button, then up to 20 s are given for the
    // information line to read the translated ProtocoloAtivo, which is the vehicle link being up.
    void AtePrimeiraPergunta() {
        ASSERT_TRUE(A::Ve(QStringLiteral("?"))) << A::Tela();
        Responde("retBtn01");
        ASSERT_TRUE(EsperaAte(
            [] { return A::Informacao() == Traduz(QStringLiteral("ProtocoloAtivo")); }, 20000))
            << A::Tela();
    }

    // From the question through the vehicle link to the exit, back at the selection.
    void DiagnosticoAteSair() {
        ASSERT_NO_FATAL_FAILURE(AtePrimeiraPergunta());
        // Checked right after the link comes up, before the exit is clicked.
        EXPECT_EQ(A::Status(), "") << "the countdown is gone with the link up";
        // The exit button lives on the hub, not on the selection form.
        A::Clica(Filho<QPushButton>(Ambiente->Hub(), QStringLiteral("imgExit")));
        ASSERT_TRUE(A::Ve(Traduz(QStringLiteral("ConfirmaFecharDiag")), 5000));
        Responde("imgOk");
        ASSERT_TRUE(A::Ve(Traduz(QStringLiteral("NaoEsquecaScanner")))) << A::Tela();
        // EXPECT, not ASSERT: a hub that lingers past 2 s is reported, but the caller's later
        // checks still run.
        EXPECT_TRUE(EsperaAte([this] { return Ambiente->Hub() == nullptr; }, 2000));
    }

    // The list is read anew from the ini file in the data folder on each call, so the count
    // reflects what was written to disk and not any list held in memory.
    static int RegistrosNoHistorico() {
        TListaDiagnosticos lido(TTipoListaDiagnostico::ldUltimosSistemas);
        lido.LoadFromFileIni(Contexto().PastaDados + ArquivoUltTestados);
        return lido.Count();
    }
    // NoTarvik reads the script as the simulator stored it; Le turns a file that cannot be opened
    // into an empty array, so an absent script reads as empty.
    QString NoSimulador() const { return Ambiente->FTemp.path() + "/sim/storage/" + Script; }
    QByteArray NoTarvik() const { return Le(NoSimulador()); }
    static QByteArray Pacote() { return Le(Contexto().PastaZips + Script); }
    static QByteArray Le(const QString& caminho) {
        QFile arquivo(caminho);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }
    // Reads one key of the EQUIPAMENTO section, where the connection type, device name and serial
    // number are checked.
    static QString Equipamento(const char* chave) {
        return ReadString(QStringLiteral("EQUIPAMENTO"), QString::fromLatin1(chave));
    }
};

TEST_F(DiagnosticoPtyTest, ChosenSystemRunsOverThePtyAndTheNextOneSkipsTheUpload) {
    ASSERT_NO_FATAL_FAILURE(Prepara());
    ASSERT_NO_FATAL_FAILURE(AteSistema());

    ExecutaDiagnostico();
    ASSERT_NO_FATAL_FAILURE(DiagnosticoAteSair());

    // Byte-for-byte equality with the package in the zips folder.
    EXPECT_EQ(NoTarvik(), Pacote()) << "the device holds the installed script";
    EXPECT_EQ(RegistrosNoHistorico(), 1);
    EXPECT_EQ(Equipamento("TIPO_CONEXAO"), "USB");

    // Again: the session stays, the script is already there and is not written again.
    const QDateTime gravado = QFileInfo(NoSimulador()).lastModified();
    // Dismisses the NaoEsquecaScanner message that DiagnosticoAteSair leaves on screen, so the
    // selection is usable again.
    Responde("imgOk");
    ExecutaDiagnostico();
    ASSERT_NO_FATAL_FAILURE(DiagnosticoAteSair());
    EXPECT_EQ(RegistrosNoHistorico(), 2);
    // An unchanged modification time on the simulator's copy shows the second run did not upload
    // the script again.
    EXPECT_EQ(QFileInfo(NoSimulador()).lastModified(), gravado);
}

// With internet and a Norvia company logged in: the connection is recorded on the service, and
// a device outside the company's list stops the road and ends the login.
TEST_F(DiagnosticoPtyTest, ADeviceOutsideTheLoggedCompanyIsRecordedThenRefused) {
    QTemporaryDir pastaNuvem;
    TServidorNuvem servidor(pastaNuvem.path());
    servidor.Escuta();
    qputenv("TRAVENIX_SERVICE_HOST", servidor.Endereco().toUtf8());
    Contexto().InternetDisponivel = true;
    TDialogosNorvia dialogos;
    ASSERT_TRUE(
        TSessaoNorvia(TClass_RestLib::GetInstance(), dialogos)
            .LoginNorvia(QStringLiteral("mecanico@demo.travenix"), QStringLiteral("demo1234")));
    ASSERT_NO_FATAL_FAILURE(
        Prepara(false, {QStringLiteral("--nr-serie"), QStringLiteral("100999")}));
    ASSERT_NO_FATAL_FAILURE(AteSistema());

    ExecutaDiagnostico();

    EXPECT_TRUE(A::Ve(Traduz(QStringLiteral("EquipForaListaNorvia")))) << A::Tela();
    EXPECT_FALSE(LoginNorviaAtual().Logado());
    EXPECT_EQ(Ambiente->Hub(), nullptr);
    EXPECT_TRUE(NoTarvik().isEmpty()) << "nothing was written to the refused device";
    const auto usos =
        servidor.Servico().Banco().Consulta(QStringLiteral("SELECT serie FROM uso")).Linhas;
    ASSERT_EQ(usos.size(), 1u);
    EXPECT_EQ(usos[0][0].toString(), QStringLiteral("100999"));
    qunsetenv("TRAVENIX_SERVICE_HOST");
}

TEST_F(DiagnosticoPtyTest, OverTheSimulatedBluetoothRadioFromTheDeviceList) {
    ASSERT_NO_FATAL_FAILURE(Prepara(true));
    ASSERT_NO_FATAL_FAILURE(AteSistema());

    ExecutaDiagnostico();
    // The Bluetooth message is confirmed with OK; with no device saved, the device list tab opens
    // next.
    ASSERT_TRUE(A::Ve(QStringLiteral("Bluetooth"))) << A::Tela();
    Responde("imgOk");
    // No device saved: the list of those found.
    ASSERT_TRUE(EsperaAte([this] { return Ambiente->Aba() == "tbiDispositivos"; }, 20000))
        << A::Tela();
    auto* lista = Filho<QListWidget>(Ambiente->Frm, QStringLiteral("lstDispositivos"));
    ASSERT_TRUE(EsperaAte([lista] { return lista->count() > 0; }, 5000));
    // The centre of the first found device, in viewport coordinates, which is what visualItemRect
    // returns.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(0)).center());
    ASSERT_NO_FATAL_FAILURE(DiagnosticoAteSair());

    EXPECT_EQ(RegistrosNoHistorico(), 1);
    EXPECT_EQ(Equipamento("TIPO_CONEXAO"), "BLUETOOTH");
    EXPECT_FALSE(Equipamento("DEVICE_NAME").isEmpty());
}

TEST_F(DiagnosticoPtyTest, CablePulledInTheHubIsToldKeepsTheHistoryAndReconnectsAfterwards) {
    ASSERT_NO_FATAL_FAILURE(Prepara());
    ASSERT_NO_FATAL_FAILURE(AteSistema());
    ExecutaDiagnostico();
    ASSERT_NO_FATAL_FAILURE(AtePrimeiraPergunta());

    // The cable is pulled through the simulator's control socket, which answers "ok" on success.
    EXPECT_EQ(Ambiente->Sim.Comando(QStringLiteral("puxa-cabo")), "ok");
    ASSERT_TRUE(A::Ve(Traduz(QStringLiteral("PerdaDeComunicacao")))) << A::Tela();
    EXPECT_TRUE(EsperaAte([this] { return Ambiente->Hub() == nullptr; }, 2000));
    EXPECT_EQ(RegistrosNoHistorico(), 1) << "the history is saved on the fatal path too";

    // The cable is reconnected before the run that must succeed.
    EXPECT_EQ(Ambiente->Sim.Comando(QStringLiteral("religa")), "ok");
    Responde("imgOk");
    ExecutaDiagnostico();
    ASSERT_NO_FATAL_FAILURE(DiagnosticoAteSair());
    EXPECT_EQ(RegistrosNoHistorico(), 2);
}

TEST_F(DiagnosticoPtyTest, LoadRefusedTwiceIsToldAndTheNextRunWorks) {
    // The simulator is started refusing the load; the first run shows FalhaCarga and ends at
    // NaoEsquecaScanner, and the next run goes through.
    ASSERT_NO_FATAL_FAILURE(Prepara(false, {"--recusa-carga", "2"}));
    ASSERT_NO_FATAL_FAILURE(AteSistema());

    ExecutaDiagnostico();
    ASSERT_TRUE(A::Ve(Traduz(QStringLiteral("FalhaCarga")))) << A::Tela();
    Responde("imgOk");
    ASSERT_TRUE(A::Ve(Traduz(QStringLiteral("NaoEsquecaScanner")))) << A::Tela();
    EXPECT_TRUE(EsperaAte([this] { return Ambiente->Hub() == nullptr; }, 2000));
    // The refused run still leaves one history record.
    EXPECT_EQ(RegistrosNoHistorico(), 1);

    Responde("imgOk");
    ExecutaDiagnostico();
    ASSERT_NO_FATAL_FAILURE(DiagnosticoAteSair());
    EXPECT_EQ(RegistrosNoHistorico(), 2);
}

TEST_F(DiagnosticoPtyTest, ALastTestedSystemRunsAgainFromTheStartList) {
    ASSERT_NO_FATAL_FAILURE(Prepara());
    ASSERT_NO_FATAL_FAILURE(AteSistema());
    ExecutaDiagnostico();
    ASSERT_NO_FATAL_FAILURE(DiagnosticoAteSair());
    Responde("imgOk");

    // Home, then the last-tested entry, opens the lstUltSistemas list with the one system just
    // run.
    A::Clica(Filho<QPushButton>(Ambiente->Frm, QStringLiteral("btnHome")));
    ASSERT_FALSE(
        Ambiente->ClicaEntrada(QStringLiteral("lstModalidades"), QStringLiteral("icon_testados")));
    auto* ultimos = Filho<QListWidget>(Ambiente->Frm, QStringLiteral("lstUltSistemas"));
    ASSERT_EQ(ultimos->count(), 1);
    // The reload button sits at the entry's top right.
    const QRect entrada = ultimos->visualItemRect(ultimos->item(0));
    // 10 px in from the entry's right and top edges, on the viewport, since visualItemRect is in
    // viewport coordinates.
    QTest::mouseClick(ultimos->viewport(), Qt::LeftButton, {},
                      QPoint(entrada.right() - 10, entrada.top() + 10));
    ASSERT_NO_FATAL_FAILURE(DiagnosticoAteSair());

    EXPECT_EQ(RegistrosNoHistorico(), 2);
    // After the exit, the selection returns to the tab the run was started from.
    EXPECT_EQ(Ambiente->Aba(), "tbiUltSistemas") << "the list it came from";
}

TEST_F(DiagnosticoPtyTest, TheGenericObdEntryRunsTheV4ScriptOverThePty) {
    ASSERT_NO_FATAL_FAILURE(Prepara());
    ASSERT_FALSE(
        Ambiente->ClicaEntrada(QStringLiteral("lstModalidades"), QStringLiteral("icon_generico")));

    // The condition is polled repeatedly, so every question the generic system asks while the link
    // comes up is answered, not just the first.
    ASSERT_TRUE(EsperaAte(
        [] {
            // A question of the generic system is answered with its first button.
            if (ControllerMensagemVisivel() && Mensagem().contains(u'?'))
                Responde("retBtn01");
            return A::Informacao() == Traduz(QStringLiteral("ProtocoloAtivo"));
        },
        20000))
        << A::Tela();
    // The device stores the script under its upper-case name.
    EXPECT_TRUE(QFile::exists(Ambiente->FTemp.path() + "/sim/storage/00700.V4"))
        << "the generic system's script was uploaded";
}

TEST_F(DiagnosticoPtyTest, MeuTarvikShowsWhatTheDeviceReports) {
    ASSERT_NO_FATAL_FAILURE(Prepara(false, {"--nr-serie", "4711"}));

    A::Clica(Filho<QPushButton>(Ambiente->Frm, QStringLiteral("btnMenu")));
    A::Clica(Filho<QPushButton>(Ambiente->Frm, QStringLiteral("btnMeuTarvik")));

    QLabel* serie = nullptr;
    // The label is looked up again on each poll because it may only exist once the screen is
    // built; serie keeps the last one found for the check below.
    ASSERT_TRUE(EsperaAte(
        [&] {
            serie = Ambiente->Frm->findChild<QLabel*>(QStringLiteral("lblNrSerie"));
            return serie && serie->isVisible();
        },
        20000))
        << A::Tela();
    EXPECT_EQ(serie->text(), "4711");
    // The serial shown is also written to the EQUIPAMENTO section.
    EXPECT_EQ(Equipamento("NR_SERIE"), "4711");
}

} // namespace
