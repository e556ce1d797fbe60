/*
 * Wires a loopback QTcpServer to the served folder and the fault settings. Each accepted socket
 * gets a TConexaoHttp that shares FRaiz and FFalhas. Porta and Endereco report port 0 until Escuta
 * succeeds.
 */
#include "servidor_arquivos.h"

#include "common/falha.h"
#include "conexao_http.h"

namespace travenix {

TServidorArquivos::TServidorArquivos(const QString& pasta, QObject* parent)
    : QObject(parent), FRaiz(pasta) {
    connect(&FServidor, &QTcpServer::newConnection, this, &TServidorArquivos::NovaConexao);
}

void TServidorArquivos::Escuta(quint16 porta) {
    if (!FServidor.listen(QHostAddress::LocalHost, porta))
        throw Falha(QStringLiteral("Não foi possível escutar na porta ") + QString::number(porta) +
                    QStringLiteral(": ") + FServidor.errorString());
}

QString TServidorArquivos::Endereco() const {
    return QStringLiteral("http://127.0.0.1:") + QString::number(Porta());
}

void TServidorArquivos::NovaConexao() {
    // Drains every pending socket, since one signal may stand for several connections.
    while (QTcpSocket* socket = FServidor.nextPendingConnection())
        new TConexaoHttp(socket, FRaiz, FFalhas);
}

} // namespace travenix
