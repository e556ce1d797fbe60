/*
 * Formats the current local time for trace lines and trace file names. The time comes from a clock
 * that tests can replace; while that clock is empty, the system clock is read.
 */
#include "trace/time_stamp.h"

#include <QTime>

namespace travenix {

namespace {

TRelogio& RelogioDefinido() {
    // Empty by default; an empty std::function tests false, which selects the system clock.
    static TRelogio relogio;
    return relogio;
}

QString DoisDigitos(int valor) {
    return QString::number(valor).rightJustified(2, u'0');
}

} // namespace

QString CarimboLinha() {
    // For example, 9:05:03 and 7 ms gives "09:05:03.007": the hour, minute and second are padded
    // to two digits and the milliseconds to three.
    const QTime agora = RelogioDefinido() ? RelogioDefinido()().time() : QTime::currentTime();
    // Built by hand: QTime::toString(format) would parse the pattern on every traced line.
    return DoisDigitos(agora.hour()) + u':' + DoisDigitos(agora.minute()) + u':' +
           DoisDigitos(agora.second()) + u'.' +
           QString::number(agora.msec()).rightJustified(3, u'0');
}

QString CarimboArquivo() {
    const QDateTime agora = RelogioDefinido() ? RelogioDefinido()() : QDateTime::currentDateTime();
    return agora.toString(QStringLiteral("yyMMdd_HHmmsszzz"));
}

void DefineRelogioDebug(TRelogio relogio) {
    RelogioDefinido() = std::move(relogio);
}

} // namespace travenix
