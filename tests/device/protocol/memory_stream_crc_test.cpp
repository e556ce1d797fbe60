/*
 * Checks TMemoryStreamCrc, a byte buffer that reports its CRC-64, gives hex text for a byte range,
 * splits itself into fixed-size hex packets and loads a whole file. Its CRC matches the value the
 * plain Crc64 gives for the nine digits.
 */
#include "common/falha.h"
#include "device/protocol/memory_stream_crc.h"
#include "support/qt_gtest.h"
#include "support/temp_base.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

TEST(MemoryStreamCrc, CheckValueOfTheNineDigits) {
    EXPECT_EQ(TMemoryStreamCrc(QByteArray("123456789")).Crc64(), 0x62EC59E3F1A4F00Aull);
}

// An empty buffer makes Crc64 throw Falha, unlike the plain Crc64 function, which returns zero for
// no bytes.
TEST(MemoryStreamCrc, EmptyContentHasNoCrc) {
    EXPECT_THROW(TMemoryStreamCrc().Crc64(), Falha);
}

TEST(MemoryStreamCrc, HexaStringOfIsClippedAtTheEnd) {
    const TMemoryStreamCrc stream(QByteArray("\x01\x02\x03\xFF", 4));
    // HexaStringOf takes a start and a count: (1,2) gives bytes 1 and 2. A count past the end is
    // clipped, and a start equal to the size gives an empty text.
    EXPECT_EQ(stream.HexaStringOf(1, 2), QStringLiteral("02 03"));
    EXPECT_EQ(stream.HexaStringOf(2, 10), QStringLiteral("03 FF"));
    EXPECT_EQ(stream.HexaStringOf(4, 1), QString());
}

TEST(MemoryStreamCrc, PacketsAreConsecutiveWithTheLastOneShorter) {
    const TMemoryStreamCrc stream(QByteArray(1000, 'x'));
    // 1000 = 7 × 128 + 104, so there are seven full packets and a last one of 104 bytes; an empty
    // buffer gives no packets.
    const QStringList pacotes = stream.GetPacotesHexaString(128);
    ASSERT_EQ(pacotes.size(), 8);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(QtdBytes(pacotes[i]), 128);
    EXPECT_EQ(QtdBytes(pacotes[7]), 104);
    EXPECT_TRUE(TMemoryStreamCrc().GetPacotesHexaString(128).isEmpty());
}

TEST(MemoryStreamCrc, LoadsAFileWhole) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("a.flx"));
    teste::GravaArquivo(caminho, QByteArray("123456789"));
    TMemoryStreamCrc stream;
    ASSERT_TRUE(stream.LoadFromFile(caminho));
    EXPECT_EQ(stream.Crc64(), 0x62EC59E3F1A4F00Aull);
    // A missing file returns false instead of throwing.
    EXPECT_FALSE(stream.LoadFromFile(pasta.filePath(QStringLiteral("nada"))));
}

} // namespace
