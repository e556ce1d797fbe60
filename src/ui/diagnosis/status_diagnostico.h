#pragma once

#include <QString>

namespace travenix {

// The status box of the diagnosis screens: the argument, when there is one, fills the text's
// placeholder (as a number when it is one).
void MostraStatusDiagnostico(const QString& chave, const QString& argumento);

} // namespace travenix
