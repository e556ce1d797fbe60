#pragma once

#include "ui/toolkit/eventos_dialogo.h"

#include <QWidget>

namespace travenix {

class TFundoSombreado;
class TImagemIcone;
class TRetangulo;

// A dimmed layer over a whole screen area with one round button at the bottom right
// (the automatic search's stop button). A click on its image calls the click callback.
class TframeFloatButton : public QWidget {
    Q_OBJECT
public:
    explicit TframeFloatButton(QWidget* parent = nullptr);

    void SetEventClick(TEventoClique evento) { FEventClick = std::move(evento); }
    TRetangulo* CircNext() const { return circNext; }
    TImagemIcone* ImgNext() const { return imgNext; }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void ImgNextClick();

    TEventoClique FEventClick;
    QWidget* layScale;
    TFundoSombreado* retFundo;
    TRetangulo* circNext;
    TImagemIcone* imgNext;
};

// Frees the frame shown before, shows a new one over Layout and returns it.
TframeFloatButton* MostraFrameFloatButton(QWidget* Layout, TEventoClique Event);
void LiberaFrameFloatButton();

} // namespace travenix
