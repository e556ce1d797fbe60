/*
 * Tests LeLinhaComando, which turns the simulator's argument list into TOpcoesLinhaComando. The
 * result holds the link and control paths, the device identity and behaviour under Simulador,
 * fault injection under Simulador.Injecao, and the cable-pull and reconnect times. One test checks
 * the defaults with no arguments. Another passes a long list of options and checks each converted
 * field. A parameterized test expects a Falha exception for each malformed or out-of-range
 * argument list.
 */
#include "common/falha.h"
#include "linha_comando.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

// With no arguments there is no link, the device type is 8 and 57600 pacing is off. PuxaCaboAposMs
// is −1, unlike the 3000 it takes when the option is given.
TEST(LinhaComando, PadroesSemArgumentos) {
    const TOpcoesLinhaComando opcoes = LeLinhaComando({});
    EXPECT_TRUE(opcoes.Link.isEmpty());
    EXPECT_EQ(opcoes.Simulador.TipoEquipamento, 8);
    EXPECT_FALSE(opcoes.Simulador.Cadencia57600);
    EXPECT_EQ(opcoes.PuxaCaboAposMs, -1);
}

// The list shows these conversions. "TarvikV3" becomes type 4, and "04.07" splits into 4 and 7.
// "es" becomes language 1. A repeated --arquivo accumulates in order. Times given in seconds
// become milliseconds, so 1.5 becomes 1500 and 3 becomes 3000. Options without a value, such as
// --cadencia, switch their setting on.
TEST(LinhaComando, IdentidadeComportamentoEFalhas) {
    const TOpcoesLinhaComando opcoes = LeLinhaComando({"--link",
                                                       "/tmp/x",
                                                       "--controle",
                                                       "/tmp/c",
                                                       "--nr-serie",
                                                       "4242",
                                                       "--tipo",
                                                       "TarvikV3",
                                                       "--firmware",
                                                       "04.07",
                                                       "--service-pack",
                                                       "82",
                                                       "--idioma",
                                                       "es",
                                                       "--arquivo",
                                                       "a.flx",
                                                       "--arquivo",
                                                       "b.flx",
                                                       "--cadencia",
                                                       "--taxa-continuo",
                                                       "0",
                                                       "--divide-blocos",
                                                       "--corrompe",
                                                       "0.25",
                                                       "--silencio-apos",
                                                       "1.5",
                                                       "--sem-resposta",
                                                       "13,b2",
                                                       "--recusa-carga",
                                                       "2",
                                                       "--puxa-cabo-apos",
                                                       "3",
                                                       "--religa-apos",
                                                       "2"});
    const TOpcoesSimulador& sim = opcoes.Simulador;
    EXPECT_EQ(opcoes.Link, QStringLiteral("/tmp/x"));
    EXPECT_EQ(opcoes.Controle, QStringLiteral("/tmp/c"));
    EXPECT_EQ(sim.NrSerie, 4242u);
    EXPECT_EQ(sim.TipoEquipamento, 4);
    EXPECT_EQ(sim.FirmwareMaior, 4);
    EXPECT_EQ(sim.FirmwareMenor, 7);
    EXPECT_EQ(sim.ServicePack, 82);
    EXPECT_EQ(sim.Idioma, 1);
    EXPECT_EQ(sim.ArquivosIniciais, (QStringList{"a.flx", "b.flx"}));
    EXPECT_TRUE(sim.Cadencia57600);
    EXPECT_EQ(sim.TaxaContinuo, 0);
    EXPECT_TRUE(sim.Injecao.DivideBlocos);
    EXPECT_DOUBLE_EQ(sim.Injecao.ProbCorrompe, 0.25);
    EXPECT_EQ(sim.Injecao.SilencioAposMs, 1500);
    // --sem-resposta takes comma-separated hexadecimal command codes, and lowercase is accepted:
    // "13,b2" becomes 0x13 and 0xB2. The comparison is against a set, so order does not matter.
    EXPECT_EQ(sim.Injecao.ComandosSemResposta, (QSet<quint8>{0x13, 0xB2}));
    EXPECT_EQ(sim.Injecao.RecusasCarga, 2);
    EXPECT_EQ(opcoes.PuxaCaboAposMs, 3000);
    EXPECT_EQ(opcoes.ReligaAposMs, 2000);
}

// Each parameter is a whole argument list, so unknown options and bare words can be tested as well
// as bad values.
class OpcaoInvalida : public ::testing::TestWithParam<QStringList> {};

TEST_P(OpcaoInvalida, Recusada) {
    EXPECT_THROW(LeLinhaComando(GetParam()), Falha);
}

// Each list is rejected: an unknown type name, a firmware version without a minor part, a language
// code that is not accepted, a probability above 1, command codes that are not hexadecimal, an
// unknown option, a bare word, 40 records per frame, and 256 load refusals, where 2 was accepted.
INSTANTIATE_TEST_SUITE_P(
    Casos, OpcaoInvalida,
    ::testing::Values(QStringList{"--tipo", "TarvikV9"}, QStringList{"--firmware", "3"},
                      QStringList{"--idioma", "FR"}, QStringList{"--corrompe", "2"},
                      QStringList{"--sem-resposta", "XYZ"}, QStringList{"--nada"},
                      QStringList{"solto"}, QStringList{"--registros-por-frame", "40"},
                      // Checked before any conversion: NaN passes no range test, and infinity
                      // or a huge time does not fit in 64 bits.
                      QStringList{"--corrompe", "nan"}, QStringList{"--lixo", "-0.5"},
                      QStringList{"--silencio-apos", "inf"},
                      QStringList{"--puxa-cabo-apos", "1e300"}, QStringList{"--religa-apos", "nan"},
                      QStringList{"--recusa-carga", "256"}));

} // namespace
} // namespace travenix
