/*
 * Sends and receives on an already connected stream socket without blocking calls. Each send and
 * recv uses MSG_DONTWAIT, and any waiting happens in poll with a time limit. Once a failure or the
 * peer's close is seen, Perde marks the socket lost and throws, and from then on every call throws
 * at once. The descriptor is owned here and closed by the destructor.
 */
#include "device/transport/socket_descritor.h"

#include "common/falha.h"

#include <QDeadlineTimer>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace travenix {

namespace {

// The events the descriptor reports within AEsperaMs; 0 when time ran out first.
short Aguarda(int ADescritor, short AEventos, int AEsperaMs) {
    pollfd espera{ADescritor, AEventos, 0};
    // A poll result of zero or less (time-out or error) reads as no events; otherwise the reported
    // events, which may be POLLERR or POLLHUP instead of the ones asked for.
    return ::poll(&espera, 1, AEsperaMs) > 0 ? espera.revents : 0;
}

bool TentarDeNovo(int AErro) {
    // These errno values mean the call would block or was interrupted, not that the link failed.
    return AErro == EAGAIN || AErro == EWOULDBLOCK || AErro == EINTR;
}

} // namespace

TSocketDescritor::TSocketDescritor(int ADescritor) : FDescritor(ADescritor) {}

TSocketDescritor::~TSocketDescritor() {
    ::close(FDescritor);
}

void TSocketDescritor::Perde(const QString& AMotivo) {
    FPerdido = true;
    throw Falha(AMotivo);
}

void TSocketDescritor::Envia(const QByteArray& ABytes) {
    if (FPerdido)
        throw Falha(QStringLiteral("Conexão encerrada"));
    // The deadline covers the whole message, not each chunk.
    const QDeadlineTimer prazo(PrazoEscritaMs);
    qsizetype enviados = 0;
    while (enviados < ABytes.size()) {
        // MSG_NOSIGNAL: a closed peer is an error to report, not a signal that ends the
        // program.
        const ssize_t aceitos =
            ::send(FDescritor, ABytes.constData() + enviados,
                   static_cast<size_t>(ABytes.size() - enviados), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (aceitos >= 0) {
            // send may accept fewer bytes than asked; the loop resumes at the first unsent byte.
            enviados += aceitos;
            continue;
        }
        // errno is read right after send, before any other call can change it.
        if (!TentarDeNovo(errno))
            Perde(QString::fromLocal8Bit(std::strerror(errno)));
        // The kernel's buffer is full: wait for room, but not forever.
        if (prazo.hasExpired() ||
            !(Aguarda(FDescritor, POLLOUT, static_cast<int>(prazo.remainingTime())) & POLLOUT))
            Perde(QStringLiteral("Envio não concluído"));
    }
}

QByteArray TSocketDescritor::Recebe(int AEsperaMs) {
    if (FPerdido)
        throw Falha(QStringLiteral("Conexão encerrada"));
    // Only a time-out returns empty here; any reported event, hang-up or error included, goes on
    // to recv, which shows the cause.
    if (Aguarda(FDescritor, POLLIN, AEsperaMs) == 0)
        return {};
    QByteArray bytes(MaxBytesLeitura, Qt::Uninitialized);
    const ssize_t lidos =
        ::recv(FDescritor, bytes.data(), static_cast<size_t>(bytes.size()), MSG_DONTWAIT);
    if (lidos > 0) {
        bytes.truncate(lidos);
        return bytes;
    }
    // recv returns 0 when the peer shut the connection down in order.
    if (lidos == 0)
        Perde(QStringLiteral("Conexão encerrada pelo dispositivo"));
    // A readiness that turns out spurious, or an interrupted call, yields empty instead of a
    // failure.
    if (TentarDeNovo(errno))
        return {};
    Perde(QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace travenix
