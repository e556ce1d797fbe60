#pragma once

#include "device/transport/par_socket.h"
#include "device/transport/radio_bluetooth_simulado.h"
#include "device/transport/socket_descritor.h"

namespace travenix::teste {

// The simulated radio for discovery, pairing and services, while the data channel is the
// program's own descriptor socket on the PC's end of a socket pair.
class TBackendParSocket : public TBackendBluetoothSimulado {
public:
    TBackendParSocket(TRadioBluetoothSimulado& radio, TParSocket& par)
        : TBackendBluetoothSimulado(radio), FPar(par) {}

    std::unique_ptr<ISocketBluetooth> CriaSocket(const TServicoBluetooth&) override {
        return std::make_unique<TSocketDescritor>(FPar.EntregaPc());
    }

private:
    TParSocket& FPar;
};

inline TFabricaBackendBluetooth FabricaParSocket(TRadioBluetoothSimulado& radio, TParSocket& par) {
    return [&radio, &par] {
        return std::make_unique<TBackendParSocket>(radio, par);
    };
}

} // namespace travenix::teste
