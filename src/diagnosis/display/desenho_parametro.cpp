/*
 * Turns a parameter's current state into what its tile draws: the value text, its font size and
 * the smallest/largest texts, plus the bar share and alarm colours for a parameter with limits.
 * DesenhoLimites starts from DesenhoBarra for the current value and then colours the extremes by
 * comparing the recorded smallest and largest values with the limits. TRedesenhoParametro
 * remembers the raw value it last formatted, so a refresh with the same value yields nothing.
 */
#include "diagnosis/display/desenho_parametro.h"

#include "device/protocol/codigos_tarvik.h"
#include "diagnosis/model/formato_parametro.h"
#include "diagnosis/model/valor_parametro.h"

#include <cmath>

namespace travenix {

namespace {

// Texts and status titles vary in length: long ones get a smaller font to fit the tile.
int TamanhoFonteValor(quint8 formato, const QString& texto) {
    // Every format other than text and status gets 24; for those two, more than 10 characters
    // gives 13 and up to 10 gives 18, so a 6-character title gets 18.
    if (formato != DadoTarvik::FormatoTexto && formato != FormatoStatus)
        return 24;
    return texto.size() > 10 ? 13 : 18;
}

TPapelCor Papel(bool alarme) {
    return alarme ? TPapelCor::Alarme : TPapelCor::Normal;
}

} // namespace

TDesenhoValor DesenhoValor(const TClassParametro& param) {
    TDesenhoValor desenho;
    desenho.Texto = FormataValorParametro(param.Value(), param.Formato(), param.FormatoStr());
    desenho.TamanhoFonte = TamanhoFonteValor(param.Formato(), desenho.Texto);
    desenho.MostraValoresLidos = param.ParamNumerico();
    if (desenho.MostraValoresLidos) {
        desenho.TextoMin = QStringLiteral("Mín: ") + param.MenorValorFormatado();
        desenho.TextoMax = QStringLiteral("Máx: ") + param.MaiorValorFormatado();
    }
    return desenho;
}

TDesenhoLimites DesenhoBarra(double v, double lo, double hi) {
    TDesenhoLimites desenho;
    if (v < lo || v > hi) {
        desenho.CorValor = TPapelCor::Alarme;
        desenho.CorBarra = TPapelCor::Alarme;
        desenho.Percentual = v < lo ? 0 : 100;
        return desenho;
    }
    if (hi > lo)
        // nearbyint follows the default rounding mode, to nearest with halves to even.
        desenho.Percentual = static_cast<int>(std::nearbyint((v - lo) * 100 / (hi - lo)));
    return desenho;
}

std::optional<TDesenhoLimites> DesenhoLimites(const TClassParametroVG& param) {
    if (!param.ParamNumerico())
        return std::nullopt;
    const std::optional<double> v = NumeroDoValor(param.Value());
    if (!v)
        return std::nullopt;
    TDesenhoLimites desenho = DesenhoBarra(*v, param.LimiteInferior(), param.LimiteSuperior());
    // The extremes are the smallest and largest values recorded so far, so CorMin stays in alarm
    // after the value has come back inside the limits.
    desenho.CorMin = Papel(param.MenorValor() < param.LimiteInferior());
    desenho.CorMax = Papel(param.MaiorValor() > param.LimiteSuperior());
    return desenho;
}

std::optional<TDesenhoValor> TRedesenhoParametro::AtualizaValor(const TClassParametro& param) {
    // The raw hexadecimal text is compared, not the formatted text.
    if (param.Value() == FLastValue)
        return std::nullopt;
    // Stored before formatting, so the next call with this same value returns nothing.
    FLastValue = param.Value();
    return DesenhoValor(param);
}

} // namespace travenix
