#pragma once

// What the live-screen benchmarks measure besides time: the main thread's CPU share over a
// stretch of real time, and the process's resident memory.
#include <QElapsedTimer>
#include <QFile>
#include <sys/resource.h>

namespace travenix::bench {

// CPU time of the calling thread against the real time since Inicia(). Only the thread that
// runs the event loop counts: the share a screen takes from the one UI thread.
class TMedidorCpu {
public:
    void Inicia() {
        FCpuInicio = CpuThreadS();
        FRelogio.start();
    }
    double RealS() const { return static_cast<double>(FRelogio.nsecsElapsed()) / 1e9; }
    double Percentual() const {
        const double real = RealS();
        return real > 0 ? 100 * (CpuThreadS() - FCpuInicio) / real : 0;
    }

private:
    static double CpuThreadS() {
        rusage uso{};
        getrusage(RUSAGE_THREAD, &uso);
        return static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
               static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
    }

    double FCpuInicio = 0;
    QElapsedTimer FRelogio;
};

// Resident set size in MB, as the kernel reports it (VmRSS); 0 when it cannot be read.
inline double RssMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray linha = status.readLine(); !linha.isEmpty(); linha = status.readLine())
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

} // namespace travenix::bench
