/*
 * Places the children of a TGridLayout in fixed-size cells. The setters clamp the cell size to at
 * least one pixel and lay the grid out again, and MoveFilho reorders a child through the stacking
 * order. The event override re-runs Organiza on resize, on a child being added or removed, and on
 * layout requests, so the grid follows its width without explicit calls.
 */
#include "ui/toolkit/grid_layout.h"

#include <QEvent>
#include <algorithm>

namespace travenix {

TGridLayout::TGridLayout(const QString& nome, QWidget* parent) : QWidget(parent) {
    setObjectName(nome);
}

void TGridLayout::SetItemWidth(int largura) {
    FItemWidth = std::max(1, largura);
    Organiza();
}

void TGridLayout::SetItemHeight(int altura) {
    FItemHeight = std::max(1, altura);
    Organiza();
}

QList<QWidget*> TGridLayout::Filhos() const {
    return findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

void TGridLayout::MoveFilho(QWidget* filho, int indice) {
    QList<QWidget*> outros = Filhos();
    outros.removeOne(filho);
    // Child order is stacking order: raise puts it last, stackUnder right before another.
    if (indice >= outros.size())
        filho->raise();
    else
        filho->stackUnder(outros[std::max(0, indice)]);
    Organiza();
}

void TGridLayout::Organiza() {
    // Cells per row come from the width, with at least one so that a narrow grid still stacks
    // downwards. For example, width 200 and item width 64 give 3 per row, so the fourth shown
    // child lands at (0, 64).
    const int porLinha = std::max(1, width() / FItemWidth);
    int posicao = 0;
    for (QWidget* filho : Filhos()) {
        // Hidden children take no cell, so the shown ones close up the gap.
        if (filho->isHidden())
            continue;
        filho->setGeometry(posicao % porLinha * FItemWidth, posicao / porLinha * FItemHeight,
                           FItemWidth, FItemHeight);
        ++posicao;
    }
}

bool TGridLayout::event(QEvent* evento) {
    const bool resultado = QWidget::event(evento);
    switch (evento->type()) {
    case QEvent::Resize:
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::LayoutRequest:
        Organiza();
        break;
    default:
        break;
    }
    return resultado;
}

} // namespace travenix
