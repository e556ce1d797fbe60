#pragma once

#include <QString>

namespace travenix {

class TServidorNuvem;

// The control commands of the cloud service, one line each; the command-line fault options
// are the same commands. "offline" / "online", "erro NOME" ("erro *" for every call),
// "lento NOME MS", "json-quebrado NOME", "limpa" (every fault off and back online), "estado".
// NOME is the call's first path segment ("LoginCliente", "TermosUso", "hist_sw").
// Answers "ok", "erro: <reason>", or for estado the state line.
class TComandosServicoNuvem {
public:
    explicit TComandosServicoNuvem(TServidorNuvem& servidor) : FServidor(servidor) {}

    // Runs one command line; never throws.
    QString Executa(const QString& linha);

private:
    QString Aplica(const QString& nome, const QString& valor);

    TServidorNuvem& FServidor;
};

} // namespace travenix
