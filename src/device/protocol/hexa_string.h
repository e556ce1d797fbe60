#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace travenix {

// Device bytes as text: upper-case two-digit hexadecimal bytes separated by single blanks,
// no leading or trailing blank ("02 55 32 FF 77"); the empty text is zero bytes.
// Byte i sits at text position 3i; a text of length n holds (n + 1) / 3 bytes.
// Hand-written because the device protocol works on this text end to end.
using HexaString = QString;

// The callback type for device text.
using TOnReturnHexaString = std::function<void(const HexaString& Value)>;

// Byte count: (length + 1) div 3.
int QtdBytes(const HexaString& texto);
// Value of byte i read in place (no text cut out: hot decoding loops use it), or -1 when its
// two characters are no hexadecimal digits. The caller makes sure the text holds byte i.
int ByteHexaEm(const QChar* texto, int i);
// The two characters of byte i; empty when i is not a byte position of the text.
HexaString GetByteHexa(const HexaString& texto, int i);
// Appends the byte(s) of v, keeping a single blank between bytes. An empty v changes nothing.
void AddHexa(HexaString& texto, const HexaString& v);
// Bytes a to b inclusive, clipped to the text.
HexaString CopiaHexa(const HexaString& texto, int a, int b);
// Removes byte i with its separating blank; nothing when i is not a byte position.
void DeletaByteHexa(HexaString& texto, int i);
// The bytes in reverse order.
HexaString InverteHexa(const HexaString& texto);

// All digits read as one number, first byte most significant ("01 F4" gives 500); 0 for the
// empty text. Throws Falha on a character that is not a hexadecimal digit.
quint64 HexaToInt(const HexaString& texto);
// Sum of byte i * 256^i, first byte least significant, kept to 32 or 64 bits.
quint32 HexaToIntLE(const HexaString& texto);
quint64 HexaToInt64LE(const HexaString& texto);
// Bytes 0 to 3 as an IEEE-754 single, byte 0 least significant; missing bytes count as 0.
float HexaToSingle(const HexaString& texto);
// The text without blanks.
QString HexaSemEspacos(const HexaString& texto);
// Each byte as eight "0"/"1" characters, most significant bit first.
QString HexaToBits(const HexaString& texto);

// Throws Falha when a byte position holds no two hexadecimal digits.
QByteArray HexaToBytes(const HexaString& texto);
HexaString BytesToHexa(const QByteArray& bytes);
HexaString BytesToHexa(const char* bytes, qsizetype qtd);

// v as at least `digitos` hexadecimal digits (more when v needs them, one more when the count
// is odd), split into bytes from the right: IntToHexa(500, 4) is "01 F4".
HexaString IntToHexa(quint64 v, int digitos);
// Two bytes, high first: v div 256 and v mod 256.
HexaString IntToHexa2(quint16 v);
// Each character as one byte (Latin-1; characters beyond it become "?").
HexaString TextoToHexa(const QString& s);
// The characters whose codes are the bytes, up to the first 00h byte.
QString HexaToTexto(const HexaString& h);

} // namespace travenix
