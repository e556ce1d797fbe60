/*
 * Tests LeCenario, which parses scenario JSON into a TCenario. The result holds the version, uce
 * settings, faults, parameters, info answers, scheduled messages and per-test dialog steps. On bad
 * input it throws a Falha whose text names the offending JSON path. Sample files come from
 * LeCenarioDados, and the parameterized suite pins the message fragment for each kind of
 * rejection.
 */
#include "cenario.h"
#include "common/falha.h"
#include "pc_teste.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::LeCenarioDados;

// 00123.flx is the full example; the indexes checked below follow the order of entries in that
// file.
TEST(Cenario, LeOExemploCompleto) {
    const TCenario cenario = LeCenario(LeCenarioDados(QStringLiteral("00123.flx")));
    EXPECT_EQ(cenario.Versao, QStringLiteral("INJ-ME7 1.04"));
    EXPECT_EQ(cenario.Sistema, 123);
    EXPECT_EQ(cenario.Modelos, (QList<quint16>{258, 259}));
    EXPECT_EQ(cenario.CodigoUCE, QStringLiteral("0261S04521"));
    ASSERT_EQ(cenario.Falhas.size(), 4);
    EXPECT_EQ(cenario.Falhas[2].Tipo, TFalhaCenario::TTipo::Novo);
    // The fault code is given as hex text and stored as raw bytes, here two of them.
    EXPECT_EQ(cenario.Falhas[2].Codigo, QByteArray("\x16\x87", 2));
    EXPECT_TRUE(cenario.Falhas[2].Permanente);
    ASSERT_EQ(cenario.Parametros.size(), 5);
    EXPECT_EQ(cenario.Parametros[4].Formato, 0x6F);
    EXPECT_EQ(cenario.Parametros[1].Sinal.Tipo, TSinalCenario::TTipo::Seno);
    // The first argument chooses the list: false looks among actuators, true among adjustments (as
    // the ajustes test below shows), and a missing id gives null.
    const TTesteCenario* atuador = cenario.Teste(false, 7);
    ASSERT_NE(atuador, nullptr);
    // Phases are looked up by name; value() yields an empty list for an unknown phase, which the
    // size check would catch.
    const QList<TPassoDialogo> inicia = atuador->Fases.value(QStringLiteral("inicia"));
    ASSERT_EQ(inicia.size(), 3);
    EXPECT_EQ(inicia[2].Tipo, TPassoDialogo::TTipo::Mensagem);
    // Respostas maps a button number to the steps run when it is pressed; here button 2 leads to
    // the end step.
    EXPECT_EQ(inicia[2].Respostas.value(2).first().Tipo, TPassoDialogo::TTipo::Fim);
    EXPECT_EQ(cenario.Teste(true, 21)->Fases.value(QStringLiteral("finaliza")).first().Tipo,
              TPassoDialogo::TTipo::Fim)
        << "a test without its own finish steps ends when asked";
    // Id 21 exists only as an adjustment, so the actuator lookup gives null.
    EXPECT_EQ(cenario.Teste(false, 21), nullptr);
}

// Every packaged sample must parse, including the one with a different extension.
TEST(Cenario, LeTodosOsPacotesDaPasta) {
    for (const QString& nome :
         {QStringLiteral("00123.flx"), QStringLiteral("00124.flx"), QStringLiteral("00700.v4")})
        EXPECT_NO_THROW(LeCenario(LeCenarioDados(nome))) << nome;
}

TEST(Cenario, RespostasAceitasPorListaOuFaixa) {
    // With a list, only listed answers pass.
    TInfoCenario lista{.Comando = 0x40, .Aceitas = {1, 2}};
    EXPECT_TRUE(lista.Aceita(2));
    EXPECT_FALSE(lista.Aceita(3));
    // With an empty list and a range, De and Ate bound the answer; 2010 shows that the lower bound
    // itself is accepted.
    TInfoCenario faixa{.Comando = 0x43, .Aceitas = {}, .De = 2010, .Ate = 2024};
    EXPECT_TRUE(faixa.Aceita(2010));
    EXPECT_FALSE(faixa.Aceita(2025));
    EXPECT_TRUE(TInfoCenario{}.Aceita(77)) << "no list and no range: any answer";
}

TEST(Cenario, EntradaComCriterioERamos) {
    // The first entrada sets every field explicitly, while the second relies on defaults for tipo
    // and the range.
    const TCenario cenario = LeCenario(R"({"formato":"tarvik-sim/1","ajustes":[{"id":3,
        "configura":[{"entrada":9,"qtd":4,"tipo":2,"aceitas":["AB"],"de":700,"ate":900,
                      "aceita":[{"status2":10}],"outra":[{"recusa":"F7"}]},
                     {"entrada":11,"qtd":2,"aceitas":["1a"]}]}]})");
    const QList<TPassoDialogo> passos =
        cenario.Teste(true, 3)->Fases.value(QStringLiteral("configura"));
    ASSERT_EQ(passos.size(), 2);
    EXPECT_EQ(passos[0].Entrada.Tipo, 2);
    EXPECT_EQ(passos[0].Entrada.Aceitas, QStringList{"AB"});
    EXPECT_EQ(passos[0].Entrada.De, 700);
    EXPECT_EQ(passos[0].Entrada.Ate, 900);
    EXPECT_EQ(passos[0].Aceita.value(0).Tipo, TPassoDialogo::TTipo::Status2);
    // The refusal code written as the text "F7" becomes frame byte 0xF7.
    EXPECT_EQ(passos[0].Outra.value(0).Frame, 0xF7);
    EXPECT_EQ(passos[1].Entrada.Tipo, 1) << "hexadecimal digits unless told";
    EXPECT_EQ(passos[1].Entrada.Aceitas, QStringList{"1A"}) << "digits compared in upper case";
    // De is -1 when no range is given.
    EXPECT_EQ(passos[1].Entrada.De, -1);
}

TEST(Cenario, MensagensAgendadas) {
    const TCenario cenario = LeCenario(R"({"formato":"tarvik-sim/1","uce":{"mensagens":[
        {"apos_ms":0,"passos":[]},
        {"apos_ms":90000,"passos":[{"mensagem":5,"botoes":[1],"respostas":{"1":[{"status":6}]}}]}]}})");
    // An entry with apos_ms 0 and no steps is still kept.
    ASSERT_EQ(cenario.Mensagens.size(), 2);
    EXPECT_EQ(cenario.Mensagens[0].AposMs, 0);
    EXPECT_TRUE(cenario.Mensagens[0].Passos.isEmpty());
    EXPECT_EQ(cenario.Mensagens[1].AposMs, 90000);
    // Response keys are button numbers written as JSON strings; "1" maps to key 1.
    EXPECT_EQ(cenario.Mensagens[1].Passos.value(0).Respostas.value(1).size(), 1);
    // A scenario without a uce section has no scheduled messages.
    EXPECT_TRUE(LeCenario(R"({"formato":"tarvik-sim/1"})").Mensagens.isEmpty());
}

// One rejection case: the JSON text and a fragment that the Falha message must contain.
struct CasoInvalido {
    std::string Json;
    const char* Trecho; // part of the message naming the problem
};

class CenarioInvalido : public ::testing::TestWithParam<CasoInvalido> {};

// Only Falha is caught; any other exception escapes and gtest fails the test, just as it does when
// parsing returns normally.
TEST_P(CenarioInvalido, RecusaComMensagem) {
    try {
        LeCenario(QByteArray::fromStdString(GetParam().Json));
        FAIL() << "accepted: " << GetParam().Json;
    } catch (const Falha& erro) {
        EXPECT_TRUE(erro.Texto().contains(QString::fromUtf8(GetParam().Trecho))) << erro.Texto();
    }
}

// The cases include broken JSON, a wrong format tag, wrong value types, an unknown fault type, and
// invalid hex (including non-ASCII characters). Others use an id of 70000, a zero or huge period,
// a 201-character version, huge or fractional numbers, a refusal step in an adjustment, three
// buttons and an entry tipo of 3. Some give accepted values that the entry type cannot send, or
// branches that mix end and refusal. Messages carry the dotted path with list indexes, such as
// falhas.lista[0].codigo.
INSTANTIATE_TEST_SUITE_P(
    Casos, CenarioInvalido,
    ::testing::Values(
        CasoInvalido{"{", "JSON"}, CasoInvalido{R"({"formato":"outro"})", "formato"},
        CasoInvalido{R"({"formato":"tarvik-sim/1","uce":{"inativo":"42"}})", "uce.inativo"},
        CasoInvalido{R"({"formato":"tarvik-sim/1","uce":{"frame_codigo":"16"}})",
                     "uce.frame_codigo"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","falhas":{"lista":[{"tipo":"x","codigo":"01"}]}})",
            "tipo de falha"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","falhas":{"lista":[{"tipo":"reservado","codigo":"01"}]}})",
            "falhas.lista[0].codigo"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","falhas":{"lista":[{"tipo":"generico","codigo":"0G"}]}})",
            "hexadecimal"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","parametros":[{"id":70000,"formato":"12","sinal":{"tipo":"constante"}}]})",
            "parametros[0].id"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","parametros":[{"id":1,"formato":"12","sinal":{"tipo":"seno","periodo_ms":0}}]})",
            "periodo_ms"},
        CasoInvalido{R"({"formato":"tarvik-sim/1","atuadores":[{"id":1,"inicia":[{"pula":1}]}]})",
                     "atuadores[0].inicia[0]"},
        CasoInvalido{"{\"formato\":\"tarvik-sim/1\",\"versao\":\"" + std::string(201, 'v') + "\"}",
                     "versao"},
        CasoInvalido{R"({"formato":"tarvik-sim/1","uce":{"ao_comunicar":[{"fim":true}]}})",
                     "uce.ao_comunicar"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","uce":{"ao_comunicar":[{"mensagem":1,"botoes":[1],"respostas":{"1":[{"recusa":"F6"}]}}]}})",
            "uce.ao_comunicar: fim e recusa"},
        CasoInvalido{R"({"formato":"tarvik-sim/1","uce":{"mensagens":[{"passos":[]}]}})",
                     "uce.mensagens[0].apos_ms"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","uce":{"mensagens":[{"apos_ms":-1,"passos":[]}]}})",
            "uce.mensagens[0].apos_ms"},
        CasoInvalido{R"({"formato":"tarvik-sim/1","uce":{"mensagens":[{"apos_ms":1}]}})",
                     "uce.mensagens[0].passos"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","uce":{"mensagens":[{"apos_ms":1,"passos":[{"entrada":1,"qtd":1,"outra":[{"fim":true}]}]}]}})",
            "uce.mensagens[0].passos: fim e recusa"},
        CasoInvalido{R"({"formato":"tarvik-sim/1","uce":{"mensagens":{}}})", "uce.mensagens"},
        // Numbers too big for 64 bits are refused before any conversion.
        CasoInvalido{R"({"formato":"tarvik-sim/1","uce":{"atraso_ms":1e300}})", "uce.atraso_ms"},
        CasoInvalido{R"({"formato":"tarvik-sim/1","uce":{"perde_apos_ms":-1e300}})",
                     "uce.perde_apos_ms"},
        CasoInvalido{R"({"formato":"tarvik-sim/1","falhas":{"atraso_ms":2.5}})",
                     "falhas.atraso_ms"},
        CasoInvalido{R"({"formato":"tarvik-sim/1","informacoes":[{"comando":"40","de":1e12}]})",
                     "informacoes[0].de"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","parametros":[{"id":1,"formato":"12","sinal":{"tipo":"seno","periodo_ms":1e300}}]})",
            "periodo_ms"},
        CasoInvalido{"{\"formato\":\"tarvik-sim/1\",\"uce\":{\"frame_codigo\":\"\u4e00\u4e00\"}}",
                     "hexadecimal"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","ajustes":[{"id":1,"inicia":[{"recusa":"F8"}]}]})",
            "recusa"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","atuadores":[{"id":1,"inicia":[{"mensagem":1,"botoes":[1,2,3]}]}]})",
            "botões"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","ajustes":[{"id":1,"configura":[{"entrada":1,"qtd":2,"tipo":3}]}]})",
            "configura[0].tipo"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","ajustes":[{"id":1,"configura":[{"entrada":1,"qtd":2,"aceitas":["1G"]}]}]})",
            "não envia: 1G"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","ajustes":[{"id":1,"configura":[{"entrada":1,"qtd":2,"tipo":2,"aceitas":["ad"]}]}]})",
            "não envia: ad"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","ajustes":[{"id":1,"configura":[{"entrada":1,"qtd":2,"aceitas":"12"}]}]})",
            "aceitas"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","ajustes":[{"id":1,"configura":[{"entrada":1,"qtd":2,"de":-1}]}]})",
            "configura[0].de"},
        CasoInvalido{
            R"({"formato":"tarvik-sim/1","ajustes":[{"id":1,"configura":[{"entrada":1,"qtd":2,"outra":[{"x":1}]}]}]})",
            "configura[0].outra[0]"}));

} // namespace
} // namespace travenix
