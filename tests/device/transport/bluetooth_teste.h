#pragma once

#include "device/transport/bluetooth_lib.h"
#include "device/transport/radio_bluetooth_simulado.h"

#include <QElapsedTimer>

namespace travenix::teste {

// Keeps the event loop running until the condition holds or the deadline passes.
template <typename Condicao> bool AguardaAte(Condicao condicao, int prazoMs = 5000) {
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao() && relogio.elapsed() < prazoMs)
        AguardaComInterface(5);
    return condicao();
}

// Backends over a radio of the test's own.
inline TFabricaBackendBluetooth FabricaRadio(TRadioBluetoothSimulado& radio) {
    return [&radio] {
        return std::make_unique<TBackendBluetoothSimulado>(radio);
    };
}

// A radio of its own for one test, with quick discoveries.
inline void PreparaRadio(TRadioBluetoothSimulado& radio,
                         const QList<TDispositivoSimulado>& dispositivos) {
    radio.Limpa();
    radio.SetDuracaoDescobertaMs(20);
    for (const TDispositivoSimulado& dispositivo : dispositivos)
        radio.AdicionaDispositivo(dispositivo);
}

} // namespace travenix::teste
