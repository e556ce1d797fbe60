/*
 * Moves the popup's panel with a QVariantAnimation whose values set the panel's top. Show makes
 * the backdrop visible and slides the panel from just above the area down to the vertical middle.
 * Hide slides it back up, and the backdrop is hidden when that animation ends. AoRedimensionar
 * recomputes the size, side margin, corner radius and shadow in scaled pixels whenever the height,
 * the margin or the backdrop's size changes.
 */
#include "ui/toolkit/popup_janela_quadrada.h"

#include "context/program_context.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/fundo_sombreado.h"
#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/tema.h"

#include <QVariantAnimation>

namespace travenix {

namespace {

constexpr int DuracaoAnimacaoMs = 200;
constexpr double RaioPainel = 6;
constexpr double TamanhoSombra = 8;
constexpr double LarguraMinimaPainel = 280;

TEscala EscalaPrograma() {
    return TEscala(Contexto().FatorEscala);
}

} // namespace

TClassPopupJanelaQuadrada::TClassPopupJanelaQuadrada(double altura)
    : FRetCentro(new TRetangulo(QStringLiteral("retCentroPopup"), FRetFundo)),
      FAnimacao(new QVariantAnimation(FRetCentro)), FAltura(altura) {
    FRetCentro->SetGradiente(Tema::CorPainelInicio, Tema::CorPainelFim);
    FRetFundo->AdicionaSombra(FRetCentro);
    FAnimacao->setDuration(DuracaoAnimacaoMs);
    QObject::connect(
        FAnimacao, &QVariantAnimation::valueChanged, FRetCentro,
        [this](const QVariant& valor) { FRetCentro->move(FRetCentro->x(), valor.toInt()); });
    // Only the end of a closing slide hides the backdrop; the end of an opening one leaves it
    // shown.
    QObject::connect(FAnimacao, &QVariantAnimation::finished, FRetCentro, [this] {
        if (Fechado())
            SetVisible(false);
    });
    AoRedimensionar();
}

TClassPopupJanelaQuadrada::~TClassPopupJanelaQuadrada() {
    // The widgets outlive this object by a moment (deleted later): cut them loose.
    if (FAnimacao) {
        FAnimacao->stop();
        FAnimacao->disconnect();
    }
}

int TClassPopupJanelaQuadrada::AlturaPixels() const {
    return EscalaPrograma()(FAltura);
}

int TClassPopupJanelaQuadrada::TopoCentrado() const {
    const int alturaFundo = FRetFundo ? FRetFundo->height() : 0;
    // The top that centres the panel: a 600-pixel backdrop and a 200-pixel panel give 300 - 100 =
    // 200.
    return qRound(alturaFundo / 2.0) - qRound(AlturaPixels() / 2.0);
}

void TClassPopupJanelaQuadrada::SetHeight(double altura) {
    FAltura = altura;
    AoRedimensionar();
}

void TClassPopupJanelaQuadrada::SetMargem(double margem) {
    FMargem = margem;
    AoRedimensionar();
}

void TClassPopupJanelaQuadrada::AoRedimensionar() {
    if (!FRetCentro || !FRetFundo)
        return;
    const TEscala e = EscalaPrograma();
    const int largura = FRetFundo->width();
    const int margem = e.MargemLateral(FMargem, largura, LarguraMinimaPainel);
    FRetCentro->SetRaio(e(RaioPainel));
    FRetFundo->SetTamanhoSombra(e(TamanhoSombra));
    const bool animando = FAnimacao && FAnimacao->state() == QAbstractAnimation::Running;
    // During a slide the current top is kept, so a resize does not make the panel jump. Otherwise
    // a closed panel sits just above the area and an open one sits centred.
    const int topo = animando ? FRetCentro->y() : Fechado() ? -AlturaPixels() : TopoCentrado();
    FRetCentro->setGeometry(margem, topo, largura - 2 * margem, AlturaPixels());
}

void TClassPopupJanelaQuadrada::Anima(int inicio, int fim) {
    if (!FAnimacao)
        return;
    FAnimacao->stop();
    FAnimacao->setStartValue(inicio);
    FAnimacao->setEndValue(fim);
    // The panel is put at the start position at once, so no frame shows it at its old place.
    FRetCentro->move(FRetCentro->x(), inicio);
    FAnimacao->start();
}

void TClassPopupJanelaQuadrada::Show() {
    SetVisible(true);
    AoRedimensionar();
    FUltimaFoiAbertura = true;
    Anima(-AlturaPixels(), TopoCentrado());
}

void TClassPopupJanelaQuadrada::Hide() {
    FUltimaFoiAbertura = false;
    Anima(TopoCentrado(), -AlturaPixels());
}

} // namespace travenix
