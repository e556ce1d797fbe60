#pragma once

#include "device/protocol/hexa_string.h"
#include "diagnosis/model/parametro.h"
#include "diagnosis/model/parametro_vg.h"

#include <QString>
#include <optional>

namespace travenix {

// Which colour of its element a part of a tile takes; the screen maps it to the theme.
enum class TPapelCor { Normal, Alarme };

// The value part of a tile for the parameter's current value.
struct TDesenhoValor {
    QString Texto;
    // Logical font size of the value.
    int TamanhoFonte = 24;
    // The smallest/largest-value area shows only for numeric parameters.
    bool MostraValoresLidos = false;
    QString TextoMin;
    QString TextoMax;
};

// The limit part of a tile whose parameter is numeric.
struct TDesenhoLimites {
    TPapelCor CorValor = TPapelCor::Normal;
    // The bar's filled share, 0 to 100.
    int Percentual = 0;
    TPapelCor CorBarra = TPapelCor::Normal;
    TPapelCor CorMin = TPapelCor::Normal;
    TPapelCor CorMax = TPapelCor::Normal;
};

TDesenhoValor DesenhoValor(const TClassParametro& param);

// The bar and colours of value v between lo and hi: outside the limits it is an alarm with an
// empty (below) or full (above) bar; inside, the share of the way from lo to hi, halves to
// even. Equal limits leave only v == lo inside: an empty bar in the normal colour, as a value
// on the lower limit has everywhere else.
TDesenhoLimites DesenhoBarra(double v, double lo, double hi);

// The limit part for the parameter's current value; nothing when it is no number (a
// parameter that is not numeric, or a value that is not finite).
std::optional<TDesenhoLimites> DesenhoLimites(const TClassParametroVG& param);

// What a tile needs redrawn when its parameter's raw value moves; a value already shown asks
// for nothing, so a grid refreshed many times a second touches only what changed.
class TRedesenhoParametro {
public:
    // The value part when the raw value differs from the one last shown, else nothing.
    std::optional<TDesenhoValor> AtualizaValor(const TClassParametro& param);

private:
    HexaString FLastValue;
};

} // namespace travenix
