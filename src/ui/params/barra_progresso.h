#pragma once

#include "ui/toolkit/retangulo.h"

namespace travenix {

// A bar whose filled part, from the left, takes a share of its width.
class TBarraProgresso : public TRetangulo {
    Q_OBJECT
public:
    TBarraProgresso(const QString& nome, QWidget* parent);

    int Percentual() const { return FPercentual; }
    // 0 to 100.
    void SetPercentual(int percentual);
    void SetCorValor(std::uint32_t cor) { FRectProgressValue->SetCor(cor); }
    TRetangulo* Valor() const { return FRectProgressValue; }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void PosicionaValor();

    TRetangulo* FRectProgressValue;
    int FPercentual = 0;
};

} // namespace travenix
