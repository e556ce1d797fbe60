#pragma once

#include "cloud/rest/rest_lib.h"

#include <QString>

namespace travenix {

// The plain-value calls of the service core root behind the fault details: likes on a
// community solution and the access log. The company is its number, 0 without one.

// The solution's new like count; 0 when the request fails or the answer is not a number.
int AddLike(const TClass_RestLib& rest, qint64 empresa, qint64 falha, qint64 solucao);
int RemoveLike(const TClass_RestLib& rest, qint64 empresa, qint64 falha, qint64 solucao);

// Records that the device opened the fault details of a vehicle system; true only when the
// service answered with nothing.
bool GravaLogAcesso(const TClass_RestLib& rest, qint64 empresa, const QString& nrSerie,
                    qint64 sistema);

} // namespace travenix
