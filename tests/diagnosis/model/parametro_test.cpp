/*
 * Checks a live parameter. Its format code sets both whether it is numeric and its number-format
 * text. Each raw value text it receives is read as a single and formatted, and numeric values
 * widen a running lowest and highest value. Text formats instead collect four-byte chunks until
 * one chunk ends the text. The graph variant adds lower and upper limits printed through the same
 * number format. The fixture fixes the Brazilian locale, so decimals print with a comma.
 */
#include "diagnosis/model/parametro.h"
#include "diagnosis/model/parametro_vg.h"
#include "support/qt_gtest.h"
#include "valores_teste.h"

#include <gtest/gtest.h>
#include <limits>

using namespace travenix;

namespace {

// FLocal is declared before FParam, so the locale is set before the parameter is built and
// restored only after the parameter is destroyed.
class ParametroTest : public ::testing::Test {
protected:
    TLocaleFixo FLocal{LocaleBrasil()};
    TClassParametro FParam;
};

TEST_F(ParametroTest, NewParameter) {
    EXPECT_EQ(FParam.ID(), 0u);
    EXPECT_EQ(FParam.Formato(), 0);
    EXPECT_EQ(FParam.FormatoStr(), "0.00");
    EXPECT_FALSE(FParam.ParamNumerico());
    EXPECT_EQ(FParam.Value(), "");
    // The lowest starts high and the highest starts low, so the first numeric value replaces both,
    // as SingleValueIsBothExtremes checks.
    EXPECT_EQ(FParam.MenorValor(), 99999999);
    EXPECT_EQ(FParam.MaiorValor(), -99999999);
    EXPECT_TRUE(FParam.Disponivel());
    EXPECT_FALSE(FParam.Visible());
    EXPECT_FALSE(FParam.Selecionado());
    EXPECT_FALSE(FParam.GraficoSelecionado());
    EXPECT_FALSE(FParam.VisualGraph());
    EXPECT_EQ(FParam.Unidade().ID(), 0u);
    EXPECT_EQ(FParam.Unidade().Titulo(), "");
}

TEST_F(ParametroTest, AddUnidadeSetsBothFields) {
    FParam.AddUnidade(7, "rpm");
    EXPECT_EQ(FParam.Unidade().ID(), 7u);
    EXPECT_EQ(FParam.Unidade().Titulo(), "rpm");
}

TEST_F(ParametroTest, FormatSetsTheNumberFormat) {
    FParam.SetFormato(0x82);
    EXPECT_EQ(FParam.FormatoStr(), "0");
    EXPECT_TRUE(FParam.ParamNumerico());
    FParam.SetFormato(0x12);
    EXPECT_EQ(FParam.FormatoStr(), "0.00");
    FParam.SetFormato(0x6F);
    EXPECT_EQ(FParam.FormatoStr(), "");
    EXPECT_FALSE(FParam.ParamNumerico());
}

// The value text is least significant byte first, so 12.5f is kept as "00 00 48 41" exactly as
// received.
TEST_F(ParametroTest, NumericValueIsFormattedAndTracksItsExtremes) {
    FParam.SetFormato(0x12);
    FParam.SetValue(HexaDeSingle(12.5f));
    EXPECT_EQ(FParam.Value(), "00 00 48 41");
    EXPECT_EQ(FParam.ValorFormatado(), "12,50");

    // After 12.5, 3, 1 and 2, the extremes are 1 and 12.5 while the shown value is the last one,
    // 2.
    for (float v : {3.0f, 1.0f, 2.0f})
        FParam.SetValue(HexaDeSingle(v));
    EXPECT_EQ(FParam.MenorValor(), 1);
    EXPECT_EQ(FParam.MaiorValor(), 12.5);
    EXPECT_EQ(FParam.MenorValorFormatado(), "1,00");
    EXPECT_EQ(FParam.MaiorValorFormatado(), "12,50");
    EXPECT_EQ(FParam.ValorFormatado(), "2,00");
}

TEST_F(ParametroTest, SingleValueIsBothExtremes) {
    FParam.SetFormato(0x81);
    FParam.SetValue(HexaDeSingle(-4.0f));
    EXPECT_EQ(FParam.MenorValor(), -4);
    EXPECT_EQ(FParam.MaiorValor(), -4);
}

// NaN, infinity and a text that is not hexadecimal all leave the extremes at 5, the only finite
// value given.
TEST_F(ParametroTest, ValuesThatAreNoNumberLeaveTheExtremes) {
    FParam.SetFormato(0x11);
    FParam.SetValue(HexaDeSingle(5.0f));
    FParam.SetValue(HexaDeSingle(std::numeric_limits<float>::quiet_NaN()));
    FParam.SetValue(HexaDeSingle(std::numeric_limits<float>::infinity()));
    FParam.SetValue("XY");
    EXPECT_EQ(FParam.MenorValor(), 5);
    EXPECT_EQ(FParam.MaiorValor(), 5);
    // The raw text is all there is to show.
    EXPECT_EQ(FParam.ValorFormatado(), "XY");
}

TEST_F(ParametroTest, NonNumericParameterShowsTheRawValue) {
    FParam.SetFormato(0x8E);
    FParam.SetValue("0A 0B 0C 0D");
    EXPECT_EQ(FParam.ValorFormatado(), "0A 0B 0C 0D");
    EXPECT_EQ(FParam.MenorValorFormatado(), "0A 0B 0C 0D");
    EXPECT_EQ(FParam.MaiorValorFormatado(), "0A 0B 0C 0D");
}

// For this text format, a chunk ending in FF is in progress. Its bytes before FF are held, and the
// shown value stays as it was until a chunk with a zero byte closes the text.
TEST_F(ParametroTest, TextValueChangesOnlyWhenComplete) {
    FParam.SetFormato(0x6F);
    FParam.SetValue("41 42 43 FF");
    EXPECT_EQ(FParam.Value(), "") << "a value in progress is not shown";
    FParam.SetValue("44 00 00 00");
    EXPECT_EQ(FParam.Value(), "41 42 43 44 00 00 00");
    EXPECT_EQ(HexaToTexto(FParam.Value()), "ABCD");

    // A closing chunk that follows a finished value starts a new text instead of extending the old
    // one.
    FParam.SetValue("45 00 00 00");
    EXPECT_EQ(HexaToTexto(FParam.Value()), "E");

    // Two chunks in progress in a row are joined in order. The shown value stays "E" until the
    // closing chunk gives "FGHIJKL".
    FParam.SetValue("46 47 48 FF");
    FParam.SetValue("49 4A 4B FF");
    EXPECT_EQ(HexaToTexto(FParam.Value()), "E") << "the last complete value stays";
    FParam.SetValue("4C 00 00 00");
    EXPECT_EQ(HexaToTexto(FParam.Value()), "FGHIJKL");
    EXPECT_EQ(FParam.ValorFormatado(), FParam.Value());
    EXPECT_EQ(FParam.MenorValor(), 99999999) << "texts have no extremes";
}

// SetGraficoSelecionado(true) has no effect while the format is not numeric.
TEST_F(ParametroTest, OnlyNumericParametersGoToTheGraph) {
    FParam.SetFormato(0x6F);
    FParam.SetGraficoSelecionado(true);
    EXPECT_FALSE(FParam.GraficoSelecionado());

    FParam.SetFormato(0x13);
    FParam.SetGraficoSelecionado(true);
    EXPECT_TRUE(FParam.GraficoSelecionado());
    FParam.SetGraficoSelecionado(false);
    EXPECT_FALSE(FParam.GraficoSelecionado());
}

// The limits start at 0 and print through the format text in force at the time of the call. So
// changing the format changes the printed limits without setting them again: 125.25 gives 125 with
// 0x81 and 125,3 with 0x31.
TEST(ParametroVGTest, LimitsFollowTheNumberFormat) {
    TLocaleFixo local(LocaleBrasil());
    TClassParametroVG param;
    EXPECT_EQ(param.LimiteInferior(), 0);
    EXPECT_EQ(param.LimiteSuperior(), 0);
    param.SetLimiteInferior(-40);
    param.SetLimiteSuperior(125.25);
    EXPECT_EQ(param.LimInfFormatado(), "-40,00");
    EXPECT_EQ(param.LimSupFormatado(), "125,25");
    param.SetFormato(0x81);
    EXPECT_EQ(param.LimSupFormatado(), "125");
    param.SetFormato(0x31);
    EXPECT_EQ(param.LimSupFormatado(), "125,3");
}

} // namespace
