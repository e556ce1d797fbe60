/*
 * Tests TClass_TarvikConexao, which carries frames over either a serial port or Bluetooth. It runs
 * on in-memory serial ports driven by an EstadoPortasFalsas and on a simulated radio, plus one run
 * over a real pseudo-terminal. The fixture routes each connection event into the eventos and
 * status lists, so tests can compare the exact order of connect, send, receive and disconnect
 * notices. Bluetooth tests call Localiza first, since connecting by name follows a finished
 * search. The lifetime tests read the trace and count backend creations to check what destruction
 * closes and when the Bluetooth side is built.
 */
#include "common/falha.h"
#include "device/transport/bluetooth_teste.h"
#include "device/transport/porta_serial_falsa.h"
#include "device/transport/pty_teste.h"
#include "device/transport/tarvik_conexao.h"
#include "support/qt_gtest.h"
#include "support/rastro_teste.h"

#include <gtest/gtest.h>

using namespace travenix;
using teste::AguardaAte;

namespace {

class ConexaoTest : public ::testing::Test {
protected:
    ConexaoTest() {
        // BT-1234 is paired and the other two are not. ABC is in range but never shows up in
        // BTTarvikList, as the list test shows.
        teste::PreparaRadio(radio, {{"BT-1234", "00:00:00:00:12:34", true, {"SerialPort"}},
                                    {"BT-9", "00:00:00:00:00:09", false, {"SerialPort"}},
                                    {"ABC", "00:00:00:00:0A:BC", false, {"SerialPort"}}});
        // Only this path opens on the fake ports; any other path given to Abre fails.
        estado.Existentes = {"/dev/ttyUSB0"};
        conexao.SetEvent_BytesEnviados([&](const HexaString& t) { eventos.append("> " + t); });
        conexao.SetEvent_BytesRecebidos([&](const HexaString& t) { eventos.append("< " + t); });
        conexao.SetEvent_Desconectado([&] { eventos.append("desconectado"); });
        conexao.SetEvent_Conectado([&] { eventos.append("conectado"); });
        conexao.SetEvent_DebugStatus([&](const QString& t) { status.append(t); });
    }

    // The search ends asynchronously through ListaLida, so the event loop has to run until it
    // fires.
    void Localiza() {
        bool lida = false;
        conexao.SetEvent_ListaLida([&] { lida = true; });
        conexao.LocalizarBTTarvik();
        ASSERT_TRUE(AguardaAte([&] { return lida; }));
    }

    TRadioBluetoothSimulado radio;
    teste::EstadoPortasFalsas estado;
    TClass_TarvikConexao conexao{teste::FabricaFalsa(estado), teste::FabricaRadio(radio)};
    QStringList eventos;
    QStringList status;
};

// The kind starts as tcBluetooth. Afterwards it is whatever the last Conectar asked for, even when
// nothing could connect.
TEST_F(ConexaoTest, KindFollowsTheLastConectar) {
    EXPECT_EQ(conexao.TipoConexao(), tcBluetooth);
    conexao.Conectar("/dev/ttyUSB0", tcNone);
    EXPECT_EQ(conexao.TipoConexao(), tcNone);
    EXPECT_FALSE(conexao.Conectado());
    EXPECT_EQ(conexao.DeviceName(), "");
    // With tcNone no port is opened, even for a path that exists.
    EXPECT_TRUE(estado.Abertas.isEmpty());
    conexao.Conectar("/dev/ttyUSB0", tcUSB);
    EXPECT_EQ(conexao.TipoConexao(), tcUSB);
    EXPECT_FALSE(conexao.DeviceIsOnline("BT-1234")); // before any search
    // Asking whether a Bluetooth device is online moves the kind back to Bluetooth.
    EXPECT_EQ(conexao.TipoConexao(), tcBluetooth);
}

TEST_F(ConexaoTest, SerialLinkRelaysItsEvents) {
    conexao.Conectar("/dev/ttyUSB0", tcUSB);
    ASSERT_TRUE(conexao.Conectado());
    EXPECT_EQ(conexao.DeviceName(), "/dev/ttyUSB0");
    EXPECT_EQ(conexao.MacAddress(), "");
    conexao.EnviaFrame("01 DA FF 25");
    // The reply is queued after the send, so the next read takes all five bytes.
    estado.AReceber = QByteArray("\x02\x55\x32\xFF\x77", 5);
    QString erro;
    EXPECT_TRUE(conexao.LerFrame(erro));
    conexao.Desconectar();
    // A serial connect adds no conectado entry, but Desconectar does report desconectado.
    EXPECT_EQ(eventos, (QStringList{"> 01 DA FF 25", "< 02 55 32 FF 77", "desconectado"}));
}

// Each lambda leaves the connection unconnected on one kind. Every kind must then make EnviaFrame
// throw Falha and make LerFrame return false, both with the same text.
TEST_F(ConexaoTest, NotConnectedRefusesTrafficOnEveryKind) {
    const std::function<void()> chegaAoTipo[] = {
        [&] { // serial, after Desconectar
            conexao.Conectar("/dev/ttyUSB0", tcUSB);
            conexao.Desconectar();
        },
        [&] { conexao.DeviceIsOnline("BT-1234"); }, // Bluetooth without a socket
        [&] { conexao.Conectar("/dev/ttyUSB0", tcNone); },
    };
    const TTypeConexao tipos[] = {tcUSB, tcBluetooth, tcNone};
    for (int i = 0; i < 3; ++i) {
        chegaAoTipo[i]();
        ASSERT_EQ(conexao.TipoConexao(), tipos[i]);
        try {
            conexao.EnviaFrame("01 DA FF 25");
            ADD_FAILURE() << "no exception";
        } catch (const Falha& falha) {
            EXPECT_EQ(falha.Texto(), "Não conectado");
        }
        QString erro;
        EXPECT_FALSE(conexao.LerFrame(erro));
        EXPECT_EQ(erro, "Não conectado");
    }
}

TEST_F(ConexaoTest, BluetoothConnectByNameWithTraces) {
    Localiza();
    // The trace starts recording here, so its first lines are the connect steps for this device.
    teste::RastroTeste rastro;
    conexao.Conectar("BT-1234", tcBluetooth);
    EXPECT_TRUE(conexao.Conectado());
    EXPECT_EQ(conexao.DeviceName(), "BT-1234");
    // Over Bluetooth the address reported is the same as the device name given to Conectar.
    EXPECT_EQ(conexao.MacAddress(), conexao.DeviceName());
    EXPECT_EQ(eventos, QStringList{"conectado"});
    EXPECT_EQ(status.last(), "Socket com service sim-canal-1 conectado com sucesso!");
    const QStringList linhas = rastro.Linhas();
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas.mid(0, 3), (QStringList{"Localizando disp: BT-1234",
                                             "Disp localizado: BT-1234", "Disp pareado: BT-1234"}));

    // The pipe for the device's address. Its handler answers only this exact frame, so the read
    // below finds the reply already waiting.
    auto cano = radio.Cano("00:00:00:00:12:34");
    cano->SetAoReceberDoPc([&](const QByteArray& bytes) {
        if (bytes == HexaToBytes("01 DA FF 25"))
            cano->EnviaAoPc(HexaToBytes("02 55 DA FF 23"));
    });
    conexao.EnviaFrame("01 DA FF 25");
    QString erro;
    EXPECT_TRUE(conexao.LerFrame(erro));
    EXPECT_EQ(eventos, (QStringList{"conectado", "> 01 DA FF 25", "< 02 55 DA FF 23"}));
}

// BT-9 is registered as unpaired, so Conectar pairs it before connecting, as the trace line
// confirms.
TEST_F(ConexaoTest, UnpairedDeviceIsPairedThenConnected) {
    Localiza();
    teste::RastroTeste rastro;
    conexao.Conectar("BT-9", tcBluetooth);
    EXPECT_TRUE(conexao.Conectado());
    EXPECT_EQ(eventos, QStringList{"conectado"});
    EXPECT_TRUE(rastro.Linhas().contains("Disp não pareado: BT-9"));
}

// A name that is not among the search results raises Falha, and the message carries that name.
TEST_F(ConexaoTest, UnknownBluetoothDeviceFails) {
    Localiza();
    try {
        conexao.Conectar("BT-0000", tcBluetooth);
        ADD_FAILURE() << "no exception";
    } catch (const Falha& falha) {
        EXPECT_EQ(falha.Texto(), "Dispositivo não encontrado: BT-0000");
    }
}

// Expected order: paired devices in the order they were registered, then the unpaired BT-9, with
// ABC absent. LimpaBTTarvikList then empties the list.
TEST_F(ConexaoTest, TarvikListHasPairedDevicesFirstAndOnce) {
    radio.AdicionaDispositivo({"BT-0007", "00:00:00:00:00:07", true, {"SerialPort"}, false});
    Localiza();
    QStringList lista;
    for (const TClass_BTTarvik& item : conexao.BTTarvikList())
        lista.append(item.Name + (item.Pareado ? " pareado" : ""));
    EXPECT_EQ(lista, (QStringList{"BT-1234 pareado", "BT-0007 pareado", "BT-9"}));
    conexao.LimpaBTTarvikList();
    EXPECT_TRUE(conexao.BTTarvikList().isEmpty());
}

// With a 200 ms discovery, the list is checked right after LocalizarBTTarvik returns. It is
// already empty, so a new search clears the old results before any new ones arrive.
TEST_F(ConexaoTest, NewSearchStartsFromAnEmptyList) {
    Localiza();
    ASSERT_FALSE(conexao.BTTarvikList().isEmpty());
    radio.SetDuracaoDescobertaMs(200);
    conexao.LocalizarBTTarvik();
    EXPECT_TRUE(conexao.BTTarvikList().isEmpty());
}

// The connection is destroyed while its USB port is open. Afterwards no port is left open, and the
// last four trace lines give the order: the connection, then the Bluetooth side disconnecting,
// then the USB side.
TEST(ConexaoVidaTest, ClosingAndDestroyingAreTraced) {
    teste::RastroTeste rastro;
    TRadioBluetoothSimulado radio;
    teste::EstadoPortasFalsas estado;
    estado.Existentes = {"/dev/ttyUSB0"};
    {
        TClass_TarvikConexao conexao(teste::FabricaFalsa(estado), teste::FabricaRadio(radio));
        conexao.Conectar("/dev/ttyUSB0", tcUSB);
        conexao.Desconectar();
        conexao.Conectar("/dev/ttyUSB0", tcUSB);
    }
    EXPECT_TRUE(estado.Abertas.isEmpty());
    const QStringList linhas = rastro.Linhas();
    EXPECT_TRUE(linhas.contains("TClass_Conexao.Desconectar"));
    EXPECT_EQ(linhas.mid(linhas.size() - 4),
              (QStringList{"TClass_Conexao.Destroy", "TClass_BluetoothLib.Destroy - Desconectar",
                           "TClass_BluetoothLib.Desconectar", "TClass_USB.Destroy - Desconectar"}));
}

// contaCriados counts calls to the Bluetooth factory. Serial-only use must never call it, while
// Bluetooth queries build the backend on demand.
TEST(ConexaoVidaTest, TheBluetoothBackendIsMadeOnlyWhenBluetoothIsUsed) {
    TRadioBluetoothSimulado radio;
    teste::EstadoPortasFalsas estado;
    estado.Existentes = {"/dev/ttyUSB0"};
    int criados = 0;
    const auto contaCriados = [&] {
        ++criados;
        return std::make_unique<TBackendBluetoothSimulado>(radio);
    };
    {
        TClass_TarvikConexao conexao(teste::FabricaFalsa(estado), contaCriados);
        conexao.GetUsbPortList();
        conexao.Conectar("/dev/ttyUSB0", tcUSB);
        conexao.EnviaFrame("02 55 32 FF 77");
        QString erro;
        conexao.LerFrame(erro);
        conexao.Desconectar();
    }
    EXPECT_EQ(criados, 0);
    TClass_TarvikConexao conexao(teste::FabricaFalsa(estado), contaCriados);
    EXPECT_TRUE(conexao.BTEnabled());
    EXPECT_FALSE(conexao.DeviceIsOnline("BT-1234"));
    EXPECT_EQ(criados, 1); // once, then kept
}

TEST(ConexaoPtyTest, WholeRoadOverARealPort) {
    teste::ParPty pty;
    ASSERT_TRUE(pty.Valido());
    TRadioBluetoothSimulado radio;
    // Both kernel folders point nowhere, so the extras string's pty slave is the only candidate
    // port.
    TClass_TarvikConexao conexao(FabricaPortaSerialQt(), teste::FabricaRadio(radio),
                                 TOrigemPortas{"/nao/existe/", "/nao/existe/", pty.Escravo()});
    EXPECT_EQ(conexao.UsbPortList(), QStringList{pty.Escravo()});
    conexao.Conectar(pty.Escravo(), tcUSB);
    ASSERT_TRUE(conexao.Conectado());
    conexao.EnviaFrame("02 55 32 FF 77");
    EXPECT_EQ(pty.Le(5), QByteArray("\x02\x55\x32\xFF\x77", 5));
    HexaString recebido;
    conexao.SetEvent_BytesRecebidos([&](const HexaString& t) { AddHexa(recebido, t); });
    pty.Escreve(QByteArray("\x02\x55\x32\xFF\x77", 5));
    QString erro;
    // LerFrame runs inside the wait condition because the pty may deliver the five bytes over
    // several reads. AddHexa joins each chunk's hex text, and QtdBytes counts the bytes in it.
    EXPECT_TRUE(AguardaAte([&] {
        conexao.LerFrame(erro);
        return QtdBytes(recebido) >= 5;
    }));
    EXPECT_EQ(recebido, "02 55 32 FF 77");
}

} // namespace
