/*
 * The real clock's wait keeps Qt's event loop turning in slices of at most 20 ms until the
 * deadline expires.
 */
#include "autoupdate/relogio_atualizador.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace travenix {

void TRelogioReal::Espera(int ms) {
    const QDeadlineTimer fim(ms);
    while (!fim.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(20, fim.remainingTime())));
    }
}

} // namespace travenix
