#pragma once

#include <QString>
#include <QStringList>

namespace travenix {

// Everything the travenix-cloud-service command line sets.
struct TOpcoesServicoNuvem {
    QString Dados;        // folder of norvia.db and outbox/
    quint16 Porta = 0;    // 0: a free port
    QString Controle;     // local socket taking commands while it runs
    QStringList Comandos; // the fault options, as control commands run at start
    bool Ajuda = false;
    QString TextoAjuda;
};

// Reads the arguments (without the program name); throws Falha naming a bad option.
TOpcoesServicoNuvem LeOpcoesServicoNuvem(const QStringList& argumentos);

} // namespace travenix
