/*
 * Draws a progress bar from two child widgets. The track fills the whole widget, and the bar sits
 * at the track's left edge with a width proportional to Porcentagem. Each setter and each resize
 * calls Desenha, which also switches the bar's style sheet between the green and red gradients
 * when the value goes above FMax or falls back.
 */
#include "ui/update/frame_progress.h"

#include "ui/toolkit/widgets_tela.h"

#include <QColor>
#include <QtMath>

namespace travenix {

namespace {

constexpr std::array<std::uint32_t, 3> GradienteNormal = {0xFF02C502, 0xFF008000, 0xFF02C502};
constexpr std::array<std::uint32_t, 3> GradienteExcedido = {0xFFFE5656, 0xFFFF0000, 0xFFFE5656};

// A top-to-bottom gradient through three colours, as the style sheet writes it.
QString EstiloGradiente(const std::array<std::uint32_t, 3>& cores) {
    return QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, "
                          "stop:0.5 %2, stop:1 %3); border: none;")
        .arg(CorCss(cores[0]), CorCss(cores[1]), CorCss(cores[2]));
}

} // namespace

TFrameProgress::TFrameProgress(const QString& nome, QWidget* parent)
    : QWidget(parent), rectBack(new QWidget(this)), rectProgress(new QWidget(rectBack)) {
    setObjectName(nome);
    rectBack->setObjectName(QStringLiteral("rectBack"));
    rectBack->setAttribute(Qt::WA_StyledBackground);
    // Track: light grey, silver in the middle.
    rectBack->setStyleSheet(EstiloGradiente({0xFFE5E5E5, 0xFFC0C0C0, 0xFFE5E5E5}));
    rectProgress->setObjectName(QStringLiteral("rectProgress"));
    rectProgress->setAttribute(Qt::WA_StyledBackground);
    Desenha();
}

void TFrameProgress::SetMin(float valor) {
    FMin = valor;
    Desenha();
}

void TFrameProgress::SetMax(float valor) {
    FMax = valor;
    Desenha();
}

void TFrameProgress::SetValue(float valor) {
    FValue = valor;
    Desenha();
}

float TFrameProgress::Porcentagem() const {
    // With the default 0..100, a value of 150 returns 100 and -5 returns 0; a value of 25 in a
    // 0..200 range gives 12.5.
    if (FValue < FMin)
        return 0;
    // Here FMin <= FValue; a range without width is full once the value reaches it.
    if (FValue > FMax || FMax <= FMin)
        return 100;
    return (FValue - FMin) * 100 / (FMax - FMin);
}

void TFrameProgress::resizeEvent(QResizeEvent*) {
    Desenha();
}

void TFrameProgress::Desenha() {
    const std::array<std::uint32_t, 3>& gradiente =
        FValue > FMax ? GradienteExcedido : GradienteNormal;
    // FGradiente starts matching neither gradient, so the first call always sets the style sheet;
    // after that it is rewritten only when the gradient changes.
    if (gradiente != FGradiente) {
        FGradiente = gradiente;
        rectProgress->setStyleSheet(EstiloGradiente(FGradiente));
    }
    rectBack->setGeometry(rect());
    // A 200-pixel track at 37.5% gives qRound(75) = 75 pixels; a width of 0 hides the bar.
    const int largura = qRound(Porcentagem() * rectBack->width() / 100);
    rectProgress->setGeometry(0, 0, largura, rectBack->height());
    rectProgress->setVisible(largura > 0);
    rectProgress->update();
}

} // namespace travenix
