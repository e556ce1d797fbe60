#pragma once

#include "ui/toolkit/popup_fundo.h"
#include "ui/toolkit/retangulo.h"

#include <QVariantAnimation>

namespace travenix {

// A backdrop with a grey panel that slides in from above the visible area to the middle
// (Show) and back out (Hide) in 0.2 s; the backdrop goes when the panel is out.
class TClassPopupJanelaQuadrada : public TClassPopupFundo {
public:
    // Height and side margin are logical sizes, scaled by the program's scale factor.
    explicit TClassPopupJanelaQuadrada(double altura);
    ~TClassPopupJanelaQuadrada() override;

    void Show();
    void Hide();
    // True unless the last animation was an opening one.
    bool Fechado() const { return !FUltimaFoiAbertura; }

    double Height() const { return FAltura; }
    void SetHeight(double altura);
    double Margem() const { return FMargem; }
    void SetMargem(double margem);
    TRetangulo* RetCentro() const { return FRetCentro; }
    QVariantAnimation* Animacao() const { return FAnimacao; }

protected:
    void AoRedimensionar() override;

private:
    void Anima(int inicio, int fim);
    int AlturaPixels() const;
    int TopoCentrado() const;

    QPointer<TRetangulo> FRetCentro;
    QPointer<QVariantAnimation> FAnimacao;
    double FAltura;
    double FMargem = 20;
    bool FUltimaFoiAbertura = false;
};

} // namespace travenix
