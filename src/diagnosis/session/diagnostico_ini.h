#pragma once

#include "diagnosis/session/diagnostico.h"
#include "settings/json_ini.h"

#include <memory>

namespace travenix {

// One history record as a category of the category/key store ("DIAG_" + number).

// Writes the record's keys, its customer and vehicle (or "null") and its faults.
void GravaDiagnosticoIni(TClass_JsonIni& ini, const QString& categoria,
                         const TClassDiagnostico& diag);
// The record of a category. A customer or vehicle is created unless its ID is empty or
// "null" in any case. Raises Falha when a value is not of its kind.
std::unique_ptr<TClassDiagnostico> LeDiagnosticoIni(const TClass_JsonIni& ini,
                                                    const QString& categoria);

} // namespace travenix
