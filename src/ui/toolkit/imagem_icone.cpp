/*
 * Draws the picture of a TImagemIcone with QPainter on each paint. The widget, less its margin, is
 * reduced to a centred square, and the OK check, the Cancel cross and the close cross are placed
 * at fractions of that square's side, so they scale with the widget. The setters store the value
 * and ask for a repaint, and the opacity applies to the whole drawing.
 */
#include "ui/toolkit/imagem_icone.h"

#include "ui/toolkit/tema.h"

#include <QPainter>
#include <QPainterPath>

namespace travenix {

TImagemIcone::TImagemIcone(const QString& nome, Desenho desenho, QWidget* parent)
    : TAreaClicavel(nome, parent), FDesenho(desenho) {
    setCursor(Qt::PointingHandCursor);
}

void TImagemIcone::SetOpacidade(double opacidade) {
    FOpacidade = opacidade;
    update();
}

void TImagemIcone::SetMargem(int pixels) {
    FMargem = pixels;
    update();
}

void TImagemIcone::DesenhaCirculo(QPainter& pintor, const QRectF& area, std::uint32_t cor) const {
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor::fromRgba(cor));
    pintor.drawEllipse(area);
}

void TImagemIcone::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setOpacity(FOpacidade);
    // The margin shrinks the area on every side; the square is the largest that fits in it and
    // stays centred. For example, a 100x60 widget with margin 5 leaves 90x50, which gives a
    // 50-pixel square.
    const QRectF area = QRectF(rect()).adjusted(FMargem, FMargem, -FMargem, -FMargem);
    const double lado = std::min(area.width(), area.height());
    const QRectF quadrado(area.center() - QPointF(lado / 2, lado / 2), QSizeF(lado, lado));
    // The stroke is a tenth of the side but never under 2 pixels: a 50-pixel square gets 5 and a
    // 15-pixel one gets 2.
    const double traco = std::max(2.0, lado / 10);
    QPen caneta(QColor::fromRgba(Tema::CorTextoClaro), traco, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
    // Maps a point given as fractions from 0 to 1 of the square to widget coordinates.
    const auto ponto = [&](double x, double y) {
        return QPointF(quadrado.left() + x * lado, quadrado.top() + y * lado);
    };
    switch (FDesenho) {
    case Desenho::Ok: {
        DesenhaCirculo(pintor, quadrado, Tema::CorPrimaria);
        pintor.setPen(caneta);
        QPainterPath visto;
        visto.moveTo(ponto(0.28, 0.52));
        visto.lineTo(ponto(0.44, 0.68));
        visto.lineTo(ponto(0.73, 0.36));
        pintor.drawPath(visto);
        break;
    }
    case Desenho::Cancel:
        DesenhaCirculo(pintor, quadrado, Tema::CorBarra);
        pintor.setPen(caneta);
        pintor.drawLine(ponto(0.33, 0.33), ponto(0.67, 0.67));
        pintor.drawLine(ponto(0.67, 0.33), ponto(0.33, 0.67));
        break;
    // The close sign has no circle behind it, so it uses the dark text colour and a thicker stroke
    // of an eighth of the side.
    case Desenho::Fechar:
        caneta.setColor(QColor::fromRgba(Tema::CorTextoEscuro));
        caneta.setWidthF(std::max(2.0, lado / 8));
        pintor.setPen(caneta);
        pintor.drawLine(ponto(0.25, 0.25), ponto(0.75, 0.75));
        pintor.drawLine(ponto(0.75, 0.25), ponto(0.25, 0.75));
        break;
    }
}

} // namespace travenix
