#pragma once

#include <QString>

namespace travenix {

// "00123.flx" -> "00123"; a name without a dot stays whole.
QString SemExtensao(const QString& nome);
// "00123.flx" -> "flx"; empty without a dot.
QString Extensao(const QString& nome);

} // namespace travenix
