#pragma once

#include "device/protocol/hexa_string.h"
#include "diagnosis/model/parametro.h"

#include <functional>

namespace travenix {

// The parameter with a device identifier, or nullptr (the session controller's GetParam).
using TBuscaParametro = std::function<TClassParametro*(quint32 AID)>;

// Applies one continuous-reading data frame (`AValue`: its data, two leading bytes, then
// records of 7 bytes: identifier high and low, format, four value bytes most significant
// first). A record is taken when its parameter is known and wanted: shown (Visible), chosen
// for the graph, or any record while a test runs (`emTeste`); an unwanted one still is while
// its format is unknown (0) or a text (6Fh) is being assembled. Records with bytes that are
// no hexadecimal digits, and a trailing incomplete record, are skipped. Gives the number of
// records taken; `tomado`, when set, gets each parameter right after its value is taken.
int TrataRegistrosPids(const HexaString& AValue, bool emTeste, const TBuscaParametro& busca,
                       const std::function<void(const TClassParametro&)>& tomado = {});

} // namespace travenix
