#pragma once

#include "opcoes_cli.h"

#include <QTextStream>

namespace travenix {

// travenix-cli update: the start-up manifests, the update check and, without --check, the
// update run, through the program's own update classes on the base folder given. Titles and
// percentages go to `saida` as lines, failures to `erros`.
int ExecutaAtualizacaoCli(const TOpcoesCli& opcoes, QTextStream& saida, QTextStream& erros);

} // namespace travenix
