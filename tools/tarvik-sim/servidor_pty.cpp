/*
 * Serves the device over a Unix pseudo-terminal. Abre creates the master, primes the slave, makes
 * the link, and arms read, write and inotify notifiers plus a 20 ms timer. VerificaEscravo watches
 * the hang-up flag to see when a program holds the slave, and then hands the pump a writer.
 * LeMestre passes input to the pump, and Escreve signals a full master by arming the write
 * notifier. Desconectou ends a session and gives the pump the input that is left; Fecha takes
 * everything down in order.
 */
#include "servidor_pty.h"

#include "common/falha.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <termios.h>
#include <unistd.h>

namespace travenix {

namespace {
constexpr int IntervaloVigiaMs = 20;
}

TServidorPty::TServidorPty(TBombaSimulador& bomba, QString link, QObject* parent)
    : QObject(parent), FBomba(bomba), FLink(std::move(link)) {
    FVigia.setInterval(IntervaloVigiaMs);
    connect(&FVigia, &QTimer::timeout, this, &TServidorPty::VerificaEscravo);
}

TServidorPty::~TServidorPty() {
    Fecha();
}

QString TServidorPty::Abre() {
    // Calling Abre again replaces the current pty, which is how the cable comes back after a pull.
    Fecha();
    const int mestre = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // The master is non-blocking, so the read loops below end on EAGAIN instead of stalling the
    // event loop.
    if (mestre < 0 || grantpt(mestre) != 0 || unlockpt(mestre) != 0) {
        if (mestre >= 0)
            ::close(mestre);
        throw Falha(QStringLiteral("Não foi possível criar o pseudo-terminal: ") +
                    QString::fromLocal8Bit(std::strerror(errno)));
    }
    FNomeEscravo = QString::fromLocal8Bit(ptsname(mestre));
    // Raw line settings stay with the pty, and opening and closing the slave once puts the
    // master in the hang-up state that tells us when the program opens it.
    const int escravo = ::open(ptsname(mestre), O_RDWR | O_NOCTTY);
    // If the slave cannot be opened here, the pty is still used, just without raw mode or the
    // priming.
    if (escravo >= 0) {
        termios modo{};
        if (tcgetattr(escravo, &modo) == 0) {
            cfmakeraw(&modo);
            // Raw mode keeps the terminal layer from changing bytes of the binary frames.
            cfsetspeed(&modo, B57600);
            tcsetattr(escravo, TCSANOW, &modo);
        }
        ::close(escravo);
    }
    FMestre = mestre;
    if (!FLink.isEmpty()) {
        const QFileInfo info(FLink);
        // A regular file or folder at the link path is never replaced; an old symbolic link is.
        if (info.exists() && !info.isSymLink()) {
            Fecha();
            throw Falha(QStringLiteral("O caminho do link já existe e não é um link: ") + FLink);
        }
        QFile::remove(FLink);
        if (!QFile::link(FNomeEscravo, FLink)) {
            Fecha();
            throw Falha(QStringLiteral("Não foi possível criar o link: ") + FLink);
        }
    }
    FLeitura = std::make_unique<QSocketNotifier>(FMestre, QSocketNotifier::Read);
    // Both notifiers start off; VerificaEscravo turns them on only once a program holds the slave.
    FLeitura->setEnabled(false);
    connect(FLeitura.get(), &QSocketNotifier::activated, this, &TServidorPty::LeMestre);
    FEscrita = std::make_unique<QSocketNotifier>(FMestre, QSocketNotifier::Write);
    FEscrita->setEnabled(false);
    connect(FEscrita.get(), &QSocketNotifier::activated, this, [this] {
        // The notifier is turned off first so the pump's own writes can re-arm it through Escreve;
        // afterwards it stays on only while the pump is still blocked.
        FEscrita->setEnabled(false);
        FBomba.Bombeia();
        FEscrita->setEnabled(FConectado && FBomba.Bloqueada());
    });
    // A close and a quick reopen can fall between two looks at the hang-up state: the opens
    // themselves are watched too.
    FInotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // If inotify cannot be set up, the 20 ms poll alone detects opens.
    if (FInotify >= 0 && inotify_add_watch(FInotify, ptsname(FMestre), IN_OPEN | IN_CLOSE) >= 0) {
        FAberturas = std::make_unique<QSocketNotifier>(FInotify, QSocketNotifier::Read);
        connect(FAberturas.get(), &QSocketNotifier::activated, this, &TServidorPty::LeAberturas);
    }
    FVigia.start();
    // The returned path is the one printed to the user: the link when one was given, otherwise the
    // slave itself.
    return FLink.isEmpty() ? FNomeEscravo : FLink;
}

void TServidorPty::Fecha() {
    FVigia.stop();
    // This runs before the notifiers go, so the session's last input can still be read from the
    // master.
    if (FConectado)
        Desconectou();
    // The notifiers are dropped before their descriptors are closed.
    FLeitura.reset();
    FEscrita.reset();
    FAberturas.reset();
    if (FInotify >= 0) {
        ::close(FInotify);
        FInotify = -1;
    }
    if (FMestre >= 0) {
        // The link goes first, so whoever sees the hang-up no longer finds it.
        if (!FLink.isEmpty() && QFileInfo(FLink).isSymLink())
            QFile::remove(FLink);
        ::close(FMestre);
        FMestre = -1;
    }
}

void TServidorPty::VerificaEscravo() {
    if (FMestre < 0)
        return;
    // A zero timeout only samples the state; POLLHUP stays set while no process has the slave
    // open.
    pollfd estado{FMestre, POLLIN, 0};
    if (::poll(&estado, 1, 0) < 0)
        return;
    const bool desligado = (estado.revents & POLLHUP) != 0;
    if (!FConectado && !desligado) {
        FConectado = true;
        FLeitura->setEnabled(true);
        // From here on the pump writes through Escreve; the write notifier is only needed if
        // output is already waiting.
        FBomba.Conecta(this, [this](const QByteArray& bytes) { return Escreve(bytes); });
        FEscrita->setEnabled(FBomba.Bloqueada());
    } else if (FConectado && desligado) {
        Desconectou();
    }
}

void TServidorPty::LeAberturas() {
    // The buffer is aligned so the casts to inotify_event below are valid.
    alignas(inotify_event) char eventos[4096];
    bool abriu = false;
    ssize_t lidos;
    // Drains every queued event; each record is a header followed by len bytes of name.
    while ((lidos = ::read(FInotify, eventos, sizeof eventos)) > 0)
        for (ssize_t i = 0; i < lidos;) {
            const auto* evento = reinterpret_cast<const inotify_event*>(eventos + i);
            abriu = abriu || (evento->mask & IN_OPEN);
            i += static_cast<ssize_t>(sizeof(inotify_event) + evento->len);
        }
    // A reopen while connected ends the old session first, so VerificaEscravo starts a new one
    // with its greeting; while not connected, VerificaEscravo alone picks up the open.
    if (abriu && FConectado)
        Desconectou(); // opened again: a new session, with its own greeting
    VerificaEscravo();
}

void TServidorPty::Desconectou() {
    // The program may close right after its last command (a hard reset does): that command is
    // still in the master's buffer and belongs to the session that ends here.
    const QByteArray ultimos = FConectado ? LePendentes() : QByteArray();
    FConectado = false;
    if (FLeitura)
        FLeitura->setEnabled(false);
    if (FEscrita)
        FEscrita->setEnabled(false);
    // The pump gets the leftover bytes together with the disconnect.
    FBomba.Desconecta(this, ultimos);
}

QByteArray TServidorPty::LePendentes() {
    QByteArray pendentes;
    char bytes[4096];
    ssize_t lidos;
    // Reading stops at the first 0 or -1: EAGAIN when the master is empty, EIO once the slave is
    // closed.
    while (FMestre >= 0 && (lidos = ::read(FMestre, bytes, sizeof bytes)) > 0)
        pendentes.append(bytes, lidos);
    return pendentes;
}

void TServidorPty::LeMestre() {
    char bytes[4096];
    while (true) {
        // Reads until the master is empty and hands each block to the pump as it comes. EAGAIN
        // means drained and EINTR is ignored; only other errors end the session.
        const ssize_t lidos = ::read(FMestre, bytes, sizeof bytes);
        if (lidos > 0) {
            FBomba.Entrada(this, QByteArray(bytes, lidos));
            continue;
        }
        // EIO: the program closed the slave.
        if (lidos < 0 && errno != EAGAIN && errno != EINTR)
            Desconectou();
        break;
    }
    // The write notifier stays on only while the pump has output it could not write.
    if (FEscrita)
        FEscrita->setEnabled(FConectado && FBomba.Bloqueada());
}

qint64 TServidorPty::Escreve(const QByteArray& bytes) {
    // Returns the bytes taken, 0 when the master is full right now, and -1 on other errors. A 0 or
    // a short count arms the write notifier, and its handler calls Bombeia once the master drains.
    const ssize_t escritos = ::write(FMestre, bytes.constData(), static_cast<size_t>(bytes.size()));
    if (escritos >= 0) {
        if (escritos < bytes.size() && FEscrita)
            FEscrita->setEnabled(true);
        return escritos;
    }
    if (errno == EAGAIN || errno == EINTR) {
        if (FEscrita)
            FEscrita->setEnabled(true);
        return 0;
    }
    return -1;
}

} // namespace travenix
