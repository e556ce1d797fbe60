/*
 * Runs tarvik-sim as a child process beside a test. Inicia puts "--link LINK" before the given
 * options, starts the program and waits for its first stdout line, which is the path it prints
 * once its links are ready. Comando finds the control socket path in the stored arguments, so it
 * only works after an Inicia that passed "--controle PATH". Para ends the program.
 */
#include "processo_tarvik_sim.h"

#include <QElapsedTimer>
#include <QLocalSocket>

namespace travenix {

QString TProcessoTarvikSim::Inicia(const QString& link, const QStringList& opcoes, int limiteMs) {
    FProcesso.setProgram(FExecutavel);
    FProcesso.setArguments(QStringList{QStringLiteral("--link"), link} + opcoes);
    FProcesso.start();
    if (!FProcesso.waitForStarted(limiteMs))
        return {};
    QElapsedTimer relogio;
    relogio.start();
    // Waits in 50 ms steps until a whole line arrives, the time runs out or the program exits; on
    // failure readLine gives an empty path.
    while (!FProcesso.canReadLine() && relogio.elapsed() < limiteMs &&
           FProcesso.state() == QProcess::Running)
        FProcesso.waitForReadyRead(50);
    return QString::fromLocal8Bit(FProcesso.readLine()).trimmed();
}

QString TProcessoTarvikSim::Comando(const QString& linha, int limiteMs) {
    const QStringList argumentos = FProcesso.arguments();
    const qsizetype indice = argumentos.indexOf(QStringLiteral("--controle"));
    // The option only counts when a path follows it.
    if (indice < 0 || indice + 1 >= argumentos.size())
        return {};
    QElapsedTimer relogio;
    relogio.start();
    QLocalSocket socket;
    socket.connectToServer(argumentos.at(indice + 1));
    if (!socket.waitForConnected(limiteMs))
        return {};
    socket.write(linha.toUtf8() + '\n');
    while (!socket.canReadLine() && relogio.elapsed() < limiteMs &&
           socket.state() == QLocalSocket::ConnectedState)
        socket.waitForReadyRead(20);
    return socket.canReadLine() ? QString::fromUtf8(socket.readLine()).trimmed() : QString();
}

void TProcessoTarvikSim::Para() {
    if (FProcesso.state() == QProcess::NotRunning)
        return;
    // On Unix terminate sends SIGTERM, which gives the program the chance to remove its link; kill
    // comes only if it is still running after 5 s.
    FProcesso.terminate();
    if (!FProcesso.waitForFinished(5000)) {
        FProcesso.kill();
        FProcesso.waitForFinished(5000);
    }
}

} // namespace travenix
