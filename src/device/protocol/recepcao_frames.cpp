/*
 * Turns transport chunks into queued frames. RecebeBytes stamps the arrival time, traces and
 * reports the chunk, filters it when continuous reading floods the queue, and appends its bytes.
 * ProcessaBuffer then walks the pending bytes from FInicio with AvaliaFrame: it queues good
 * frames, skips bytes that start no frame and stops at an incomplete one. Consumed bytes are
 * removed once per pass; in continuous mode a bad checksum discards the buffer but keeps the
 * newest good data frame.
 */
#include "device/protocol/recepcao_frames.h"

#include "device/protocol/codigos_tarvik.h"
#include "device/protocol/frame.h"
#include "trace/debug.h"

namespace travenix {

namespace {

// The device's answer to the command that stops continuous reading.
const HexaString RespostaFimContinuo =
    MontaFrame(CodigoHexa(CodigoAck), CodigoHexa(ComandoTarvik::ComandoFinalizaContinuo));
const HexaString CodigoHexaDadosContinuo = CodigoHexa(FrameTarvik::DadosPids);
// Continuous data chunks are traced this short.
constexpr int CaracteresRastroContinuo = 14;
// A trace shows at most one longest frame of a pending buffer; a burst of garbage would
// otherwise put the whole buffer in the trace once per dropped byte.
constexpr qsizetype BytesRastroBuffer = 258;

bool RastroLigado() {
    return DebugLigado();
}

} // namespace

TRecepcaoFrames::TRecepcaoFrames(TRelogioMs ARelogio)
    : FRelogio(std::move(ARelogio)), FNowUltComando(FRelogio()) {}

void TRecepcaoFrames::RecebeBytes(const HexaString& texto) {
    // The stamp and the trace come before the filter, so dropped chunks still count as traffic.
    FNowUltComando = FRelogio();
    TracaPedaco(texto);
    if (FEvent_BytesRecebidos)
        FEvent_BytesRecebidos(QStringLiteral("< ") + texto);
    if (!AceitaPedaco(texto))
        return;
    FBuffer.append(HexaToBytes(texto));
    ProcessaBuffer();
}

bool TRecepcaoFrames::AceitaPedaco(const HexaString& texto) const {
    if (FListaFrames.Count() <= QtdMaxFramesFila || !FEmContinuo)
        return true;
    // The stop answer is matched as text, so it must appear in the chunk with the same spacing and
    // upper-case digits that MontaFrame writes.
    return texto.contains(RespostaFimContinuo);
}

void TRecepcaoFrames::TracaPedaco(const HexaString& texto) const {
    if (!RastroLigado())
        return;
    const bool dadosContinuo =
        FEmContinuo && QtdBytes(texto) > 2 && GetByteHexa(texto, 1) == CodigoHexaDadosContinuo;
    DebugText(QStringLiteral("< ") +
              (dadosContinuo ? texto.left(CaracteresRastroContinuo) : texto));
}

void TRecepcaoFrames::ProcessaBuffer() {
    bool continua = true;
    while (continua && FInicio < FBuffer.size()) {
        // The pointer is taken afresh on each turn because FInicio moves.
        const quint8* inicio = Pendentes();
        switch (AvaliaFrame(inicio, QtdBytesBuffer())) {
        case TEstadoFrame::Valido: {
            const qsizetype tamanho = qsizetype{inicio[0]} + 3;
            const TTypeFrameTarvik frame =
                BytesToHexa(reinterpret_cast<const char*>(inicio), tamanho);
            FListaFrames.Add(frame);
            if (RastroLigado())
                DebugText(QStringLiteral("Frame Adicionado na lista: ") + frame);
            FInicio += tamanho;
            break;
        }
        case TEstadoFrame::SemFrame:
            if (RastroLigado())
                DebugText(QStringLiteral("Erro? : ") + BufferParaRastro());
            ++FInicio;
            break;
        case TEstadoFrame::Incompleto:
            continua = false; // the rest of the frame is still on its way
            break;
        case TEstadoFrame::ChecksumErrado:
            TrataChecksumErrado();
            break;
        }
    }
    // One removal per call keeps the cost linear, instead of shifting the buffer after every
    // frame.
    FBuffer.remove(0, FInicio);
    FInicio = 0;
    // The handler runs whenever frames wait, even when this call queued nothing new.
    if (!FListaFrames.IsEmpty() && FEvent_TrataFrameEmLista)
        FEvent_TrataFrameEmLista();
}

void TRecepcaoFrames::TrataChecksumErrado() {
    if (FEmContinuo) {
        // Falling behind is worse than losing data frames: keep the newest good one only.
        const TTypeFrameTarvik ultimo = BuscaUltimo35();
        if (!ultimo.isEmpty()) {
            if (RastroLigado())
                DebugText(QStringLiteral("Achou ult. 35: ") + ultimo);
            FListaFrames.Add(ultimo);
        } else if (RastroLigado()) {
            DebugText(QStringLiteral("Não encontrou 35: ") + BufferParaRastro());
        }
        // Clearing also drops any incomplete tail, and the empty buffer ends the loop in
        // ProcessaBuffer.
        LimpaBuffer();
        return;
    }
    if (RastroLigado()) {
        const quint8* inicio = Pendentes();
        // AvaliaFrame found all L + 3 bytes present, so this trace reads only pending bytes.
        DebugText(QStringLiteral("Frame inválido: ") +
                  BytesToHexa(reinterpret_cast<const char*>(inicio), qsizetype{inicio[0]} + 3));
    }
    ++FInicio; // resynchronise one byte further on
}

TTypeFrameTarvik TRecepcaoFrames::BuscaUltimo35() const {
    const quint8* bytes = Pendentes();
    const qsizetype qtd = QtdBytesBuffer();
    // The scan runs from the end, so the first hit is the latest frame. Byte n is the code, and
    // the frame starts one byte earlier at its length byte.
    for (qsizetype n = qtd - 1; n >= 1; --n) {
        if (bytes[n] != FrameTarvik::DadosPids)
            continue;
        const quint8* inicio = bytes + n - 1;
        if (AvaliaFrame(inicio, qtd - (n - 1)) == TEstadoFrame::Valido)
            return BytesToHexa(reinterpret_cast<const char*>(inicio), qsizetype{inicio[0]} + 3);
    }
    return {};
}

HexaString TRecepcaoFrames::Buffer() const {
    return BytesToHexa(FBuffer.constData() + FInicio, QtdBytesBuffer());
}

void TRecepcaoFrames::LimpaBuffer() {
    FBuffer.clear();
    FInicio = 0;
}

HexaString TRecepcaoFrames::BufferParaRastro() const {
    const qsizetype qtd = QtdBytesBuffer();
    const HexaString texto =
        BytesToHexa(FBuffer.constData() + FInicio, std::min(qtd, BytesRastroBuffer));
    // 258 is 255 + 3, the longest possible frame.
    return qtd > BytesRastroBuffer ? texto + QStringLiteral(" ...") : texto;
}

const quint8* TRecepcaoFrames::Pendentes() const {
    return reinterpret_cast<const quint8*>(FBuffer.constData()) + FInicio;
}

} // namespace travenix
