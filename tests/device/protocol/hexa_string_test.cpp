/*
 * Pins down the text form of bytes used across the protocol: two hex digits per byte, single
 * blanks between bytes, positions counted from zero. The tests cover counting and picking bytes,
 * and appending, copying and deleting ranges. They also cover reading numbers big- and
 * little-endian, converting to and from raw bytes and one-byte-per-character text, and the Falha
 * thrown on text that is not hexadecimal.
 */
#include "common/falha.h"
#include "device/protocol/hexa_string.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

TEST(HexaStringTest, ByteCountAndByteAccess) {
    EXPECT_EQ(QtdBytes(""), 0);
    EXPECT_EQ(QtdBytes("7F"), 1);
    EXPECT_EQ(QtdBytes("02 55 32 FF 77"), 5);

    const HexaString texto = "02 55 32 FF 77";
    EXPECT_EQ(GetByteHexa(texto, 0), "02");
    EXPECT_EQ(GetByteHexa(texto, 4), "77");
    // A position outside 0 to count − 1 gives an empty text instead of throwing.
    EXPECT_EQ(GetByteHexa(texto, 5), "");
    EXPECT_EQ(GetByteHexa(texto, -1), "");
}

TEST(HexaStringTest, AddHexaKeepsSingleBlanks) {
    struct Caso {
        HexaString inicio, acrescimo, esperado;
    };
    const Caso casos[] = {
        {"", "02", "02"},        {"", "02 55", "02 55"}, {"02", "55 32", "02 55 32"},
        {"02  ", "55", "02 55"}, // trailing blanks are dropped first
        {"02 55", "", "02 55"},  // nothing to add keeps the text well formed
        {" ", "AB", "AB"},       // a text without a byte is replaced
    };
    for (const Caso& caso : casos) {
        HexaString texto = caso.inicio;
        AddHexa(texto, caso.acrescimo);
        EXPECT_EQ(texto, caso.esperado) << caso.inicio << " + " << caso.acrescimo;
    }
}

TEST(HexaStringTest, CopiaHexaClipsTheRange) {
    const HexaString texto = "01 02 03 04";
    // CopiaHexa takes a first and a last position, both inclusive: (1,2) gives two bytes and (0,0)
    // gives one. A last position past the end is clipped, and a first position past the last or
    // past the end gives an empty text.
    EXPECT_EQ(CopiaHexa(texto, 1, 2), "02 03");
    EXPECT_EQ(CopiaHexa(texto, 0, 0), "01");
    EXPECT_EQ(CopiaHexa(texto, 2, 10), "03 04");
    EXPECT_EQ(CopiaHexa(texto, 3, 1), "");
    EXPECT_EQ(CopiaHexa(texto, 4, 6), "");
    EXPECT_EQ(CopiaHexa("", 0, 0), "");
}

TEST(HexaStringTest, DeletaByteHexaRemovesByteAndBlank) {
    struct Caso {
        HexaString inicio;
        int posicao;
        HexaString esperado;
    };
    // A negative position or one past the end leaves the text unchanged; removing the only byte
    // leaves an empty text.
    const Caso casos[] = {
        {"01 02 03", 0, "02 03"}, {"01 02 03", 1, "01 03"},
        {"01 02 03", 2, "01 02"}, {"01", 0, ""},
        {"01 02", 2, "01 02"},    {"", 0, ""},
        {"01 02", -1, "01 02"},
    };
    for (const Caso& caso : casos) {
        HexaString texto = caso.inicio;
        DeletaByteHexa(texto, caso.posicao);
        EXPECT_EQ(texto, caso.esperado) << caso.inicio << " @" << caso.posicao;
    }
}

TEST(HexaStringTest, NumbersFromText) {
    // HexaToInt reads big-endian: 01 F4 = 1 × 256 + 244 = 500, and five bytes still fit, so it
    // holds more than 32 bits. HexaToIntLE reads the same bytes as F401h = 62465 and keeps only 32
    // bits.
    EXPECT_EQ(HexaToInt("01 F4"), 500u);
    EXPECT_EQ(HexaToInt(""), 0u);
    EXPECT_EQ(HexaToInt("12 34 56 78 9A"), 0x123456789Au);
    EXPECT_EQ(HexaToIntLE("01 F4"), 62465u);
    EXPECT_EQ(HexaToIntLE("78 56 34 12 FF"), 0x12345678u); // 32 bits: byte 4 wraps away
    EXPECT_EQ(HexaToInt64LE("01 02 03 04 05 06 07 08"), 0x0807060504030201u);
    EXPECT_EQ(HexaToInt64LE(""), 0u);
    // HexaToSingle reads little-endian, so 00 00 80 3F is the IEEE single 3F800000h, which is 1.0.
    EXPECT_FLOAT_EQ(HexaToSingle("00 00 80 3F"), 1.0f);
    EXPECT_FLOAT_EQ(HexaToSingle("00 00 48 C2"), -50.0f);
    EXPECT_FLOAT_EQ(HexaToSingle("00 00"), 0.0f);
}

TEST(HexaStringTest, TextForms) {
    EXPECT_EQ(InverteHexa("01 02 03"), "03 02 01");
    EXPECT_EQ(InverteHexa("AB"), "AB");
    EXPECT_EQ(InverteHexa(""), "");
    EXPECT_EQ(HexaSemEspacos("01 F4 0A"), "01F40A");
    // Each byte becomes eight bits, most significant first: A5h is 10100101 and 01h is 00000001.
    EXPECT_EQ(HexaToBits("A5 01"), "1010010100000001");
    EXPECT_EQ(HexaToBits(""), "");
}

TEST(HexaStringTest, BytesRoundTrip) {
    const QByteArray bytes("\x02\x55\x32\xFF\x77", 5);
    EXPECT_EQ(BytesToHexa(bytes), "02 55 32 FF 77");
    EXPECT_EQ(HexaToBytes("02 55 32 FF 77"), bytes);
    EXPECT_EQ(HexaToBytes("0a ff"), QByteArray("\x0A\xFF", 2)); // lower case is read too
    EXPECT_EQ(BytesToHexa(QByteArray()), "");
    EXPECT_TRUE(HexaToBytes("").isEmpty());

    // Byte b sits at position b, so every value from 0 to 255 must round-trip, and position C3h
    // holds the text "C3".
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos.append(static_cast<char>(b));
    const HexaString texto = BytesToHexa(todos);
    EXPECT_EQ(QtdBytes(texto), 256);
    EXPECT_EQ(GetByteHexa(texto, 0xC3), "C3");
    EXPECT_EQ(HexaToBytes(texto), todos);
}

TEST(HexaStringTest, TextThatIsNotHexadecimalFails) {
    // Each text holds a byte that is not exactly two hex digits, and HexaToBytes throws Falha
    // instead of skipping it.
    for (const HexaString& texto : QStringList{"0G", "02 5 ", "ZZ 00", "02 5G 33"}) {
        EXPECT_THROW(HexaToBytes(texto), Falha) << texto;
    }
    EXPECT_THROW(HexaToInt("0X"), Falha);
}

TEST(HexaStringTest, NumbersToText) {
    struct Caso {
        quint64 valor;
        int digitos;
        HexaString esperado;
    };
    // digitos is a minimum: an odd count is rounded up to whole bytes (3 gives 4 digits), and the
    // text grows when the value needs more. IntToHexa2 gives two bytes for both 7 and 500.
    const Caso casos[] = {
        {500, 4, "01 F4"},
        {0, 2, "00"},
        {255, 2, "FF"},
        {500, 2, "01 F4"}, // more digits than asked when the value needs them
        {5, 3, "00 05"},   // odd digit counts are padded to whole bytes
        {0x123456, 8, "00 12 34 56"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(IntToHexa(caso.valor, caso.digitos), caso.esperado) << caso.valor;
    EXPECT_EQ(IntToHexa2(500), "01 F4");
    EXPECT_EQ(IntToHexa2(7), "00 07");
}

TEST(HexaStringTest, CharactersAndText) {
    // Each character is one byte, with Ç as C7. HexaToTexto stops at the first zero byte, so "41
    // 42 00 43" yields only "AB".
    EXPECT_EQ(TextoToHexa("AB1"), "41 42 31");
    EXPECT_EQ(TextoToHexa(""), "");
    EXPECT_EQ(TextoToHexa(QString::fromUtf8("Ç")), "C7");
    EXPECT_EQ(HexaToTexto("41 42 00 43"), "AB");
    EXPECT_EQ(HexaToTexto("4F 4B"), "OK");
    EXPECT_EQ(HexaToTexto(""), "");
    EXPECT_EQ(HexaToTexto("C7"), QString::fromUtf8("Ç"));
}

} // namespace
