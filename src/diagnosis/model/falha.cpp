/*
 * Derives a fault's identity, status and generic code from its received hexadecimal fields, with
 * the rule chosen by the fault's kind.
 */
#include "diagnosis/model/falha.h"

namespace travenix {

namespace {

// Byte i as a number; 0 when the text is shorter.
quint8 ValorByte(const HexaString& texto, int i) {
    return static_cast<quint8>(HexaToInt(GetByteHexa(texto, i)));
}

QString LetraSistema(quint8 status) {
    // Keeps status bits 1 to 3: status 23h gives 2, "P"; 0, 12 and 14 give no letter.
    switch (status & 0x0E) {
    case 2:
        return QStringLiteral("P");
    case 4:
        return QStringLiteral("C");
    case 6:
        return QStringLiteral("B");
    case 8:
        return QStringLiteral("U");
    case 10:
        return QStringLiteral("S");
    default:
        return {};
    }
}

} // namespace

quint64 TClassFalha::ID() const {
    const quint64 pagina = FPaginaFalha;
    if (FTipoFalha == TTipoFalha::tfOldConhecido)
        return HexaToInt(FFalhaHexa) % 128 + pagina * 128;
    // Code byte 12h on page 1 gives 18 + 256 = 274.
    return ValorByte(FFalhaHexa, 0) + pagina * 256;
}

quint32 TClassFalha::StatusID() const {
    switch (FTipoFalha) {
    case TTipoFalha::tfOldConhecido:
        return (HexaToInt(FFalhaHexa) & 0x80) == 0 ? 1 : 0;
    case TTipoFalha::tfGenerico:
        // Status 23h gives 2.
        return ValorByte(FStatus, 0) >> 4;
    default:
        return ValorByte(FStatus, 0);
    }
}

bool TClassFalha::CodReservado() const {
    return FTipoFalha == TTipoFalha::tfGenerico && (ValorByte(FStatus, 0) & 0x01) != 0;
}

QString TClassFalha::CodPCBU() const {
    if (FTipoFalha != TTipoFalha::tfGenerico)
        return {};
    // Without a known system letter the code and message bytes are still joined.
    return LetraSistema(ValorByte(FStatus, 0)) + HexaSemEspacos(FFalhaHexa) +
           HexaSemEspacos(FMsgAdicionalID);
}

} // namespace travenix
