#pragma once

// Stands between a session and tarvik-sim to time what the session writes: holds the device
// side of a pty of its own, whose other side the session opens as its port, and passes the
// bytes both ways to the simulator's link on a thread of its own, stamping each arrival of a
// watched frame the moment it reaches the device side.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace travenix::bench {

class TRelePty {
public:
    TRelePty() = default;
    // Stops the thread, closes both ends and removes the link.
    ~TRelePty();
    TRelePty(const TRelePty&) = delete;
    TRelePty& operator=(const TRelePty&) = delete;

    // Opens the simulator's link and a pty whose port side is linked at `link`; the reason
    // when it could not.
    std::optional<QString> Inicia(const QString& linkSimulador, const QString& link);
    // From now on each arrival of `frame` (its bytes in a row, however the writes cut them) is
    // stamped; earlier stamps are dropped.
    void Vigia(const QByteArray& frame);
    // The arrivals so far, in steady-clock nanoseconds (the clock of Agora()).
    std::vector<qint64> Chegadas() const;
    static qint64 Agora();

private:
    void Passa();
    // Bytes the session wrote: stamps the watched frame where they complete it.
    void Confere(const QByteArray& bytes);

    QString FLink;
    int FPorta = -1;     // the pty's device side
    int FEscrava = -1;   // the port side, held open so the device side never reads a hang-up
    int FSimulador = -1; // the simulator's link, opened as a port
    std::thread FThread;
    std::atomic<bool> FParar{false};
    mutable std::mutex FTrava;
    QByteArray FFrame;
    QByteArray FCauda;
    std::vector<qint64> FChegadas;
};

} // namespace travenix::bench
