/*
 * Keeps one host widget in a static QPointer and lets each TOverlay cover it. Mostra attaches the
 * overlay to the current host, or makes it a frameless top window over the primary screen when
 * there is no host. It then sizes the overlay, remembers the focused widget, shows it and gives it
 * the focus. Fecha hides it and hands the focus back. An event filter on the host keeps the
 * overlay at the host's size, and each resize stretches layScale and calls Posiciona.
 */
#include "ui/toolkit/overlay.h"

#include "ui/toolkit/fundo_sombreado.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

namespace travenix {

namespace {

QPointer<QWidget>& Hospede() {
    static QPointer<QWidget> hospede;
    return hospede;
}

} // namespace

void DefineHospedeOverlays(QWidget* hospede) {
    Hospede() = hospede;
}

QWidget* HospedeOverlays() {
    return Hospede();
}

TOverlay::TOverlay(const QString& nome) : FLayScale(new QWidget(this)) {
    setObjectName(nome);
    FLayScale->setObjectName(QStringLiteral("layScale"));
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    // The host's style sheet must not paint over the dialog's own drawing.
    setStyleSheet(EstiloProtegido);
    hide();
}

void TOverlay::AnexaAoHospede() {
    QWidget* hospede = HospedeOverlays();
    // Nothing is done when the overlay is already attached to this same host. FAnexado makes the
    // first call attach even when the host is null.
    if (FAnexado && hospede == FHospede)
        return;
    FAnexado = true;
    // The filter on the previous host is removed so its resizes no longer move this overlay.
    if (FHospede)
        FHospede->removeEventFilter(this);
    FHospede = hospede;
    if (hospede != nullptr) {
        setParent(hospede);
        setAttribute(Qt::WA_TranslucentBackground, false);
        hospede->installEventFilter(this);
        return;
    }
    // With no host, the overlay becomes a borderless window that stays on top and has a
    // transparent background.
    setParent(nullptr);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TOverlay::CobreHospede() {
    if (FHospede) {
        setGeometry(FHospede->rect());
    } else if (QScreen* tela = QGuiApplication::primaryScreen()) {
        setGeometry(tela->geometry());
    }
}

void TOverlay::Mostra() {
    AnexaAoHospede();
    CobreHospede();
    QWidget* foco = QApplication::focusWidget();
    // Only focus held outside the overlay is remembered, so reopening never points the focus back
    // into the overlay itself.
    if (foco != nullptr && foco != this && !isAncestorOf(foco))
        FFocoAnterior = foco;
    FVisible = true;
    show();
    raise();
    if (isWindow())
        activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void TOverlay::Fecha() {
    FVisible = false;
    hide();
    // The earlier widget gets the focus back only if it still exists and is visible.
    if (FFocoAnterior && FFocoAnterior->isVisible())
        FFocoAnterior->setFocus(Qt::OtherFocusReason);
    FFocoAnterior.clear();
}

void TOverlay::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    FLayScale->setGeometry(rect());
    Posiciona();
}

bool TOverlay::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == FHospede && evento->type() == QEvent::Resize)
        CobreHospede();
    return QWidget::eventFilter(objeto, evento);
}

} // namespace travenix
