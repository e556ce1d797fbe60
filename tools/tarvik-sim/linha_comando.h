#pragma once

#include "opcoes_simulador.h"

#include <QString>
#include <QStringList>

namespace travenix {

// Everything the tarvik-sim command line sets.
struct TOpcoesLinhaComando {
    TOpcoesSimulador Simulador;
    QString Link;               // symbolic link to the pty's slave
    QString Log;                // traffic log file
    QString SocketBT;           // local socket of the simulated Bluetooth radio
    QString Controle;           // local socket taking commands while it runs
    qint64 PuxaCaboAposMs = -1; // cable pull: the pty closes this long after start
    qint64 ReligaAposMs = -1;   // and comes back (a new pty on the same link) this long after
    bool Ajuda = false;
    QString TextoAjuda;
};

// Reads the arguments (without the program name); throws Falha naming a bad option.
TOpcoesLinhaComando LeLinhaComando(const QStringList& argumentos);

} // namespace travenix
