#pragma once

#include "database/catalogo_filtros.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "selection/listas_selecao.h"

#include <memory>

namespace travenix {

struct TSelecaoAtual;

// The automatic-search candidates of a model: one record per system row of the query (columns
// of the systems lists), with the vehicle of the selection, the device model codes and, when
// the pair is reached with the plain OBD adapter alone, that adapter.
std::unique_ptr<TListaDiagnosticos> MontaCandidatos(TDmTravenix& dm, const TSelecaoAtual& selecao,
                                                    TQuery& sistemas, TTipoListaDiagnostico tipo);

// The candidates a list just loaded offers the automatic search: all the model's systems
// beside the categories list, the category's systems beside the systems list (from the list's
// own statement); nullptr for the other lists.
std::unique_ptr<TListaDiagnosticos> CandidatosDaLista(TTipoLista tipo, TDmTravenix& dm,
                                                      const TOpcoesCatalogo& opcoes,
                                                      const TSelecaoAtual& selecao,
                                                      const TListaCatalogo& lista);

// More than one candidate has an adapter programming: the list gets the automatic-search entry.
bool OfereceBuscaAutomatica(const TListaDiagnosticos* candidatos);

} // namespace travenix
