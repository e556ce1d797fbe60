#pragma once

#include "cloud/rest/rest_lib.h"

#include <QString>

namespace travenix {

// Asks the service root to e-mail a stored report to the customer's address (in small
// letters). "OK" when sent; otherwise the answer text, "ERRO" when the request failed.
QString RelatorioPorEmail(const TClass_RestLib& rest, qint64 relatorio, const QString& email);

} // namespace travenix
