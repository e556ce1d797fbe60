#pragma once

#include "ui/toolkit/popup_janela_quadrada.h"

namespace travenix {

// A popup: one sliding panel over a dimmed backdrop, shown in the screen area it is given.
class TClassPopupBase {
public:
    explicit TClassPopupBase(double altura) : FFundo(altura) {}
    virtual ~TClassPopupBase() = default;

    virtual void Show() { FFundo.Show(); }
    bool Fechado() const { return FFundo.Fechado(); }
    double Height() const { return FFundo.Height(); }
    void SetHeight(double altura) { FFundo.SetHeight(altura); }
    QWidget* Parent() const { return FFundo.Parent(); }
    void SetParent(QWidget* parent) { FFundo.SetParent(parent); }
    bool Visible() const { return FFundo.Visible(); }
    void SetVisible(bool visivel) { FFundo.SetVisible(visivel); }
    bool Existe() const { return FFundo.Existe(); }
    TClassPopupJanelaQuadrada& Janela() { return FFundo; }

protected:
    TClassPopupJanelaQuadrada FFundo;
};

} // namespace travenix
