/*
 * Builds outgoing frames and checks incoming ones. MontaFrame puts the length byte in front and
 * the checksum from CalculaChecksum at the end. The Frame* accessors read the fields of a received
 * frame text by byte position. AvaliaFrame tests raw bytes, and ExtraiFrame runs the same test on
 * a text buffer after converting the candidate's bytes.
 */
#include "device/protocol/frame.h"

#include "common/falha.h"

namespace travenix {

namespace {

// The sum runs in 32 bits and only its low 16 bits count. For 02 55 32 the sum is 89h and the
// checksum is FF77h. A low half of 0 gives 10000h, which the cast turns into 0.
quint16 Checksum(const quint8* bytes, qsizetype qtd) {
    quint32 soma = 0;
    for (qsizetype i = 0; i < qtd; ++i)
        soma += bytes[i];
    return static_cast<quint16>(0x10000u - (soma & 0xFFFFu));
}

const quint8* Bytes(const QByteArray& dados) {
    return reinterpret_cast<const quint8*>(dados.constData());
}

} // namespace

HexaString CalculaChecksum(const HexaString& texto) {
    const QByteArray bytes = HexaToBytes(texto);
    return IntToHexa(Checksum(Bytes(bytes), bytes.size()), 4);
}

HexaString MontaFrame(const HexaString& comando, const HexaString& dados) {
    const int tamanho = QtdBytes(comando) + QtdBytes(dados);
    if (tamanho < 1 || tamanho > 255)
        throw Falha(QStringLiteral("Frame com tamanho inválido: ") + QString::number(tamanho));
    HexaString frame = IntToHexa(static_cast<quint64>(tamanho), 2);
    AddHexa(frame, comando);
    AddHexa(frame, dados);
    // The checksum covers the length byte too, so it is taken only after the length, code and data
    // are in place.
    AddHexa(frame, CalculaChecksum(frame));
    return frame;
}

int FrameTamanho(const TTypeFrameTarvik& frame) {
    return static_cast<int>(HexaToInt(GetByteHexa(frame, 0)));
}

int FrameCodigo(const TTypeFrameTarvik& frame) {
    return static_cast<int>(HexaToInt(FrameCodigoHexa(frame)));
}

HexaString FrameCodigoHexa(const TTypeFrameTarvik& frame) {
    return GetByteHexa(frame, 1);
}

HexaString FrameDados(const TTypeFrameTarvik& frame) {
    return CopiaHexa(frame, 2, FrameTamanho(frame));
}

HexaString FrameComando(const TTypeFrameTarvik& frame) {
    HexaString comando = FrameCodigoHexa(frame);
    AddHexa(comando, FrameDados(frame));
    return comando;
}

TEstadoFrame AvaliaFrame(const quint8* bytes, qsizetype qtd) {
    if (qtd < 1 || bytes[0] == 0)
        return TEstadoFrame::SemFrame;
    const qsizetype corpo = qsizetype{bytes[0]} + 1; // length byte and body
    // With L = 2 the sum covers 3 bytes, and a complete frame needs 5.
    if (qtd < corpo + 2)
        return TEstadoFrame::Incompleto;
    const quint16 esperado = Checksum(bytes, corpo);
    const quint16 recebido = static_cast<quint16>(bytes[corpo] << 8 | bytes[corpo + 1]);
    return esperado == recebido ? TEstadoFrame::Valido : TEstadoFrame::ChecksumErrado;
}

TFrameExtraido ExtraiFrame(const HexaString& buffer, int a) {
    TFrameExtraido resultado;
    const QByteArray inicio = HexaToBytes(CopiaHexa(buffer, a, a));
    const int tamanho = inicio.isEmpty() ? 0 : static_cast<quint8>(inicio[0]);
    resultado.Span = tamanho + 2;
    // A zero length byte, or a start past the buffer, yields an empty invalid frame once the
    // buffer holds 3 bytes. On shorter buffers the clipped text still goes through AvaliaFrame,
    // which rejects it.
    if (tamanho == 0 && QtdBytes(buffer) >= 3)
        return resultado;
    resultado.Frame = CopiaHexa(buffer, a, a + resultado.Span);
    const QByteArray candidato = HexaToBytes(resultado.Frame);
    resultado.Valido = AvaliaFrame(Bytes(candidato), candidato.size()) == TEstadoFrame::Valido;
    return resultado;
}

} // namespace travenix
