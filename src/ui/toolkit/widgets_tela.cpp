/*
 * Small helpers for screens: a QPushButton with its name, no focus and the hand cursor, and an
 * ARGB value turned into a #AARRGGBB string for style sheets.
 */
#include "ui/toolkit/widgets_tela.h"

#include <QColor>
#include <QPushButton>

namespace travenix {

QPushButton* CriaBotao(const QString& nome, const QString& texto, QWidget* pai) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setCursor(Qt::PointingHandCursor);
    return botao;
}

QString CorCss(std::uint32_t argb) {
    return QColor::fromRgba(argb).name(QColor::HexArgb);
}

} // namespace travenix
