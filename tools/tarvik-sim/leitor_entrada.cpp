/*
 * Turns the PC's byte stream into frames or into runs of raw upload bytes. Recebe appends bytes
 * and calls Processa. While a raw count is pending, Processa passes raw bytes on; otherwise it
 * asks AvaliaFrame whether the buffer's front is a whole, incomplete or bad frame, slipping one
 * byte at a time past garbage. An incomplete tail stays buffered until more data arrives, or until
 * Expira finds the gap since the last byte over the limit and drops it one byte at a time.
 */
#include "leitor_entrada.h"

#include "device/protocol/frame.h"

namespace travenix {

void TLeitorEntrada::Recebe(const QByteArray& bytes, qint64 agoraMs) {
    if (bytes.isEmpty())
        return;
    // Expiry is judged against the previous byte's time, before FUltimoByteMs moves on to now.
    Expira(agoraMs);
    FUltimoByteMs = agoraMs;
    FBuffer.append(bytes);
    Processa();
}

void TLeitorEntrada::Expira(qint64 agoraMs) {
    // A length byte that promised more than ever came was a stray byte: skip it and look again
    // at what followed it.
    while (!FBuffer.isEmpty() && FBrutosPendentes == 0 &&
           agoraMs - FUltimoByteMs > LimiteEntreBytesMs) {
        FBuffer.remove(0, 1);
        Processa();
    }
}

void TLeitorEntrada::Limpa() {
    FBuffer.clear();
    FBrutosPendentes = 0;
    FEmLixo = false;
}

void TLeitorEntrada::Processa() {
    qsizetype inicio = 0;
    while (inicio < FBuffer.size()) {
        if (FBrutosPendentes > 0) {
            // Raw bytes are handed on as they arrive, possibly in several pieces, and each call
            // reports how many are still due.
            const qsizetype qtd = std::min<qsizetype>(FBrutosPendentes, FBuffer.size() - inicio);
            FBrutosPendentes -= qtd;
            const QByteArray brutos = FBuffer.mid(inicio, qtd);
            inicio += qtd;
            if (FEvent_Bruto)
                FEvent_Bruto(brutos, FBrutosPendentes);
            continue;
        }
        const auto* bytes = reinterpret_cast<const quint8*>(FBuffer.constData()) + inicio;
        const qsizetype qtd = FBuffer.size() - inicio;
        const TEstadoFrame estado = AvaliaFrame(bytes, qtd);
        if (estado == TEstadoFrame::Incompleto)
            break;
        if (estado == TEstadoFrame::Valido) {
            // The total size is the length byte plus 3: a length of 5 spans 8 bytes.
            const qsizetype tamanho = qsizetype{bytes[0]} + 3;
            FEmLixo = false;
            const QByteArray frame = FBuffer.mid(inicio, tamanho);
            inicio += tamanho;
            // The handler may switch to raw bytes for what follows.
            if (FEvent_Frame)
                FEvent_Frame(frame);
            continue;
        }
        // Only the first checksum failure in a run of garbage is reported; a valid frame re-arms
        // the report.
        if (estado == TEstadoFrame::ChecksumErrado && !FEmLixo) {
            FEmLixo = true;
            if (FEvent_Invalido)
                FEvent_Invalido(FBuffer.mid(inicio, qsizetype{bytes[0]} + 3));
        }
        ++inicio; // resynchronise one byte further on
    }
    // Consumed bytes are removed once, at the end of the pass.
    FBuffer.remove(0, inicio);
}

} // namespace travenix
