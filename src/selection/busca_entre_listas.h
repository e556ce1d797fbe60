#pragma once

#include "database/catalogo_selecao.h"
#include "selection/item_lista.h"

#include <vector>

namespace travenix {

// The search across lists, first step: models whose group and model names match the text.
// Each entry reads group + " " + model and chooses make, group and model.
std::vector<TItemLista> BuscaModelos(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                     const QString& texto);

// Second step: systems whose composed name matches the text from where the user stands.
// Entries as in the systems list; each chooses make, group, model, category and system.
std::vector<TItemLista> BuscaSistemas(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                      const QString& texto, const TPosicaoBusca& posicao);

} // namespace travenix
