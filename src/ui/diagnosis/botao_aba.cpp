/*
 * Paints a tab button as a bold, centred caption above a bar FLinha pixels thick, with both
 * colours chosen by the active state. SetAtivo and SetMedidas only store their values and request
 * a repaint.
 */
#include "ui/diagnosis/botao_aba.h"

#include "ui/toolkit/tema.h"

#include <QFontMetrics>
#include <QPainter>

namespace travenix {

TBotaoAba::TBotaoAba(const QString& nome, const QString& texto, QWidget* parent)
    : TAreaClicavel(nome, parent), FTexto(texto) {
    setCursor(Qt::PointingHandCursor);
}

void TBotaoAba::SetAtivo(bool ativo) {
    FAtivo = ativo;
    update();
}

QColor TBotaoAba::CorTexto() const {
    return QColor::fromRgba(FAtivo ? Tema::CorDestaque : Tema::CorTextoClaro);
}

QColor TBotaoAba::CorLinha() const {
    return QColor::fromRgba(FAtivo ? Tema::CorDestaque : Tema::CorBarra);
}

// Values below 1 are raised to 1, so a zero or negative size never reaches the painting code.
void TBotaoAba::SetMedidas(int fonte, int linha) {
    FFonte = std::max(1, fonte);
    FLinha = std::max(1, linha);
    update();
}

void TBotaoAba::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    // The caption area leaves 2 pixels on each side and stops above the underline.
    const QRect texto = rect().adjusted(2, 0, -2, -FLinha);
    QFont fonte = font();
    fonte.setPixelSize(FFonte);
    fonte.setBold(true);
    // A narrow bar (four buttons on a portrait phone-sized window) shrinks the caption
    // rather than cutting it.
    while (fonte.pixelSize() > 8 && QFontMetrics(fonte).horizontalAdvance(FTexto) > texto.width())
        fonte.setPixelSize(fonte.pixelSize() - 1);
    pintor.setFont(fonte);
    pintor.setPen(CorTexto());
    pintor.drawText(texto, Qt::AlignCenter, FTexto);
    // The underline spans the full width across the bottom FLinha rows.
    pintor.fillRect(QRect(0, height() - FLinha, width(), FLinha), CorLinha());
}

} // namespace travenix
