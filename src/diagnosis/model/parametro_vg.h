#pragma once

#include "diagnosis/model/parametro.h"

namespace travenix {

// A parameter of the visual-graph catalogue, with the scale limits of its graph.
class TClassParametroVG : public TClassParametro {
public:
    double LimiteInferior() const { return FLimiteInferior; }
    void SetLimiteInferior(double v) { FLimiteInferior = v; }
    double LimiteSuperior() const { return FLimiteSuperior; }
    void SetLimiteSuperior(double v) { FLimiteSuperior = v; }

    // The limits written with FormatoStr.
    QString LimInfFormatado() const;
    QString LimSupFormatado() const;

private:
    double FLimiteInferior = 0;
    double FLimiteSuperior = 0;
};

} // namespace travenix
