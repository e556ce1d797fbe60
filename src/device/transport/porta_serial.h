#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace travenix {

// Line settings of the device link.
struct TConfiguracaoSerial {
    qint32 Velocidade = 57600;
    int BitsDados = 8; // no parity, one stop bit
    qint64 FilaEntrada = 65536;
    qint64 FilaSaida = 4096;
};

// What one read brought.
struct TLeituraSerial {
    QByteArray Bytes;
    bool PortaPerdida = false; // the port failed (vanished, cable pulled); it is unusable now
};

// One open serial device, as the serial transport needs it. Tests replace it by an
// in-memory port that fails on purpose.
class IPortaSerial {
public:
    virtual ~IPortaSerial() = default;
    // Opens the device for reading and writing, not shared.
    virtual bool Abre(const QString& caminho) = 0;
    // Applies the line settings and queue sizes, then purges both directions.
    virtual bool Configura(const TConfiguracaoSerial& configuracao) = 0;
    virtual void Fecha() = 0;
    virtual bool Aberta() const = 0;
    // Waits up to esperaMs for bytes when none are waiting, then reads up to `maximo`.
    // May throw when the read call itself fails.
    virtual TLeituraSerial Le(qint64 maximo, int esperaMs) = 0;
    // Writes all bytes in one call and waits up to prazoMs for them to leave; the count
    // written, -1 on failure. May throw when the write call itself fails.
    virtual qint64 Escreve(const QByteArray& bytes, int prazoMs) = 0;
    // Pushes out anything still queued for the device.
    virtual void Descarrega() = 0;
    virtual QString DescricaoErro() const = 0;
};

using TFabricaPortaSerial = std::function<std::unique_ptr<IPortaSerial>()>;

// Ports on Qt Serial Port.
TFabricaPortaSerial FabricaPortaSerialQt();

} // namespace travenix
