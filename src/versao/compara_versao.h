#pragma once

#include <QString>

namespace travenix {

// The greater of two dot-separated versions, or empty when they are equal. Parts compare as
// numbers; a version with fewer parts counts its missing ones as 0 (3.1 equals 3.1.0.0). A part
// that is not a whole number raises Falha.
QString ComparaVersao(const QString& a, const QString& b);

} // namespace travenix
