#pragma once

#include "update/eventos_atualizacao.h"

namespace travenix {

// The update's four progress events, each fired only when set: an overall and a per-file
// title (dictionary key and arguments) and an overall and a per-file percent.
class TProgressoAtualizacao {
public:
    TEventoTitulo FEvent_TituloAtualizacao;
    TEventoTitulo FEvent_TituloDownload;
    TEventoPorcentagem FEvent_PorcAtualizacao;
    TEventoPorcentagem FEvent_PorcDownload;

    void TituloAtualizacao(const QString& chave, const QVariantList& argumentos = {}) const;
    void TituloDownload(const QString& chave, const QVariantList& argumentos = {}) const;
    void LimpaTituloDownload() const { TituloDownload(QString()); }
    // floor(posicao / total * 100); 0 for an empty total.
    void PorcAtualizacao(qint64 posicao, qint64 total) const;
    void PorcDownload(qint64 posicao, qint64 total) const;
    void PorcDownload(int porcentagem) const;
};

int Porcentagem(qint64 posicao, qint64 total);

} // namespace travenix
