/*
 * Serves the device on a local socket for the simulated Bluetooth radio. The first connection
 * becomes FCliente, and its input, write progress and disconnect are wired to the pump. Other
 * connections are refused while one is held. FCliente, a QPointer, turns null once that socket
 * object is deleted, which lets the next connection in.
 */
#include "servidor_socket.h"

#include "common/falha.h"

namespace travenix {

namespace {
// Beyond this much unsent output the link counts as full, as a radio's buffer would be.
constexpr qint64 LimiteBufferBytes = 64 * 1024;
} // namespace

TServidorSocket::TServidorSocket(TBombaSimulador& bomba, QObject* parent)
    : QObject(parent), FBomba(bomba) {
    connect(&FServidor, &QLocalServer::newConnection, this, &TServidorSocket::NovaConexao);
}

void TServidorSocket::Escuta(const QString& caminho) {
    // Removes a socket file left by an earlier run, so listen does not fail on it.
    QLocalServer::removeServer(caminho);
    if (!FServidor.listen(caminho))
        throw Falha(QStringLiteral("Não foi possível abrir o socket: ") + caminho +
                    QStringLiteral(" - ") + FServidor.errorString());
}

void TServidorSocket::Fecha() {
    if (FCliente)
        FCliente->abort();
    FServidor.close();
}

void TServidorSocket::NovaConexao() {
    while (QLocalSocket* cliente = FServidor.nextPendingConnection()) {
        // Only one client at a time; extra connections are dropped at once.
        if (FCliente) {
            cliente->abort();
            cliente->deleteLater();
            continue;
        }
        FCliente = cliente;
        connect(cliente, &QLocalSocket::readyRead, this,
                [this, cliente] { FBomba.Entrada(this, cliente->readAll()); });
        connect(cliente, &QLocalSocket::bytesWritten, this, [this] {
            // Each write that drains restarts a pump that stopped on a full buffer.
            if (FBomba.Bloqueada())
                FBomba.Bombeia();
        });
        connect(cliente, &QLocalSocket::disconnected, this, [this, cliente] {
            FBomba.Desconecta(this);
            cliente->deleteLater();
        });
        FBomba.Conecta(this, [this](const QByteArray& bytes) { return Escreve(bytes); });
    }
}

qint64 TServidorSocket::Escreve(const QByteArray& bytes) {
    if (!FCliente || FCliente->state() != QLocalSocket::ConnectedState)
        return -1;
    // Returning 0 tells the pump the link is full, as the pty's Escreve does; -1 means there is no
    // connected client.
    if (FCliente->bytesToWrite() > LimiteBufferBytes)
        return 0;
    return FCliente->write(bytes);
}

} // namespace travenix
