#pragma once

#include "device/protocol/conexao_tarvik.h"
#include "opcoes_cli.h"

#include <QTextStream>
#include <memory>

namespace travenix {

// Finds the device on the asked port(s), runs one command and returns the exit code.
// Results go to `saida`, messages, progress and the traffic to `erros`.
int ExecutaCli(const TOpcoesCli& opcoes, std::unique_ptr<IConexaoTarvik> conexao,
               QTextStream& saida, QTextStream& erros);

} // namespace travenix
