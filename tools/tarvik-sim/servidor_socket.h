#pragma once

#include "bomba_simulador.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>

namespace travenix {

// The device's Bluetooth serial-port service as a local socket: the simulated radio of the
// program connects here, and a connection counts as an opened port. One client at a time.
class TServidorSocket : public QObject {
    Q_OBJECT
public:
    TServidorSocket(TBombaSimulador& bomba, QObject* parent = nullptr);

    // Listens on a socket path; throws Falha when that is not possible.
    void Escuta(const QString& caminho);
    void Fecha();

private:
    void NovaConexao();
    qint64 Escreve(const QByteArray& bytes);

    TBombaSimulador& FBomba;
    QLocalServer FServidor;
    QPointer<QLocalSocket> FCliente;
};

} // namespace travenix
