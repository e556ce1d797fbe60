#pragma once

#include <QLocale>
#include <QString>

namespace travenix {

// Value format codes the device reports for a parameter, and how numbers are written.

// A status identifier, shown as the catalogue's title for it.
inline constexpr quint8 FormatoStatus = 0x8F;

// Numeric formats: 11h to 55h and 81h to 89h.
bool FormatoNumerico(quint8 formato);

// The number format of a numeric format code, empty for any other code. With the code's
// hexadecimal digits d1 d2: "0" when d1 is 8, otherwise "0." followed by d2 zeros (12h gives
// "0.00", 20h gives "0."). The codes whose d2 is a letter (1Ah, 2Fh, ...) have no defined
// decimal count; they get the default two decimals, "0.00".
QString FormatoStrDe(quint8 formato);

// The number format a value gets when its format code is not known as numeric.
inline QString FormatoPadrao() {
    return QStringLiteral("0.00");
}

// `valor` written with a number format of the kind FormatoStrDe gives: as many decimals as
// zeros after the point (none for "0" and "0."), rounded half away from zero, with the
// decimal separator of the locale (the current one unless given) and no group separators.
// Zero never carries a sign. An empty format writes the shortest text that reads back as the
// same number.
QString FormataNumero(double valor, const QString& formatoStr, QLocale local = QLocale());

} // namespace travenix
