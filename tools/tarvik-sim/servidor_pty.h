#pragma once

#include "bomba_simulador.h"

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <memory>

namespace travenix {

// The device on a pseudo-terminal: the slave side is what the program opens as a serial port,
// optionally reached through a symbolic link. The port counts as open while some process holds
// the slave open (the master then stops reporting a hang-up), so the greeting follows each open.
class TServidorPty : public QObject {
    Q_OBJECT
public:
    TServidorPty(TBombaSimulador& bomba, QString link, QObject* parent = nullptr);
    ~TServidorPty() override;

    // Creates the pty and the link; returns the path the program should open. Throws Falha.
    QString Abre();
    // Closes the pty and removes the link, as a pulled cable does.
    void Fecha();
    bool Ativo() const { return FMestre >= 0; }
    QString NomeEscravo() const { return FNomeEscravo; }

private:
    void VerificaEscravo();
    void LeAberturas();
    void LeMestre();
    void Desconectou();
    // Whatever the master still holds from the program, read without waiting.
    QByteArray LePendentes();
    qint64 Escreve(const QByteArray& bytes);

    TBombaSimulador& FBomba;
    QString FLink;
    QString FNomeEscravo;
    int FMestre = -1;
    bool FConectado = false;
    std::unique_ptr<QSocketNotifier> FLeitura;
    std::unique_ptr<QSocketNotifier> FEscrita;
    int FInotify = -1;
    std::unique_ptr<QSocketNotifier> FAberturas;
    QTimer FVigia;
};

} // namespace travenix
