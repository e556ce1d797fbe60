#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace travenix {

struct TDispositivoBluetooth {
    QString Nome;
    QString Endereco; // the radio address
};

struct TServicoBluetooth {
    QString Nome;
    QString Identificador; // what the socket connects to (service UUID or channel)
    QString EnderecoDispositivo;
    QVariant Nativo; // the backend's own description of the service
    bool Valido() const { return !Identificador.isEmpty(); }
};

// A client socket to one service of a device.
class ISocketBluetooth {
public:
    virtual ~ISocketBluetooth() = default;
    // Starts connecting; Conectado tells when it is done.
    virtual void Conecta() = 0;
    virtual bool Conectado() const = 0;
    // Sends all bytes; throws Falha when the link fails.
    virtual void Envia(const QByteArray& bytes) = 0;
    // Waits up to esperaMs for bytes, then takes what arrived; throws Falha when the
    // link fails.
    virtual QByteArray Recebe(int esperaMs) = 0;
};

// The Bluetooth classic operations the transport needs. Two implementations: Qt Bluetooth
// (BlueZ) for real radios and a simulated radio for tests and the demo.
class IBluetoothBackend {
public:
    using TFimDescoberta = std::function<void(const QList<TDispositivoBluetooth>& encontrados)>;

    virtual ~IBluetoothBackend() = default;
    virtual bool RadioLigado() const = 0;
    virtual QList<TDispositivoBluetooth> Pareados() const = 0;
    // Starts a discovery bounded by timeoutMs; `fim` runs once at its end, possibly on
    // another thread. Never called after the backend is destroyed.
    virtual void IniciaDescoberta(int timeoutMs, TFimDescoberta fim) = 0;
    virtual void SolicitaPareamento(const TDispositivoBluetooth& dispositivo) = 0;
    virtual bool Pareado(const TDispositivoBluetooth& dispositivo) const = 0;
    // The device's services; throws Falha when they cannot be asked for.
    virtual QList<TServicoBluetooth> Servicos(const TDispositivoBluetooth& dispositivo) = 0;
    // A client socket for the service (not secure); throws Falha when it cannot be made.
    virtual std::unique_ptr<ISocketBluetooth> CriaSocket(const TServicoBluetooth& servico) = 0;
};

using TFabricaBackendBluetooth = std::function<std::unique_ptr<IBluetoothBackend>()>;

// The simulated radio when TRAVENIX_BLUETOOTH is "sim", Qt Bluetooth otherwise.
std::unique_ptr<IBluetoothBackend> CriaBackendBluetooth();

} // namespace travenix
