#include "bomba_simulador.h"

#include <algorithm>

namespace travenix {

namespace {
// Even with nothing scheduled the pump looks again now and then (input time-outs, the clock).
constexpr qint64 IntervaloMaximoMs = 50;
// Unlimited continuous reading stops after this much per turn, so the PC's commands are read.
constexpr qint64 BytesPorVolta = 32 * 1024;
} // namespace

TBombaSimulador::TBombaSimulador(TarvikSimulator& simulador, QObject* parent)
    : QObject(parent), FSimulador(simulador) {
    FRelogio.start();
    FTimer.setSingleShot(true);
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, &TBombaSimulador::Bombeia);
    FTimer.start(0);
}

void TBombaSimulador::Conecta(const void* ponta, TEscritor escritor) {
    FSimulador.AvancaPara(AgoraMs());
    if (FPonta)
        FSimulador.PortaFechada(); // one link at a time: the newest one wins
    FPonta = ponta;
    FEscritor = std::move(escritor);
    FPendentes.clear();
    FBloqueada = false;
    FSimulador.PortaAberta();
    Bombeia();
}

void TBombaSimulador::Desconecta(const void* ponta, const QByteArray& ultimosBytes) {
    if (ponta != FPonta)
        return;
    FSimulador.AvancaPara(AgoraMs());
    FSimulador.Recebe(ultimosBytes);
    FSimulador.PortaFechada();
    FPonta = nullptr;
    FEscritor = nullptr;
    FPendentes.clear();
    FBloqueada = false;
}

void TBombaSimulador::Entrada(const void* ponta, const QByteArray& bytes) {
    if (ponta != FPonta)
        return;
    FSimulador.AvancaPara(AgoraMs());
    FSimulador.Recebe(bytes);
    Bombeia();
}

void TBombaSimulador::Bombeia() {
    FSimulador.AvancaPara(AgoraMs());
    FBloqueada = false;
    qint64 escritosNaVolta = 0;
    bool voltaCheia = false;
    while (FEscritor) {
        if (FPendentes.empty())
            for (QByteArray& bloco : FSimulador.RetiraBlocos())
                FPendentes.push_back(std::move(bloco));
        if (FPendentes.empty())
            break;
        while (!FPendentes.empty()) {
            const qint64 escritos = FEscritor(FPendentes.front());
            if (escritos < 0) {
                Desconecta(FPonta);
                break;
            }
            escritosNaVolta += escritos;
            if (escritos < FPendentes.front().size()) {
                FPendentes.front().remove(0, escritos);
                FBloqueada = true;
                break;
            }
            FPendentes.pop_front();
        }
        // Unlimited continuous reading makes more only while the link keeps taking it.
        if (FBloqueada || !FSimulador.ProduzSemLimite())
            break;
        if (escritosNaVolta >= BytesPorVolta) {
            voltaCheia = true;
            break;
        }
    }
    // A full link wakes the pump itself when it drains.
    const qint64 proximo = FBloqueada ? -1 : FSimulador.ProximoEventoMs();
    const qint64 espera = voltaCheia ? 0
                          : proximo < 0
                              ? IntervaloMaximoMs
                              : std::clamp<qint64>(proximo - AgoraMs(), 0, IntervaloMaximoMs);
    FTimer.start(static_cast<int>(espera));
}

} // namespace travenix
