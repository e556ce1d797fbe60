#pragma once

#include "tarvik_simulator.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

namespace travenix {

// Keeps a simulator running in real time for one link at a time: drives its clock from a
// monotonic timer, hands it what the link received and writes what it has due. The link end
// (pty or socket) says when it connects, what it read, and when it can take bytes again.
class TBombaSimulador : public QObject {
    Q_OBJECT
public:
    // Writes what the link takes now: the count taken (0 when full), or -1 on a broken link.
    using TEscritor = std::function<qint64(const QByteArray&)>;

    explicit TBombaSimulador(TarvikSimulator& simulador, QObject* parent = nullptr);

    void Conecta(const void* ponta, TEscritor escritor);
    // ultimosBytes: what the link still held when it went down. The device takes them first, as
    // a real one reads a command sent just before the port closed.
    void Desconecta(const void* ponta, const QByteArray& ultimosBytes = {});
    void Entrada(const void* ponta, const QByteArray& bytes);
    // Runs the clock, writes what is due and schedules the next turn.
    void Bombeia();
    // Output is waiting for the link to take more.
    bool Bloqueada() const { return FBloqueada; }
    qint64 AgoraMs() const { return FRelogio.elapsed(); }

private:
    TarvikSimulator& FSimulador;
    QElapsedTimer FRelogio;
    QTimer FTimer;
    const void* FPonta = nullptr;
    TEscritor FEscritor;
    std::deque<QByteArray> FPendentes;
    bool FBloqueada = false;
};

} // namespace travenix
