#pragma once

#include "common/eventos.h"
#include "device/protocol/lista_frame.h"
#include "device/protocol/relogio_ms.h"

#include <QByteArray>

namespace travenix {

// The receiving side of the protocol: takes the transport's chunks, cuts them into frames
// and queues them for the command engine, which owns one of these.
//
// The pending bytes are kept as raw bytes with a read offset, so cutting a stream costs time
// in proportion to its size; they are shown as text only where someone looks (Buffer, traces).
class TRecepcaoFrames {
public:
    // While more frames than this wait in the queue during continuous reading, incoming
    // chunks are dropped (except the stop answer).
    static constexpr int QtdMaxFramesFila = 9;

    // The clock dates the arrival of data; the command engine hands in its own.
    explicit TRecepcaoFrames(TRelogioMs ARelogio = RelogioMonotonico());

    // The handler for the connection's Event_BytesRecebidos. Throws Falha only when the text
    // is not hexadecimal (the transports never deliver such text).
    void RecebeBytes(const HexaString& texto);
    // Cuts the pending bytes into frames, then calls the queue handler once when frames wait.
    void ProcessaBuffer();
    // The last complete valid data frame (code 35h) among the pending bytes; empty when none.
    TTypeFrameTarvik BuscaUltimo35() const;

    HexaString Buffer() const; // the pending bytes as text
    int QtdBytesBuffer() const { return static_cast<int>(FBuffer.size() - FInicio); }
    void LimpaBuffer();

    TTypeListaFrame& ListaFrames() { return FListaFrames; }
    const TTypeListaFrame& ListaFrames() const { return FListaFrames; }

    bool EmContinuo() const { return FEmContinuo; }
    void SetEmContinuo(bool valor) { FEmContinuo = valor; }

    // When data last arrived, in the clock's milliseconds.
    qint64 NowUltComando() const { return FNowUltComando; }
    void ResetTempoUltimoComando() { FNowUltComando = FRelogio(); }

    // Every chunk, as "< " + text, for the traffic view.
    void SetEvent_BytesRecebidos(TOnReturnHexaString evento) {
        FEvent_BytesRecebidos = std::move(evento);
    }
    // The command engine's queue handler.
    void SetEvent_TrataFrameEmLista(TNotifyEvent evento) {
        FEvent_TrataFrameEmLista = std::move(evento);
    }

private:
    bool AceitaPedaco(const HexaString& texto) const;
    void TracaPedaco(const HexaString& texto) const;
    void TrataChecksumErrado();
    HexaString BufferParaRastro() const;
    const quint8* Pendentes() const;

    QByteArray FBuffer;
    qsizetype FInicio = 0; // bytes before this offset are already consumed
    TTypeListaFrame FListaFrames;
    bool FEmContinuo = false;
    TRelogioMs FRelogio;
    qint64 FNowUltComando;
    TOnReturnHexaString FEvent_BytesRecebidos;
    TNotifyEvent FEvent_TrataFrameEmLista;
};

} // namespace travenix
