#pragma once

#include "device/protocol/hexa_string.h"
#include "diagnosis/model/falha.h"

namespace travenix {

// Appends to `lista` the faults one fault data frame carries (codes 16h, 17h, 32h, 34h and
// 36h; any other code carries none). `AValue` is the frame's data. A frame cut short keeps the
// faults it holds whole and drops the rest; returns how many were added.
int LeFalhasDoFrame(quint8 AComando, const HexaString& AValue, TListaFalhas& lista);

} // namespace travenix
