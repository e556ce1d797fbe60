#pragma once

#include "falhas_nuvem.h"
#include "servico_nuvem.h"

#include <QAbstractHttpServer>
#include <QPointer>
#include <QString>
#include <QTcpServer>

namespace travenix {

// The maker's web services played on one loopback port: the five roots as path prefixes, the
// data in DIR/norvia.db, e-mail into DIR/outbox, faults switched at run time.
class TServidorNuvem : public QAbstractHttpServer {
    Q_OBJECT
public:
    // Throws Falha when the folder cannot hold the database.
    explicit TServidorNuvem(const QString& pasta, QObject* parent = nullptr);

    // Listens on 127.0.0.1; port 0 takes a free one. Throws Falha.
    void Escuta(quint16 porta = 0);
    quint16 Porta() const { return FPorta; }
    // "http://127.0.0.1:PORT".
    QString Endereco() const;

    // Offline closes the port (connections refused) and the open connections; back online
    // it opens the same port again.
    // Throws Falha when the port cannot be had again.
    void SetOffline(bool offline);
    bool Offline() const { return FOffline; }

    TFalhasNuvem& Falhas() { return FFalhas; }
    TServicoNuvem& Servico() { return FServico; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    TRespostaNuvem Resposta(const QHttpServerRequest& request, QString& nome);

    TServicoNuvem FServico;
    TFalhasNuvem FFalhas;
    QPointer<QTcpServer> FTcp;
    quint16 FPorta = 0;
    bool FOffline = false;
};

} // namespace travenix
