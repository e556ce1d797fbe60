#pragma once

#include "database/catalogo_filtros.h"
#include "selection/item_lista.h"
#include "selection/selecao_atual.h"

#include <memory>
#include <vector>

namespace travenix {

// The catalogue lists of the selection, from the make down to the system.
enum class TTipoLista { Montadoras, Grupos, Modelos, Categorias, Sistemas };

struct TListaCatalogo {
    std::vector<TItemLista> Itens;
    // The statement the entries came from, back on its first row (the systems list builds
    // its automatic-search candidates from it).
    std::unique_ptr<TQuery> Consulta;
};

// The status text shown while a list loads ("ListandoMontadoras", ...).
QString StatusLista(TTipoLista tipo);

// The entries of a list under the current selection, narrowed by the search text, in the
// statement's order with upper-case texts.
TListaCatalogo CarregaLista(TTipoLista tipo, TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                            const TSelecaoAtual& selecao, const QString& busca);

// A systems-list entry: four lines (make; group and model; category; system text) and the
// diagnosis picture. The row's make, group, model and category names must be filled.
TItemLista ItemSistema(const TLinhaCatalogo& linha);

// The system text of titles: system name without the category's words, then the years.
QString TextoSistema(const QString& categoria, const QString& sistema, const QString& de,
                     const QString& ate);

} // namespace travenix
