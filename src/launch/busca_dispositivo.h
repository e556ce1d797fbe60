#pragma once

#include "device/protocol/relogio_ms.h"
#include "launch/temporizador.h"

#include <QStringList>
#include <functional>

namespace travenix {

class TClass_Tarvik;
class TVistaLancamento;

// Finds the device for a diagnosis: an open session is checked first, then the serial ports
// (the last one used first), then Bluetooth with the last device used or a list to pick
// from. A device found raises the device object's connected event, which the caller handles;
// everything else ends in one of the events below or in a message to the user.
//
// The session may be discarded while the device list is shown or while a Bluetooth
// connection is awaited; the device object is then gone, so the list's buttons and the steps
// after the wait ask first whether the session still exists.
class TBuscaDispositivo {
public:
    static constexpr int PrazoConexaoBluetoothMs = 5000;
    static constexpr int PassoConexaoBluetoothMs = 1000;
    // A system that is not run on the device: the action stops after its status.
    static constexpr quint32 SistemaSemDispositivo = 5522;

    // AEspera must let the interface process pending events: the device's events arrive
    // during the Bluetooth connection wait.
    TBuscaDispositivo(TClass_Tarvik& ATarvik, TVistaLancamento& AVista, TEsperaMs AEspera,
                      TRelogioMs ARelogio, std::function<bool()> ASessaoExiste, bool ADebugTotal);

    // An open session answered: the caller goes on as after a fresh connection's check.
    void SetEvent_ConectadoEPronto(std::function<void()> AEvento) {
        FEvent_ConectadoEPronto = std::move(AEvento);
    }
    // The user gave up on Bluetooth: the caller discards the session.
    void SetEvent_DescartaSessao(std::function<void()> AEvento) {
        FEvent_DescartaSessao = std::move(AEvento);
    }
    // The device could not be reached over an open session or a chosen entry.
    void SetEvent_FalhaComunicacao(std::function<void()> AEvento) {
        FEvent_FalhaComunicacao = std::move(AEvento);
    }
    // Back from the device list: the caller returns to where the action came from.
    void SetEvent_VoltaLista(std::function<void()> AEvento) {
        FEvent_VoltaLista = std::move(AEvento);
    }

    // The diagnosis action once the session exists.
    void Executa(quint32 ASistemaID);
    // The serial ports, the saved one first; when none answers, Bluetooth is offered (or
    // taken at once when the last connection was over Bluetooth).
    void LocalizaUSB();
    void Bluetooth();
    // The device's list-read event (the end of a Bluetooth search).
    void OnListasLidas();
    void ConectaUltimoDispositivo();
    void MostraListaDispositivos();
    // The device tab's reload button.
    void RecarregaLista();
    void ClicaDispositivo(int AIndice);
    void VoltaLista();

private:
    void SessaoConectada();
    void PerguntaBluetooth();
    bool UltimaConexaoBluetooth() const;
    bool Descoberto(const QString& ANome) const;
    // False when the connection could not even be started.
    bool IniciaConexao(const QString& ANome);
    // True when the device came up within the time limit (false when the session went away).
    bool AguardaConexao();
    static void Dispara(const std::function<void()>& AEvento);

    TClass_Tarvik& FTarvik;
    TVistaLancamento& FVista;
    TEsperaMs FEspera;
    TRelogioMs FRelogio;
    std::function<bool()> FSessaoExiste;
    bool FDebugTotal;
    // The device names of the entries shown, in their order.
    QStringList FNomesListados;
    std::function<void()> FEvent_ConectadoEPronto;
    std::function<void()> FEvent_DescartaSessao;
    std::function<void()> FEvent_FalhaComunicacao;
    std::function<void()> FEvent_VoltaLista;
};

} // namespace travenix
