// The Bluetooth transport over its descriptor socket, the device played on a socket pair;
// then the whole road from the command engine to the device simulator.
#include "common/falha.h"
#include "device/protocol/frame.h"
#include "device/protocol/tarvik.h"
#include "device/transport/backend_par_socket.h"
#include "device/transport/bluetooth_teste.h"
#include "device/transport/simulador_no_socket.h"
#include "device/transport/tarvik_conexao.h"
#include "support/qt_gtest.h"

#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace travenix;
using teste::AguardaAte;

namespace {

// The same name and address that ConexaoTest registers as its paired device.
const TDispositivoSimulado Tarvik{"BT-1234", "00:00:00:00:12:34", true, {"SerialPort"}};

class BluetoothSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from a radio that holds only this device, with a 20 ms discovery.
        teste::PreparaRadio(radio, {Tarvik});
        bool lida = false;
        blue.SetEvent_ListaLida([&] { lida = true; });
        blue.LocalizarDevices(6000);
        // The search ends asynchronously, so the event loop runs until ListaLida fires, and only
        // then is the device connected by name.
        ASSERT_TRUE(AguardaAte([&] { return lida; }));
        blue.Conectar(Tarvik.Nome);
        ASSERT_TRUE(blue.Conectado());
        // The hooks are set after connecting, so eventos records only the traffic of each test.
        blue.SetEvent_BytesEnviados([&](const HexaString& t) { eventos.append("> " + t); });
        blue.SetEvent_BytesRecebidos([&](const HexaString& t) { eventos.append("< " + t); });
    }

    TRadioBluetoothSimulado radio;
    teste::TParSocket par;
    // The Bluetooth backend's link is the PC end of par, so the test plays the device on the other
    // end.
    TClass_BluetoothLib blue{teste::FabricaParSocket(radio, par)};
    QStringList eventos;
};

// A read on a quiet link blocks for about EsperaLeituraMs and returns false with no error. The
// zero-delay timer never firing shows the wait did not run the Qt event loop. The minus one allows
// for millisecond rounding.
TEST_F(BluetoothSocketTest, AnIdleReadWaitsWithoutRunningTheEventLoop) {
    bool timerDisparou = false;
    QTimer::singleShot(0, [&] { timerDisparou = true; });
    QElapsedTimer relogio;
    relogio.start();
    QString erro;
    EXPECT_FALSE(blue.LerFrame(erro));
    EXPECT_GE(relogio.elapsed(), TClass_BluetoothLib::EsperaLeituraMs - 1);
    EXPECT_FALSE(timerDisparou);
    EXPECT_EQ(erro, "");
    EXPECT_TRUE(eventos.isEmpty());
}

TEST_F(BluetoothSocketTest, BytesGoOutAtOnceAndComeBackAsText) {
    blue.EnviaFrame("02 55 32 FF 77");
    // Sending is synchronous: the bytes are already at the device end when EnviaFrame returns.
    EXPECT_EQ(par.LeDispositivo(), QByteArray("\x02\x55\x32\xFF\x77", 5)); // no event loop ran
    par.EscreveDispositivo(QByteArray("\x01\xCC\xFF\x33", 4));
    QString erro;
    EXPECT_TRUE(blue.LerFrame(erro));
    // Both events carry frames as space-separated hex text, marked by the handlers with > and <.
    EXPECT_EQ(eventos, (QStringList{"> 02 55 32 FF 77", "< 01 CC FF 33"}));
}

// Once the device has closed its end, a send throws Falha and drops the connection.
TEST_F(BluetoothSocketTest, SendingOnALostLinkFailsAndDisconnects) {
    par.FechaDispositivo();
    try {
        blue.EnviaFrame("02 55 32 FF 77");
        ADD_FAILURE() << "no failure raised";
    } catch (const Falha& falha) {
        EXPECT_EQ(falha.Texto(), "Falha ao enviar dados");
    }
    EXPECT_FALSE(blue.Conectado());
    EXPECT_TRUE(eventos.isEmpty()); // nothing counts as sent
}

// The first read reports that the device closed the link. A second read finds the connection
// already down and reports that instead.
TEST_F(BluetoothSocketTest, ReadingALostLinkReportsIt) {
    par.FechaDispositivo();
    QString erro;
    EXPECT_FALSE(blue.LerFrame(erro));
    EXPECT_EQ(erro, "Conexão encerrada pelo dispositivo");
    EXPECT_FALSE(blue.LerFrame(erro));
    EXPECT_EQ(erro, "Dispositivo desconectado");
}

// Engine, connection, Bluetooth transport and descriptor socket, with the device simulator
// answering on the other end of the link.
class TarvikBluetoothTest : public ::testing::Test {
protected:
    TarvikBluetoothTest() {
        teste::PreparaRadio(radio, {Tarvik});
        // The engine gets the temporary folder with a trailing slash, plus a connection whose
        // serial side is the real Qt factory and whose Bluetooth side uses the socket pair.
        tarvik = std::make_unique<TClass_Tarvik>(
            QDir::tempPath() + u'/',
            std::make_unique<TClass_TarvikConexao>(FabricaPortaSerialQt(),
                                                   teste::FabricaParSocket(radio, par)));
    }

    void Conecta() {
        bool lida = false;
        tarvik->SetEvent_ListaLida([&] { lida = true; });
        tarvik->LocalizarBTTarvik();
        ASSERT_TRUE(AguardaAte([&] { return lida; }));
        tarvik->Conectar(Tarvik.Nome, tcBluetooth);
        ASSERT_TRUE(tarvik->Conectado());
    }

    TRadioBluetoothSimulado radio;
    teste::TParSocket par;
    // The simulator takes the device end at construction, so par must be declared before
    // simulador.
    teste::TSimuladorNoSocket simulador{par.EntregaDispositivo()};
    std::unique_ptr<TClass_Tarvik> tarvik;
};

TEST_F(TarvikBluetoothTest, DeviceInformationTravelsTheWholeRoad) {
    Conecta();
    EXPECT_EQ(tarvik->NrSerie(), 100234);
    EXPECT_EQ(tarvik->VersaoFirmware(), "0312");
    EXPECT_EQ(tarvik->TipoEquipamento(), TarvikV4);
}

TEST_F(TarvikBluetoothTest, TheResetSentOnDestructionReachesTheDevice) {
    Conecta();
    // Destroying the engine must send the frame built from 76 with no data. endsWith skips the
    // traffic before it, and the wait runs the event loop while the simulator receives.
    tarvik.reset();
    const QByteArray reset = HexaToBytes(MontaFrame(QStringLiteral("76"), {}));
    EXPECT_TRUE(AguardaAte([&] { return simulador.Recebidos().endsWith(reset); }));
}

} // namespace
