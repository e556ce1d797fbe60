#pragma once

#include "falhas_servidor.h"

#include <QString>

namespace travenix {

// The control commands of the file server, one line each; the command-line fault options are
// the same commands. "corta NOME" / "corta *" (and likewise nao-encontrado, tamanho-errado,
// sem-head, lento, zip-corrompido) add a target, "limpa" clears every fault, "limpa corta" one,
// "lento-intervalo MS" sets the pause of a slow body, "estado" tells the switches.
// Answers "ok", "erro: <reason>", or for estado the state line.
class TComandosServidorArquivos {
public:
    explicit TComandosServidorArquivos(TFalhasServidor& falhas) : FFalhas(falhas) {}

    // Runs one command line; never throws.
    QString Executa(const QString& linha);

private:
    // "ok", or the state line for estado; throws Falha.
    QString Aplica(const QString& nome, const QString& valor);

    TFalhasServidor& FFalhas;
};

} // namespace travenix
