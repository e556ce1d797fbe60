#pragma once

#include "cloud/rest/rest_lib.h"

#include <QString>

namespace travenix {

// The terms-of-use calls of the service core root, for a company (its number, 0 without one)
// and a kind of terms. A failed request or an answer that is not a boolean reads false.

// The terms of sharing repair tips with the community.
inline const QString TermoDicas = QStringLiteral("DICAS");

bool AceitarTermo(const TClass_RestLib& rest, qint64 empresa, const QString& termo);
bool RecusarTermo(const TClass_RestLib& rest, qint64 empresa, const QString& termo);
bool TermoAceito(const TClass_RestLib& rest, qint64 empresa, const QString& termo);

// Whether the company answered the terms at all; Falhou when the service gave no boolean.
struct TRegistroTermo {
    bool Existe = false;
    bool Falhou = false;
};
TRegistroTermo ExisteRegistroTermo(const TClass_RestLib& rest, qint64 empresa,
                                   const QString& termo);

} // namespace travenix
