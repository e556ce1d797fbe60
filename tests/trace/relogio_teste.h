#pragma once

#include "trace/time_stamp.h"

#include <QDateTime>

namespace travenix::teste {

// Drives the trace's clock: starts at a fixed moment and moves only when told.
class RelogioTeste {
public:
    RelogioTeste() : FAgora(QDate(2026, 3, 7), QTime(9, 5, 4, 321)) {
        DefineRelogioDebug([this] { return FAgora; });
    }
    ~RelogioTeste() { DefineRelogioDebug({}); }

    void Avanca(int ms) { FAgora = FAgora.addMSecs(ms); }
    QString Carimbo() const { return FAgora.toString("yyMMdd_HHmmsszzz"); }
    QString Hora() const { return FAgora.toString("HH:mm:ss.zzz"); }

private:
    QDateTime FAgora;
};

} // namespace travenix::teste
