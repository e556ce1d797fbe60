#pragma once

#include "context/program_context.h"
#include "database/catalogo_filtros.h"

namespace travenix {

// The catalogue options of the selection: language and test mode from the program context,
// the start list's test-mode switch and vehicle class as given.
TOpcoesCatalogo OpcoesCatalogo(const TContextoPrograma& contexto, bool chaveModoTeste,
                               const QString& iconeCategoria);

} // namespace travenix
