/*
 * Checks the frame layout used on the device link: a length byte counting the command and its
 * data, the command, the data, then a two-byte checksum. MontaFrame builds that layout,
 * ExtraiFrame reads a frame back out of hex text at a given position, and AvaliaFrame judges raw
 * bytes. The checksum covers the length byte too.
 */
#include "common/falha.h"
#include "device/protocol/frame.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

TEST(FrameTest, ChecksumIsTheTwosComplementOfTheSum) {
    struct Caso {
        HexaString texto, esperado;
    };
    // Worked case: 02 + 55 + 32 = 89h, and 10000h − 89h = FF77h. An empty or all-zero sum gives
    // 0000, since 10000h does not fit in 16 bits.
    const Caso casos[] = {
        {"02 55 32", "FF 77"}, {"01 00", "FF FF"}, {"01 DA", "FF 25"},
        {"", "00 00"},         {"00", "00 00"},    {"FF FF", "FE 02"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(CalculaChecksum(caso.texto), caso.esperado) << caso.texto;

    // Beyond 65535 the sum wraps like 16-bit arithmetic.
    HexaString grande;
    for (int i = 0; i < 300; ++i)
        AddHexa(grande, "FF");
    // 300 × FFh = 76500, which wraps to 2AD4h, so the expected checksum is 10000h − 2AD4h = D52Ch.
    EXPECT_EQ(CalculaChecksum(grande), IntToHexa((0x10000 - (300 * 0xFF) % 0x10000), 4));
}

TEST(FrameTest, MontaFrameBuildsLengthBodyAndChecksum) {
    struct Caso {
        HexaString comando, dados, esperado;
    };
    const Caso casos[] = {
        {"DA", "", "01 DA FF 25"},
        {"55", "32", "02 55 32 FF 77"},
        {"55", "52", "02 55 52 FF 57"},
        {"00", "", "01 00 FF FF"},
        {"12", "01 F4 00", "04 12 01 F4 00 FE F5"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(MontaFrame(caso.comando, caso.dados), caso.esperado) << caso.comando;

    // 254 data bytes plus the command make a length byte of FFh, the largest one byte holds, and
    // the frame totals 1 + 255 + 2 = 258 bytes.
    HexaString dados254;
    for (int i = 0; i < 254; ++i)
        AddHexa(dados254, "01");
    const HexaString maior = MontaFrame("AA", dados254);
    EXPECT_EQ(GetByteHexa(maior, 0), "FF");
    EXPECT_EQ(QtdBytes(maior), 258);
    EXPECT_TRUE(ExtraiFrame(maior, 0).Valido);
}

TEST(FrameTest, MontaFrameRefusesLengthsOneByteCannotHold) {
    HexaString dados255;
    for (int i = 0; i < 255; ++i)
        AddHexa(dados255, "01");
    // 255 data bytes would need a length of 256, and an empty command with no data would give a
    // length of zero; both throw Falha.
    EXPECT_THROW(MontaFrame("AA", dados255), Falha);
    EXPECT_THROW(MontaFrame("", ""), Falha);
}

TEST(FrameTest, ExtraiFrameChecksTheFrameAtAPosition) {
    struct Caso {
        const char* nome;
        HexaString buffer;
        int posicao;
        HexaString frame;
        bool valido;
        int span;
    };
    // For a readable length byte, Span is the frame's byte count minus one (5 bytes give 4), even
    // when the frame runs past the end. A zero length byte, or a position past the buffer, gives
    // Span 2 and an invalid result.
    const Caso casos[] = {
        {"answer", "02 55 32 FF 77", 0, "02 55 32 FF 77", true, 4},
        {"script loaded", "01 00 FF FF", 0, "01 00 FF FF", true, 3},
        {"behind garbage", "7E 02 55 32 FF 77", 1, "02 55 32 FF 77", true, 4},
        {"followed by more", "02 55 32 FF 77 01 00", 0, "02 55 32 FF 77", true, 4},
        {"bad checksum", "02 55 32 FF 78", 0, "02 55 32 FF 78", false, 4},
        {"runs past the end", "02 55 32 FF", 0, "02 55 32 FF", false, 4},
        {"zero length", "00 02 55 32", 0, "", false, 2},
        {"zero length, short buffer", "00 00", 0, "00 00", false, 2},
        {"nothing there", "02 55", 5, "", false, 2},
    };
    for (const Caso& caso : casos) {
        const TFrameExtraido r = ExtraiFrame(caso.buffer, caso.posicao);
        EXPECT_EQ(r.Frame, caso.frame) << caso.nome;
        EXPECT_EQ(r.Valido, caso.valido) << caso.nome;
        EXPECT_EQ(r.Span, caso.span) << caso.nome;
    }
}

TEST(FrameTest, AvaliaFrameOnBytes) {
    struct Caso {
        QByteArray bytes;
        TEstadoFrame esperado;
    };
    // Bytes after a whole frame still leave it Valido, and a frame missing its last checksum byte
    // is Incompleto. A zero length byte and an empty input both give SemFrame.
    const Caso casos[] = {
        {QByteArray("\x02\x55\x32\xFF\x77", 5), TEstadoFrame::Valido},
        {QByteArray("\x02\x55\x32\xFF\x77\x01", 6), TEstadoFrame::Valido},
        {QByteArray("\x02\x55\x32\xFF", 4), TEstadoFrame::Incompleto},
        {QByteArray("\x02\x55\x32\xFF\x76", 5), TEstadoFrame::ChecksumErrado},
        {QByteArray("\x00\x55\x32", 3), TEstadoFrame::SemFrame},
        {QByteArray(), TEstadoFrame::SemFrame},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(
            AvaliaFrame(reinterpret_cast<const quint8*>(caso.bytes.constData()), caso.bytes.size()),
            caso.esperado)
            << BytesToHexa(caso.bytes);
    }
}

} // namespace
