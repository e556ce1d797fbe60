#pragma once

#include "device/protocol/hexa_string.h"

namespace travenix {

// One frame, both directions: length byte L (1 to 255), L body bytes, then the 16-bit two's
// complement of the sum of length and body, high byte first. A frame is L + 3 bytes long.

// The two checksum bytes of a text: 65536 minus the sum of its bytes, high byte first.
HexaString CalculaChecksum(const HexaString& texto);
// Length byte + comando + dados + checksum. Throws Falha when comando and dados together do
// not hold 1 to 255 bytes (such a length cannot be written in one byte).
HexaString MontaFrame(const HexaString& comando, const HexaString& dados);

struct TFrameExtraido {
    HexaString Frame; // the candidate frame text (clipped at the end of the buffer)
    bool Valido = false;
    int Span = 0; // L + 2: offset of the last checksum byte relative to the start
};

// Checks the frame that starts at byte a of a text buffer.
TFrameExtraido ExtraiFrame(const HexaString& buffer, int a);

// The text of one received frame, length and checksum bytes included.
using TTypeFrameTarvik = HexaString;

// Named parts of a received frame.
int FrameTamanho(const TTypeFrameTarvik& frame);           // byte 0 (L)
int FrameCodigo(const TTypeFrameTarvik& frame);            // byte 1, the frame code
HexaString FrameCodigoHexa(const TTypeFrameTarvik& frame); // byte 1 as text
HexaString FrameDados(const TTypeFrameTarvik& frame);      // bytes 2 to L (empty when L < 2)
HexaString FrameComando(const TTypeFrameTarvik& frame);    // code, then the data

// The same test on raw bytes, for the receive path.
enum class TEstadoFrame {
    Valido,
    SemFrame,       // the length byte is 0 (or there is no byte at all)
    Incompleto,     // the frame runs past the end of the bytes
    ChecksumErrado, // complete, but its checksum does not match
};
TEstadoFrame AvaliaFrame(const quint8* bytes, qsizetype qtd);

} // namespace travenix
