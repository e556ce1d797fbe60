/*
 * Turns a left press followed by a release inside the widget into one Clicado signal; the press
 * flag links the two events.
 */
#include "ui/toolkit/area_clicavel.h"

#include <QMouseEvent>

namespace travenix {

TAreaClicavel::TAreaClicavel(const QString& nome, QWidget* parent) : QWidget(parent) {
    setObjectName(nome);
}

void TAreaClicavel::mousePressEvent(QMouseEvent* evento) {
    FPressionado = evento->button() == Qt::LeftButton;
    evento->accept();
}

void TAreaClicavel::mouseReleaseEvent(QMouseEvent* evento) {
    // Dragging off the widget before releasing cancels the click, and any release clears the
    // pending press.
    const bool clique = FPressionado && rect().contains(evento->position().toPoint());
    FPressionado = false;
    evento->accept();
    if (clique)
        emit Clicado();
}

} // namespace travenix
