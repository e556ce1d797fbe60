// Arbitrary bytes through the device text functions, both ways. The first four bytes pick a
// byte position, a range and a digit count; the rest is used twice: as device bytes (their
// text must read back to the same bytes, and every function on it must agree with the same
// operation done on the bytes) and as text from outside, in Latin-1 (which either reads as
// bytes that write back to the same digits or is refused with Falha, never read past its end).
#include "common/falha.h"
#include "device/protocol/hexa_string.h"
#include "verifica_fuzz.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace travenix;
using travenix::fuzz::Verifica;

namespace {

bool EDigito(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// The shape every text built from bytes has: "HH HH HH", upper-case digits.
void VerificaForma(const HexaString& texto, qsizetype qtd) {
    Verifica(texto.size() == (qtd == 0 ? 0 : 3 * qtd - 1));
    for (qsizetype i = 0; i < texto.size(); ++i)
        Verifica(i % 3 == 2 ? texto[i] == u' '
                            : EDigito(texto[i]) && texto[i] == texto[i].toUpper());
}

quint64 BigEndian(const QByteArray& bytes) {
    quint64 valor = 0;
    for (const char b : bytes)
        valor = valor << 8 | static_cast<quint8>(b);
    return valor;
}

void VerificaBytes(const QByteArray& bytes, int i, int a, int b) {
    const HexaString texto = BytesToHexa(bytes);
    const int qtd = static_cast<int>(bytes.size());
    VerificaForma(texto, qtd);
    Verifica(QtdBytes(texto) == qtd);
    Verifica(HexaToBytes(texto) == bytes);

    Verifica(GetByteHexa(texto, i) == (i < qtd ? BytesToHexa(bytes.mid(i, 1)) : HexaString()));
    if (i < qtd)
        Verifica(ByteHexaEm(texto.constData(), i) == static_cast<quint8>(bytes[i]));
    const int inicio = std::max(a, 0);
    Verifica(HexaToBytes(CopiaHexa(texto, a, b)) ==
             (inicio <= b ? bytes.mid(inicio, b - inicio + 1) : QByteArray()));
    HexaString semUm = texto;
    DeletaByteHexa(semUm, i);
    VerificaForma(semUm, i < qtd ? qtd - 1 : qtd);
    Verifica(HexaToBytes(semUm) == (i < qtd ? QByteArray(bytes).remove(i, 1) : bytes));

    QByteArray invertidos(bytes);
    std::reverse(invertidos.begin(), invertidos.end());
    Verifica(HexaToBytes(InverteHexa(texto)) == invertidos);

    // Appending the two halves gives the whole, with one blank between bytes.
    HexaString juntos = BytesToHexa(bytes.left(i));
    AddHexa(juntos, BytesToHexa(bytes.mid(i)));
    Verifica(juntos == texto);

    const QByteArray oito = bytes.left(8);
    const HexaString textoOito = BytesToHexa(oito);
    Verifica(HexaToInt(textoOito) == BigEndian(oito));
    QByteArray le(oito);
    std::reverse(le.begin(), le.end());
    Verifica(HexaToInt64LE(texto) == BigEndian(le));
    Verifica(HexaToIntLE(texto) == static_cast<quint32>(BigEndian(le)));
    Verifica(HexaSemEspacos(texto) == QString(texto).remove(u' '));

    const QString bits = HexaToBits(texto);
    Verifica(bits.size() == 8 * qtd);
    for (int k = 0; k < bits.size(); ++k)
        Verifica(bits[k] == ((static_cast<quint8>(bytes[k / 8]) >> (7 - k % 8)) & 1 ? u'1' : u'0'));

    Verifica(TextoToHexa(QString::fromLatin1(bytes)) == texto);
    const qsizetype zero = bytes.indexOf('\0');
    Verifica(HexaToTexto(texto) == QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero)));
}

void VerificaNumero(quint64 valor, int digitos) {
    const HexaString texto = IntToHexa(valor, digitos);
    const int qtd = QtdBytes(texto);
    VerificaForma(texto, qtd);
    Verifica(2 * qtd >= digitos);
    Verifica(HexaToInt(texto) == valor);
    Verifica(IntToHexa2(static_cast<quint16>(valor)) == IntToHexa(static_cast<quint16>(valor), 4));
}

// Text from outside: read as bytes or refused, never more than what the text holds.
void VerificaTexto(const QString& texto, int i) {
    const int qtd = QtdBytes(texto);
    Verifica(qtd >= 0 && 3 * static_cast<qsizetype>(qtd) <= texto.size() + 1);
    bool digitosValidos = true;
    for (int k = 0; k < qtd; ++k)
        digitosValidos = digitosValidos && EDigito(texto[3 * k]) && EDigito(texto[3 * k + 1]);
    try {
        const QByteArray bytes = HexaToBytes(texto);
        Verifica(digitosValidos && bytes.size() == qtd);
        const HexaString escrito = BytesToHexa(bytes);
        for (int k = 0; k < qtd; ++k)
            Verifica(GetByteHexa(escrito, k) == GetByteHexa(texto, k).toUpper());
        Verifica(HexaToBits(texto).size() == 8 * qtd);
        Verifica(HexaToTexto(texto).size() <= qtd);
        Verifica(HexaToInt64LE(texto) == HexaToInt64LE(escrito));
        Verifica(HexaToBytes(InverteHexa(texto)).size() == qtd);
    } catch (const Falha&) {
        Verifica(!digitosValidos);
    }

    bool soDigitos = true;
    for (const QChar c : texto)
        soDigitos = soDigitos && (c == u' ' || EDigito(c));
    try {
        HexaToInt(texto);
        Verifica(soDigitos);
    } catch (const Falha&) {
        Verifica(!soDigitos);
    }

    Verifica(GetByteHexa(texto, i).size() == (i < qtd ? 2 : 0));
    HexaString semUm = texto;
    DeletaByteHexa(semUm, i);
    Verifica(QtdBytes(semUm) == (i < qtd ? qtd - 1 : qtd));
    Verifica(CopiaHexa(texto, 0, qtd - 1).size() == (qtd == 0 ? 0 : 3 * qtd - 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho < 4)
        return 0;
    const int i = dados[0];
    const int a = static_cast<std::int8_t>(dados[1]); // negative starts are clipped
    const int b = dados[2];
    const int digitos = dados[3] % 24;
    const QByteArray resto(reinterpret_cast<const char*>(dados + 4),
                           static_cast<qsizetype>(tamanho - 4));

    VerificaBytes(resto, i, a, b);
    quint64 valor = 0;
    std::memcpy(&valor, resto.constData(), std::min<std::size_t>(resto.size(), sizeof valor));
    VerificaNumero(valor, digitos);
    VerificaTexto(QString::fromLatin1(resto), i);
    return 0;
}
