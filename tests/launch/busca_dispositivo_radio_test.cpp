// The Bluetooth half of the device search over the program's own device connection on the
// simulated radio: what a real discovery reports is what the user gets to pick from.
#include "device/protocol/tarvik.h"
#include "device/transport/bluetooth_teste.h"
#include "device/transport/porta_serial_falsa.h"
#include "device/transport/tarvik_conexao.h"
#include "launch/busca_dispositivo.h"
#include "settings/conf_locais.h"
#include "settings/json_ini.h"
#include "vista_lancamento_gravada.h"

#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// No serial port at all, so the search goes to Bluetooth; the radio holds a paired device,
// one in reach but not paired, and a device of another kind.
struct TBancadaRadio {
    TBancadaRadio() {
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
        AddString(QStringLiteral("EQUIPAMENTO"), QStringLiteral("TIPO_CONEXAO"),
                  QStringLiteral("BLUETOOTH"));
        PreparaRadio(Radio, {{"BT-1234", "00:00:00:00:12:34", true, {"SerialPort"}},
                             {"BT-9", "00:00:00:00:00:09", false, {"SerialPort"}},
                             {"ABC", "00:00:00:00:0A:BC", false, {"SerialPort"}}});
        const TOrigemPortas semPortas{QStringLiteral("/nao/existe/"),
                                      QStringLiteral("/nao/existe/"), QStringLiteral("")};
        Tarvik = std::make_unique<TClass_Tarvik>(
            QStringLiteral("/tmp/"), std::make_unique<TClass_TarvikConexao>(
                                         FabricaFalsa(Portas), FabricaRadio(Radio), semPortas));
        Tarvik->SetEvent_Conectado([this] { Vista.Linhas.append(QStringLiteral("Conectado")); });
        Busca = std::make_unique<TBuscaDispositivo>(
            *Tarvik, Vista, [](int ms) { AguardaComInterface(ms); }, RelogioMonotonico(),
            [] { return true; }, false);
        Tarvik->SetEvent_ListaLida([this] {
            ListaLida = true;
            Busca->OnListasLidas();
        });
    }
    ~TBancadaRadio() { DefineConfLocais(nullptr); }

    void Executa() {
        Busca->Executa(100);
        ASSERT_TRUE(AguardaAte([this] { return ListaLida; }));
    }

    TRadioBluetoothSimulado Radio;
    EstadoPortasFalsas Portas;
    std::unique_ptr<TClass_Tarvik> Tarvik;
    TVistaLancamentoGravada Vista;
    std::unique_ptr<TBuscaDispositivo> Busca;
    bool ListaLida = false;
};

TEST(BuscaDispositivoRadio, RadioOffAsksToSwitchItOn) {
    TBancadaRadio bancada;
    bancada.Radio.SetLigado(false);

    bancada.Busca->Executa(100);

    EXPECT_EQ(bancada.Vista.Dialogos(), QStringList{"Mensagem BTDesligado AtiveBluetooth"});
}

TEST(BuscaDispositivoRadio, DiscoveredDevicesAreListedWithTheirPairing) {
    TBancadaRadio bancada;

    bancada.Executa();

    EXPECT_EQ(bancada.Vista.Linhas.last(),
              "Dispositivos SelecioneDispBT: BT-1234 (Pareado) | BT-9");
    EXPECT_FALSE(bancada.Tarvik->Conectado());
}

TEST(BuscaDispositivoRadio, SavedDeviceInReachIsConnected) {
    TBancadaRadio bancada;
    AddString(QStringLiteral("EQUIPAMENTO"), QStringLiteral("DEVICE_NAME"),
              QStringLiteral("BT-1234"));

    bancada.Executa();

    EXPECT_EQ(bancada.Vista.Linhas.last(), "Conectado");
    EXPECT_TRUE(bancada.Tarvik->Conectado());
    EXPECT_EQ(bancada.Tarvik->NomeConexao(), "BT-1234");
}

} // namespace
