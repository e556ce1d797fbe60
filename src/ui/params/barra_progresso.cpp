/*
 * A bar as a rectangle with a child value rectangle whose width follows the percentage, clamped to
 * 0–100. The value is placed again on each change and on each resize.
 */
#include "ui/params/barra_progresso.h"

#include <algorithm>

namespace travenix {

TBarraProgresso::TBarraProgresso(const QString& nome, QWidget* parent)
    : TRetangulo(nome, parent),
      FRectProgressValue(new TRetangulo(QStringLiteral("rectProgressValue"), this)) {
    // Clicks belong to the tile under the bar.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    PosicionaValor();
}

void TBarraProgresso::SetPercentual(int percentual) {
    // Out-of-range input is clamped, and an unchanged value skips the relayout.
    percentual = std::clamp(percentual, 0, 100);
    if (percentual == FPercentual)
        return;
    FPercentual = percentual;
    PosicionaValor();
}

void TBarraProgresso::resizeEvent(QResizeEvent* evento) {
    TRetangulo::resizeEvent(evento);
    PosicionaValor();
}

void TBarraProgresso::PosicionaValor() {
    // Integer arithmetic: a width of 250 at 37% gives 92.
    FRectProgressValue->setGeometry(0, 0, width() * FPercentual / 100, height());
}

} // namespace travenix
