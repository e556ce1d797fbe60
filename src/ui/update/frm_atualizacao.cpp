/*
 * Implements the update screen as a full-size overlay: a dimmed background layer with the progress
 * panel centred between two stretches. The public check and run calls record the calling screen
 * and hand the work to FLogica, which is built on this object. The TPainelAtualizacao overrides
 * place the overlay over the caller, update the panel, and send it back hidden. Each of those
 * overrides pumps non-input events so the panel can repaint while the work holds the thread.
 */
#include "ui/update/frm_atualizacao.h"

#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"
#include "ui/update/frame_atualizacao.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace travenix {

namespace {

constexpr double MargemLateral = 16;
// The panel stays readable on wide screens: it takes the width up to this.
constexpr double LarguraMaximaPainel = 640;

} // namespace

TfrmAtualizacao::TfrmAtualizacao(TDmTravenix& dm, QWidget* casa)
    : QWidget(casa), FCasa(casa), layScale(new QWidget(this)), retFundo(new QWidget(layScale)),
      frameAtualizacao1(new TframeAtualizacao(retFundo)), FLogica(*this, dm) {
    setObjectName(QStringLiteral("frmAtualizacao"));
    setFocusPolicy(Qt::StrongFocus);
    layScale->setObjectName(QStringLiteral("layScale"));
    retFundo->setObjectName(QStringLiteral("retFundo"));
    retFundo->setAttribute(Qt::WA_StyledBackground);
    retFundo->setStyleSheet(QStringLiteral("#retFundo { background: rgba(0, 0, 0, 140); }"));
    // Both the overlay and layScale get a margin-free vertical layout, which the next two lines
    // reach through layout().
    for (QWidget* camada : {static_cast<QWidget*>(this), layScale}) {
        auto* preenche = new QVBoxLayout(camada);
        preenche->setContentsMargins(0, 0, 0, 0);
    }
    layout()->addWidget(layScale);
    layScale->layout()->addWidget(retFundo);
    auto* centro = new QVBoxLayout(retFundo);
    centro->addStretch(1);
    centro->addWidget(frameAtualizacao1);
    centro->addStretch(1);
    AplicaEscala(1);
    // The overlay starts hidden until Coloca shows it.
    hide();
}

TfrmAtualizacao::~TfrmAtualizacao() {
    // The filter is removed only from a caller that still exists, because the QPointer becomes
    // null once the caller is destroyed.
    if (FObjPai)
        FObjPai->removeEventFilter(this);
}

void TfrmAtualizacao::AplicaEscala(float fator) {
    FFator = fator;
    frameAtualizacao1->SetCores(Tema::CorBarraTitulo, Tema::CorPrimariaEscura);
    frameAtualizacao1->AplicaEscala(fator);
    PosicionaPainel();
}

void TfrmAtualizacao::PosicionaPainel() {
    const TEscala escala(FFator);
    // The side margin is the larger of the scaled 16 and half the width beyond 640. At a scale
    // where sizes map to themselves, a 1000-wide overlay gets 180 on each side and a 500-wide one
    // gets 16.
    const int lateral =
        std::max(escala(MargemLateral), (width() - escala(LarguraMaximaPainel)) / 2);
    retFundo->layout()->setContentsMargins(lateral, 0, lateral, 0);
}

void TfrmAtualizacao::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    PosicionaPainel();
}

void TfrmAtualizacao::IniciaTela(TClassHttpLib* http) {
    FLogica.IniciaTela(http);
}

bool TfrmAtualizacao::TemAtualizacao(QWidget* ObjPai) {
    SetObjPai(ObjPai);
    return FLogica.TemAtualizacao();
}

void TfrmAtualizacao::Atualiza(QWidget* ObjPai, TVistaVerificacao& vista) {
    SetObjPai(ObjPai);
    FLogica.Atualiza(vista);
}

void TfrmAtualizacao::VerificaAtualizacao(QWidget* ObjPai, TVistaVerificacao& vista) {
    SetObjPai(ObjPai);
    FLogica.VerificaAtualizacao(vista);
}

// ---- the panel -----------------------------------------------------------------------------

void TfrmAtualizacao::Coloca() {
    if (!FObjPai)
        return;
    // The focus is saved before show and setFocus take it, so that Remove can give it back.
    FFocoAnterior = QApplication::focusWidget();
    // Reparenting hides a widget, which is why show must follow.
    setParent(FObjPai);
    FObjPai->installEventFilter(this);
    setGeometry(FObjPai->rect());
    raise();
    show();
    setFocus();
    Respira();
}

void TfrmAtualizacao::Remove() {
    if (FObjPai)
        FObjPai->removeEventFilter(this);
    hide();
    // Returning to FCasa means the overlay is not destroyed along with a calling screen that goes
    // away later.
    setParent(FCasa);
    if (FFocoAnterior)
        FFocoAnterior->setFocus();
    Respira();
}

void TfrmAtualizacao::LimpaDados() {
    frameAtualizacao1->LimpaDados();
    Respira();
}

void TfrmAtualizacao::TituloAtualizacao(const QString& texto) {
    frameAtualizacao1->TituloAtualizacao(texto);
    Respira();
}

void TfrmAtualizacao::TituloArquivo(const QString& texto) {
    frameAtualizacao1->TituloArquivo(texto);
    Respira();
}

void TfrmAtualizacao::PorcentagemAtualizacao(int valor) {
    frameAtualizacao1->PorcentagemAtualizacao(valor);
    Respira();
}

void TfrmAtualizacao::PorcentagemArquivo(int valor) {
    frameAtualizacao1->PorcentagemArquivo(valor);
    Respira();
}

void TfrmAtualizacao::Respira() {
    // Excluding user input keeps clicks and keys queued, so they do not reach any screen while the
    // work runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// ---- taking the calling screen's input -----------------------------------------------------

bool TfrmAtualizacao::eventFilter(QObject* objeto, QEvent* evento) {
    // A resize of the caller resizes the overlay only while the overlay sits on that caller.
    if (objeto == FObjPai && evento->type() == QEvent::Resize && parentWidget() == FObjPai)
        setGeometry(FObjPai->rect());
    return QWidget::eventFilter(objeto, evento);
}

void TfrmAtualizacao::keyPressEvent(QKeyEvent* evento) {
    // No key reaches the screen underneath (Escape would leave it mid-update).
    evento->accept();
}

void TfrmAtualizacao::mousePressEvent(QMouseEvent* evento) {
    // Accepting the click stops it from propagating to the calling screen underneath.
    evento->accept();
}

bool TfrmAtualizacao::focusNextPrevChild(bool) {
    // Tab must not move the focus to a widget underneath.
    return true;
}

} // namespace travenix
