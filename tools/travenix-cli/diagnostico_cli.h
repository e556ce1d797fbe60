#pragma once

#include "device/protocol/conexao_tarvik.h"
#include "device/protocol/relogio_ms.h"
#include "device/transport/tarvik_conexao.h"
#include "opcoes_cli.h"

#include <QTextStream>

namespace travenix {

// Where the road reaches the device and how it measures time (tests pass a faster clock to
// reach the hub's long watches sooner).
struct TAmbienteDiagnosticoCli {
    TFabricaConexaoTarvik Fabrica = FabricaConexaoTarvik();
    TRelogioMs Relogio = RelogioMonotonico();
};

// travenix-cli diagnose: the program's road from the device on the port to a diagnosis of the
// chosen system, through the program's own launch steps and the hub's logic on the Qt event
// loop. Every status, message and question goes to `saida` as a timed line; questions nobody
// answered on the command line are read from `entrada`. The vehicle link up, it ends the
// diagnosis on the device (with --faults after printing the fault records and then each
// fault line as the fault frame shows it; with --actuator or --adjustment after running that
// test). A message that stops the road, or one the test's screen failed with, ends it with
// exit code 1 and its key on `erros`.
int ExecutaDiagnosticoCli(const TOpcoesCli& opcoes, QTextStream& saida, QTextStream& erros,
                          QTextStream& entrada, TAmbienteDiagnosticoCli ambiente = {});

} // namespace travenix
