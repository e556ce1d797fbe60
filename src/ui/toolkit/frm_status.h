#pragma once

#include "ui/toolkit/overlay.h"

#include <cstdint>

class QLabel;

namespace travenix {

class TFundoSombreado;
class TRetangulo;

// The status box: a one-line banner asking the user to wait while the UI thread works.
class TfrmStatus : public TOverlay {
    Q_OBJECT
public:
    TfrmStatus();

    // Banner colours, scale of every size, side margin of the banner (logical).
    void ConfiguraStatus(std::uint32_t Cor1, std::uint32_t Cor2, float Scale, float Margin);
    // Shows the text (already resolved) and paints the box before returning, because the
    // caller goes on working on this thread.
    void MostraStatus(const QString& texto);
    float Scale() const { return FScale; }

protected:
    void Posiciona() override;

private:
    void AplicaConfiguracao();

    std::uint32_t FCor1;
    std::uint32_t FCor2;
    float FScale = 1.0f;
    float FMargin = 10.0f;
    TFundoSombreado* retFundo;
    TRetangulo* rdrPopupStatus;
    QLabel* lblStatus;
};

} // namespace travenix
