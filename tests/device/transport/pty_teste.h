#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace travenix::teste {

// A real pseudo-terminal pair: the code under test opens the slave by its path, the test
// plays the device on the master.
class ParPty {
public:
    ParPty() {
        FMestre = posix_openpt(O_RDWR | O_NOCTTY);
        if (FMestre >= 0 && grantpt(FMestre) == 0 && unlockpt(FMestre) == 0)
            FEscravo = QString::fromLocal8Bit(ptsname(FMestre));
    }
    ~ParPty() { FechaMestre(); }
    ParPty(const ParPty&) = delete;
    ParPty& operator=(const ParPty&) = delete;

    bool Valido() const { return FMestre >= 0 && !FEscravo.isEmpty(); }
    const QString& Escravo() const { return FEscravo; }
    // The master's descriptor: the line settings read through it are the slave's.
    int Mestre() const { return FMestre; }

    void Escreve(const QByteArray& bytes) const {
        [[maybe_unused]] const ssize_t n = ::write(FMestre, bytes.constData(), bytes.size());
    }

    // Reads until `qtd` bytes came or the deadline passed.
    QByteArray Le(qsizetype qtd, int prazoMs = 5000) const {
        QByteArray lidos;
        const QDeadlineTimer prazo(prazoMs);
        while (lidos.size() < qtd && !prazo.hasExpired()) {
            pollfd pfd{FMestre, POLLIN, 0};
            if (::poll(&pfd, 1, static_cast<int>(prazo.remainingTime())) <= 0)
                continue;
            char bloco[256];
            const ssize_t n = ::read(FMestre, bloco, sizeof bloco);
            if (n <= 0)
                break;
            lidos.append(bloco, n);
        }
        return lidos;
    }

    // The device end goes away (cable pulled).
    void FechaMestre() {
        if (FMestre >= 0)
            ::close(FMestre);
        FMestre = -1;
    }

private:
    int FMestre = -1;
    QString FEscravo;
};

} // namespace travenix::teste
