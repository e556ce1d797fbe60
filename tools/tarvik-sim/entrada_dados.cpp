/*
 * Decodes the PC's typed answer to a data request and checks it against a scenario's criterion.
 * DecodificaEntrada turns the bytes back into text. Aceita then tries the exact list, then a
 * numeric range through Numero, and accepts anything only when neither a list nor a range was
 * given.
 */
#include "entrada_dados.h"

#include <algorithm>

namespace travenix {

namespace {

constexpr qsizetype DigitosMaximos = 15; // fits a 64-bit number in either base

// Returns nothing for empty text or for a character outside the base's digits, lower-case hex
// letters included. It also returns nothing for more than 15 significant digits; leading zeros do
// not count, so "000042" reads as 42.
std::optional<qint64> Numero(const QString& texto, int base) {
    const bool digitos = std::all_of(texto.begin(), texto.end(), [base](QChar c) {
        return (c >= u'0' && c <= u'9') || (base == 16 && c >= u'A' && c <= u'F');
    });
    const qsizetype zeros =
        std::find_if(texto.begin(), texto.end(), [](QChar c) { return c != u'0'; }) - texto.begin();
    if (texto.isEmpty() || !digitos || texto.size() - zeros > DigitosMaximos)
        return std::nullopt;
    return texto.mid(zeros).toLongLong(nullptr, base); // all zeros: empty, read as 0
}

} // namespace

std::optional<QString> DecodificaEntrada(const QByteArray& bytes, quint8 tipo) {
    QString texto;
    for (const char c : bytes) {
        const auto byte = static_cast<quint8>(c);
        const int alto = byte >> 4, baixo = byte & 0x0F;
        if (tipo == 2) {
            if (alto > 9 || baixo > 9)
                return std::nullopt;
            // Byte 41h gives 4*10+1 = 65, the character "A".
            texto += QChar(alto * 10 + baixo);
        } else {
            if (byte > 0x0F)
                return std::nullopt;
            // Byte 0Bh gives "B"; any byte above 0Fh rejected the whole answer above.
            texto += QString::number(byte, 16).toUpper();
        }
    }
    return texto;
}

bool TCriterioEntrada::Aceita(const QByteArray& resposta) const {
    const std::optional<QString> texto = DecodificaEntrada(resposta, Tipo);
    if (!texto)
        return false;
    if (Aceitas.contains(*texto))
        return true;
    if (De >= 0 || Ate >= 0) {
        const std::optional<qint64> numero = Numero(*texto, Tipo == 2 ? 10 : 16);
        // A negative Ate means no upper limit, and a negative De lets every number through from
        // below.
        return numero && *numero >= De && (Ate < 0 || *numero <= Ate);
    }
    return Aceitas.isEmpty();
}

} // namespace travenix
