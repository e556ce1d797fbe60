/*
 * Creates the Bluetooth backend. When TRAVENIX_BLUETOOTH is "sim", the simulated radio is first
 * linked to the simulator and then the simulated backend is returned. Any other value gives the Qt
 * backend.
 */
#include "device/transport/bluetooth_backend.h"

#include "device/transport/bluetooth_backend_qt.h"
#include "device/transport/ligacao_socket_simulador.h"
#include "device/transport/radio_bluetooth_simulado.h"

namespace travenix {

std::unique_ptr<IBluetoothBackend> CriaBackendBluetooth() {
    if (qEnvironmentVariable("TRAVENIX_BLUETOOTH") == QStringLiteral("sim")) {
        LigaRadioSimuladoAoSimulador();
        return std::make_unique<TBackendBluetoothSimulado>();
    }
    return std::make_unique<TBackendBluetoothQt>();
}

} // namespace travenix
