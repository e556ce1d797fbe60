#pragma once

#include "common/eventos.h"

#include <QWidget>

class QLabel;

namespace travenix {

class TRetangulo;

// Stand-in for the vehicle selection screen until it is built: the start sequence creates
// it, hands it the exit, and calls ShowModalidades. It shows a notice and an exit button.
class TfrmSelecao : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSelecao(QWidget* parent);

    void SetEventClose(TNotifyEvent evento) { FEventClose = std::move(evento); }
    void ShowModalidades();

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Posiciona();
    void ConfirmaSaida();

    TNotifyEvent FEventClose;
    QWidget* retTitulo;
    QLabel* lblTitulo;
    QLabel* lblAviso;
    TRetangulo* retSair;
    QLabel* lblSair;
};

} // namespace travenix
