/*
 * Serves HTTP on a loopback port that the system picks, which Host reads back after construction.
 * Each accepted socket buffers its bytes until a full header block and the body counted by
 * Content-Length have arrived. The request is then parsed, appended to the record and answered
 * with the reply registered for its exact path, or with a 404. Replies must be registered with
 * Responde before requests arrive, and Pedidos is read afterwards. Each reply asks to close the
 * connection, so a socket serves one request; a silent reply leaves the client waiting.
 */
#pragma once

#include <QHostAddress>
#include <QMap>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <vector>

namespace travenix::teste {

// A request as the fake service received it: the path exactly as it came on the wire.
struct TPedidoRecebido {
    QByteArray Metodo;
    QByteArray Caminho;
    QByteArray Corpo;
    QMap<QByteArray, QByteArray> Cabecalhos; // names in small letters
};

struct TRespostaFalsa {
    int Status = 200;
    QByteArray Corpo;
    QByteArray Cabecalhos; // extra header lines, each ending in "\r\n"
    bool Silencio = false; // never answers
};

// A web service on loopback that answers canned bodies per path (404 for others) and records
// every request.
class TServicoFalso {
public:
    TServicoFalso() {
        FServidor.listen(QHostAddress::LocalHost);
        QObject::connect(&FServidor, &QTcpServer::newConnection, &FServidor, [this] {
            // One newConnection signal may stand for several queued sockets, so the loop drains
            // them all.
            while (QTcpSocket* socket = FServidor.nextPendingConnection())
                Atende(socket);
        });
    }

    QString Host() const {
        return QStringLiteral("http://127.0.0.1:") + QString::number(FServidor.serverPort());
    }
    void Responde(const QByteArray& caminho, const TRespostaFalsa& resposta) {
        // A later reply for the same path replaces the earlier one; the key must match the request
        // target byte for byte, query included.
        FRespostas[caminho] = resposta;
    }
    const std::vector<TPedidoRecebido>& Pedidos() const { return FPedidos; }

private:
    void Atende(QTcpSocket* socket) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // Bytes can come in several pieces, so each socket's buffer grows until the request is
            // whole; an incomplete request simply waits for the next readyRead.
            FEntrada[socket] += socket->readAll();
            const QByteArray& entrada = FEntrada[socket];
            const qsizetype fimCabecalho = entrada.indexOf("\r\n\r\n");
            if (fimCabecalho < 0)
                return;
            TPedidoRecebido pedido;
            const QList<QByteArray> linhas = entrada.left(fimCabecalho).split('\n');
            const QList<QByteArray> inicio = linhas.first().trimmed().split(' ');
            pedido.Metodo = inicio.value(0);
            pedido.Caminho = inicio.value(1);
            for (qsizetype i = 1; i < linhas.size(); ++i) {
                const qsizetype doisPontos = linhas[i].indexOf(':');
                pedido.Cabecalhos[linhas[i].left(doisPontos).trimmed().toLower()] =
                    linhas[i].mid(doisPontos + 1).trimmed();
            }
            // A request without Content-Length counts as bodyless. For example, with the blank
            // line at offset 100 and a length of 10, the request is complete at 114 bytes.
            const qsizetype tamanho = pedido.Cabecalhos.value("content-length").toLongLong();
            if (entrada.size() < fimCabecalho + 4 + tamanho)
                return;
            pedido.Corpo = entrada.mid(fimCabecalho + 4, tamanho);
            // The buffer is dropped before answering, so a finished socket leaves no entry behind.
            FEntrada.remove(socket);
            FPedidos.push_back(pedido);
            Responde(socket,
                     FRespostas.value(pedido.Caminho, TRespostaFalsa{404, "nada", {}, false}));
        });
    }
    static void Responde(QTcpSocket* socket, const TRespostaFalsa& resposta) {
        // A silent reply writes nothing and never disconnects, so only the client's own limit ends
        // the wait.
        if (resposta.Silencio)
            return;
        // The reason phrase is fixed and ignored by clients. Content-Length comes from the body's
        // size, and extra header lines go just before the blank line.
        socket->write("HTTP/1.1 " + QByteArray::number(resposta.Status) +
                      " Resposta\r\nContent-Length: " + QByteArray::number(resposta.Corpo.size()) +
                      "\r\nConnection: close\r\n" + resposta.Cabecalhos + "\r\n" + resposta.Corpo);
        socket->disconnectFromHost();
    }

    QTcpServer FServidor;
    QMap<QByteArray, TRespostaFalsa> FRespostas;
    QMap<QTcpSocket*, QByteArray> FEntrada;
    std::vector<TPedidoRecebido> FPedidos;
};

} // namespace travenix::teste
