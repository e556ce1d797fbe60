#pragma once

#include "ui/params/obj_parametro_base.h"

namespace travenix {

class TBarraProgresso;

// A tile for a parameter with limits: under the value, the two limits and a bar showing where
// the value lies between them; values outside them are drawn in the alarm colour.
class TClassObjParametroCVG : public TClassObjParametroBase {
    Q_OBJECT
public:
    TClassObjParametroCVG(TClassParametroVG& _Param, QWidget* _ObjPai);

    QLabel* LblLimMin() const { return FlblLimMin; }
    QLabel* LblLimMax() const { return FlblLimMax; }
    TBarraProgresso* Barra() const { return FRectProgressFundo; }

    // The value with its bar and colours when it moved; the limit texts when they changed.
    void AtualizaValorVG();

private:
    void CriaLimites();
    void MostraLimites(const TDesenhoLimites& desenho);
    void AtualizaTextosLimites();

    TClassParametroVG* FParamVG;
    QLabel* FlblLimMax;
    QLabel* FlblLimMin;
    TBarraProgresso* FRectProgressFundo;
    TPapelCor FCorBarra = TPapelCor::Normal;
};

} // namespace travenix
