#pragma once

#include "database/catalogo_selecao.h"
#include "selection/item_lista.h"

#include <optional>
#include <vector>

namespace travenix {

// The search across lists, first step: models whose group and model names match the text.
// Each entry reads group + " " + model and chooses make, group and model.
std::vector<TItemLista> BuscaModelos(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                     const QString& texto);

// Make, group and model of one model as the search names them, for a road that starts from
// the model's id; none when the model is not published.
std::optional<TLinhaCatalogo> LinhaDoModelo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                            qint64 idModelo);

// Second step: systems whose composed name matches the text from where the user stands.
// Entries as in the systems list; each chooses make, group, model, category and system.
std::vector<TItemLista> BuscaSistemas(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                      const QString& texto, const TPosicaoBusca& posicao);

} // namespace travenix
