#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <functional>

namespace travenix::teste {

// Runs the event loop until the condition holds or the deadline passes.
inline bool EsperaAte(const std::function<bool()>& condicao, int limiteMs = 5000) {
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao()) {
        if (relogio.elapsed() > limiteMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The tests run outside exec(): deferred deletions are flushed by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Runs the event loop for a while (screens settle before a screenshot).
inline void ProcessaEventos(int ms) {
    EsperaAte([] { return false; }, ms);
}

} // namespace travenix::teste
