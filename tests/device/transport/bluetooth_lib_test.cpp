/*
 * Tests TClass_BluetoothLib against the simulated radio set up by PreparaRadio. A search started
 * by LocalizarDevices must end, signalled by ListaLida, before the paired and discovered lists
 * exist and before Parear or DeviceIsOnline can find a device. Tests check the exception texts,
 * trace lines, status texts and events of several operations: searching, service matching,
 * connecting, moving bytes through the radio's per-address pipe, sending while disconnected and
 * pairing. A last test chooses the backend through an environment variable.
 */
#include "common/falha.h"
#include "device/transport/bluetooth_teste.h"
#include "support/qt_gtest.h"
#include "support/rastro_teste.h"

#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace travenix;
using teste::AguardaAte;

namespace {

// Tarvik is the device the radio starts with as paired (one entry in PairedList after a search);
// Novo is only discovered and is the one the pairing tests pair.
const TDispositivoSimulado Tarvik{"BT-1234", "00:00:00:00:12:34", true, {"SerialPort"}};
const TDispositivoSimulado Novo{"BT-9", "00:00:00:00:00:09", false, {"RNI-SPP"}};

// The exception text of a call, or "" when none was raised.
template <typename Acao> QString TextoFalha(Acao acao) {
    try {
        acao();
    } catch (const Falha& falha) {
        return falha.Texto();
    }
    return {};
}

class BluetoothLibTest : public ::testing::Test {
protected:
    // Each test starts with both devices on the radio; tests needing other devices call
    // PreparaRadio and search again.
    void SetUp() override { teste::PreparaRadio(radio, {Tarvik, Novo}); }

    // A search that has ended.
    void Localiza() {
        bool lida = false;
        blue.SetEvent_ListaLida([&] { lida = true; });
        blue.LocalizarDevices(6000);
        ASSERT_TRUE(AguardaAte([&] { return lida; }));
    }

    TRadioBluetoothSimulado radio;
    // Built from a factory over the fixture's radio, so every backend it makes sees the same
    // simulated state.
    TClass_BluetoothLib blue{teste::FabricaRadio(radio)};
    QStringList status;
};

TEST_F(BluetoothLibTest, SearchWithTheRadioOffFails) {
    teste::RastroTeste rastro;
    // With the radio off, the search raises at once and the trace stops after "BT inativo".
    radio.SetLigado(false);
    EXPECT_FALSE(blue.Enabled());
    EXPECT_EQ(TextoFalha([&] { blue.LocalizarDevices(6000); }),
              "O Bluetooth do seu dispositivo não está ativo. Verifique!");
    EXPECT_EQ(rastro.Linhas(), (QStringList{"TClass_BluetoothLib.LocalizarDevices", "BT inativo"}));
}

// ListaLida must fire on the thread that started the search, here the test's main thread. The
// paired list exists only once a search ends, holding one device against two found.
TEST_F(BluetoothLibTest, SearchEndsOnTheMainThreadWithBothLists) {
    teste::RastroTeste rastro;
    EXPECT_FALSE(blue.PairedList().has_value());
    QThread* threadDoEvento = nullptr;
    blue.SetEvent_ListaLida([&] { threadDoEvento = QThread::currentThread(); });
    blue.LocalizarDevices(6000);
    ASSERT_TRUE(AguardaAte([&] { return threadDoEvento != nullptr; }));
    EXPECT_EQ(threadDoEvento, QThread::currentThread());
    ASSERT_TRUE(blue.PairedList().has_value());
    EXPECT_EQ(blue.PairedList()->size(), 1);
    EXPECT_EQ(blue.DeviceList().size(), 2);
    EXPECT_EQ(rastro.Linhas(),
              (QStringList{"TClass_BluetoothLib.LocalizarDevices", "BT Ativo", "Desconectado",
                           "Obtendo lista de devices pareados", "TClass_BluetoothLib.GetPairedList",
                           "Iniciando Discovery",
                           "TClass_BluetoothLib.OnGetDeviceList - Fim Discovery"}));
}

// Discovery set to last 60 s is cut by the 100 ms limit given to LocalizarDevices, so the list
// arrives well under 5 s.
TEST_F(BluetoothLibTest, DiscoveryIsCutAtTheTimeLimit) {
    radio.SetDuracaoDescobertaMs(60000);
    bool lida = false;
    blue.SetEvent_ListaLida([&] { lida = true; });
    QElapsedTimer relogio;
    relogio.start();
    blue.LocalizarDevices(100);
    ASSERT_TRUE(AguardaAte([&] { return lida; }));
    EXPECT_LT(relogio.elapsed(), 5000);
}

// Worked cases: "SerialPort" matches in any letter case, and "RNI-SPP" and "MyScannerV4Link" match
// too. Plain "SPP", "Serial Port" with a space and an empty list do not. DeviceIsOnline and
// GetServiceByDeviceName must agree on each case.
TEST_F(BluetoothLibTest, CompatibleServiceRule) {
    struct Caso {
        QStringList servicos;
        bool online;
    };
    const Caso casos[] = {
        {{"Serial Port", "SPP"}, false}, {{"SerialPort"}, true},
        {{"serialport"}, true},          {{"RNI-SPP"}, true},
        {{"MyScannerV4Link"}, true},     {{}, false},
    };
    for (const Caso& caso : casos) {
        teste::PreparaRadio(radio, {{"BT-1", "00:00:00:00:00:01", true, caso.servicos}});
        Localiza();
        EXPECT_EQ(blue.DeviceIsOnline("BT-1"), caso.online) << caso.servicos.join(',');
        EXPECT_EQ(blue.GetServiceByDeviceName("BT-1").Valido(), caso.online);
    }
}

// Before any search the check emits only its first status line and fails. After one, the device is
// found in the paired list and each service is listed, upper-cased in the text. A service query
// failure makes it false again.
TEST_F(BluetoothLibTest, DeviceIsOnlineNeedsASearchAndReportsWhatItChecks) {
    blue.SetEvent_DebugStatus([&](const QString& texto) { status.append(texto); });
    EXPECT_FALSE(blue.DeviceIsOnline("BT-1234"));
    EXPECT_EQ(status, QStringList{"Verificando Online BT-1234"});
    teste::PreparaRadio(radio, {{"BT-1234", "00:00:00:00:12:34", true, {"SPP", "SerialPort"}}});
    Localiza();
    status.clear();
    EXPECT_TRUE(blue.DeviceIsOnline("BT-1234"));
    EXPECT_EQ(status,
              (QStringList{"Verificando Online BT-1234", "BT-1234 encontrado na pairedlist",
                           "qtd services: 2", "Service 0 : SPP", "Service 1 : SERIALPORT"}));
    radio.SetFalhaServicos(true);
    EXPECT_FALSE(blue.DeviceIsOnline("BT-1234"));
}

TEST_F(BluetoothLibTest, ConnectFailures) {
    Localiza();
    EXPECT_EQ(TextoFalha([&] { blue.Conectar("BT-0000"); }),
              "Dispositivo não encontrado na lista de pareados.");

    teste::PreparaRadio(radio, {{"BT-A", "00:00:00:00:00:0A", true, {}},
                                {"BT-B", "00:00:00:00:00:0B", true, {"Serial Port", "Spp"}},
                                {"BT-C", "00:00:00:00:00:0C", true, {"SerialPort"}}});
    Localiza();
    // Failures come in this order: no services at all, no compatible service, socket creation
    // failing (two texts joined by a carriage return), then connection failing, with the service
    // named.
    EXPECT_EQ(TextoFalha([&] { blue.Conectar("BT-A"); }),
              "Nenhum serviço encontrado no device: BT-A");
    EXPECT_EQ(TextoFalha([&] { blue.Conectar("BT-B"); }),
              "Nenhum serviço compatível encontrado no device: SPP");
    radio.SetFalhaSocket(true);
    EXPECT_EQ(TextoFalha([&] { blue.Conectar("BT-C"); }),
              "Falha ao criar client socket para o device BT-C\rSem recursos para o socket");
    radio.SetFalhaSocket(false);
    radio.SetFalhaConexao(true);
    EXPECT_EQ(TextoFalha([&] { blue.Conectar("BT-C"); }),
              "Falha ao conectar com o device BT-C (SerialPort)");
    radio.SetFalhaConexao(false);

    // Services that cannot be asked for end the attempt quietly.
    radio.SetFalhaServicos(true);
    // Expects no exception, no connection and no Conectado event.
    int conectados = 0;
    blue.SetEvent_Conectado([&] { ++conectados; });
    EXPECT_EQ(TextoFalha([&] { blue.Conectar("BT-C"); }), "");
    EXPECT_FALSE(blue.Conectado());
    EXPECT_EQ(conectados, 0);
}

// The 600 ms connection delay is met at the second check. The 50 ms timer firing shows Conectar
// keeps the Qt event loop running while it waits. Name and address come from the connected device.
TEST_F(BluetoothLibTest, ConnectWaitsForTheSocketWithTheInterfaceAlive) {
    Localiza();
    radio.SetAtrasoConexaoMs(600); // connected at the second check
    int conectados = 0;
    blue.SetEvent_Conectado([&] { ++conectados; });
    blue.SetEvent_DebugStatus([&](const QString& texto) { status.append(texto); });
    bool interfaceViva = false;
    QTimer::singleShot(50, [&] { interfaceViva = true; });
    blue.Conectar("BT-1234");
    EXPECT_TRUE(blue.Conectado());
    EXPECT_TRUE(interfaceViva);
    EXPECT_EQ(conectados, 1);
    EXPECT_EQ(blue.DeviceName(), "BT-1234");
    EXPECT_EQ(blue.Address(), "00:00:00:00:12:34");
    EXPECT_EQ(status,
              (QStringList{"Socket com service sim-canal-1 criado com sucesso. Tentando conexão!",
                           "Socket com service sim-canal-1 conectado com sucesso!"}));
}

// A delay of -1 never completes; under a 600 ms limit Conectar returns without raising or firing
// the event, leaving only a trace line.
TEST_F(BluetoothLibTest, SocketThatNeverConnectsGivesUpQuietly) {
    teste::RastroTeste rastro;
    Localiza();
    radio.SetAtrasoConexaoMs(-1);
    blue.SetPrazoConexaoMs(600);
    int conectados = 0;
    blue.SetEvent_Conectado([&] { ++conectados; });
    blue.Conectar("BT-1234");
    EXPECT_FALSE(blue.Conectado());
    EXPECT_EQ(conectados, 0);
    EXPECT_TRUE(rastro.Linhas().contains("Socket não conectado: SerialPort"));
}

// Bytes written reach the pipe raw while both events carry hex text, and a frame sent from the
// device side is read back as one frame.
TEST_F(BluetoothLibTest, BytesBothWaysThroughTheServicePipe) {
    Localiza();
    blue.Conectar("BT-1234");
    ASSERT_TRUE(blue.Conectado());
    auto cano = radio.Cano(Tarvik.Endereco);
    QStringList enviados, recebidos;
    blue.SetEvent_BytesEnviados([&](const HexaString& texto) { enviados.append(texto); });
    blue.SetEvent_BytesRecebidos([&](const HexaString& texto) { recebidos.append(texto); });

    blue.EnviaFrame("01 DA FF 25");
    EXPECT_EQ(cano->TomaRecebidosDoPc(), QByteArray("\x01\xDA\xFF\x25", 4));
    EXPECT_EQ(enviados, QStringList{"01 DA FF 25"});

    QString erro;
    EXPECT_FALSE(blue.LerFrame(erro)); // nothing within 100 ms
    EXPECT_EQ(erro, "");
    cano->EnviaAoPc(QByteArray("\x02\x55\x32\xFF\x77", 5));
    EXPECT_TRUE(blue.LerFrame(erro));
    EXPECT_EQ(recebidos, QStringList{"02 55 32 FF 77"});

    cano->Fecha(); // the device goes out of range: reads end with an error, never hang
    EXPECT_FALSE(blue.LerFrame(erro));
    EXPECT_EQ(erro, "Link Bluetooth interrompido");
}

// An empty frame is only traced. Sending while disconnected raises, and reading reports
// "Dispositivo desconectado". After the pipe closes, the failed send also disconnects.
TEST_F(BluetoothLibTest, SendingRules) {
    teste::RastroTeste rastro;
    blue.EnviaFrame(""); // nothing to send, nothing raised
    EXPECT_EQ(TextoFalha([&] { blue.EnviaFrame("01 DA FF 25"); }), "Dispositivo não conectado");
    QString erro;
    EXPECT_FALSE(blue.LerFrame(erro));
    EXPECT_EQ(erro, "Dispositivo desconectado");

    Localiza();
    blue.Conectar("BT-1234");
    radio.Cano(Tarvik.Endereco)->Fecha(); // the link drops
    EXPECT_EQ(TextoFalha([&] { blue.EnviaFrame("01 DA FF 25"); }), "Falha ao enviar dados");
    EXPECT_FALSE(blue.Conectado());
    const QStringList linhas = rastro.Linhas();
    EXPECT_EQ(linhas.first(), "TClass_BluetoothLib.EnviaFrame - frame vazio");
    EXPECT_TRUE(linhas.contains("TClass_BluetoothLib.EnviaFrame 01 DA FF 25 - Desconectar"));
}

TEST_F(BluetoothLibTest, NewSearchDropsTheOpenLink) {
    Localiza();
    blue.Conectar("BT-1234");
    ASSERT_TRUE(blue.Conectado());
    teste::RastroTeste rastro;
    Localiza();
    EXPECT_FALSE(blue.Conectado());
    EXPECT_EQ(rastro.Linhas().mid(1, 3),
              (QStringList{"BT Ativo", "TClass_BluetoothLib.LocalizarDevices - Desconectar",
                           "TClass_BluetoothLib.Desconectar"}));
}

// Without a socket, Desconectar only traces and fires no Desconectado event.
TEST_F(BluetoothLibTest, DesconectarWithoutSocketOnlyTraces) {
    teste::RastroTeste rastro;
    int desconexoes = 0;
    blue.SetEvent_Desconectado([&] { ++desconexoes; });
    blue.Desconectar();
    EXPECT_EQ(rastro.Linhas(), QStringList{"TClass_BluetoothLib.Desconectar"});
    EXPECT_EQ(desconexoes, 0);
}

// Parear only finds devices from a finished search; on success the device becomes the current one
// and the paired list grows to 2.
TEST_F(BluetoothLibTest, PairingADiscoveredDevice) {
    EXPECT_EQ(TextoFalha([&] { blue.Parear("BT-9"); }),
              "Dispositivo não encontrado na lista de devices.");
    Localiza();
    int pareados = 0;
    blue.SetEvent_Pareado([&] { ++pareados; });
    blue.Parear("BT-9");
    EXPECT_EQ(pareados, 1);
    EXPECT_EQ(blue.DeviceName(), "BT-9");
    EXPECT_EQ(blue.PairedList()->size(), 2);
}

// A device that refuses pairing is given up after the 300 ms limit, with no event and only a trace
// line.
TEST_F(BluetoothLibTest, PairingTheUserNeverConfirmsEndsWithoutEvent) {
    teste::RastroTeste rastro;
    TDispositivoSimulado recusa = Novo;
    recusa.AceitaPareamento = false;
    teste::PreparaRadio(radio, {recusa});
    Localiza();
    blue.SetPrazoPareamentoMs(300);
    int pareados = 0;
    blue.SetEvent_Pareado([&] { ++pareados; });
    blue.Parear("BT-9");
    EXPECT_EQ(pareados, 0);
    EXPECT_TRUE(rastro.Linhas().contains("Pareamento não concluído: BT-9"));
}

// TRAVENIX_BLUETOOTH=sim picks the simulated backend, which starts powered on with one paired
// device; once the variable is unset, a non-simulated backend is made.
TEST(BackendBluetoothTest, SimulatedRadioIsChosenByTheEnvironment) {
    qputenv("TRAVENIX_BLUETOOTH", "sim");
    const auto simulado = CriaBackendBluetooth();
    EXPECT_NE(dynamic_cast<TBackendBluetoothSimulado*>(simulado.get()), nullptr);
    EXPECT_TRUE(simulado->RadioLigado());
    ASSERT_EQ(simulado->Pareados().size(), 1);
    EXPECT_EQ(simulado->Pareados().first().Nome, "BT-SIM-0001");
    qunsetenv("TRAVENIX_BLUETOOTH");
    const auto real = CriaBackendBluetooth();
    EXPECT_EQ(dynamic_cast<TBackendBluetoothSimulado*>(real.get()), nullptr);
}

} // namespace
