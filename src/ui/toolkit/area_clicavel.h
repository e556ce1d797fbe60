#pragma once

#include <QWidget>

namespace travenix {

// A widget that reports a click: a left press and a release inside it.
class TAreaClicavel : public QWidget {
    Q_OBJECT
public:
    explicit TAreaClicavel(const QString& nome, QWidget* parent = nullptr);

signals:
    void Clicado();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    bool FPressionado = false;
};

} // namespace travenix
