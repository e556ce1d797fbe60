#pragma once

#include "database/quorvane_table.h"

#include <QString>

namespace travenix {

// The root of "conf.json": the tables the program expects, in file order.
class TClassDbToJson {
public:
    TListaQuorvaneTables& ListaDeTabelas() { return FListaDeTabelas; }
    const TListaQuorvaneTables& ListaDeTabelas() const { return FListaDeTabelas; }

    // Reads a description file. Raises Falha when the file is missing, "Arquivo inválido!" +
    // CR + name when it does not hold a JSON object, and a conversion error when the object
    // does not describe tables.
    static TClassDbToJson CarregaDoArquivo(const QString& FileName);
    void SaveToFile(const QString& FileName) const;

    QJsonObject ParaJson() const;
    static TClassDbToJson DeJson(const QJsonValue& json);

private:
    TListaQuorvaneTables FListaDeTabelas;
};

} // namespace travenix
