#pragma once

#include "database/sqlite_conexao.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <vector>

namespace travenix {

// One field of a record as it travels ("FRazao_Social") and the column that keeps it.
struct TCampoNuvem {
    const char* Campo;
    const char* Coluna;
    bool Inteiro = false;
};
using TCamposNuvem = std::vector<TCampoNuvem>;

// The member of a field, its name compared without regard to case (both pLACA and placa fill
// FPLACA); undefined when missing.
QJsonValue MembroJson(const QJsonObject& objeto, const QString& campo);
QString TextoMembro(const QJsonObject& objeto, const QString& campo);
qint64 InteiroMembro(const QJsonObject& objeto, const QString& campo);
// Sets a field, dropping the members that spell its name in another case.
void PoeMembro(QJsonObject& objeto, const QString& campo, const QJsonValue& valor);

// The record of the first row of a result whose columns are named as the fields' columns.
QJsonObject RegistroDaLinha(const TCamposNuvem& campos, const TResultadoSqlite& resultado,
                            size_t linha = 0);
// "col1, col2, ..." of the fields.
QString ColunasSql(const TCamposNuvem& campos);
// The SQL literals of the fields' members in an object, in the same order.
QString ValoresSql(const TCamposNuvem& campos, const QJsonObject& objeto);
// "col1 = v1, col2 = v2, ..." for an UPDATE.
QString AtribuicoesSql(const TCamposNuvem& campos, const QJsonObject& objeto);

// A text as an SQL literal; a number as its digits.
QString Sql(const QString& texto);
QString Sql(qint64 numero);

// The value of one cell of a result; the default when the result has no such row.
QVariant Celula(const TResultadoSqlite& resultado, size_t linha = 0, int coluna = 0);

} // namespace travenix
