/*
 * Tests the parameter value generator, which turns a scenario's signal (fixed number, sine, ramp,
 * bounded walk or text) into the bytes sent for one parameter at a given clock time. Each test
 * builds a TParametroCenario through Parametro, wraps it in a TGeradorParametro and calls
 * ProximoValor at chosen milliseconds. Numbers are compared as single-precision floats decoded by
 * Numero, and text as hexadecimal. Text is checked two ways: split statically into four-byte
 * pieces, and handed out one piece per call by the generator.
 */
#include "device/protocol/hexa_string.h"
#include "gerador_parametro.h"
#include "support/qt_gtest.h"

#include <QSet>
#include <gtest/gtest.h>

namespace travenix {
namespace {

// Pedacos holds the expected pieces as hexadecimal text, one entry per four-byte piece, in the
// order they are sent.
struct CasoTexto {
    const char* Texto;
    QStringList Pedacos;
};

class PedacosTexto : public ::testing::TestWithParam<CasoTexto> {};

// A piece that is not the last holds three characters and ends in FF. The last holds up to four
// and is padded with 00. "ABCDE" gives 41 42 43 FF and then 44 45 00 00, while "ABCD" fits whole
// in one piece. Empty text still yields one all-zero piece.
TEST_P(PedacosTexto, ContinuacaoComFFeUltimoCompletadoCom00) {
    QStringList pedacos;
    for (const QByteArray& pedaco : TGeradorParametro::PedacosTexto(GetParam().Texto))
        pedacos.append(BytesToHexa(pedaco));
    EXPECT_EQ(pedacos, GetParam().Pedacos);
}

INSTANTIATE_TEST_SUITE_P(Casos, PedacosTexto,
                         ::testing::Values(CasoTexto{"", {"00 00 00 00"}},
                                           CasoTexto{"E", {"45 00 00 00"}},
                                           CasoTexto{"ABCD", {"41 42 43 44"}},
                                           CasoTexto{"ABCDE", {"41 42 43 FF", "44 45 00 00"}},
                                           CasoTexto{"ABCDEFG", {"41 42 43 FF", "44 45 46 47"}}));

// ID is fixed at 9. Only the format byte and the signal vary between tests.
TParametroCenario Parametro(quint8 formato, TSinalCenario sinal) {
    TParametroCenario parametro;
    parametro.ID = 9;
    parametro.Formato = formato;
    parametro.Sinal = sinal;
    return parametro;
}

float Numero(const QByteArray& bytes) {
    // Numbers travel most significant byte first; the program reads them reversed.
    return HexaToSingle(InverteHexa(BytesToHexa(bytes)));
}

TEST(GeradorParametro, NumeroComoSingleMaisSignificativoPrimeiro) {
    TSinalCenario sinal;
    sinal.Valor = 12.5;
    TGeradorParametro gerador(Parametro(0x12, sinal), 1);
    // 12.5 is 1.5625 × 2³, so the exponent is 127 + 3 = 130 and the mantissa bits are 1001. As an
    // IEEE single that is 41 48 00 00, read most significant byte first.
    EXPECT_EQ(BytesToHexa(gerador.ProximoValor(0)), QStringLiteral("41 48 00 00"));
}

TEST(GeradorParametro, SenoERampaSeguemORelogio) {
    TSinalCenario seno;
    seno.Tipo = TSinalCenario::TTipo::Seno;
    seno.Media = 90;
    seno.Amplitude = 4;
    seno.PeriodoMs = 8000;
    TGeradorParametro geradorSeno(Parametro(0x10, seno), 1);
    // With a period of 8000 ms, 2000 ms is a quarter period, where the sine peaks at 90 + 4. At
    // 6000 ms, three quarters, it bottoms out at 90 − 4.
    EXPECT_FLOAT_EQ(Numero(geradorSeno.ProximoValor(0)), 90);
    EXPECT_FLOAT_EQ(Numero(geradorSeno.ProximoValor(2000)), 94);
    EXPECT_FLOAT_EQ(Numero(geradorSeno.ProximoValor(6000)), 86);

    TSinalCenario rampa;
    rampa.Tipo = TSinalCenario::TTipo::Rampa;
    rampa.De = 800;
    rampa.Ate = 3000;
    rampa.PeriodoMs = 10000;
    TGeradorParametro geradorRampa(Parametro(0x82, rampa), 1);
    // Halfway through the 10000 ms period the ramp is at 800 + 0.5 × (3000 − 800) = 1900.
    EXPECT_FLOAT_EQ(Numero(geradorRampa.ProximoValor(5000)), 1900);
    EXPECT_FLOAT_EQ(Numero(geradorRampa.ProximoValor(10000)), 800) << "starts over each period";
}

TEST(GeradorParametro, PasseioFicaNosLimitesEMuda) {
    TSinalCenario passeio;
    passeio.Tipo = TSinalCenario::TTipo::Passeio;
    passeio.Valor = 14;
    passeio.Passo = 0.3;
    passeio.Min = 13.6;
    passeio.Max = 14.4;
    // The 1e-4 margin absorbs float rounding at the bounds. More than 10 distinct values out of
    // 500 shows that the walk moves and does not stick to one value.
    TGeradorParametro gerador(Parametro(0x11, passeio), 7);
    QSet<float> vistos;
    for (int i = 0; i < 500; ++i) {
        const float v = Numero(gerador.ProximoValor(i));
        ASSERT_GE(v, 13.6f - 1e-4f);
        ASSERT_LE(v, 14.4f + 1e-4f);
        vistos.insert(v);
    }
    EXPECT_GT(vistos.size(), 10);
}

TEST(GeradorParametro, TextoEmPedacosEmOrdemERecomeca) {
    TSinalCenario texto;
    texto.Tipo = TSinalCenario::TTipo::Texto;
    texto.Texto = QStringLiteral("ABCDE");
    TGeradorParametro gerador(Parametro(0x6F, texto), 1);
    // Successive calls return the pieces in order. The third call starts over at the first piece.
    EXPECT_EQ(BytesToHexa(gerador.ProximoValor(0)), QStringLiteral("41 42 43 FF"));
    EXPECT_EQ(BytesToHexa(gerador.ProximoValor(1)), QStringLiteral("44 45 00 00"));
    EXPECT_EQ(BytesToHexa(gerador.ProximoValor(2)), QStringLiteral("41 42 43 FF"));

    // With format 0x60 the same text gives a single piece of the first four letters, with no FF
    // marker.
    TGeradorParametro tresLetras(Parametro(0x60, texto), 1);
    EXPECT_EQ(BytesToHexa(tresLetras.ProximoValor(0)), QStringLiteral("41 42 43 44"));
}

} // namespace
} // namespace travenix
