#include "simulador_fixture.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::Frame;
using teste::SimuladorTeste;

struct CasoRecusa {
    int Recusas;
    int CargasAteCarregar; // 0: never within three tries
};

class RecusaDeCarga : public SimuladorTeste, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaDeCarga, RecusaAsPrimeirasCargasCom5A) {
    FSim.Injecao().RecusasCarga = GetParam().Recusas;
    int carregouNa = 0;
    for (int tentativa = 1; tentativa <= 3 && carregouNa == 0; ++tentativa) {
        const QStringList frames =
            Pede(QStringLiteral("B3"), DadosCarga(123, QStringLiteral("00123.flx")), 400);
        ASSERT_EQ(frames.value(0), Frame("55", "B3"));
        if (frames.value(1) == QStringLiteral("01 00 FF FF"))
            carregouNa = tentativa;
        else
            EXPECT_EQ(frames.value(1), Frame("5A", "7B 00"));
    }
    EXPECT_EQ(carregouNa, GetParam().CargasAteCarregar);
}

INSTANTIATE_TEST_SUITE_P(Casos, RecusaDeCarga,
                         ::testing::Values(CasoRecusa{0, 1}, CasoRecusa{1, 2}, CasoRecusa{2, 3}));

TEST_F(SimuladorTeste, ComandoSemRespostaFicaCalado) {
    FSim.Injecao().ComandosSemResposta = {0x72};
    EXPECT_TRUE(Pede(QStringLiteral("72"), {}, 500).isEmpty());
    EXPECT_EQ(Pede(QStringLiteral("80")), QStringList{"02 55 80 FF 29"});
}

TEST_F(SimuladorTeste, SilencioAposUmTempo) {
    FSim.Injecao().SilencioAposMs = FSim.Agora() + 100;
    EXPECT_EQ(Pede(QStringLiteral("80")), QStringList{"02 55 80 FF 29"});
    FPc.Avanca(100);
    EXPECT_TRUE(Pede(QStringLiteral("80"), {}, 500).isEmpty());
}

TEST_F(SimuladorTeste, FrameCorrompidoDoPcRecebeFF) {
    FPc.EnviaBrutos(HexaToBytes(QStringLiteral("01 80 FF 7E")));
    EXPECT_EQ(FPc.Avanca(10), QStringList{"01 FF FF 00"});
    // Its second byte looked like the start of a long frame: the rest is given up on after the
    // inter-byte limit, and the PC's retry is read.
    FPc.Avanca(TLeitorEntrada::LimiteEntreBytesMs + 10);
    EXPECT_EQ(Pede(QStringLiteral("80")), QStringList{"02 55 80 FF 29"});
}

TEST(Injecao, BlocosDivididosChegamEmPedacosSemPerderFrames) {
    TOpcoesSimulador opcoes = teste::OpcoesTeste();
    opcoes.Injecao.DivideBlocos = true;
    TarvikSimulator sim(opcoes);
    teste::TPcTeste pc(sim);
    sim.PortaAberta();
    QList<QByteArray> blocos;
    for (int ms = 0; ms < 100; ++ms) {
        sim.Avanca(1);
        blocos += sim.RetiraBlocos();
    }
    ASSERT_GE(blocos.size(), 2);
    EXPECT_EQ(blocos.join(), HexaToBytes(QStringLiteral("01 CC FF 33")));
    for (int vez = 0; vez < 10; ++vez) {
        pc.Envia(QStringLiteral("80"));
        EXPECT_EQ(pc.Avanca(20), QStringList{"02 55 80 FF 29"});
    }
}

TEST(Injecao, CadenciaDe57600BaudAtrasaARespostaLonga) {
    TOpcoesSimulador opcoes = teste::OpcoesTeste();
    opcoes.Cadencia57600 = true;
    TarvikSimulator sim(opcoes);
    teste::TPcTeste pc(sim);
    sim.PortaAberta();
    pc.Avanca(60);
    pc.Frames();
    pc.Envia(QStringLiteral("72"));
    // 30 bytes take about 5.2 ms on the line.
    EXPECT_TRUE(pc.Avanca(5).isEmpty());
    EXPECT_EQ(pc.Avanca(2).size(), 1);
}

TEST(Injecao, CorrupcaoNaSaidaEstragaFramesDoDispositivo) {
    TOpcoesSimulador opcoes = teste::OpcoesTeste();
    opcoes.Injecao.ProbCorrompe = 1.0;
    TarvikSimulator sim(opcoes);
    sim.PortaAberta();
    sim.Avanca(100);
    const QByteArray saudacao = sim.Retira();
    ASSERT_EQ(saudacao.size(), 4);
    EXPECT_NE(saudacao, HexaToBytes(QStringLiteral("01 CC FF 33")));
    EXPECT_NE(AvaliaFrame(reinterpret_cast<const quint8*>(saudacao.constData()), saudacao.size()),
              TEstadoFrame::Valido)
        << "the greeting arrived with a bad byte";
}

} // namespace
} // namespace travenix

namespace travenix {
namespace {

// Whatever the PC sends, the device neither falls over nor stops answering.
TEST_F(SimuladorTeste, ResisteAFramesEBytesAleatorios) {
    PreparaDiagnostico();
    QRandomGenerator aleatorio(20261212);
    for (int i = 0; i < 5000; ++i) {
        QByteArray corpo(1 + aleatorio.bounded(12), '\0');
        for (char& c : corpo)
            c = static_cast<char>(aleatorio.bounded(256));
        if (corpo.size() >= 3 && aleatorio.bounded(2) == 0)
            corpo.replace(1, 2, QByteArray("\x01\x02", 2)); // the programmed model: deeper paths
        if (static_cast<quint8>(corpo[0]) == 0xB0)
            corpo[0] = '\x80'; // an upload would swallow the bytes that follow as its content
        if (aleatorio.bounded(4) == 0)
            FPc.EnviaBrutos(corpo); // loose bytes
        else
            FPc.Envia(BytesToHexa(corpo.left(1)), BytesToHexa(corpo.mid(1)));
        FPc.Avanca(aleatorio.bounded(3));
    }
    FPc.Avanca(TLeitorEntrada::LimiteEntreBytesMs + 1000);
    FPc.Frames();
    // A stream or a test started by chance may be running: look for the answer among the rest.
    EXPECT_TRUE(Pede(QStringLiteral("80")).contains(QStringLiteral("02 55 80 FF 29")));
}

} // namespace
} // namespace travenix
