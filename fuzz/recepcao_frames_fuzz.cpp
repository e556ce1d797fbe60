// Arbitrary chunk sequences into the receiving side, in and out of continuous reading.
// Input: a list of operations, each a selector byte followed by its arguments:
//   0: a chunk of bytes (two length bytes, then the bytes), delivered as the transport does;
//   1: toggle continuous reading;
//   2: toggle whether the queue handler works through the queue (as the engine does) or
//      leaves the frames waiting;
//   3: a chunk of raw text (one length byte, then the characters), which need not be
//      hexadecimal at all.
// After every chunk: pending bytes never hold a whole frame, every queued frame is valid,
// and a chunk dropped by the queue limit changes nothing.
#include "common/falha.h"
#include "device/protocol/recepcao_frames.h"
#include "verifica_fuzz.h"

#include <cstdint>

using namespace travenix;
using travenix::fuzz::Verifica;

namespace {

void VerificaFila(const TTypeListaFrame& fila) {
    for (int i = 0; i < fila.Count(); ++i) {
        const QByteArray frame = HexaToBytes(fila[i]);
        Verifica(AvaliaFrame(reinterpret_cast<const quint8*>(frame.constData()), frame.size()) ==
                 TEstadoFrame::Valido);
        Verifica(frame.size() == qsizetype{static_cast<quint8>(frame[0])} + 3);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t qtd) {
    TRecepcaoFrames recepcao;
    bool esvazia = true;
    recepcao.SetEvent_TrataFrameEmLista([&] {
        while (esvazia && !recepcao.ListaFrames().IsEmpty())
            recepcao.ListaFrames().ApagarPrimeiroFrame(true);
    });
    recepcao.ListaFrames().SetEvent_TrataFrame([&] {
        if (esvazia)
            recepcao.ListaFrames().ApagarPrimeiroFrame(true);
    });

    size_t pos = 0;
    while (pos < qtd) {
        const uint8_t operacao = dados[pos++] % 4;
        if (operacao == 1) {
            recepcao.SetEmContinuo(!recepcao.EmContinuo());
            continue;
        }
        if (operacao == 2) {
            esvazia = !esvazia;
            continue;
        }
        size_t tamanho = 0;
        if (operacao == 0 && pos + 1 < qtd) {
            tamanho = (size_t{dados[pos]} << 8 | dados[pos + 1]) & 0x3FFF;
            pos += 2;
        } else if (pos < qtd) {
            tamanho = dados[pos++];
        }
        tamanho = std::min(tamanho, qtd - pos);
        const char* inicio = reinterpret_cast<const char*>(dados + pos);
        pos += tamanho;

        const HexaString pedaco =
            operacao == 0 ? BytesToHexa(inicio, static_cast<qsizetype>(tamanho))
                          : QString::fromLatin1(inicio, static_cast<qsizetype>(tamanho));
        const int filaAntes = recepcao.ListaFrames().Count();
        const HexaString bufferAntes = recepcao.Buffer();
        const bool descartavel = recepcao.EmContinuo() &&
                                 filaAntes > TRecepcaoFrames::QtdMaxFramesFila &&
                                 !pedaco.contains(QStringLiteral("02 55 32 FF 77"));
        try {
            recepcao.RecebeBytes(pedaco);
        } catch (const Falha&) {
            Verifica(operacao == 3); // only text that is not hexadecimal is refused
            Verifica(recepcao.Buffer() == bufferAntes);
        }
        if (descartavel) {
            Verifica(recepcao.ListaFrames().Count() == filaAntes);
            Verifica(recepcao.Buffer() == bufferAntes);
        }
        // Whatever is still pending is the start of one frame, never a whole one.
        Verifica(recepcao.QtdBytesBuffer() <= 257);
        Verifica(recepcao.ListaFrames().Count() <=
                 filaAntes + 1 + static_cast<int>(tamanho + 257) / 4);
        VerificaFila(recepcao.ListaFrames());
    }
    return 0;
}
