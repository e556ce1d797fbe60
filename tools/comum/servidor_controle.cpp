/*
 * Serves a local socket where every newline-ended line from a client becomes one answer line,
 * produced by the callback given to the constructor. Escuta has to be called before any client can
 * connect. NovaConexao gives each accepted socket its own TCliente, which holds the partial line
 * and the discard flag. Le cuts that buffer into lines and enforces LimiteLinha. Responde writes
 * each answer at once, and aborts a client whose unread answers pass LimiteRespostasPendentes.
 */
#include "servidor_controle.h"

#include "common/falha.h"

#include <memory>
#include <sys/stat.h>

namespace travenix {

namespace {
// Answers a client leaves unread beyond this much: it is dropped rather than buffered forever.
constexpr qint64 LimiteRespostasPendentes = 64 * 1024;
} // namespace

TServidorControle::TServidorControle(std::function<QString(const QString&)> executa,
                                     QObject* parent)
    : QObject(parent), FExecuta(std::move(executa)) {
    // Set before listen, so the socket file that Escuta creates is already limited to this user.
    FServidor.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&FServidor, &QLocalServer::newConnection, this, &TServidorControle::NovaConexao);
}

void TServidorControle::Escuta(const QString& caminho) {
    struct stat info {};
    // lstat does not follow links, so a symbolic link at the path is refused like any other
    // non-socket; a path that does not exist makes lstat fail and passes.
    if (::lstat(caminho.toLocal8Bit().constData(), &info) == 0 && !S_ISSOCK(info.st_mode))
        throw Falha(QStringLiteral("O caminho do controle já existe e não é um socket: ") +
                    caminho);
    // Clears a leftover socket file, which would otherwise make listen fail.
    QLocalServer::removeServer(caminho);
    if (!FServidor.listen(caminho))
        throw Falha(QStringLiteral("Não foi possível abrir o socket de controle: ") + caminho +
                    QStringLiteral(" - ") + FServidor.errorString());
}

void TServidorControle::NovaConexao() {
    while (QLocalSocket* socket = FServidor.nextPendingConnection()) {
        // Shared so that the lambda's copy keeps the state alive exactly as long as the connection
        // that owns the lambda.
        auto cliente = std::make_shared<TCliente>();
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket, cliente] { Le(*socket, *cliente); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TServidorControle::Le(QLocalSocket& socket, TCliente& cliente) {
    // The state test stops the loop once Responde has aborted the socket.
    while (socket.bytesAvailable() > 0 && socket.state() == QLocalSocket::ConnectedState) {
        // Reading at most LimiteLinha + 1 bytes a pass keeps the buffer bounded, because any
        // unended leftover above the limit is cleared below.
        cliente.Buffer += socket.read(LimiteLinha + 1);
        qsizetype fim;
        while ((fim = cliente.Buffer.indexOf('\n')) >= 0) {
            const QByteArray linha = cliente.Buffer.left(fim);
            cliente.Buffer.remove(0, fim + 1);
            if (cliente.Descartando)
                cliente.Descartando = false; // the end of the long line
            else if (linha.size() > LimiteLinha)
                Responde(socket, QStringLiteral("erro: linha longa demais"));
            else
                Responde(socket, FExecuta(QString::fromUtf8(linha)));
        }
        // A rest of 257 bytes with no newline can no longer become a valid line, so it is answered
        // once and then dropped up to its newline.
        if (cliente.Buffer.size() > LimiteLinha) {
            if (!cliente.Descartando)
                Responde(socket, QStringLiteral("erro: linha longa demais"));
            cliente.Descartando = true;
            cliente.Buffer.clear();
        }
    }
}

void TServidorControle::Responde(QLocalSocket& socket, const QString& resposta) {
    if (socket.state() != QLocalSocket::ConnectedState)
        return;
    // Answers the client has not read pile up in bytesToWrite.
    if (socket.bytesToWrite() > LimiteRespostasPendentes) {
        socket.abort();
        return;
    }
    socket.write(resposta.toUtf8() + '\n');
    // Out now: a client that half-closes after its line (echo ... | socat) makes the socket
    // close at the end of input, and whatever was still buffered would be lost.
    socket.flush();
}

} // namespace travenix
