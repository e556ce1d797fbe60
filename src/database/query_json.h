#pragma once

#include "database/query.h"

#include <QJsonObject>
#include <optional>

namespace travenix {

// TJsonLib's QueryToJson, kept with the database so the JSON helpers need no database: walks
// all rows and adds, for every column, the pair column name -> value as text. A JSON object
// holds each name once, so with several rows the last row's values remain.
void QueryToJson(TQuery& Query, std::optional<QJsonObject>& JsonObj);

} // namespace travenix
