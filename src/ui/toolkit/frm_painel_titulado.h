#pragma once

#include "ui/toolkit/overlay.h"

#include <cstdint>

class QLabel;

namespace travenix {

class TFundoSombreado;
class TRetangulo;

// What the message dialog and the information box share: the dimmed backdrop, the grey
// panel centred between the side margins, its title bar and the text.
class TFormPainelTitulado : public TOverlay {
    Q_OBJECT
public:
    explicit TFormPainelTitulado(const QString& nome);

    // Colours of the title bar, scale of every size, side margin of the panel (logical).
    void ConfiguraMensagem(std::uint32_t Cor1, std::uint32_t Cor2, float Scale, float Margin);
    float Scale() const { return FScale; }
    float Margin() const { return FMargin; }

protected:
    // Title and text as they are shown; the panel is at least alturaLogica high (more when
    // the text needs it, at most the whole area).
    void DefineTextos(const QString& titulo, const QString& texto, double alturaLogica);
    // Logical height below the text (the button row with its margin).
    virtual double AlturaRodape() const = 0;
    // Places the bottom row inside the panel of the given size.
    virtual void PosicionaRodape(int larguraPainel, int alturaPainel) = 0;
    void Posiciona() override;

    std::uint32_t FCor1;
    std::uint32_t FCor2;
    float FScale = 1.0f;
    float FMargin = 20.0f;
    TFundoSombreado* retFundo;
    TRetangulo* retCentro;
    TRetangulo* retTitulo;
    QLabel* lblTitulo;
    QLabel* lblMensagem;

    // Colours, corners and fonts from the stored configuration.
    virtual void AplicaConfiguracao();

private:
    double FAlturaLogica = 0;
};

} // namespace travenix
