#pragma once

#include "device/protocol/tipos_tarvik.h"

#include <QString>

namespace travenix {

class TLista_ZipInfo;

// The script file a system runs on the device: the package entry's script name; in test mode
// without an entry, the five-digit system number + ".v4" when the test-script folder holds it,
// else + ".flx". Outside test mode a system without an entry gets the five-digit number +
// ".flx", the name the device would keep it under, so its CRC can still be read. The generic
// entry (system 700) on a TarvikV3 is "00700.app".
QString NomeScriptSistema(quint32 ASistemaID, TType_Equipamento ATipo, TLista_ZipInfo* ALista,
                          bool AModoTeste, const QString& APastaScriptsTeste);

} // namespace travenix
