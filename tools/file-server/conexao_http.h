#pragma once

#include "falhas_servidor.h"
#include "raiz_servida.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

namespace travenix {

// One client of the file server: reads one HTTP/1.1 request, answers it and closes. A body
// streams from disk as the socket takes it, never whole in memory; the faults that hit the
// requested name shape the answer.
class TConexaoHttp : public QObject {
    Q_OBJECT
public:
    // Lives as long as the socket (its parent); the socket is deleted once it disconnects.
    TConexaoHttp(QTcpSocket* socket, const TRaizServida& raiz, const TFalhasServidor& falhas);

private:
    void Le();
    void Responde(const QByteArray& metodo, const QByteArray& alvo);
    void RespondeSemCorpo(int status, const QByteArray& motivo, const QByteArray& extras = {});
    void IniciaCorpo(const QString& caminho, const QString& nome);
    void EnviaMais();
    void EnviaPassoLento();
    void Envia(QByteArray pedaco);
    void Termina();

    QTcpSocket* FSocket;
    const TRaizServida& FRaiz;
    const TFalhasServidor& FFalhas;
    QByteArray FPedido;
    bool FRespondendo = false;

    QFile FArquivo;
    qint64 FEnviados = 0;
    qint64 FLimiteCorpo = 0;     // bytes sent before closing (less than the file when cut)
    qint64 FInicioAlterado = -1; // first altered body byte of a corrupted zip, -1 for none
    QTimer FPassoLento;
};

} // namespace travenix
