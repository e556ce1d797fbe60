#pragma once

#include <QStyledItemDelegate>

namespace travenix {

// Draws a list line with a checkmark at its right end, in the line's text colour, while the
// line's PapelMarcada is set; the text keeps clear of it.
class TDelegadoLinhaMarcada : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int PapelMarcada = Qt::UserRole + 1;

    explicit TDelegadoLinhaMarcada(QObject* parent) : QStyledItemDelegate(parent) {}

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override;
};

} // namespace travenix
