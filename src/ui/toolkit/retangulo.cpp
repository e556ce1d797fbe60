/*
 * Paints a widget as a filled rounded shape. The setters store either the two colours or the
 * radius and corner mode, then ask for a repaint. paintEvent fills the outline from Contorno with
 * a vertical gradient that runs from the first colour at the top to the second at the bottom.
 */
#include "ui/toolkit/retangulo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace travenix {

TRetangulo::TRetangulo(const QString& nome, QWidget* parent)
    : TAreaClicavel(nome, parent), FCor1(Qt::white), FCor2(Qt::white) {}

void TRetangulo::SetGradiente(std::uint32_t cor1, std::uint32_t cor2) {
    FCor1 = QColor::fromRgba(cor1);
    FCor2 = QColor::fromRgba(cor2);
    update();
}

void TRetangulo::SetRaio(double raio, Cantos cantos) {
    FRaio = raio;
    FCantos = cantos;
    update();
}

QPainterPath TRetangulo::Contorno(const QRectF& area) const {
    QPainterPath caminho;
    const double meiaMenor = std::min(area.width(), area.height()) / 2;
    // The radius is capped at half the shorter side, and Pilula always uses that cap, so a 100x30
    // area gets a radius of 15 and fully round ends.
    const double raio = FCantos == Cantos::Pilula ? meiaMenor : std::min(FRaio, meiaMenor);
    if (FCantos != Cantos::Superiores) {
        caminho.addRoundedRect(area, raio, raio);
        return caminho;
    }
    // Rounded at the top only, so a title bar follows its panel's corners.
    caminho.addRoundedRect(area, raio, raio);
    QPainterPath baixo;
    // The rounded shape is united with a plain lower half, which squares off the two bottom
    // corners.
    baixo.addRect(area.adjusted(0, area.height() / 2, 0, 0));
    return caminho.united(baixo);
}

void TRetangulo::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradiente(0, 0, 0, height());
    gradiente.setColorAt(0, FCor1);
    gradiente.setColorAt(1, FCor2);
    pintor.fillPath(Contorno(rect()), gradiente);
}

} // namespace travenix
