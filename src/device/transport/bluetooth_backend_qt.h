#pragma once

#include "device/transport/bluetooth_backend.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QTimer>

namespace travenix {

// Bluetooth classic on Qt Bluetooth (BlueZ on Linux). Discovery runs on the event loop;
// the paired devices come from BlueZ over D-Bus, which Qt does not list.
class TBackendBluetoothQt : public IBluetoothBackend {
public:
    TBackendBluetoothQt();
    ~TBackendBluetoothQt() override;

    bool RadioLigado() const override;
    QList<TDispositivoBluetooth> Pareados() const override;
    void IniciaDescoberta(int timeoutMs, TFimDescoberta fim) override;
    void SolicitaPareamento(const TDispositivoBluetooth& dispositivo) override;
    bool Pareado(const TDispositivoBluetooth& dispositivo) const override;
    QList<TServicoBluetooth> Servicos(const TDispositivoBluetooth& dispositivo) override;
    std::unique_ptr<ISocketBluetooth> CriaSocket(const TServicoBluetooth& servico) override;

private:
    void TerminaDescoberta();

    std::unique_ptr<QBluetoothLocalDevice> FLocal;
    std::unique_ptr<QBluetoothDeviceDiscoveryAgent> FDescoberta;
    QTimer FLimiteDescoberta;
    TFimDescoberta FFimDescoberta;
};

} // namespace travenix
