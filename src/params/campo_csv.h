#pragma once

#include <QString>
#include <QStringList>

namespace travenix {

// The columns of the program's CSV files are split by ";": where "," is the decimal mark (as
// in Portuguese), spreadsheets expect ";" between the columns.
inline constexpr QChar SeparadorCsv = u';';

// A field as a CSV line carries it: in double quotes (those inside doubled) when it holds the
// separator, a quote or a line break, otherwise as it is.
QString CampoCsv(const QString& texto);

// The fields joined into one line, with its line end.
QString LinhaCsv(const QStringList& campos);

} // namespace travenix
