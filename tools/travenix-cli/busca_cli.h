#pragma once

#include "database/catalogo_filtros.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "opcoes_cli.h"

#include <QTextStream>
#include <memory>
#include <optional>

namespace travenix {

struct TSelecaoAtual;

// The candidates of catalogue model `modelo`, or of its category `sigla` (any case), from the
// lists the selection screen loads for them; `selecao` is left on the model (and category).
// A usage error (no such model or category) comes back as its text.
std::optional<QString> CandidatosBuscaCli(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                          qint64 modelo, const QString& sigla,
                                          TSelecaoAtual& selecao,
                                          std::unique_ptr<TListaDiagnosticos>& candidatos);

// travenix-cli autosearch: the program's automatic system search over the device on the
// port. The candidates are the model's systems (or those of one category) as the selection
// screen lists them; every change of a result row goes to `saida` as a timed line, then the
// systems that answered with their fault counts. The list is stored in the data folder as the
// screen stores it. Exit 0 when a system answered; 1 with the search's error key on `erros`.
int ExecutaBuscaCli(const TOpcoesCli& opcoes, QTextStream& saida, QTextStream& erros);

} // namespace travenix
