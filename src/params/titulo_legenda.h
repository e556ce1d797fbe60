#pragma once

#include <QString>

namespace travenix {

// The legend's short form of a parameter title: from 25 characters on, the title is cut after
// its last blank or "/" within the first 25 and followed by "..."; without one there, the
// first 25 characters.
QString TituloLegenda(const QString& ATitulo);

} // namespace travenix
