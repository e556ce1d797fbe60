/*
 * Converts logical sizes to pixels by multiplying by the stored factor and rounding. Also builds
 * the per-widget style sheets that carry those pixel sizes.
 */
#include "ui/toolkit/escala.h"

#include <QColor>
#include <QWidget>
#include <QtMath>
#include <algorithm>

namespace travenix {

// Example: a factor of 1.5 turns 44 logical units into 66 pixels.
int TEscala::operator()(double logico) const {
    return qRound(logico * FFator);
}

namespace {

QString DeclaracoesTexto(std::uint32_t cor, int pixels, bool negrito) {
    // Colours are written as #AARRGGBB, and the font size never drops below one pixel.
    return QStringLiteral("color: %1; font-size: %2px; font-weight: %3;")
        .arg(QColor::fromRgba(cor).name(QColor::HexArgb))
        .arg(std::max(1, pixels))
        .arg(negrito ? QStringLiteral("bold") : QStringLiteral("normal"));
}

} // namespace

void TEscala::AplicaEstiloTexto(QWidget* widget, std::uint32_t cor, double tamanhoLogico,
                                bool negrito) const {
    widget->setStyleSheet(QStringLiteral("background: transparent; border: none; ") +
                          DeclaracoesTexto(cor, (*this)(tamanhoLogico), negrito));
    widget->ensurePolished();
}

void TEscala::AplicaEstiloEdit(QWidget* edit, double tamanhoLogico) const {
    edit->setStyleSheet(
        QStringLiteral("background: white; border: 1px solid #6d6d6d; border-radius: %1px; "
                       "padding: 0 %2px; ")
            .arg((*this)(4))
            .arg((*this)(6)) +
        DeclaracoesTexto(0xFF000000, (*this)(tamanhoLogico), false));
    edit->ensurePolished();
}

int TEscala::MargemLateral(double margem, int largura, double larguraMinima) const {
    // Example: at factor 1, a width of 300 and a minimum of 200 give a limit of 50, so a margin of
    // 60 becomes 50. When the area is narrower than the minimum, the limit is 0.
    const int limite = std::max(0, (largura - (*this)(larguraMinima)) / 2);
    return std::clamp((*this)(margem), 0, limite);
}

} // namespace travenix
