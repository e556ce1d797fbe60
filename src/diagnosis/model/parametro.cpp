/*
 * Holds a parameter's value as it arrives from the device. SetValue either assembles a text from
 * chunks or stores the raw value and widens the recorded smallest and largest numbers. The
 * formatting methods write the value and the extremes with the format string that SetFormato
 * derives from the format code. That same code decides whether the parameter is numeric, and a
 * parameter that is not numeric cannot be chosen for the graph.
 */
#include "diagnosis/model/parametro.h"

#include "device/protocol/codigos_tarvik.h"
#include "diagnosis/model/formato_parametro.h"
#include "diagnosis/model/valor_parametro.h"

namespace travenix {

namespace {} // namespace

// Until SetFormato runs, numbers are written with two decimals.
TClassParametro::TClassParametro() : FFormatoStr(FormatoPadrao()) {}

void TClassParametro::AddUnidade(quint32 AID, const QString& ATitulo) {
    FUnidade.SetID(AID);
    FUnidade.SetTitulo(ATitulo);
}

void TClassParametro::SetFormato(quint8 v) {
    FFormato = v;
    // The string follows every code change; a code that is not numeric leaves it empty.
    FFormatoStr = FormatoStrDe(v);
}

void TClassParametro::SetValue(const HexaString& v) {
    if (FFormato == DadoTarvik::FormatoTexto) {
        AdicionaPedacoTexto(v);
        return;
    }
    FValue = v;
    AtualizaExtremos();
}

// A text arrives three characters per chunk, marked FFh in byte 3 while more follow; the
// chunk without the mark completes it.
void TClassParametro::AdicionaPedacoTexto(const HexaString& pedaco) {
    // After a completed text the next chunk starts a new one instead of appending.
    if (FNewValueStr)
        FValueAux.clear();
    if (GetByteHexa(pedaco, 3) == u"FF") {
        FNewValueStr = false;
        // FValue keeps the previous complete text while marked chunks accumulate.
        AddHexa(FValueAux, CopiaHexa(pedaco, 0, 2));
        return;
    }
    AddHexa(FValueAux, pedaco);
    // Only the chunk without the mark publishes the text; text values never touch the extremes.
    FValue = FValueAux;
    FNewValueStr = true;
}

void TClassParametro::AtualizaExtremos() {
    // A value that is no finite number has no place among the extremes.
    const std::optional<double> numero = NumeroDoValor(FValue);
    if (!numero)
        return;
    if (*numero < FMenorValor)
        FMenorValor = *numero;
    if (*numero > FMaiorValor)
        FMaiorValor = *numero;
}

void TClassParametro::SetGraficoSelecionado(bool v) {
    // Unchoosing is always allowed.
    if (v && !ParamNumerico())
        return;
    FGraficoSelecionado = v;
}

bool TClassParametro::ParamNumerico() const {
    return FormatoNumerico(FFormato);
}

QString TClassParametro::ValorFormatado() const {
    if (!ParamNumerico())
        return FValue;
    const std::optional<double> numero = NumeroDoValor(FValue);
    // A value that is no finite number is shown raw.
    return numero ? FormataNumero(*numero, FFormatoStr) : FValue;
}

QString TClassParametro::MenorValorFormatado() const {
    return ExtremoFormatado(FMenorValor);
}

QString TClassParametro::MaiorValorFormatado() const {
    return ExtremoFormatado(FMaiorValor);
}

QString TClassParametro::ExtremoFormatado(double extremo) const {
    // A parameter that is not numeric shows its current raw value in place of either extreme.
    return ParamNumerico() ? FormataNumero(extremo, FFormatoStr) : FValue;
}

QString TituloComUnidade(const TClassParametro& AParametro) {
    const QString& unidade = AParametro.Unidade().Titulo();
    if (unidade.isEmpty())
        return AParametro.Titulo();
    // A title with a unit reads like "Pressão (bar)"; without a unit it is the title alone.
    return AParametro.Titulo() + QStringLiteral(" (") + unidade + u')';
}

} // namespace travenix
