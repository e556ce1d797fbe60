#pragma once

#include "device/protocol/hexa_string.h"

#include <QLocale>
#include <bit>

namespace travenix {

// The four-byte value text of a single, least significant byte first, as the session
// controller hands numbers to the parameters.
inline HexaString HexaDeSingle(float numero) {
    const auto bits = std::bit_cast<quint32>(numero);
    const char bytes[] = {static_cast<char>(bits), static_cast<char>(bits >> 8),
                          static_cast<char>(bits >> 16), static_cast<char>(bits >> 24)};
    return BytesToHexa(bytes, 4);
}

// Fixes the locale the number texts follow while it lives.
class TLocaleFixo {
public:
    explicit TLocaleFixo(const QLocale& local) { QLocale::setDefault(local); }
    ~TLocaleFixo() { QLocale::setDefault(FAnterior); }
    TLocaleFixo(const TLocaleFixo&) = delete;
    TLocaleFixo& operator=(const TLocaleFixo&) = delete;

private:
    QLocale FAnterior;
};

inline QLocale LocaleBrasil() {
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

} // namespace travenix
