#include "device/transport/porta_serial_qt.h"

#include <QDeadlineTimer>
#include <poll.h>

namespace travenix {

TFabricaPortaSerial FabricaPortaSerialQt() {
    return [] {
        return std::make_unique<TPortaSerialQt>();
    };
}

bool TPortaSerialQt::Abre(const QString& caminho) {
    FPorta.setPortName(caminho);
    return FPorta.open(QIODevice::ReadWrite);
}

bool TPortaSerialQt::Configura(const TConfiguracaoSerial& configuracao) {
    // Flow control and the other settings stay as the driver reports them. The output
    // queue is the driver's own on Linux; only the input buffer size can be chosen.
    FPorta.setReadBufferSize(configuracao.FilaEntrada);
    return FPorta.setBaudRate(configuracao.Velocidade) &&
           FPorta.setDataBits(static_cast<QSerialPort::DataBits>(configuracao.BitsDados)) &&
           FPorta.setParity(QSerialPort::NoParity) && FPorta.setStopBits(QSerialPort::OneStop) &&
           FPorta.clear(QSerialPort::AllDirections);
}

void TPortaSerialQt::Fecha() {
    if (FPorta.isOpen())
        FPorta.close();
}

bool TPortaSerialQt::Falhou() const {
    const QSerialPort::SerialPortError erro = FPorta.error();
    return erro != QSerialPort::NoError && erro != QSerialPort::TimeoutError;
}

TLeituraSerial TPortaSerialQt::Le(qint64 maximo, int esperaMs) {
    TLeituraSerial leitura;
    if (FPorta.bytesAvailable() == 0) {
        // Waiting in poll() ourselves keeps an idle read at one system call: Qt's own
        // time-out path builds an error text and emits a signal on every empty read.
        pollfd espera{static_cast<int>(FPorta.handle()), POLLIN, 0};
        if (::poll(&espera, 1, esperaMs) <= 0)
            return leitura;
        FPorta.clearError();
        FPorta.waitForReadyRead(0); // bytes, or the error of a vanished port
        leitura.PortaPerdida = Falhou();
    }
    leitura.Bytes = FPorta.read(maximo);
    return leitura;
}

qint64 TPortaSerialQt::Escreve(const QByteArray& bytes, int prazoMs) {
    FPorta.clearError();
    const qint64 aceitos = FPorta.write(bytes);
    if (aceitos != bytes.size())
        return aceitos;
    const QDeadlineTimer prazo(prazoMs);
    while (FPorta.bytesToWrite() > 0 && !prazo.hasExpired() && !Falhou())
        FPorta.waitForBytesWritten(static_cast<int>(prazo.remainingTime()));
    if (Falhou())
        return -1;
    return bytes.size() - FPorta.bytesToWrite();
}

void TPortaSerialQt::Descarrega() {
    FPorta.flush();
}

} // namespace travenix
