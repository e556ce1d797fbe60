#pragma once

#include "device/protocol/frame.h"
#include "device/protocol/hexa_string.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

namespace travenix::teste {

// The program's end of the pty, with plain POSIX calls.
class PortaTeste {
public:
    explicit PortaTeste(const QString& caminho) {
        FFd = ::open(caminho.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    }
    ~PortaTeste() { Fecha(); }
    bool Aberta() const { return FFd >= 0; }
    void Fecha() {
        if (FFd >= 0)
            ::close(FFd);
        FFd = -1;
    }
    void Envia(const char* comando, const char* dados = "") {
        const QByteArray frame =
            HexaToBytes(MontaFrame(QString::fromLatin1(comando), QString::fromLatin1(dados)));
        ASSERT_EQ(::write(FFd, frame.constData(), frame.size()), frame.size());
    }
    // Reads frames until one contains the text or the deadline passes; false on a hang-up.
    bool Aguarda(const QString& texto, int limiteMs) {
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < limiteMs) {
            if (!Le(20))
                return false;
            while (!FFrames.isEmpty())
                if (FFrames.takeFirst().contains(texto))
                    return true;
        }
        return false;
    }
    // One read of whatever is there (waiting up to ms); frames go to the list.
    bool Le(int ms) {
        pollfd estado{FFd, POLLIN, 0};
        if (::poll(&estado, 1, ms) > 0) {
            char bytes[65536];
            const ssize_t lidos = ::read(FFd, bytes, sizeof bytes);
            // The master gone: end of file or an error, and a hang-up.
            if ((lidos < 0 && errno != EAGAIN) || (lidos == 0 && (estado.revents & POLLHUP)))
                return false;
            if (lidos > 0) {
                FBuffer.append(bytes, lidos);
                BytesLidos += lidos;
            }
        }
        Corta();
        return true;
    }
    // Reads until `total` bytes have arrived in all, frames or not; false at the deadline.
    bool AguardaBytes(qint64 total, int limiteMs) {
        QElapsedTimer relogio;
        relogio.start();
        while (BytesLidos < total && relogio.elapsed() < limiteMs)
            if (!Le(20))
                return false;
        return BytesLidos >= total;
    }
    // Reads until the other end hangs up; false when it is still there at the deadline.
    bool AguardaDesligar(int limiteMs) {
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < limiteMs)
            if (!Le(20))
                return true;
        return false;
    }
    // Forgets what was read, including a frame left half-way.
    void Esquece() {
        FBuffer.clear();
        FFrames.clear();
    }
    QStringList& Frames() { return FFrames; }
    qint64 Contagem35 = 0;
    qint64 BytesLidos = 0; // everything read, frames or not

private:
    void Corta() {
        qsizetype inicio = 0;
        while (inicio < FBuffer.size()) {
            const auto* bytes = reinterpret_cast<const quint8*>(FBuffer.constData()) + inicio;
            const TEstadoFrame estado = AvaliaFrame(bytes, FBuffer.size() - inicio);
            if (estado == TEstadoFrame::Incompleto)
                break;
            if (estado != TEstadoFrame::Valido) {
                ++inicio;
                continue;
            }
            const qsizetype tamanho = qsizetype{bytes[0]} + 3;
            if (bytes[1] == 0x35)
                ++Contagem35; // data frames are only counted
            else
                FFrames.append(BytesToHexa(FBuffer.mid(inicio, tamanho)));
            inicio += tamanho;
        }
        FBuffer.remove(0, inicio);
    }
    int FFd = -1;
    QByteArray FBuffer;
    QStringList FFrames;
};

} // namespace travenix::teste
