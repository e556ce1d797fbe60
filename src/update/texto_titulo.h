#pragma once

#include <QString>
#include <QVariantList>

namespace travenix {

// The text a progress title event stands for: the key translated with the dictionary and,
// when arguments are given (ultimo >= 0), used as a printf-style format for the first
// ultimo + 1 of them. An empty key gives the empty text. A translation that does not fit its
// arguments is shown unformatted: a title must never stop the work it reports.
QString TextoTitulo(const QString& chave, const QVariantList& argumentos, int ultimo);

} // namespace travenix
