/*
 * Keeps at most one floating stop layer at a time. MostraFrameFloatButton frees the previous
 * frame, builds a new one over the given area and records it in FrameAtual, and
 * LiberaFrameFloatButton hides, detaches and schedules deletion of the recorded one. resizeEvent
 * places the scale layer, the backdrop, the round button and its image from the scale factor, and
 * a click on the image runs the stored callback through ExecutaProtegido.
 */
#include "ui/toolkit/frame_float_button.h"

#include "context/program_context.h"
#include "trace/execucao_protegida.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/fundo_sombreado.h"
#include "ui/toolkit/imagem_icone.h"
#include "ui/toolkit/preenchimento.h"
#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/tema.h"

#include <QPointer>

namespace travenix {

namespace {

constexpr double DiametroBotao = 60;
constexpr double MargemBotao = 30;
constexpr double MargemImagem = 6;
constexpr double OpacidadeImagem = 0.7;
constexpr double TamanhoSombra = 6;

// A QPointer, so the record reads null once the frame is deleted by any path, not only through
// LiberaFrameFloatButton.
QPointer<TframeFloatButton>& FrameAtual() {
    static QPointer<TframeFloatButton> frame;
    return frame;
}

} // namespace

TframeFloatButton::TframeFloatButton(QWidget* parent)
    : QWidget(parent), layScale(new QWidget(this)),
      retFundo(new TFundoSombreado(QStringLiteral("retFundo"), layScale)),
      circNext(new TRetangulo(QStringLiteral("circNext"), retFundo)),
      imgNext(
          new TImagemIcone(QStringLiteral("imgNext"), TImagemIcone::Desenho::Fechar, circNext)) {
    setObjectName(QStringLiteral("frameFloatButton"));
    layScale->setObjectName(QStringLiteral("layScale"));
    setAttribute(Qt::WA_NoMousePropagation);
    setStyleSheet(EstiloProtegido);
    retFundo->SetCor(Tema::CorFundoFloatButton);
    retFundo->AdicionaSombra(circNext);
    circNext->SetRaio(0, TRetangulo::Cantos::Pilula);
    imgNext->SetOpacidade(OpacidadeImagem);
    connect(imgNext, &TImagemIcone::Clicado, this, &TframeFloatButton::ImgNextClick);
}

void TframeFloatButton::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    const TEscala e(Contexto().FatorEscala);
    layScale->setGeometry(rect());
    retFundo->setGeometry(rect());
    retFundo->SetTamanhoSombra(e(TamanhoSombra));
    const int diametro = e(DiametroBotao);
    // Bottom-right corner, inset by the margin: at scale 1 in a 400 by 800 frame the 60-pixel
    // circle sits at 310, 710.
    circNext->setGeometry(width() - e(MargemBotao) - diametro, height() - e(MargemBotao) - diametro,
                          diametro, diametro);
    imgNext->setGeometry(circNext->rect());
    imgNext->SetMargem(e(MargemImagem));
}

void TframeFloatButton::ImgNextClick() {
    // The callback gets no sender, and any error it raises is handled by ExecutaProtegido under
    // this name.
    if (FEventClick)
        ExecutaProtegido(QStringLiteral("TframeFloatButtonErro"), [&] { FEventClick(nullptr); });
}

TframeFloatButton* MostraFrameFloatButton(QWidget* Layout, TEventoClique Event) {
    LiberaFrameFloatButton();
    auto* frame = new TframeFloatButton(Layout);
    frame->CircNext()->SetCor(Tema::CorDestaque);
    frame->SetEventClick(std::move(Event));
    new TPreenchimento(frame);
    frame->show();
    frame->raise();
    FrameAtual() = frame;
    return frame;
}

void LiberaFrameFloatButton() {
    if (TframeFloatButton* frame = FrameAtual()) {
        frame->hide();
        // Detaching now removes it from Layout's children while the deletion is still pending.
        frame->setParent(nullptr);
        // Later: the click callback itself may be what frees it.
        frame->deleteLater();
    }
    FrameAtual().clear();
}

} // namespace travenix
