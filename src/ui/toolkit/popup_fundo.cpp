#include "ui/toolkit/popup_fundo.h"

#include "ui/toolkit/fundo_sombreado.h"
#include "ui/toolkit/preenchimento.h"
#include "ui/toolkit/tema.h"

namespace travenix {

TClassPopupFundo::TClassPopupFundo()
    : FRetFundo(new TFundoSombreado(QStringLiteral("retFundoPopup"))) {
    FRetFundo->SetCor(Tema::CorFundoDialogo);
    FRetFundo->setStyleSheet(EstiloProtegido);
    FRetFundo->hide();
    new TPreenchimento(FRetFundo, [this] { AoRedimensionar(); });
}

TClassPopupFundo::~TClassPopupFundo() {
    if (!FRetFundo)
        return;
    // Later: the popup may be freed from inside one of its own click handlers.
    FRetFundo->hide();
    FRetFundo->setParent(nullptr);
    FRetFundo->deleteLater();
}

void TClassPopupFundo::SetParent(QWidget* parent) {
    if (FRetFundo && FRetFundo->parentWidget() != parent)
        FRetFundo->setParent(parent);
}

QWidget* TClassPopupFundo::Parent() const {
    return FRetFundo ? FRetFundo->parentWidget() : nullptr;
}

void TClassPopupFundo::SetVisible(bool visivel) {
    // Without a screen it would become a window of its own.
    if (!FRetFundo || (visivel && FRetFundo->parentWidget() == nullptr))
        return;
    FRetFundo->setVisible(visivel);
    if (visivel)
        FRetFundo->raise();
}

bool TClassPopupFundo::Visible() const {
    return FRetFundo && !FRetFundo->isHidden();
}

} // namespace travenix
