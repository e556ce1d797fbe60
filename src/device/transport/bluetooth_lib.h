#pragma once

#include "common/eventos.h"
#include "device/protocol/hexa_string.h"
#include "device/transport/bluetooth_backend.h"

#include <QObject>
#include <optional>

namespace travenix {

// The Bluetooth transport: discovery, pairing, the data channel to the device's serial-port
// service, bytes carried as HexaString.
class TClass_BluetoothLib {
public:
    static constexpr int EsperaLeituraMs = 100;
    static constexpr int IntervaloConexaoMs = 500;
    static constexpr int IntervaloPareamentoMs = 100;

    // The backend is made on first use: a program that only talks over serial never wakes
    // the system's Bluetooth stack.
    explicit TClass_BluetoothLib(TFabricaBackendBluetooth AFabricaBackend = CriaBackendBluetooth);
    ~TClass_BluetoothLib();
    TClass_BluetoothLib(const TClass_BluetoothLib&) = delete;
    TClass_BluetoothLib& operator=(const TClass_BluetoothLib&) = delete;

    // Starts a search; returns at once, the end comes through Event_ListaLida on the main
    // thread. Throws Falha when the radio is off.
    void LocalizarDevices(int ATimeout);
    // Pairs with a discovered device (waiting with the interface alive), then Event_Pareado.
    void Parear(const QString& ADeviceName);
    // Opens the data channel to a known device; Event_Conectado on success.
    void Conectar(const QString& ADeviceName);
    void Desconectar();
    void EnviaFrame(const HexaString& AFrame);
    bool LerFrame(QString& AErro);

    std::optional<TDispositivoBluetooth> GetDeviceByName(const QString& AName) const;
    bool DeviceIsOnline(const QString& ADeviceName);
    // The device's first compatible service; an invalid record when there is none.
    TServicoBluetooth GetServiceByDeviceName(const QString& ADeviceName);
    // The device's data channel: "SERIALPORT", "RNI-SPP" or anything with "SCANNERV4".
    static bool ServicoCompativel(const QString& nome);

    QString DeviceName() const { return FDeviceName; }
    bool Enabled() const { return Backend().RadioLigado(); }
    bool Conectado() const { return FSocket && FSocket->Conectado(); }
    const QList<TDispositivoBluetooth>& DeviceList() const { return FDeviceList; }
    // Empty until the first search.
    const std::optional<QList<TDispositivoBluetooth>>& PairedList() const { return FPairedList; }
    QString Address() const;

    // How long Conectar waits for the socket (10 s) and Parear for the user to confirm the
    // pairing (2 min); tests shorten them.
    void SetPrazoConexaoMs(int ms) { FPrazoConexaoMs = ms; }
    void SetPrazoPareamentoMs(int ms) { FPrazoPareamentoMs = ms; }

    void SetEvent_ListaLida(TNotifyEvent evento) { FEvent_ListaLida = std::move(evento); }
    void SetEvent_Conectado(TNotifyEvent evento) { FEvent_Conectado = std::move(evento); }
    void SetEvent_Desconectado(TNotifyEvent evento) { FEvent_Desconectado = std::move(evento); }
    void SetEvent_Pareado(TNotifyEvent evento) { FEvent_Pareado = std::move(evento); }
    void SetEvent_BytesEnviados(TOnReturnHexaString evento) {
        FEvent_BytesEnviados = std::move(evento);
    }
    void SetEvent_BytesRecebidos(TOnReturnHexaString evento) {
        FEvent_BytesRecebidos = std::move(evento);
    }
    void SetEvent_DebugStatus(TEvent_RetornaStr evento) { FEvent_DebugStatus = std::move(evento); }

private:
    IBluetoothBackend& Backend() const;
    void GetPairedList();
    void OnGetDeviceList(const QList<TDispositivoBluetooth>& encontrados);
    void DebugStatus(const QString& texto) const;
    std::optional<TServicoBluetooth> ProcuraServicoCompativel(const QString& nome);
    void ConectaSocket(const TServicoBluetooth& servico);

    // Lives on the main thread: the end of a discovery is posted to it.
    QObject FContextoPrincipal;
    TFabricaBackendBluetooth FFabricaBackend;
    mutable std::unique_ptr<IBluetoothBackend> FBackend;
    QString FDeviceName;
    std::unique_ptr<ISocketBluetooth> FSocket;
    std::optional<QList<TDispositivoBluetooth>> FPairedList;
    QList<TDispositivoBluetooth> FDeviceList;
    TNotifyEvent FEvent_ListaLida;
    TNotifyEvent FEvent_Conectado;
    int FPrazoConexaoMs = 10000;
    int FPrazoPareamentoMs = 120000;
    // The link's loss is not detected here: it shows as send errors or empty reads.
    TNotifyEvent FEvent_Desconectado;
    TNotifyEvent FEvent_Pareado;
    TOnReturnHexaString FEvent_BytesEnviados;
    TOnReturnHexaString FEvent_BytesRecebidos;
    TEvent_RetornaStr FEvent_DebugStatus;
};

// Runs the event loop for `ms` milliseconds: a wait that keeps the interface alive
// without spinning a core.
void AguardaComInterface(int ms);

} // namespace travenix
