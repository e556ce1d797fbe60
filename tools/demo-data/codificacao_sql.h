#pragma once

#include <QByteArray>
#include <QString>

namespace travenix {

// The SQL files are 8-bit text in Windows-1252, the code page the program decodes them with.

// The text in Windows-1252. Throws Falha naming the table when the text holds a character
// that code page cannot carry (the file would otherwise hold a silent substitute).
QByteArray CodificaSql(const QString& texto, const QString& tabela);

// Text read from an SQL file.
QString DecodificaSql(const QByteArray& bytes);

} // namespace travenix
