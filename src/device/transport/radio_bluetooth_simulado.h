#pragma once

#include "device/transport/bluetooth_backend.h"
#include "device/transport/cano_bluetooth.h"

#include <QStringList>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace travenix {

struct TDispositivoSimulado {
    QString Nome;
    QString Endereco;
    bool Pareado = false;
    QStringList Servicos;         // service names; each gets its own identifier
    bool Descobrivel = true;      // answers a discovery
    bool AceitaPareamento = true; // the user confirms the pairing dialog
};

// A simulated Bluetooth radio: devices with names, a paired flag and service names. Every
// device has one byte pipe shared by the sockets to its services; the device simulator
// plugs into its other end. Safe to use from the discovery thread.
class TRadioBluetoothSimulado {
public:
    TRadioBluetoothSimulado();

    void SetLigado(bool ligado);
    bool Ligado() const;
    void Limpa(); // no devices
    void AdicionaDispositivo(const TDispositivoSimulado& dispositivo);
    QList<TDispositivoSimulado> Dispositivos() const;
    void MarcaPareado(const QString& endereco);

    // How long a discovery runs (the asked time limit cuts it shorter).
    void SetDuracaoDescobertaMs(int ms);
    int DuracaoDescobertaMs() const;
    // How long a socket takes to connect; negative: it never connects.
    void SetAtrasoConexaoMs(int ms);
    int AtrasoConexaoMs() const;
    // Failure modes: asking for services fails, no socket can be made, or connecting the
    // socket fails.
    void SetFalhaServicos(bool falha);
    bool FalhaServicos() const;
    void SetFalhaSocket(bool falha);
    bool FalhaSocket() const;
    void SetFalhaConexao(bool falha);
    bool FalhaConexao() const;

    // The byte pipe of a device (made on first use).
    std::shared_ptr<TCanoBluetooth> Cano(const QString& endereco);

private:
    mutable std::mutex FTrava;
    bool FLigado = true;
    QList<TDispositivoSimulado> FDispositivos;
    std::map<QString, std::shared_ptr<TCanoBluetooth>> FCanos;
    int FDuracaoDescobertaMs = 50;
    int FAtrasoConexaoMs = 0;
    bool FFalhaServicos = false;
    bool FFalhaSocket = false;
    bool FFalhaConexao = false;
};

// The program-wide simulated radio (the demo and tests configure it). It starts with one
// paired device "BT-SIM-0001" offering a "SerialPort" service.
TRadioBluetoothSimulado& RadioBluetoothSimulado();

// The backend over a simulated radio. Discovery ends on its own thread.
class TBackendBluetoothSimulado : public IBluetoothBackend {
public:
    explicit TBackendBluetoothSimulado(TRadioBluetoothSimulado& radio = RadioBluetoothSimulado());
    ~TBackendBluetoothSimulado() override;

    bool RadioLigado() const override;
    QList<TDispositivoBluetooth> Pareados() const override;
    void IniciaDescoberta(int timeoutMs, TFimDescoberta fim) override;
    void SolicitaPareamento(const TDispositivoBluetooth& dispositivo) override;
    bool Pareado(const TDispositivoBluetooth& dispositivo) const override;
    QList<TServicoBluetooth> Servicos(const TDispositivoBluetooth& dispositivo) override;
    std::unique_ptr<ISocketBluetooth> CriaSocket(const TServicoBluetooth& servico) override;

private:
    void EncerraDescoberta();

    TRadioBluetoothSimulado& FRadio;
    std::thread FDescoberta;
    std::mutex FTrava;
    std::condition_variable FCancela;
    bool FCancelada = false;
};

} // namespace travenix
