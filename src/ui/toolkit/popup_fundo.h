#pragma once

#include "ui/toolkit/fundo_sombreado.h"

#include <QPointer>

namespace travenix {

// The dimmed backdrop of a popup: fills the screen area it is given, invisible and
// unattached until then. Its widgets go with the object (or with the screen it sits on).
class TClassPopupFundo {
public:
    TClassPopupFundo();
    virtual ~TClassPopupFundo();
    TClassPopupFundo(const TClassPopupFundo&) = delete;
    TClassPopupFundo& operator=(const TClassPopupFundo&) = delete;

    // nullptr detaches it (and hides it).
    void SetParent(QWidget* parent);
    QWidget* Parent() const;
    void SetVisible(bool visivel);
    bool Visible() const;
    // False once its screen took the widgets with it.
    bool Existe() const { return !FRetFundo.isNull(); }
    TFundoSombreado* RetFundo() const { return FRetFundo; }

protected:
    // Runs after the backdrop follows a new size of its screen.
    virtual void AoRedimensionar() {}

    QPointer<TFundoSombreado> FRetFundo;
};

} // namespace travenix
