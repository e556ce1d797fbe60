/*
 * Tests the pure drawing computations for a parameter tile. DesenhoBarra turns a value and its
 * lower and upper limits into a bar percentage and colours. DesenhoValor turns a parameter's
 * current value into display text, font size and min/max texts. DesenhoLimites gives the limit bar
 * only for graph parameters that carry a number, and TRedesenhoParametro yields a drawing only
 * when the raw value changes. A fixed C locale keeps the decimal separator stable.
 */
#include "diagnosis/display/desenho_parametro.h"
#include "diagnosis/display/parametros_teste.h"

#include <gtest/gtest.h>
#include <limits>

namespace travenix {
namespace {

using teste::AddParametro;
using teste::AddParametroVG;
using teste::ValorNumero;
using teste::ValorTexto;

struct CasoBarra {
    double V, Lo, Hi;
    int Percentual;
    TPapelCor Cor;
};

class BarraLimites : public ::testing::TestWithParam<CasoBarra> {};

TEST_P(BarraLimites, ShareAndColour) {
    const CasoBarra& c = GetParam();
    // The cases fit (value − Lo) / (Hi − Lo) × 100 clamped to 0..100; for example, 15 in 10..20
    // gives 50. A value outside the limits takes the alarm colour for both the bar and the value.
    const TDesenhoLimites d = DesenhoBarra(c.V, c.Lo, c.Hi);
    EXPECT_EQ(d.Percentual, c.Percentual);
    EXPECT_EQ(d.CorBarra, c.Cor);
    EXPECT_EQ(d.CorValor, c.Cor);
}

constexpr auto Normal = TPapelCor::Normal;
constexpr auto Alarme = TPapelCor::Alarme;

INSTANTIATE_TEST_SUITE_P(
    Valores, BarraLimites,
    ::testing::Values(CasoBarra{10, 10, 20, 0, Normal}, CasoBarra{20, 10, 20, 100, Normal},
                      CasoBarra{15, 10, 20, 50, Normal}, CasoBarra{9.99, 10, 20, 0, Alarme},
                      CasoBarra{20.01, 10, 20, 100, Alarme},
                      // Halves go to the even neighbour: 0.5 %, 1.5 %, 2.5 %.
                      CasoBarra{1, 0, 200, 0, Normal}, CasoBarra{3, 0, 200, 2, Normal},
                      CasoBarra{5, 0, 200, 2, Normal}, CasoBarra{-50, -100, 100, 25, Normal},
                      // Equal limits: only the limit itself is inside.
                      CasoBarra{5, 5, 5, 0, Normal}, CasoBarra{4, 5, 5, 0, Alarme},
                      CasoBarra{6, 5, 5, 100, Alarme}));

class DesenhoParametro : public ::testing::Test {
protected:
    // The fixture holds the C locale, so numbers print with a dot, as in 12.50.
    TLocaleFixo Local{QLocale::c()};
    TListaParametros Lista;
    TListaParametrosVG ListaVG;
};

TEST_F(DesenhoParametro, NumberWithItsExtremes) {
    TClassParametro* p = AddParametro(Lista, 1, QStringLiteral("RPM"), 0x12);
    // Two values are set so the extremes differ: the minimum is 3.00, and the maximum and the
    // shown value are both 12.50.
    ValorNumero(*p, 3);
    ValorNumero(*p, 12.5);
    const TDesenhoValor d = DesenhoValor(*p);
    EXPECT_EQ(d.Texto, QStringLiteral("12.50"));
    EXPECT_EQ(d.TamanhoFonte, 24);
    EXPECT_TRUE(d.MostraValoresLidos);
    EXPECT_EQ(d.TextoMin, QStringLiteral("Mín: 3.00"));
    EXPECT_EQ(d.TextoMax, QStringLiteral("Máx: 12.50"));
}

struct CasoTexto {
    quint8 Formato;
    QByteArray Texto;
    int TamanhoFonte;
    QString Mostrado;
};

class DesenhoTexto : public DesenhoParametro, public ::testing::WithParamInterface<CasoTexto> {};

TEST_P(DesenhoTexto, FontFollowsLengthAndNoExtremes) {
    const CasoTexto& c = GetParam();
    // With the same format byte, ten characters get font 18 and eleven drop to 13.
    TClassParametro* p = AddParametro(Lista, 1, QStringLiteral("VIN"), c.Formato);
    ValorTexto(*p, c.Texto);
    const TDesenhoValor d = DesenhoValor(*p);
    EXPECT_EQ(d.Texto, c.Mostrado);
    EXPECT_EQ(d.TamanhoFonte, c.TamanhoFonte);
    EXPECT_FALSE(d.MostraValoresLidos);
}

INSTANTIATE_TEST_SUITE_P(
    Formatos, DesenhoTexto,
    ::testing::Values(CasoTexto{0x6F, "ABCDEFGHIJ", 18, QStringLiteral("ABCDEFGHIJ")},
                      CasoTexto{0x6F, "ABCDEFGHIJK", 13, QStringLiteral("ABCDEFGHIJK")},
                      // No catalogue: the status title is the long "not found" text.
                      CasoTexto{0x8F, QByteArray("\x00\x00\x40\x40", 4), 13,
                                QStringLiteral("Status não localizado")},
                      // Characters are no text format: the value keeps its size.
                      CasoTexto{0x60, "ABC", 24, QStringLiteral("ABC")}));

TEST_F(DesenhoParametro, LimitColoursFollowValueAndExtremes) {
    // The limits are 10..20 and the values 5 then 15. The value 15 is inside the limits (Normal,
    // 50 %); the minimum 5 lies below the lower limit, so CorMin is Alarme, while the maximum 15
    // keeps CorMax Normal.
    TClassParametroVG* p = AddParametroVG(ListaVG, 1, QStringLiteral("Temp"), 0x11, 10, 20);
    ValorNumero(*p, 5);
    ValorNumero(*p, 15);
    std::optional<TDesenhoLimites> d = DesenhoLimites(*p);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->CorValor, Normal);
    EXPECT_EQ(d->Percentual, 50);
    EXPECT_EQ(d->CorMin, Alarme);
    EXPECT_EQ(d->CorMax, Normal);

    // 25 is above 20, so both the value and the new maximum take the alarm colour.
    ValorNumero(*p, 25);
    d = DesenhoLimites(*p);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->CorValor, Alarme);
    EXPECT_EQ(d->CorMax, Alarme);
}

TEST_F(DesenhoParametro, NoLimitsWithoutANumber) {
    TClassParametroVG* texto = AddParametroVG(ListaVG, 1, QStringLiteral("ID"), 0x6F, 0, 10);
    ValorTexto(*texto, "AB");
    // A text value carries no number, so no limit bar is produced.
    EXPECT_FALSE(DesenhoLimites(*texto));
    TClassParametroVG* nan = AddParametroVG(ListaVG, 2, QStringLiteral("T"), 0x12, 0, 10);
    // A NaN reading likewise produces no bar.
    ValorNumero(*nan, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(DesenhoLimites(*nan));
}

TEST_F(DesenhoParametro, OnlyANewRawValueRedraws) {
    TClassParametro* p = AddParametro(Lista, 1, QStringLiteral("RPM"), 0x82);
    TRedesenhoParametro redesenho;
    // AtualizaValor returns an empty optional whenever nothing new has to be drawn.
    EXPECT_FALSE(redesenho.AtualizaValor(*p)) << "nothing received yet";
    ValorNumero(*p, 800);
    const std::optional<TDesenhoValor> primeiro = redesenho.AtualizaValor(*p);
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(primeiro->Texto, QStringLiteral("800"));
    // Setting 800 again leaves the raw value unchanged, so there is no redraw; 810 differs and
    // redraws.
    ValorNumero(*p, 800);
    EXPECT_FALSE(redesenho.AtualizaValor(*p));
    ValorNumero(*p, 810);
    ASSERT_TRUE(redesenho.AtualizaValor(*p));
}

} // namespace
} // namespace travenix
