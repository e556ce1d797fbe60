#include "ui/diagnosis/delegado_linha_marcada.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace travenix {

void TDelegadoLinhaMarcada::paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
                                  const QModelIndex& indice) const {
    // A square at the right end, as high as the line, holds the mark: the line's background
    // and border run under it, its text stops before it.
    const int lado = opcao.rect.height();
    QStyleOptionViewItem fundo(opcao);
    initStyleOption(&fundo, indice);
    fundo.text.clear();
    const QWidget* lista = opcao.widget;
    QStyle* estilo = lista ? lista->style() : QApplication::style();
    estilo->drawPrimitive(QStyle::PE_PanelItemViewItem, &fundo, pintor, lista);
    QStyleOptionViewItem texto(opcao);
    texto.rect.setRight(opcao.rect.right() - lado);
    QStyledItemDelegate::paint(pintor, texto, indice);
    if (!indice.data(PapelMarcada).toBool())
        return;
    const QRectF caixa(opcao.rect.right() - lado + 1, opcao.rect.top(), lado, lado);
    QPainterPath marca;
    marca.moveTo(caixa.left() + lado * 0.25, caixa.top() + lado * 0.52);
    marca.lineTo(caixa.left() + lado * 0.42, caixa.top() + lado * 0.68);
    marca.lineTo(caixa.left() + lado * 0.75, caixa.top() + lado * 0.32);
    pintor->save();
    pintor->setRenderHint(QPainter::Antialiasing);
    pintor->setPen(QPen(indice.data(Qt::ForegroundRole).value<QBrush>().color(),
                        std::max(2.0, lado / 10.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pintor->drawPath(marca);
    pintor->restore();
}

} // namespace travenix
