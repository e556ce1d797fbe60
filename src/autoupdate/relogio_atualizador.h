#pragma once

#include <QElapsedTimer>

namespace travenix {

// The updater's waits go through this, so tests can run them on a clock of their own.
class TRelogioAtualizador {
public:
    virtual ~TRelogioAtualizador() = default;
    virtual qint64 AgoraMs() = 0;
    // Lets ms pass (the real one keeps the window painting meanwhile).
    virtual void Espera(int ms) = 0;
};

class TRelogioReal : public TRelogioAtualizador {
public:
    TRelogioReal() { FInicio.start(); }
    qint64 AgoraMs() override { return FInicio.elapsed(); }
    void Espera(int ms) override;

private:
    QElapsedTimer FInicio;
};

} // namespace travenix
