#pragma once

#include "common/eventos.h"
#include "device/protocol/hexa_string.h"

#include <QString>
#include <functional>

namespace travenix {

// Callbacks of the protocol object. The text identifiers are numbers the screens turn
// into texts.
using TEvent_ReturnFalha = std::function<void(quint8 _Comando, const HexaString& _Value)>;
using TEvent_MostraMsgUsuario =
    std::function<void(int _TextoID, int _Btn1ID, int _Btn2ID, const QString& _TextoExtra)>;
using TEvent_MostraStatusUsuario = std::function<void(int _TextoID)>;
using TEvent_MostraMsgTemporizada = std::function<void(int _TextoID, int _Tempo)>;
using TEvent_MostraEntradaDados = std::function<void(int _TextoID, int _Qtd)>;
using TEvent_StatusTemporizado = std::function<void(const QString& _Status, quint16 _Time)>;
using TEvent_ReturnString = std::function<void(const QString& _Value)>;

} // namespace travenix
