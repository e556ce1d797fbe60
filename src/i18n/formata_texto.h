#pragma once

#include <QString>
#include <QVariantList>

namespace travenix {

// Fills the placeholders of a dictionary text the way its translators write them:
// %[index:][-][width][.precision]type with the types d, u (integers), x (upper-case hex),
// f (fixed, two decimals unless told) and s (any value as text); %% is a percent sign.
// Throws Falha when an argument is missing, has the wrong kind, or a placeholder is malformed.
QString FormataTexto(const QString& formato, const QVariantList& args);

} // namespace travenix
