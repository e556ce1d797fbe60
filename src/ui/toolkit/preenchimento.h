#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace travenix {

// Keeps a widget covering its parent (client alignment), through parent changes and parent
// resizes; aoAjustar runs after every adjustment.
class TPreenchimento : public QObject {
public:
    explicit TPreenchimento(QWidget* filho, std::function<void()> aoAjustar = {});

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Acompanha();
    void Ajusta();

    QWidget* FFilho;
    QPointer<QWidget> FPai;
    std::function<void()> FAoAjustar;
};

} // namespace travenix
