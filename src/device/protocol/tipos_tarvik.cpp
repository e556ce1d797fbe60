/*
 * Turns a device model into its name through a table in enum order, so each value indexes its own
 * name. A value outside the enum comes back as its number.
 */
#include "device/protocol/tipos_tarvik.h"

namespace travenix {

QString NomeEquipamento(TType_Equipamento ATipo) {
    static const char* const Nomes[] = {"VersaoDesc", "VersaoDesc2", "VersaoDesc3", "TarvikV2",
                                        "TarvikV3",   "Dunmore2",    "TarvikRDS",   "TarvikPad",
                                        "TarvikV4",   "TarvikPad2"};
    if (ATipo < VersaoDesc || ATipo > TarvikPad2)
        return QString::number(static_cast<int>(ATipo));
    return QString::fromLatin1(Nomes[ATipo]);
}

} // namespace travenix
