/*
 * Paints a dimming fill over its whole area and, under each registered panel, a stack of shadow
 * outlines in that panel's own shape. An event filter on each panel repaints the backdrop whenever
 * the panel moves, resizes, shows or hides, since the shadow follows its geometry.
 */
#include "ui/toolkit/fundo_sombreado.h"

#include "ui/toolkit/retangulo.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace travenix {

TFundoSombreado::TFundoSombreado(const QString& nome, QWidget* parent) : QWidget(parent) {
    setObjectName(nome);
    // Clicks on the backdrop must not reach the screen behind it.
    setAttribute(Qt::WA_NoMousePropagation);
}

void TFundoSombreado::SetCor(std::uint32_t cor) {
    FCor = QColor::fromRgba(cor);
    update();
}

void TFundoSombreado::AdicionaSombra(TRetangulo* painel) {
    FPaineis.append(painel);
    painel->installEventFilter(this);
}

void TFundoSombreado::SetTamanhoSombra(int pixels) {
    // At least one layer, which also keeps the alpha division in paintEvent from dividing by zero.
    FTamanhoSombra = std::max(1, pixels);
    update();
}

bool TFundoSombreado::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        update();
        break;
    default:
        break;
    }
    // It only watches; the panel still receives every event.
    return QWidget::eventFilter(objeto, evento);
}

void TFundoSombreado::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), FCor);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    // Layers of growing outlines, fainter outwards, shifted a little down.
    const int camadas = FTamanhoSombra;
    for (const QPointer<TRetangulo>& painel : FPaineis) {
        if (painel.isNull() || painel->isHidden())
            continue;
        const QRectF area = QRectF(painel->geometry()).translated(0, FTamanhoSombra / 3.0);
        for (int i = camadas; i >= 1; --i) {
            // Alpha grows inwards: with 6 layers the outermost outline (i 6) gets 60/36, which is
            // 1, and the innermost gets 360/36, which is 10, and the overlapping layers darken
            // towards the centre.
            const int alfa = 60 * (camadas - i + 1) / (camadas * camadas);
            const QPainterPath contorno = painel->Contorno(area.adjusted(-i, -i, i, i));
            pintor.fillPath(contorno, QColor(0, 0, 0, std::max(1, alfa)));
        }
    }
}

} // namespace travenix
