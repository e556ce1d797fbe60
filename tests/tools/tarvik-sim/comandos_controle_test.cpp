/*
 * Tests TComandosControle, the interpreter for control lines. Each line returns "ok" or a one-line
 * "erro: ..." and changes either the simulator's fault injection or the cable, which it reaches
 * through three callbacks from the fixture. Estado renders all settings in one line, so tests
 * compare it before and after commands.
 */
#include "comandos_controle.h"
#include "common/falha.h"
#include "simulador_fixture.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::SimuladorTeste;

// The interpreter on a simulated device, with a cable that only remembers its state.
class ComandosControleTeste : public SimuladorTeste {
protected:
    // FLigado is what the first callback reports and what the other two change.
    bool FLigado = true;
    int FReligacoes = 0;
    // When set, the reconnect callback throws, so a test can see how a Falha from it is reported.
    bool FReligaFalha = false;
    // The callbacks are, in order, is-plugged, unplug and replug; only a replug that does not
    // throw increments FReligacoes.
    TComandosControle FComandos{FSim,
                                {[this] { return FLigado; }, [this] { FLigado = false; },
                                 [this] {
                                     if (FReligaFalha)
                                         throw Falha(QStringLiteral("Sem pseudo-terminal"));
                                     ++FReligacoes;
                                     FLigado = true;
                                 }}};
};

// Every setting starts off or zero, and the cable starts plugged.
TEST_F(ComandosControleTeste, EstadoInicialNaFormaDosComandos) {
    EXPECT_EQ(FComandos.Executa(QStringLiteral("estado")),
              QStringLiteral("cabo ligado; divide-blocos off; corrompe 0; descarta 0; lixo 0; "
                             "sem-resposta; recusa-carga 0; silencio off"));
}

TEST_F(ComandosControleTeste, ChavesMudamAInjecaoEOEstado) {
    // Values may carry extra spaces, and sem-resposta takes hex codes separated by a comma and
    // optional spaces.
    const QStringList comandos = {"divide-blocos on", "corrompe 0.25",       "descarta 1",
                                  "lixo 0.5",         "sem-resposta b2, 13", "recusa-carga 2",
                                  "  silencio   on "};
    for (const QString& comando : comandos)
        EXPECT_EQ(FComandos.Executa(comando), QStringLiteral("ok")) << comando;
    const TInjecaoFalhas& injecao = FSim.Injecao();
    EXPECT_TRUE(injecao.DivideBlocos);
    EXPECT_DOUBLE_EQ(injecao.ProbCorrompe, 0.25);
    EXPECT_DOUBLE_EQ(injecao.ProbDescarta, 1.0);
    EXPECT_DOUBLE_EQ(injecao.ProbLixo, 0.5);
    // "b2, 13" becomes the set {0x13, 0xB2}, and Estado then lists it as 13,B2 in upper case
    // rather than in input order.
    EXPECT_EQ(injecao.ComandosSemResposta, (QSet<quint8>{0x13, 0xB2}));
    EXPECT_EQ(injecao.RecusasCarga, 2);
    // silencio on records the simulator's current time as the point after which it stays silent.
    EXPECT_EQ(injecao.SilencioAposMs, FSim.Agora());
    EXPECT_EQ(FComandos.Estado(),
              QStringLiteral("cabo ligado; divide-blocos on; corrompe 0.25; descarta 1; lixo 0.5; "
                             "sem-resposta 13,B2; recusa-carga 2; silencio on"));

    // sem-resposta with no value empties the set, whereas corrompe or divide-blocos without a
    // value is an error.
    for (const char* comando : {"divide-blocos off", "corrompe 0", "descarta 0", "lixo 0",
                                "sem-resposta", "recusa-carga 0", "silencio off"})
        EXPECT_EQ(FComandos.Executa(comando), QStringLiteral("ok")) << comando;
    EXPECT_EQ(FComandos.Estado(),
              QStringLiteral("cabo ligado; divide-blocos off; corrompe 0; descarta 0; lixo 0; "
                             "sem-resposta; recusa-carga 0; silencio off"));
}

TEST_F(ComandosControleTeste, SilencioCalaODispositivoAteDesligar) {
    ASSERT_EQ(FComandos.Executa(QStringLiteral("silencio on")), QStringLiteral("ok"));
    // Nothing comes back for 80h within 300 ms while silent.
    EXPECT_TRUE(Pede(QStringLiteral("80"), {}, 300).isEmpty());
    ASSERT_EQ(FComandos.Executa(QStringLiteral("silencio off")), QStringLiteral("ok"));
    EXPECT_EQ(Pede(QStringLiteral("80")), QStringList{"02 55 80 FF 29"});
}

TEST_F(ComandosControleTeste, LinhaRuimRespondeErroENadaMuda) {
    // Rejected lines include empty or blank lines, unknown or upper-case commands, and missing or
    // extra values. Also rejected are probabilities outside 0..1 or nan, hex wider than a byte or
    // not hex, recusa-carga outside 0..255, values given to commands that take none, religa while
    // plugged, and non-ASCII or control characters.
    const QStringList linhas = {"",
                                "   ",
                                "voa",
                                "CORROMPE 0.1",
                                "corrompe",
                                "corrompe 2",
                                "corrompe -0.1",
                                "corrompe nan",
                                "corrompe 0.1 0.2",
                                "descarta abc",
                                "lixo 1.5",
                                "divide-blocos",
                                "divide-blocos sim",
                                "silencio talvez",
                                "sem-resposta 1FF",
                                "sem-resposta 13,XY",
                                "recusa-carga -1",
                                "recusa-carga 256",
                                "estado agora",
                                "puxa-cabo ja",
                                "religa",
                                QString::fromUtf8("corrompe \xc3\xa9"),
                                QStringLiteral("\x01\x02")};
    const QString antes = FComandos.Estado();
    for (const QString& linha : linhas) {
        const QString resposta = FComandos.Executa(linha);
        EXPECT_TRUE(resposta.startsWith(QStringLiteral("erro: "))) << linha << " -> " << resposta;
        EXPECT_FALSE(resposta.contains(QLatin1Char('\n'))) << linha;
    }
    // A rejected line leaves every setting as it was, and religa never reached the callback.
    EXPECT_EQ(FComandos.Estado(), antes);
    EXPECT_EQ(FReligacoes, 0);
}

TEST_F(ComandosControleTeste, ErroDizOQueFaltaOuNaoServe) {
    // Messages name the command and, for a bad list, only the item that failed.
    const QList<QPair<QString, QString>> casos = {
        {"corrompe", "erro: Falta o valor de corrompe"},
        {"corrompe 2", "erro: Valor inválido para corrompe: 2"},
        {"sem-resposta 13,XY", "erro: Valor inválido para sem-resposta: XY"},
        {"voa alto", "erro: Comando desconhecido: voa"},
        {"religa agora", "erro: religa não leva valor"},
    };
    for (const auto& [linha, resposta] : casos)
        EXPECT_EQ(FComandos.Executa(linha), resposta);
}

// puxa-cabo works only while plugged and religa only while unplugged. A Falha thrown by the replug
// callback becomes the error text, and the failed attempt is not counted.
TEST_F(ComandosControleTeste, CaboSoSaiLigadoESoVoltaFora) {
    EXPECT_EQ(FComandos.Executa(QStringLiteral("puxa-cabo")), QStringLiteral("ok"));
    EXPECT_FALSE(FLigado);
    EXPECT_TRUE(FComandos.Estado().startsWith(QStringLiteral("cabo fora; ")));
    EXPECT_EQ(FComandos.Executa(QStringLiteral("puxa-cabo")),
              QStringLiteral("erro: O cabo já está fora"));
    FReligaFalha = true;
    EXPECT_EQ(FComandos.Executa(QStringLiteral("religa")),
              QStringLiteral("erro: Sem pseudo-terminal"));
    FReligaFalha = false;
    EXPECT_EQ(FComandos.Executa(QStringLiteral("religa")), QStringLiteral("ok"));
    EXPECT_EQ(FReligacoes, 1);
    EXPECT_EQ(FComandos.Executa(QStringLiteral("religa")),
              QStringLiteral("erro: O cabo já está ligado"));
    EXPECT_EQ(FReligacoes, 1);
}

} // namespace
} // namespace travenix
