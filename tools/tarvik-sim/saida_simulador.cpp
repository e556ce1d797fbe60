/*
 * Turns each outgoing frame into timed chunks. Envia applies the output faults and may split the
 * frame. Enfileira then stamps each chunk with the time its last byte arrives and moves FLivreEm,
 * the time the line is next free. The caller drains due chunks with Retira and sleeps until
 * ProximoMs. FLivreEm never moves back until Limpa, so chunk times never decrease, and that is
 * what lets Retira stop at the first chunk that is not yet due.
 */
#include "saida_simulador.h"

#include <algorithm>
#include <cmath>

namespace travenix {

namespace {
// At 10 bits a byte and 57600 baud each byte takes about 0.174 ms, so a 20-byte frame holds the
// line for about 3.5 ms.
constexpr double MsPorByte57600 = 10.0 * 1000.0 / 57600.0;
}

TSaidaSimulador::TSaidaSimulador(const TInjecaoFalhas& injecao, bool cadencia, quint32 semente)
    : FInjecao(injecao), FCadencia(cadencia), FAleatorio(semente) {}

void TSaidaSimulador::Enfileira(const QByteArray& bytes, qint64 minimoMs) {
    if (bytes.isEmpty())
        return;
    // A chunk never starts before the previous one has finished, so paced output queues behind
    // earlier frames.
    const double inicio = std::max(double(minimoMs), FLivreEm);
    FLivreEm = inicio + (FCadencia ? bytes.size() * MsPorByte57600 : 0.0);
    // A chunk reaches the PC when its last byte has crossed the line.
    FBlocos.push_back({static_cast<qint64>(std::ceil(FLivreEm)), bytes});
}

void TSaidaSimulador::Envia(const QByteArray& frame, qint64 agoraMs) {
    QByteArray bytes = frame;
    if (FInjecao.ProbLixo > 0 && FAleatorio.generateDouble() < FInjecao.ProbLixo) {
        QByteArray lixo(1 + FAleatorio.bounded(5), '\0');
        for (char& c : lixo)
            c = static_cast<char>(FAleatorio.bounded(256));
        bytes.prepend(lixo);
    }
    if (FInjecao.ProbCorrompe > 0 && FAleatorio.generateDouble() < FInjecao.ProbCorrompe) {
        const qsizetype i = FAleatorio.bounded(bytes.size());
        // An XOR with 1 to 255 always changes the byte; the hit byte can be one of the stray bytes
        // prepended above.
        bytes[i] = static_cast<char>(bytes[i] ^ (1 + FAleatorio.bounded(255)));
    }
    // Only frames of two or more bytes lose a byte, so a queued chunk is never emptied here.
    if (FInjecao.ProbDescarta > 0 && bytes.size() > 1 &&
        FAleatorio.generateDouble() < FInjecao.ProbDescarta)
        bytes.remove(FAleatorio.bounded(bytes.size()), 1);

    if (!FInjecao.DivideBlocos || bytes.size() < 2) {
        Enfileira(bytes, agoraMs);
        return;
    }
    // Two or three pieces, each 1 to 3 ms after the one before, so they arrive in separate reads.
    const int pedacos = 2 + FAleatorio.bounded(2);
    qint64 quando = agoraMs;
    qsizetype posicao = 0;
    // The loop stops while at least two bytes remain, so each cut leaves at least one byte for the
    // last piece.
    for (int p = 0; p < pedacos - 1 && posicao < bytes.size() - 1; ++p) {
        const qsizetype restante = bytes.size() - posicao;
        // bounded(restante - 1) gives 0 to restante-2, so the piece is 1 to restante-1 bytes; for
        // example, 10 bytes left gives a piece of 1 to 9.
        const qsizetype tamanho = 1 + FAleatorio.bounded(restante - 1);
        Enfileira(bytes.mid(posicao, tamanho), quando);
        posicao += tamanho;
        // The next piece waits until the previous one has arrived, which matters with pacing, and
        // then waits 1 to 3 ms more.
        quando = std::max<qint64>(quando, static_cast<qint64>(std::ceil(FLivreEm))) + 1 +
                 FAleatorio.bounded(3);
    }
    Enfileira(bytes.mid(posicao), quando);
}

QList<QByteArray> TSaidaSimulador::Retira(qint64 agoraMs) {
    QList<QByteArray> prontos;
    while (!FBlocos.empty() && FBlocos.front().Quando <= agoraMs) {
        prontos.append(FBlocos.front().Bytes);
        FBlocos.pop_front();
    }
    return prontos;
}

qint64 TSaidaSimulador::ProximoMs() const {
    return FBlocos.empty() ? -1 : FBlocos.front().Quando;
}

void TSaidaSimulador::Limpa() {
    FBlocos.clear();
    // Resetting to zero keeps the next session's first frame from queuing behind the old line
    // time.
    FLivreEm = 0;
}

} // namespace travenix
