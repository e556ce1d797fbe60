#pragma once

#include "common/eventos.h"
#include "device/protocol/hexa_string.h"

#include <QString>
#include <functional>

namespace travenix {

// Callbacks of the protocol object. The text identifiers are numbers the screens turn
// into texts.
using TEvent_ReturnFalha = std::function<void(quint8 AComando, const HexaString& AValue)>;
using TEvent_MostraMsgUsuario =
    std::function<void(int ATextoID, int ABtn1ID, int ABtn2ID, const QString& ATextoExtra)>;
using TEvent_MostraStatusUsuario = std::function<void(int ATextoID)>;
using TEvent_MostraMsgTemporizada = std::function<void(int ATextoID, int ATempo)>;
using TEvent_MostraEntradaDados = std::function<void(int ATextoID, int AQtd)>;
using TEvent_StatusTemporizado = std::function<void(const QString& AStatus, quint16 ATime)>;
using TEvent_ReturnString = std::function<void(const QString& AValue)>;

} // namespace travenix
