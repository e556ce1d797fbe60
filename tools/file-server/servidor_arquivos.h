#pragma once

#include "falhas_servidor.h"
#include "raiz_servida.h"

#include <QObject>
#include <QString>
#include <QTcpServer>

namespace travenix {

// The maker's file server, played on loopback: publishes a folder over HTTP/1.1 (GET and HEAD,
// one request per connection) with fault injection switched at run time.
// Qt HTTP Server cannot stream a body from disk nor break the protocol on purpose (wrong
// length, cut connection, trickle), so this is a small responder on QTcpServer.
class TServidorArquivos : public QObject {
    Q_OBJECT
public:
    // Throws Falha when the folder does not exist.
    explicit TServidorArquivos(const QString& pasta, QObject* parent = nullptr);

    // Listens on 127.0.0.1; port 0 takes a free one. Throws Falha.
    void Escuta(quint16 porta = 0);
    quint16 Porta() const { return FServidor.serverPort(); }
    // "http://127.0.0.1:PORT".
    QString Endereco() const;

    // Faults changed here hit the requests that arrive afterwards.
    TFalhasServidor& Falhas() { return FFalhas; }

private:
    void NovaConexao();

    TRaizServida FRaiz;
    TFalhasServidor FFalhas;
    QTcpServer FServidor;
};

} // namespace travenix
