#pragma once

#include <QString>
#include <QTextStream>

namespace travenix {

class TDmTravenix;

// The program context on the base folder given, as the start-up sets it up: its folders
// (created when missing), the local settings and the message dictionary.
void PreparaBaseCli(const QString& base);

// Opens the data folder's catalogue in the program's data module; Falha with the reason when
// it cannot.
TDmTravenix& AbreCatalogoCli();

// A road's failure on `erros`: its key (or text), then the key's translation when it has one.
void EscreveFalhaCli(QTextStream& erros, const QString& falha);

} // namespace travenix
