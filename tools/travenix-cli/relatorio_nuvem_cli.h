#pragma once

#include "opcoes_cli.h"

#include <QTextStream>

namespace travenix {

// travenix-cli cloud-report: logs in to Norvia with --email and --password (the program's
// login sequence), then either builds the report of the history record --diag, stores it on
// the service and writes the stored id to the history, or opens the stored report --open. The
// report's id, company, customer and fault lines go to `saida`; with --send-to it is then
// e-mailed to that address as the report screen does. Exit 0 when every step ended well; 1
// with the failure's message key (and the service's answer) on `erros`.
int ExecutaRelatorioNuvemCli(const TOpcoesCli& opcoes, QTextStream& saida, QTextStream& erros);

} // namespace travenix
