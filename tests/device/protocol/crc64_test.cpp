/*
 * Checks the CRC-64 function against fixed expected values and shows that one changed byte alters
 * the result. It also shows that feeding TCrc64 in two pieces through Adiciona gives the same
 * Valor as a single Crc64 call over the whole content.
 */
#include "device/protocol/crc64.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

struct CasoCrc {
    QByteArray Conteudo;
    quint64 Esperado;
};

// gtest calls this PrintTo to name a failing parameter; printing the content as blank-separated
// hex keeps the empty and the single zero-byte cases readable.
void PrintTo(const CasoCrc& caso, std::ostream* os) {
    *os << '"' << caso.Conteudo.toHex(' ').toStdString() << '"';
}

class Crc64Teste : public ::testing::TestWithParam<CasoCrc> {};

TEST_P(Crc64Teste, CalculaOValorConhecido) {
    EXPECT_EQ(Crc64(GetParam().Conteudo), GetParam().Esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Valores, Crc64Teste,
    ::testing::Values(CasoCrc{"123456789", 0x62EC59E3F1A4F00Aull},
                      // Initial value and final exclusive-or cancel on nothing.
                      CasoCrc{"", 0x0ull}, CasoCrc{QByteArray(1, '\0'), 0x9AFCE626CE85B5F8ull}));

TEST(Crc64, DiferePorUmBitTrocado) {
    QByteArray conteudo(600, 'A');
    const quint64 original = Crc64(conteudo);
    conteudo[300] = 'B';
    EXPECT_NE(Crc64(conteudo), original);
}

TEST(Crc64, EmPedacosIgualAoCalculoUnico) {
    QByteArray conteudo;
    for (int i = 0; i < 1000; ++i)
        conteudo.append(static_cast<char>(i * 7));
    // Cuts at 0 and 1000 leave the first or the second piece empty, so an Adiciona of zero length
    // must not change the state; cuts at 1 and 499 split inside the data.
    for (const qsizetype corte : {qsizetype(0), qsizetype(1), qsizetype(499), qsizetype(1000)}) {
        TCrc64 crc;
        crc.Adiciona(conteudo.constData(), corte);
        crc.Adiciona(conteudo.constData() + corte, conteudo.size() - corte);
        EXPECT_EQ(crc.Valor(), Crc64(conteudo)) << corte;
    }
}

} // namespace
} // namespace travenix
