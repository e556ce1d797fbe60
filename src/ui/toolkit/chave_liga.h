#pragma once

#include <QCheckBox>

namespace travenix {

// An on/off switch: its caption, then a track with a round knob, the track in the highlight
// colour while on and grey while off. A click anywhere on it switches it.
class TChaveLiga : public QCheckBox {
    Q_OBJECT
public:
    TChaveLiga(const QString& nome, const QString& texto, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool hitButton(const QPoint& ponto) const override { return rect().contains(ponto); }

private:
    int AlturaTrilho() const;
};

} // namespace travenix
