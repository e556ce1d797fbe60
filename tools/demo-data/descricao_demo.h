#pragma once

#include "database/db_to_json.h"

namespace travenix {

// The table description ("conf.json") of the demo catalogue: every table and column the
// catalogue statements read, with one key column where the table has one. Translatable
// columns exist in Portuguese only.
TClassDbToJson DescricaoCatalogoDemo();

} // namespace travenix
