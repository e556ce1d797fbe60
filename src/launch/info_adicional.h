#pragma once

#include "database/catalogo_textos.h"
#include "device/protocol/hexa_string.h"

#include <QString>

namespace travenix {

// One question about the vehicle the device needs answered before it talks to the control
// unit, with its two answers.
class TClassInfoAdicional {
public:
    explicit TClassInfoAdicional(const TInfoSolicitada& info);

    int FCodigo = 0;
    QString FTexto;
    int FBtn1Cod = 0;
    int FBtn2Cod = 0;
    QString FBtn1Texto;
    QString FBtn2Texto;

    // An answer code as the device's two-byte reply text ("00 01").
    HexaString GetBtn1CodHex() const { return IntToHexa2(static_cast<quint16>(FBtn1Cod)); }
    HexaString GetBtn2CodHex() const { return IntToHexa2(static_cast<quint16>(FBtn2Cod)); }
    // The device command that carries the answer; Falha "Código de Info inválido" for a kind
    // the device does not know.
    QString Comando() const;
};

} // namespace travenix
