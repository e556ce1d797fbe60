#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace travenix {

// CRC-64/WE: ECMA-182 polynomial 42F0E1EBA9EA3693h, initial value and final exclusive-or all
// ones, bits not reflected, most significant byte first. The device keeps the same CRC of every
// stored file, so both sides compare files by it. Check value for "123456789": 62EC59E3F1A4F00Ah.
quint64 Crc64(const char* bytes, qsizetype qtd);

// The same CRC fed in pieces, for files read block by block.
class TCrc64 {
public:
    void Adiciona(const char* bytes, qsizetype qtd);
    quint64 Valor() const { return ~FRegistro; }

private:
    quint64 FRegistro = ~0ull;
};

inline quint64 Crc64(const QByteArray& bytes) {
    return Crc64(bytes.constData(), bytes.size());
}

} // namespace travenix
