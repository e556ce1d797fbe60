#pragma once

#include "database/tipo_campo.h"

#include <QString>
#include <QVariant>

namespace travenix {

// Single quotes around the text, inner quotes doubled: the only way values enter SQL text.
QString QuotedStr(const QString& texto);

// A value counts as null when it is missing, null, or an integer holding -1.
bool ValorNulo(const QVariant& valor);

// The SQL literal of a value for a column of the given type and database kind ("MSSQL",
// "FIREBIRD", anything else is generic): texts and date-times quoted, integers checked to be
// integers, floats with a decimal point. Null gives NULL. Raises Falha
// "Tipo desconhecido: " + type name + " - " + reason when no literal can be built.
QString LiteralSql(TFieldType tipo, const QVariant& valor, const QString& tipoDTB);

} // namespace travenix
