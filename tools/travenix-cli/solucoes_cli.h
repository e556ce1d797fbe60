#pragma once

#include "cloud/solucoes/logica_solucoes.h"
#include "opcoes_cli.h"
#include "vista_falhas_cli.h"

#include <QList>
#include <QTextStream>

namespace travenix {

// diagnose --faults --solutions: the fault frame's cloud side on the terminal, on the frame's
// own logic. Logs in to Norvia with --email and --password, asks which listed faults the
// community knows solutions for ("known solutions: <line>" or "no solutions: <line>"), then
// prints the solutions of each such fault with their likes; the --fault CODE comes last, and
// --like N and --add-solution TEXT act on it as its detail view's buttons do. Returns the
// failure's message key (or text); empty when every step went well.
QString SolucoesCli(const TOpcoesCli& opcoes, const QList<TVistaFalhasCli::TLinha>& linhas,
                    TLogicaSolucoes::TDiagnosticoAtual diagnostico, QTextStream& saida);

} // namespace travenix
