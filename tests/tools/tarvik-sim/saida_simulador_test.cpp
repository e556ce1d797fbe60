/*
 * Unit tests of TSaidaSimulador, the simulator's outgoing queue: Envia queues bytes stamped with a
 * time in ms, Retira(now) hands back, in order, every item due by then, and ProximoMs and
 * LinhaLivre report the next due time and whether the line is idle. The second constructor
 * argument turns serial-rate pacing on, and TInjecaoFalhas fields force splitting, corruption,
 * drops and stray bytes.
 */
#include "device/protocol/frame.h"
#include "device/protocol/hexa_string.h"
#include "saida_simulador.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

// Raw bytes of hex text, unlike the fixture's Frame, which builds a frame text.
QByteArray Frame(const char* texto) {
    return HexaToBytes(QString::fromLatin1(texto));
}

TEST(SaidaSimulador, SemCadenciaTudoSaiNaHora) {
    TInjecaoFalhas injecao;
    TSaidaSimulador saida(injecao, false, 1);
    saida.Envia(Frame("02 55 32 FF 77"), 10);
    saida.Envia(Frame("01 CC FF 33"), 10);
    EXPECT_TRUE(saida.Retira(9).isEmpty());
    EXPECT_EQ(saida.Retira(10), (QList<QByteArray>{Frame("02 55 32 FF 77"), Frame("01 CC FF 33")}));
    EXPECT_TRUE(saida.Vazia());
}

TEST(SaidaSimulador, CadenciaDe57600Baud) {
    TInjecaoFalhas injecao;
    TSaidaSimulador saida(injecao, true, 1);
    // 576 bytes take 100 ms at 57600 baud with 10 bits a byte.
    const QByteArray bloco(576, 'x');
    saida.Envia(bloco, 0);
    saida.Envia(bloco, 0);
    // The first block is due at 0 + 100 ms; the second cannot start before the line frees at 100,
    // so it is due at 200.
    EXPECT_EQ(saida.ProximoMs(), 100);
    EXPECT_EQ(saida.Retira(99).size(), 0);
    EXPECT_EQ(saida.Retira(100).size(), 1);
    EXPECT_EQ(saida.ProximoMs(), 200) << "the second waits for the line";
    EXPECT_FALSE(saida.LinhaLivre(150));
    EXPECT_TRUE(saida.LinhaLivre(200));
}

TEST(SaidaSimulador, BlocosDivididosRemontamOFrame) {
    TInjecaoFalhas injecao;
    injecao.DivideBlocos = true;
    TSaidaSimulador saida(injecao, false, 3);
    const QByteArray frame = Frame("0A 72 03 0C 08 00 53 00 00 01 EF FE 9A");
    // Over 20 sends, each collected 50 ms later, there must be at least two chunks and they must
    // join back into the exact frame.
    for (int vez = 0; vez < 20; ++vez) {
        saida.Envia(frame, vez * 100);
        const QList<QByteArray> blocos = saida.Retira(vez * 100 + 50);
        EXPECT_GE(blocos.size(), 2);
        QByteArray junto;
        for (const QByteArray& bloco : blocos)
            junto += bloco;
        EXPECT_EQ(junto, frame);
    }
}

TEST(SaidaSimulador, CorrompeDescartaELixoEstragamFrames) {
    const QByteArray frame = Frame("02 55 32 FF 77");
    struct Caso {
        // Pointer to the probability that the case sets to 1.0, so each pass forces exactly one
        // kind of fault.
        double TInjecaoFalhas::*Campo;
        int DiferencaTamanho; // -1 shorter, 0 same, 1 longer
    };
    for (const Caso& caso :
         {Caso{&TInjecaoFalhas::ProbCorrompe, 0}, Caso{&TInjecaoFalhas::ProbDescarta, -1},
          Caso{&TInjecaoFalhas::ProbLixo, 1}}) {
        TInjecaoFalhas injecao;
        injecao.*caso.Campo = 1.0;
        TSaidaSimulador saida(injecao, false, 5);
        saida.Envia(frame, 0);
        const QByteArray saiu = saida.Retira(0).value(0);
        EXPECT_NE(saiu, frame);
        if (caso.DiferencaTamanho == 0) {
            EXPECT_EQ(saiu.size(), frame.size());
            EXPECT_EQ(AvaliaFrame(reinterpret_cast<const quint8*>(saiu.constData()), saiu.size()),
                      TEstadoFrame::ChecksumErrado);
        } else {
            EXPECT_EQ(saiu.size() > frame.size(), caso.DiferencaTamanho > 0);
        }
        if (caso.DiferencaTamanho > 0) {
            EXPECT_TRUE(saiu.endsWith(frame)) << "stray bytes go before the frame";
        }
    }
}

} // namespace
} // namespace travenix
