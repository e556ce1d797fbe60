/*
 * Runs the work inline when there is no application object or the caller is already on its thread;
 * otherwise the work is posted to that object's event queue.
 */
#include "ui/toolkit/thread_principal.h"

#include <QCoreApplication>
#include <QThread>

namespace travenix {

void ExecutaNaThreadPrincipal(std::function<void()> trabalho) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread()) {
        trabalho();
        return;
    }
    QMetaObject::invokeMethod(app, std::move(trabalho), Qt::QueuedConnection);
}

} // namespace travenix
