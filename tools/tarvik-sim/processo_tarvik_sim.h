#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace travenix {

// A tarvik-sim program running beside a test: starts it with a pty link in a folder of the
// caller's and stops it (SIGTERM, then kill) when destroyed.
class TProcessoTarvikSim {
public:
    explicit TProcessoTarvikSim(QString executavel) : FExecutavel(std::move(executavel)) {}
    ~TProcessoTarvikSim() { Para(); }
    TProcessoTarvikSim(const TProcessoTarvikSim&) = delete;
    TProcessoTarvikSim& operator=(const TProcessoTarvikSim&) = delete;

    // Starts it with --link and the given options; returns the path it printed, empty when it
    // did not start or print within the time limit.
    QString Inicia(const QString& link, const QStringList& opcoes = {}, int limiteMs = 10000);
    // Sends one line to the control socket named by "--controle PATH" among the options and
    // returns the answer ("ok", "erro: ...", or the estado line); empty when there is no such
    // socket or no answer within the time limit.
    QString Comando(const QString& linha, int limiteMs = 3000);
    void Para();
    QProcess& Processo() { return FProcesso; }

private:
    QString FExecutavel;
    QProcess FProcesso;
};

} // namespace travenix
