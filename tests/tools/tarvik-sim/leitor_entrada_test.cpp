/*
 * Tests TLeitorEntrada, which cuts incoming bytes into frames. Bytes arrive in arbitrary blocks
 * through Recebe, each with a time. Whole frames come out through the Frame event, bytes asked for
 * with EsperaBrutos come out through the Bruto event, and bad stretches are reported through the
 * Invalido event. Expira, given a later time, gives up on a partial frame that has waited past
 * LimiteEntreBytesMs. The fixture records every event so each test can assert on it.
 */
#include "device/protocol/hexa_string.h"
#include "leitor_entrada.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

class LeitorEntradaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        FLeitor.SetEvent_Frame(
            [this](const QByteArray& frame) { FFrames.append(BytesToHexa(frame)); });
        FLeitor.SetEvent_Bruto([this](const QByteArray& bytes, qint64) { FBrutos += bytes; });
        FLeitor.SetEvent_Invalido([this](const QByteArray&) { ++FInvalidos; });
    }
    void Recebe(const char* texto, qint64 agora = 0) {
        FLeitor.Recebe(HexaToBytes(QString::fromLatin1(texto)), agora);
    }

    TLeitorEntrada FLeitor;
    QStringList FFrames;
    QByteArray FBrutos;
    int FInvalidos = 0;
};

// The first block holds only two of the four bytes, so nothing comes out yet. The second block
// completes that frame and also carries a whole second one.
TEST_F(LeitorEntradaTeste, FrameEmPedacosEDoisNumBloco) {
    Recebe("01 DA");
    EXPECT_TRUE(FFrames.isEmpty());
    Recebe("FF 25 01 80 FF 7F");
    EXPECT_EQ(FFrames, (QStringList{"01 DA FF 25", "01 80 FF 7F"}));
}

// A leading 00 is discarded without being reported as invalid.
TEST_F(LeitorEntradaTeste, ZeroNaFrenteEhPuladoNaHora) {
    Recebe("00 01 DA FF 25");
    EXPECT_EQ(FFrames, QStringList{"01 DA FF 25"});
    EXPECT_EQ(FInvalidos, 0);
}

TEST_F(LeitorEntradaTeste, LixoQuePrometeFrameLongoCedeAposOLimite) {
    // 02 37 99 fails its checksum; 37 then promises 58 bytes that never come.
    Recebe("02 37 99 01 DA FF 25", 0);
    EXPECT_TRUE(FFrames.isEmpty());
    EXPECT_EQ(FInvalidos, 1) << "one complaint per bad stretch";
    // Once the limit passes, the bytes held behind the false length are scanned again. The valid
    // frame buried in them is delivered and nothing is left over.
    FLeitor.Expira(TLeitorEntrada::LimiteEntreBytesMs + 1);
    EXPECT_EQ(FFrames, QStringList{"01 DA FF 25"});
    EXPECT_FALSE(FLeitor.TemResto());
}

// After the first frame the handler asks for 3 raw bytes. 01 02 from the first block and 03 from
// the second go to Bruto even though 01 02 looks like a frame start, and framing then resumes.
TEST_F(LeitorEntradaTeste, BrutosDepoisDoFrameEDepoisVoltaAFrames) {
    FLeitor.SetEvent_Frame([this](const QByteArray& frame) {
        FFrames.append(BytesToHexa(frame));
        if (FFrames.size() == 1)
            FLeitor.EsperaBrutos(3);
    });
    Recebe("01 DA FF 25 01 02");
    Recebe("03 01 DA FF 25");
    EXPECT_EQ(BytesToHexa(FBrutos), QStringLiteral("01 02 03"));
    EXPECT_EQ(FFrames, (QStringList{"01 DA FF 25", "01 DA FF 25"}));
}

TEST_F(LeitorEntradaTeste, MeioFrameAbandonadoExpira) {
    // A frame's length is its first byte plus 3, so 05 promises 8 bytes and only 4 arrive.
    Recebe("05 13 01 02", 0);
    FLeitor.Expira(TLeitorEntrada::LimiteEntreBytesMs + 1);
    EXPECT_FALSE(FLeitor.TemResto());
    Recebe("01 DA FF 25", 300);
    EXPECT_EQ(FFrames, QStringList{"01 DA FF 25"});
}

} // namespace
} // namespace travenix
