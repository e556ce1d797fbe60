#pragma once

#include "device/transport/porta_serial.h"

#include <QSerialPort>

namespace travenix {

// The serial port on Qt Serial Port, used without an event loop: reads and writes wait
// in the kernel (poll) with short time limits, never in a busy loop.
class TPortaSerialQt : public IPortaSerial {
public:
    bool Abre(const QString& caminho) override;
    bool Configura(const TConfiguracaoSerial& configuracao) override;
    void Fecha() override;
    bool Aberta() const override { return FPorta.isOpen(); }
    TLeituraSerial Le(qint64 maximo, int esperaMs) override;
    qint64 Escreve(const QByteArray& bytes, int prazoMs) override;
    void Descarrega() override;
    QString DescricaoErro() const override { return FPorta.errorString(); }

private:
    // After a hang-up Qt keeps reporting the error in a tight loop: any error other than a
    // time-out makes the port unusable.
    bool Falhou() const;

    QSerialPort FPorta;
};

} // namespace travenix
