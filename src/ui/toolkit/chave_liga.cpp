/*
 * Paints a checkbox as a switch. The size hint and the drawing both come from one track height
 * derived from the font, so the painted track always fits the hinted size.
 */
#include "ui/toolkit/chave_liga.h"

#include "ui/toolkit/tema.h"

#include <QPainter>

namespace travenix {

namespace {

// The track is this many times as long as it is high.
constexpr double ProporcaoTrilho = 1.9;

} // namespace

TChaveLiga::TChaveLiga(const QString& nome, const QString& texto, QWidget* parent)
    : QCheckBox(texto, parent) {
    setObjectName(nome);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

// Example: a font height of 20 pixels gives a track 28 pixels high and 53 pixels long.
int TChaveLiga::AlturaTrilho() const {
    // Larger than the caption: the knob is for a finger.
    return qRound(fontMetrics().height() * 1.4);
}

QSize TChaveLiga::sizeHint() const {
    const int trilho = AlturaTrilho();
    // The caption gets a gap of half a track height before the track. With no caption the hint is
    // just the track plus two spare pixels.
    const int texto = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text()) + trilho / 2;
    return {texto + qRound(trilho * ProporcaoTrilho) + 2, trilho + 2};
}

void TChaveLiga::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const int altura = AlturaTrilho();
    const double comprimento = altura * ProporcaoTrilho;
    // The track sits at the right edge with one pixel spare and is centred vertically. The caption
    // is drawn in whatever width is left to its left.
    const QRectF trilho(width() - comprimento - 1, (height() - altura) / 2.0, comprimento, altura);
    pintor.setPen(palette().color(foregroundRole()));
    pintor.drawText(QRectF(0, 0, trilho.left(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                    text());
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor::fromRgba(isChecked() ? Tema::CorDestaque : Tema::CorBarra));
    pintor.drawRoundedRect(trilho, altura / 2.0, altura / 2.0);
    const double margem = altura * 0.12;
    const double diametro = altura - 2 * margem;
    // The knob keeps a margin of 12% of the height on every side. It sits at the right end when
    // checked and at the left end when not.
    const double x = isChecked() ? trilho.right() - margem - diametro : trilho.left() + margem;
    pintor.setBrush(QColor::fromRgba(Tema::CorTextoClaro));
    pintor.drawEllipse(QRectF(x, trilho.top() + margem, diametro, diametro));
}

} // namespace travenix
