/*
 * Relays bytes between a pty that the session opens as its port and the simulator's link, on one
 * thread that Inicia starts and the destructor stops. Passa polls the pty's device side and the
 * simulator's link, and copies whatever arrives on one to the other. The session's writes go
 * through Confere first, so each completed copy of the frame set by Vigia gets a steady-clock
 * stamp. Vigia, Chegadas and Confere share the watched frame, its tail and the stamps under one
 * mutex, so the bench thread can read stamps while the relay thread adds them.
 */
#include "rele_pty.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace travenix::bench {

namespace {

// Upper bound on each poll wait, so the thread sees FParar within about 50 ms and a full end is
// retried at that pace.
constexpr int PausaPollMs = 50;

// Raw mode turns off echo, line buffering and byte translation, so frames pass byte for byte;
// false if the attributes cannot be read or set.
bool Crua(int fd) {
    termios modo{};
    if (tcgetattr(fd, &modo) != 0)
        return false;
    cfmakeraw(&modo);
    return tcsetattr(fd, TCSANOW, &modo) == 0;
}

// Writes all of `bytes`, waiting while the other end is full; false on a broken end.
bool EscreveTudo(int fd, const char* bytes, ssize_t quantos) {
    while (quantos > 0) {
        const ssize_t escritos = write(fd, bytes, static_cast<size_t>(quantos));
        if (escritos < 0) {
            // EAGAIN comes from a non-blocking end whose other side is full; poll then waits up to
            // 50 ms for room before the retry, and EINTR just retries.
            if (errno != EAGAIN && errno != EINTR)
                return false;
            pollfd saida{fd, POLLOUT, 0};
            poll(&saida, 1, PausaPollMs);
            continue;
        }
        // A short write advances past what was taken: 4096 bytes with 1000 written leaves 3096 for
        // the next write.
        bytes += escritos;
        quantos -= escritos;
    }
    return true;
}

} // namespace

TRelePty::~TRelePty() {
    // Set before the join, because the thread checks it once per poll round, so the join returns
    // within about one PausaPollMs.
    FParar = true;
    if (FThread.joinable())
        FThread.join();
    // Closed only after the join, so the thread never polls or reads a closed descriptor.
    for (int fd : {FPorta, FEscrava, FSimulador})
        if (fd >= 0)
            close(fd);
    if (!FLink.isEmpty())
        QFile::remove(FLink);
}

qint64 TRelePty::Agora() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::optional<QString> TRelePty::Inicia(const QString& linkSimulador, const QString& link) {
    // Non-blocking, so a write to a full end returns EAGAIN and EscreveTudo waits in poll instead
    // of blocking in write.
    FSimulador = open(linkSimulador.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (FSimulador < 0 || !Crua(FSimulador))
        return QStringLiteral("cannot open the simulator's link ") + linkSimulador;
    FPorta = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (FPorta < 0 || grantpt(FPorta) != 0 || unlockpt(FPorta) != 0)
        return QStringLiteral("no pty for the relay");
    const QString escrava = QString::fromLocal8Bit(ptsname(FPorta));
    // Raw mode is set on the pty here, before the session opens it through the link.
    FEscrava = open(escrava.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (FEscrava < 0 || !Crua(FEscrava))
        return QStringLiteral("cannot open ") + escrava;
    // Drops a link left from an earlier run, since QFile::link fails on a name that already
    // exists.
    QFile::remove(link);
    if (!QFile::link(escrava, link))
        return QStringLiteral("cannot link ") + link;
    FLink = link;
    // The thread starts last, once all three descriptors are open.
    FThread = std::thread([this] { Passa(); });
    return std::nullopt;
}

void TRelePty::Vigia(const QByteArray& frame) {
    const std::lock_guard trava(FTrava);
    FFrame = frame;
    FCauda.clear();
    FChegadas.clear();
}

std::vector<qint64> TRelePty::Chegadas() const {
    const std::lock_guard trava(FTrava);
    return FChegadas;
}

void TRelePty::Confere(const QByteArray& bytes) {
    // The stamp is taken before the lock, so a wait for the mutex does not delay it.
    const qint64 agora = Agora();
    const std::lock_guard trava(FTrava);
    if (FFrame.isEmpty())
        return;
    // Only frames that end in these bytes are new; the tail keeps a frame cut between writes.
    const QByteArray janela = FCauda + bytes;
    // Overlapping copies count too, since the search resumes at i + 1. Frame "ABC", tail "AB",
    // bytes "CABC": the window "ABCABC" matches at 0 and 3, giving two stamps, and the new tail is
    // "BC".
    for (qsizetype i = janela.indexOf(FFrame); i >= 0; i = janela.indexOf(FFrame, i + 1))
        if (i + FFrame.size() > FCauda.size())
            FChegadas.push_back(agora);
    // The tail keeps at most size − 1 bytes, too few to hold a whole frame, so no copy is stamped
    // twice.
    FCauda = janela.right(FFrame.size() - 1);
}

void TRelePty::Passa() {
    char bytes[4096];
    pollfd pontas[] = {{FPorta, POLLIN, 0}, {FSimulador, POLLIN, 0}};
    while (!FParar) {
        // A timeout or an interrupted poll only loops back to check FParar.
        if (poll(pontas, 2, PausaPollMs) <= 0)
            continue;
        // An end that went away (the simulator stopped) ends the relay.
        for (const pollfd& ponta : pontas)
            if ((ponta.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(ponta.revents & POLLIN))
                return;
        if (pontas[0].revents & POLLIN) {
            const ssize_t lidos = read(FPorta, bytes, sizeof bytes);
            if (lidos > 0) {
                // Stamped before forwarding, so the time is when the bytes reached the device
                // side, not when the simulator took them.
                Confere(QByteArray(bytes, lidos));
                if (!EscreveTudo(FSimulador, bytes, lidos))
                    return;
            }
        }
        if (pontas[1].revents & POLLIN) {
            const ssize_t lidos = read(FSimulador, bytes, sizeof bytes);
            if (lidos > 0 && !EscreveTudo(FPorta, bytes, lidos))
                return;
        }
    }
}

} // namespace travenix::bench
