/*
 * Copies the rows of a query into a JSON object, creating the object when it is absent. Every
 * value goes in as text.
 */
#include "database/query_json.h"

namespace travenix {

void QueryToJson(TQuery& Query, std::optional<QJsonObject>& JsonObj) {
    if (!JsonObj)
        JsonObj.emplace();
    for (Query.First(); !Query.Eof(); Query.Next())
        for (int coluna = 0; coluna < Query.FieldCount(); ++coluna) {
            const TCampo campo = Query.Fields(coluna);
            JsonObj->insert(campo.FieldName(), campo.AsString());
        }
}

} // namespace travenix
