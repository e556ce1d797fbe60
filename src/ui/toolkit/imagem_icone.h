#pragma once

#include "ui/toolkit/area_clicavel.h"

namespace travenix {

// A small drawn picture that answers a click: the dialogs' OK and Cancel images and the
// close sign of the floating button.
class TImagemIcone : public TAreaClicavel {
    Q_OBJECT
public:
    enum class Desenho { Ok, Cancel, Fechar };

    TImagemIcone(const QString& nome, Desenho desenho, QWidget* parent = nullptr);

    Desenho Tipo() const { return FDesenho; }
    void SetOpacidade(double opacidade);
    // Empty border inside the widget, in pixels.
    void SetMargem(int pixels);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void DesenhaCirculo(QPainter& pintor, const QRectF& area, std::uint32_t cor) const;

    Desenho FDesenho;
    double FOpacidade = 1.0;
    int FMargem = 0;
};

} // namespace travenix
