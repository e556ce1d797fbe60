#pragma once

#include <QList>
#include <QRect>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace travenix {

// One tip: its text and the area it points at, in the layer's parent's coordinates. The area
// is asked for whenever the layer is placed (the screen may have changed size); an empty one
// leaves the tip without a mark.
struct TDica {
    QString Texto;
    std::function<QRect()> Area;
};

// The area of alvo in base's coordinates while alvo is shown; empty without it.
std::function<QRect()> AreaDoWidget(QWidget* alvo, QWidget* base);

// The Norvia tutorial's tips over one screen: the screen dimmed but for the areas the tips
// point at, each ringed (and numbered when there are several), and a balloon with the texts,
// "OK" and "Não mostrar novamente". A child layer of that screen: it covers it and follows its
// size, keeps its clicks while shown, goes with it, and never waits for the answer.
class TDicasTutorial : public QWidget {
    Q_OBJECT
public:
    TDicasTutorial(const QString& nome, QWidget* parent);

    void Mostra(QList<TDica> dicas);
    void Fecha();

    // "Não mostrar novamente": the layer closes, then this is called.
    void SetEvent_NaoMostrar(std::function<void()> evento) {
        FEvent_NaoMostrar = std::move(evento);
    }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Where the balloon stands from the first marked area (its pointer follows).
    enum class TLado { Nenhum, Abaixo, Acima, Esquerda };

    // The tips' areas now, and the balloon beside them.
    void Posiciona();

    QList<TDica> FDicas;
    TLado FLado = TLado::Nenhum;
    QList<QRect> FAreas;
    std::function<void()> FEvent_NaoMostrar;
    QWidget* retBalao;
    QLabel* lblTituloDicas;
    QLabel* lblDicas;
    QPushButton* btnOkDicas;
    QPushButton* btnNaoMostrar;
};

} // namespace travenix
