/*
 * Converts between device bytes and their blank-separated hexadecimal text, and edits that text by
 * byte position. Byte i always sits at position 3i, so reads index the text directly instead of
 * splitting it. ValorDigito and ByteHexaEm decode digits in either case. Conversions that need
 * valid bytes throw Falha through FalhaHexa, while the editing helpers clip or ignore positions
 * outside the text.
 */
#include "device/protocol/hexa_string.h"

#include "common/falha.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace travenix {

namespace {

constexpr char16_t Digitos[] = u"0123456789ABCDEF";

// -1 marks a non-digit; callers either turn it into a Falha or pass it on.
int ValorDigito(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

[[noreturn]] void FalhaHexa(const HexaString& texto) {
    throw Falha(QStringLiteral("Texto hexadecimal inválido: ") + texto);
}

// Value of byte i of a text known to hold it.
quint8 ValorByte(const HexaString& texto, int i) {
    const int valor = ByteHexaEm(texto.constData(), i);
    if (valor < 0)
        FalhaHexa(texto);
    return static_cast<quint8>(valor);
}

} // namespace

int ByteHexaEm(const QChar* texto, int i) {
    const int alto = ValorDigito(texto[3 * i]);
    const int baixo = ValorDigito(texto[3 * i + 1]);
    return alto < 0 || baixo < 0 ? -1 : alto << 4 | baixo;
}

// "02 55" has 5 characters and 2 bytes, a 2-character text holds 1 byte, and a lone character or
// blank holds 0.
int QtdBytes(const HexaString& texto) {
    return static_cast<int>((texto.size() + 1) / 3);
}

HexaString GetByteHexa(const HexaString& texto, int i) {
    if (i < 0 || i >= QtdBytes(texto))
        return {};
    return texto.mid(3 * i, 2);
}

void AddHexa(HexaString& texto, const HexaString& v) {
    if (v.isEmpty())
        return;
    // A text with no whole byte is replaced rather than extended, so a leftover blank or single
    // character is dropped.
    if (QtdBytes(texto) == 0) {
        texto = v;
        return;
    }
    qsizetype fim = texto.size();
    // Trailing blanks are cut so that exactly one separator ends up between the old last byte and
    // v.
    while (fim > 0 && texto[fim - 1] == u' ')
        --fim;
    texto.truncate(fim);
    texto.reserve(texto.size() + 1 + v.size());
    texto += u' ';
    texto += v;
}

HexaString CopiaHexa(const HexaString& texto, int a, int b) {
    a = std::max(a, 0);
    b = std::min(b, QtdBytes(texto) - 1);
    if (a > b)
        return {};
    // The cut ends at the second digit of byte b, without its trailing blank. Bytes 1 to 2 of "02
    // 55 32 FF 77" start at position 3 and take 5 characters, giving "55 32".
    return texto.mid(3 * a, 3 * (b - a) + 2);
}

void DeletaByteHexa(HexaString& texto, int i) {
    const int qtd = QtdBytes(texto);
    if (i < 0 || i >= qtd)
        return;
    if (qtd == 1)
        texto.clear();
    else if (i == qtd - 1)
        texto.remove(3 * i - 1, 3); // the blank before the last byte
    else
        texto.remove(3 * i, 3);
}

HexaString InverteHexa(const HexaString& texto) {
    const int qtd = QtdBytes(texto);
    HexaString invertido;
    invertido.reserve(texto.size());
    // Digits are copied as they stand, with no check and no upper-casing.
    for (int i = qtd - 1; i >= 0; --i) {
        if (!invertido.isEmpty())
            invertido += u' ';
        invertido += QStringView(texto).mid(3 * i, 2);
    }
    return invertido;
}

quint64 HexaToInt(const HexaString& texto) {
    quint64 valor = 0;
    for (QChar c : texto) {
        if (c == u' ')
            continue;
        const int digito = ValorDigito(c);
        if (digito < 0)
            FalhaHexa(texto);
        // Each digit shifts the value four bits left, so past 16 digits only the last 16 remain.
        valor = valor << 4 | static_cast<quint64>(digito);
    }
    return valor;
}

quint64 HexaToInt64LE(const HexaString& texto) {
    quint64 valor = 0;
    // Only bytes 0 to 7 fit in 64 bits; later bytes are never read.
    const int qtd = std::min(QtdBytes(texto), 8);
    for (int i = 0; i < qtd; ++i)
        valor |= static_cast<quint64>(ValorByte(texto, i)) << (8 * i);
    return valor;
}

quint32 HexaToIntLE(const HexaString& texto) {
    return static_cast<quint32>(HexaToInt64LE(texto)); // higher bytes wrap away
}

float HexaToSingle(const HexaString& texto) {
    // The four bytes keep their bit pattern: 00 00 80 3F reads as 3F800000h, which is 1.0.
    return std::bit_cast<float>(HexaToIntLE(texto));
}

QString HexaSemEspacos(const HexaString& texto) {
    QString semEspacos = texto;
    semEspacos.remove(u' ');
    return semEspacos;
}

QString HexaToBits(const HexaString& texto) {
    const int qtd = QtdBytes(texto);
    QString bits(8 * qtd, u'0');
    for (int i = 0; i < qtd; ++i) {
        const quint8 valor = ValorByte(texto, i);
        for (int b = 0; b < 8; ++b)
            if (valor & (0x80 >> b))
                bits[8 * i + b] = u'1';
    }
    return bits;
}

QByteArray HexaToBytes(const HexaString& texto) {
    const int qtd = QtdBytes(texto);
    QByteArray bytes(qtd, Qt::Uninitialized);
    const QChar* c = texto.constData();
    // qtd comes from QtdBytes, so characters 3i and 3i + 1 exist for every i read here.
    for (int i = 0; i < qtd; ++i, c += 3) {
        const int alto = ValorDigito(c[0]);
        const int baixo = ValorDigito(c[1]);
        if (alto < 0 || baixo < 0)
            FalhaHexa(texto);
        bytes[i] = static_cast<char>(alto << 4 | baixo);
    }
    return bytes;
}

HexaString BytesToHexa(const char* bytes, qsizetype qtd) {
    if (qtd <= 0)
        return {};
    // The size is exact for q bytes: 2q digits plus q - 1 blanks, all written by the loop.
    HexaString texto(3 * qtd - 1, Qt::Uninitialized);
    char16_t* c = reinterpret_cast<char16_t*>(texto.data());
    for (qsizetype i = 0; i < qtd; ++i) {
        const auto valor = static_cast<quint8>(bytes[i]);
        if (i > 0)
            *c++ = u' ';
        *c++ = Digitos[valor >> 4];
        *c++ = Digitos[valor & 0x0F];
    }
    return texto;
}

HexaString BytesToHexa(const QByteArray& bytes) {
    return BytesToHexa(bytes.constData(), bytes.size());
}

HexaString IntToHexa(quint64 v, int digitos) {
    QString numero = QString::number(v, 16).toUpper();
    // For IntToHexa(500, 4), "1F4" is padded to "01F4" and then split into "01 F4". With digitos
    // 0, the odd count alone adds the leading 0.
    if (numero.size() < digitos)
        numero.prepend(QString(digitos - numero.size(), u'0'));
    if (numero.size() % 2 != 0)
        numero.prepend(u'0');
    HexaString texto;
    texto.reserve(numero.size() * 3 / 2);
    for (qsizetype i = 0; i < numero.size(); i += 2) {
        if (i > 0)
            texto += u' ';
        texto += QStringView(numero).mid(i, 2);
    }
    return texto;
}

HexaString IntToHexa2(quint16 v) {
    const char bytes[] = {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
    return BytesToHexa(bytes, 2);
}

HexaString TextoToHexa(const QString& s) {
    return BytesToHexa(s.toLatin1());
}

QString HexaToTexto(const HexaString& h) {
    const QByteArray bytes = HexaToBytes(h);
    // Bytes after the first 00h are dropped, even when more text follows it.
    const qsizetype fim = bytes.indexOf('\0');
    return QString::fromLatin1(fim < 0 ? bytes : bytes.left(fim));
}

} // namespace travenix
