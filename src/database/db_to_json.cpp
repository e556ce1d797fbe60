/*
 * Converts the table list to and from a JSON object whose single key is FListaDeTabelas. Each
 * table is delegated to TClassQuorvaneTable, and files are read and written through TJsonLib.
 */
#include "database/db_to_json.h"

#include "json/json_form.h"
#include "json/json_lib.h"

namespace travenix {

TClassDbToJson TClassDbToJson::CarregaDoArquivo(const QString& FileName) {
    return DeJson(TJsonLib::LoadFileToJson(FileName));
}

void TClassDbToJson::SaveToFile(const QString& FileName) const {
    TJsonLib::SaveJsonToFile(ParaJson(), FileName);
}

QJsonObject TClassDbToJson::ParaJson() const {
    return TEscritorJson()
        .Campo(u"FListaDeTabelas",
               ListaParaJson(FListaDeTabelas, [](const auto& tabela) { return tabela.ParaJson(); }))
        .Objeto();
}

TClassDbToJson TClassDbToJson::DeJson(const QJsonValue& json) {
    const TLeitorJson leitor(json);
    TClassDbToJson descricao;
    // Tables are appended in the order of the JSON array, which keeps the file order.
    for (const QJsonValue& item : ItensListaJson(leitor.Valor(u"FListaDeTabelas")))
        descricao.FListaDeTabelas.push_back(TClassQuorvaneTable::DeJson(item));
    return descricao;
}

} // namespace travenix
