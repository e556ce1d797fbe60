#pragma once

#include "opcoes_simulador.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <deque>

namespace travenix {

// The device's output line: frames become chunks with the clock time at which they reach the
// PC. Pacing follows a 57600 baud line (10 bits a byte) when asked; the injected faults of the
// output (split, corrupted, shortened frames, stray bytes) are applied here.
class TSaidaSimulador {
public:
    TSaidaSimulador(const TInjecaoFalhas& injecao, bool cadencia, quint32 semente);

    void Envia(const QByteArray& frame, qint64 agoraMs);
    // Chunks due at agoraMs, in order.
    QList<QByteArray> Retira(qint64 agoraMs);
    // When the next chunk is due; -1 with nothing queued.
    qint64 ProximoMs() const;
    bool Vazia() const { return FBlocos.empty(); }
    // The line is busy until this time (pacing); without pacing, until the last chunk's time.
    bool LinhaLivre(qint64 agoraMs) const { return FLivreEm <= double(agoraMs); }
    void Limpa();

private:
    struct TBloco {
        qint64 Quando;
        QByteArray Bytes;
    };
    void Enfileira(const QByteArray& bytes, qint64 minimoMs);

    const TInjecaoFalhas& FInjecao;
    bool FCadencia;
    QRandomGenerator FAleatorio;
    double FLivreEm = 0;
    std::deque<TBloco> FBlocos;
};

} // namespace travenix
