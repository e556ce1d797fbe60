#pragma once

#include "device/protocol/hexa_string.h"
#include "diagnosis/model/lista_objetos.h"

#include <QString>

namespace travenix {

// The kind of a fault record, by the device frame that carried it.
enum class TTipoFalha : quint8 {
    tfOldConhecido = 0,
    tfGenerico = 1,
    tfOldReservado = 2,
    tfNew = 3,
    tfNewMsgAdicExt = 4,
};

// One fault read from the vehicle: the bytes as received, and the identity, status and
// generic code derived from them. The derived values raise Falha when a field holds text
// that is no hexadecimal bytes.
class TClassFalha {
public:
    TTipoFalha TipoFalha() const { return FTipoFalha; }
    void SetTipoFalha(TTipoFalha v) { FTipoFalha = v; }
    const HexaString& FalhaHexa() const { return FFalhaHexa; }
    void SetFalhaHexa(const HexaString& v) { FFalhaHexa = v; }
    const HexaString& Status() const { return FStatus; }
    void SetStatus(const HexaString& v) { FStatus = v; }
    const HexaString& MsgAdicionalID() const { return FMsgAdicionalID; }
    void SetMsgAdicionalID(const HexaString& v) { FMsgAdicionalID = v; }
    // The page (bank) of the code, for the old and generic kinds.
    quint32 PaginaFalha() const { return FPaginaFalha; }
    void SetPaginaFalha(quint32 v) { FPaginaFalha = v; }

    // The key matched against a description's ScannerID: for the old known kind the low
    // seven bits of the code plus 128 per page, for the others code byte 0 plus 256 per page.
    quint64 ID() const;
    // Old known kind: 1 while bit 7 of the code is clear; generic: the status byte's high
    // nibble; the others: the status byte.
    quint32 StatusID() const;
    // Generic kind: bit 0 of the status byte.
    bool CodReservado() const;
    // Generic kind: the system letter of status bits 1 to 3, then the code and message bytes
    // ("P0123"); empty for the other kinds.
    QString CodPCBU() const;

private:
    TTipoFalha FTipoFalha = TTipoFalha::tfOldConhecido;
    HexaString FFalhaHexa;
    HexaString FStatus;
    HexaString FMsgAdicionalID;
    quint32 FPaginaFalha = 0;
};

// The faults read from the vehicle.
class TListaFalhas : public TListaObjetos<TClassFalha> {};

} // namespace travenix
