#pragma once

#include "opcoes_cli.h"

#include <QTextStream>

namespace travenix {

// travenix-cli autosearch: the program's automatic system search over the device on the
// port. The candidates are the model's systems (or those of one category) as the selection
// screen lists them; every change of a result row goes to `saida` as a timed line, then the
// systems that answered with their fault counts. The list is stored in the data folder as the
// screen stores it. Exit 0 when a system answered; 1 with the search's error key on `erros`.
int ExecutaBuscaCli(const TOpcoesCli& opcoes, QTextStream& saida, QTextStream& erros);

} // namespace travenix
