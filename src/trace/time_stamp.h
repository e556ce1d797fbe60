#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace travenix {

// "HH:NN:SS.ZZZ" of the local time now, as trace lines begin.
QString CarimboLinha();
// "YYMMDD_HHNNSSZZZ" of the local time now, as trace file names begin.
QString CarimboArquivo();

// Replaces the clock the trace reads, so tests can drive time; an empty one restores the
// system clock.
using TRelogio = std::function<QDateTime()>;
void DefineRelogioDebug(TRelogio relogio);

} // namespace travenix
