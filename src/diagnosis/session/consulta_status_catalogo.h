#pragma once

#include "database/catalogo_filtros.h"

namespace travenix {

// Makes the parameter display find status titles (format 8Fh) in the catalogue's parameter
// status table, in the language of `opcoes`. The data module must stay alive while the
// lookup is installed: install an empty lookup (SetConsultaStatusParametro({})) before it goes.
void InstalaConsultaStatusParametro(TDmTravenix& dm, const TOpcoesCatalogo& opcoes);

} // namespace travenix
