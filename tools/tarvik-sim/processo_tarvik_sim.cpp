#include "processo_tarvik_sim.h"

#include <QElapsedTimer>

namespace travenix {

QString TProcessoTarvikSim::Inicia(const QString& link, const QStringList& opcoes, int limiteMs) {
    FProcesso.setProgram(FExecutavel);
    FProcesso.setArguments(QStringList{QStringLiteral("--link"), link} + opcoes);
    FProcesso.start();
    if (!FProcesso.waitForStarted(limiteMs))
        return {};
    QElapsedTimer relogio;
    relogio.start();
    while (!FProcesso.canReadLine() && relogio.elapsed() < limiteMs &&
           FProcesso.state() == QProcess::Running)
        FProcesso.waitForReadyRead(50);
    return QString::fromLocal8Bit(FProcesso.readLine()).trimmed();
}

void TProcessoTarvikSim::Para() {
    if (FProcesso.state() == QProcess::NotRunning)
        return;
    FProcesso.terminate();
    if (!FProcesso.waitForFinished(5000)) {
        FProcesso.kill();
        FProcesso.waitForFinished(5000);
    }
}

} // namespace travenix
