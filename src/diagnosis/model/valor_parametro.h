#pragma once

#include "device/protocol/hexa_string.h"

#include <QString>
#include <functional>
#include <optional>

namespace travenix {

// The catalogue's title of a parameter status, in the current language, looked up by the
// status identifier written as a number text ("3"); nothing when the catalogue has none.
using TConsultaStatusParametro = std::function<std::optional<QString>(const QString& idStatus)>;

// Installs the program-wide status lookup (the catalogue layer does it once the database is
// open); an empty one makes every status "Status não localizado". A lookup that raises
// Falha is traced and counts as not found.
void SetConsultaStatusParametro(TConsultaStatusParametro consulta);

// The number a four-byte value holds (a single, least significant byte first); nothing when
// the text holds no hexadecimal bytes or the number is not finite.
std::optional<double> NumeroDoValor(const HexaString& valor);

// The text shown for a live value by its format code: numbers with `formatoStr`, characters
// (60h, 6Fh), raw digits (8Eh), a status title (8Fh), a duration (91h), bits (93h), any other
// code as a number with two decimals. A value that cannot be read this way shows "Desc.: "
// and the format code as two hexadecimal digits (and is traced). Never fails.
QString FormataValorParametro(const HexaString& valor, quint8 formato, const QString& formatoStr);

} // namespace travenix
