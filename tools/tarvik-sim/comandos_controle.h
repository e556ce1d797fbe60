#pragma once

#include "tarvik_simulator.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace travenix {

// What the cable commands act on: the pty front end of the running program.
struct TCaboControle {
    std::function<bool()> Ligado;
    std::function<void()> Puxa;   // closes the pty and removes the link
    std::function<void()> Religa; // a new pty on the same link; throws Falha
};

// The commands of the control socket, one line each: the fault switches by the names of their
// options (corrompe 0.2, divide-blocos on|off, silencio on|off, sem-resposta 13,72, ...),
// puxa-cabo, religa and estado. Answers "ok", "erro: <reason>", or for estado the state line.
class TComandosControle {
public:
    TComandosControle(TarvikSimulator& simulador, TCaboControle cabo);

    // Runs one command line; never throws.
    QString Executa(const QString& linha);
    // "cabo ligado; divide-blocos off; corrompe 0; ...": each switch as the command that sets it.
    QString Estado() const;

private:
    // "ok", or the state line for estado; throws Falha.
    QString Aplica(const QString& nome, const QString& valor);
    void PuxaCabo();
    void Religa();

    TarvikSimulator& FSimulador;
    TCaboControle FCabo;
};

} // namespace travenix
