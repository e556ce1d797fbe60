#pragma once

#include "device/transport/cano_bluetooth.h"

#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace travenix {

// Joins a simulated device's byte pipe to the device simulator's local socket, so the demo's
// Bluetooth device is the simulator in another process. The socket is opened with the first
// bytes the PC sends (as a real link opens the device's port) and again after it drops.
class TLigacaoSocketSimulador {
public:
    TLigacaoSocketSimulador(std::shared_ptr<TCanoBluetooth> cano, QString caminho);
    ~TLigacaoSocketSimulador();
    TLigacaoSocketSimulador(const TLigacaoSocketSimulador&) = delete;
    TLigacaoSocketSimulador& operator=(const TLigacaoSocketSimulador&) = delete;

private:
    void EnviaAoSimulador(const QByteArray& bytes);
    bool Abre();
    void Fecha();
    void Le(int socket);

    std::shared_ptr<TCanoBluetooth> FCano;
    const QString FCaminho;
    std::mutex FTrava;
    int FSocket = -1;
    std::thread FLeitor;
    std::atomic<bool> FParar{false};
};

// With TRAVENIX_BLUETOOTH_SIM_SOCKET set, joins the program-wide simulated radio's first
// device to the simulator listening there (once per run).
void LigaRadioSimuladoAoSimulador();

} // namespace travenix
