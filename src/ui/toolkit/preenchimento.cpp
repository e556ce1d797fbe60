/*
 * Keeps a widget filling its parent by watching two event streams. When the widget's parent
 * changes, the filter moves to the new parent. When that parent is resized, the widget's geometry
 * is reset and the callback runs.
 */
#include "ui/toolkit/preenchimento.h"

#include <QEvent>
#include <QWidget>

namespace travenix {

TPreenchimento::TPreenchimento(QWidget* filho, std::function<void()> aoAjustar)
    : QObject(filho), FFilho(filho), FAoAjustar(std::move(aoAjustar)) {
    filho->installEventFilter(this);
    Acompanha();
}

void TPreenchimento::Acompanha() {
    // The old parent's filter is removed so its resizes stop resizing this widget.
    if (FPai)
        FPai->removeEventFilter(this);
    FPai = FFilho->parentWidget();
    if (FPai)
        FPai->installEventFilter(this);
    Ajusta();
}

void TPreenchimento::Ajusta() {
    if (FPai)
        FFilho->setGeometry(FPai->rect());
    if (FAoAjustar)
        FAoAjustar();
}

bool TPreenchimento::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == FFilho && evento->type() == QEvent::ParentChange)
        Acompanha();
    else if (objeto == FPai && evento->type() == QEvent::Resize)
        Ajusta();
    return QObject::eventFilter(objeto, evento);
}

} // namespace travenix
