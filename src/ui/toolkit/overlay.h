#pragma once

#include <QPointer>
#include <QWidget>

namespace travenix {

// The widget the dialogs are laid over: the main window's central area. The start screen
// sets it once; until then (and if it goes away) each dialog is a borderless window of its
// own covering the primary screen.
void DefineHospedeOverlays(QWidget* hospede);
QWidget* HospedeOverlays();

// A full-area layer above the current screen: covers its host and follows its size, keeps
// clicks from the screen below, takes the keyboard while shown and gives it back after.
// Its components live in layScale and are placed by Posiciona for the current size.
class TOverlay : public QWidget {
    Q_OBJECT
public:
    explicit TOverlay(const QString& nome);

    // Attaches to the current host, covers it, shows on top and takes the focus.
    void Mostra();
    void Fecha();
    // Shown by Mostra and not closed since.
    bool Visivel() const { return FVisible; }

    QWidget* LayScale() const { return FLayScale; }

protected:
    // Places the components in layScale for its current size.
    virtual void Posiciona() = 0;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AnexaAoHospede();
    void CobreHospede();

    QWidget* FLayScale;
    QPointer<QWidget> FHospede;
    QPointer<QWidget> FFocoAnterior;
    bool FAnexado = false;
    bool FVisible = false;
};

} // namespace travenix
