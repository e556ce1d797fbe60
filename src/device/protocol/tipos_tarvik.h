#pragma once

#include <QString>

namespace travenix {

// The vehicle link state the device reports.
enum TTypeStatusProtocolo { protNone = 0, protAtivo = 1, protInativo = 2 };

// The device model of the information block.
enum TType_Equipamento {
    VersaoDesc = 0,
    VersaoDesc2 = 1,
    VersaoDesc3 = 2,
    TarvikV2 = 3,
    TarvikV3 = 4,
    Dunmore2 = 5,
    TarvikRDS = 6,
    TarvikPad = 7,
    TarvikV4 = 8,
    TarvikPad2 = 9,
};

// The model's name as the trace, the command line and the device information screen show it.
QString NomeEquipamento(TType_Equipamento ATipo);

} // namespace travenix
