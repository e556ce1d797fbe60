/*
 * Forwards update progress to whichever event handlers are set. Titles pass the key, the arguments
 * and the index of the last argument, and percents come from position and total by integer
 * division.
 */
#include "update/progresso_atualizacao.h"

namespace travenix {

namespace {

void Titulo(const TEventoTitulo& evento, const QString& chave, const QVariantList& argumentos) {
    if (evento)
        evento(chave, argumentos, static_cast<int>(argumentos.size()) - 1);
}

} // namespace

int Porcentagem(qint64 posicao, qint64 total) {
    // Example: position 37 of 200 gives 3700 / 200 = 18. A total of 0 or less gives 0.
    return total > 0 ? static_cast<int>(posicao * 100 / total) : 0;
}

void TProgressoAtualizacao::TituloAtualizacao(const QString& chave,
                                              const QVariantList& argumentos) const {
    Titulo(FEvent_TituloAtualizacao, chave, argumentos);
}

void TProgressoAtualizacao::TituloDownload(const QString& chave,
                                           const QVariantList& argumentos) const {
    Titulo(FEvent_TituloDownload, chave, argumentos);
}

void TProgressoAtualizacao::PorcAtualizacao(qint64 posicao, qint64 total) const {
    if (FEvent_PorcAtualizacao)
        FEvent_PorcAtualizacao(Porcentagem(posicao, total));
}

void TProgressoAtualizacao::PorcDownload(qint64 posicao, qint64 total) const {
    PorcDownload(Porcentagem(posicao, total));
}

void TProgressoAtualizacao::PorcDownload(int porcentagem) const {
    if (FEvent_PorcDownload)
        FEvent_PorcDownload(porcentagem);
}

} // namespace travenix
