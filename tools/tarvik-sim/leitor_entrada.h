#pragma once

#include <QByteArray>
#include <functional>

namespace travenix {

// Cuts the PC's byte stream into frames, or takes a given number of raw bytes (a file upload
// sends its packets unframed). A frame left half-way for longer than the inter-byte limit loses
// its first byte and the rest is read again, so a stray or lost byte cannot stall the device.
class TLeitorEntrada {
public:
    static constexpr qint64 LimiteEntreBytesMs = 200;

    // A whole frame, length and checksum included.
    void SetEvent_Frame(std::function<void(const QByteArray&)> evento) {
        FEvent_Frame = std::move(evento);
    }
    // Raw bytes taken for an upload; the count still expected after them.
    void SetEvent_Bruto(std::function<void(const QByteArray&, qint64)> evento) {
        FEvent_Bruto = std::move(evento);
    }
    // A complete candidate whose checksum did not match (once per bad stretch).
    void SetEvent_Invalido(std::function<void(const QByteArray&)> evento) {
        FEvent_Invalido = std::move(evento);
    }

    void Recebe(const QByteArray& bytes, qint64 agoraMs);
    // Gives up on a half frame whose rest never came.
    void Expira(qint64 agoraMs);
    // The next n bytes are raw data.
    void EsperaBrutos(qint64 n) { FBrutosPendentes = n; }
    qint64 BrutosPendentes() const { return FBrutosPendentes; }
    void CancelaBrutos() { FBrutosPendentes = 0; }
    qint64 UltimoByteMs() const { return FUltimoByteMs; }
    bool TemResto() const { return !FBuffer.isEmpty(); }
    void Limpa();

private:
    void Processa();

    QByteArray FBuffer;
    qint64 FBrutosPendentes = 0;
    qint64 FUltimoByteMs = 0;
    bool FEmLixo = false;
    std::function<void(const QByteArray&)> FEvent_Frame;
    std::function<void(const QByteArray&, qint64)> FEvent_Bruto;
    std::function<void(const QByteArray&)> FEvent_Invalido;
};

} // namespace travenix
