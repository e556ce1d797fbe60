#include "device/protocol/crc64.h"

#include <array>

namespace travenix {

namespace {

constexpr quint64 Polinomio = 0x42F0E1EBA9EA3693ull;

constexpr std::array<quint64, 256> MontaTabela() {
    std::array<quint64, 256> tabela{};
    for (quint64 i = 0; i < 256; ++i) {
        quint64 crc = i << 56;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000000000000000ull) ? (crc << 1) ^ Polinomio : crc << 1;
        tabela[i] = crc;
    }
    return tabela;
}

constexpr std::array<quint64, 256> Tabela = MontaTabela();

} // namespace

void TCrc64::Adiciona(const char* bytes, qsizetype qtd) {
    quint64 crc = FRegistro;
    for (qsizetype i = 0; i < qtd; ++i)
        crc = Tabela[((crc >> 56) ^ static_cast<quint8>(bytes[i])) & 0xFF] ^ (crc << 8);
    FRegistro = crc;
}

quint64 Crc64(const char* bytes, qsizetype qtd) {
    TCrc64 crc;
    crc.Adiciona(bytes, qtd);
    return crc.Valor();
}

} // namespace travenix
