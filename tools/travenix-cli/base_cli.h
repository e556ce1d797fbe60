#pragma once

#include <QString>

namespace travenix {

class TDmTravenix;

// The program context on the base folder given, as the start-up sets it up: its folders
// (created when missing), the local settings and the message dictionary.
void PreparaBaseCli(const QString& base);

// Opens the data folder's catalogue in the program's data module; Falha with the reason when
// it cannot.
TDmTravenix& AbreCatalogoCli();

} // namespace travenix
