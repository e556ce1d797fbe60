#pragma once

#include "database/catalogo_filtros.h"
#include "database/catalogo_sistema.h"

#include <optional>
#include <vector>

namespace travenix {

struct TSelecaoAtual;

// The catalogue's model-system pair chosen on the command line, as the selection screen
// leaves it once the user has picked that system: the category and system texts from the
// model's lists, the association groups and the device's model codes. The pair's adapters are
// kept for the adapter step.
struct TSistemaCli {
    std::vector<TAdaptadorCatalogo> Adaptadores;
};

// Fills `selecao` for the pair. A usage error comes back as its text: a pair the catalogue
// does not have, two adapters and no `adaptador` given (naming both), or an adapter that is
// not the pair's.
std::optional<QString> SelecionaSistemaCli(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                           qint64 modelo, qint64 sistema,
                                           std::optional<qint64> adaptador, TSelecaoAtual& selecao,
                                           TSistemaCli& escolhido);

} // namespace travenix
