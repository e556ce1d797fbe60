#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace travenix {

class TRetangulo;

// Style for a layer placed on a screen: the screen's style sheet reaches into its children,
// and this keeps its backgrounds from painting over the layer's own drawing.
inline const QString EstiloProtegido =
    QStringLiteral("QWidget { background: transparent; border: none; }");

// A backdrop that dims what lies behind it and paints a soft drop shadow under the panels
// placed on it (a shadow cannot be painted by the panel itself, outside its own area).
class TFundoSombreado : public QWidget {
public:
    explicit TFundoSombreado(const QString& nome, QWidget* parent = nullptr);

    void SetCor(std::uint32_t cor);
    QColor Cor() const { return FCor; }
    void AdicionaSombra(TRetangulo* painel);
    // Blur width of the shadows, in pixels.
    void SetTamanhoSombra(int pixels);

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QColor FCor;
    QList<QPointer<TRetangulo>> FPaineis;
    int FTamanhoSombra = 8;
};

} // namespace travenix
