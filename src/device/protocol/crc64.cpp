#include "device/protocol/crc64.h"

#include <array>

namespace travenix {

namespace {

constexpr quint64 Polinomio = 0x42F0E1EBA9EA3693ull;

// Tabelas[0] advances the register by one byte; Tabelas[k] by k + 1 bytes of which only
// the first is non-zero. Eight of them take eight bytes per step (slicing by 8), several
// times faster than one byte at a time over the thousands of packages a check hashes.
using TTabelas = std::array<std::array<quint64, 256>, 8>;

constexpr TTabelas MontaTabelas() {
    TTabelas tabelas{};
    for (quint64 i = 0; i < 256; ++i) {
        quint64 crc = i << 56;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000000000000000ull) ? (crc << 1) ^ Polinomio : crc << 1;
        tabelas[0][i] = crc;
    }
    for (size_t k = 1; k < tabelas.size(); ++k)
        for (size_t i = 0; i < 256; ++i)
            tabelas[k][i] = (tabelas[k - 1][i] << 8) ^ tabelas[0][tabelas[k - 1][i] >> 56];
    return tabelas;
}

constexpr TTabelas Tabelas = MontaTabelas();

quint64 AvancaByte(quint64 crc, quint8 byte) {
    return Tabelas[0][((crc >> 56) ^ byte) & 0xFF] ^ (crc << 8);
}

} // namespace

void TCrc64::Adiciona(const char* bytes, qsizetype qtd) {
    const auto* dados = reinterpret_cast<const quint8*>(bytes);
    quint64 crc = FRegistro;
    qsizetype i = 0;
    for (; i + 8 <= qtd; i += 8) {
        quint64 palavra = 0;
        for (int k = 0; k < 8; ++k)
            palavra = (palavra << 8) | dados[i + k];
        crc ^= palavra;
        crc = Tabelas[7][crc >> 56] ^ Tabelas[6][(crc >> 48) & 0xFF] ^
              Tabelas[5][(crc >> 40) & 0xFF] ^ Tabelas[4][(crc >> 32) & 0xFF] ^
              Tabelas[3][(crc >> 24) & 0xFF] ^ Tabelas[2][(crc >> 16) & 0xFF] ^
              Tabelas[1][(crc >> 8) & 0xFF] ^ Tabelas[0][crc & 0xFF];
    }
    for (; i < qtd; ++i)
        crc = AvancaByte(crc, dados[i]);
    FRegistro = crc;
}

quint64 Crc64(const char* bytes, qsizetype qtd) {
    TCrc64 crc;
    crc.Adiciona(bytes, qtd);
    return crc.Valor();
}

} // namespace travenix
