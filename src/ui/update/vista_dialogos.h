#pragma once

#include "common/eventos.h"
#include "update/logica_atualizacao.h"

namespace travenix {

// The update check's questions and notices through the program's overlay dialogs.
class TVistaDialogos : public TVistaVerificacao {
public:
    // aoConcluir: what the calling screen does after an update run.
    explicit TVistaDialogos(TNotifyEvent aoConcluir = {}) : FAoConcluir(std::move(aoConcluir)) {}

    void Status(const QString& chave) override;
    void EscondeStatus() override;
    void Mensagem(const QString& titulo, const QString& texto, const QString& detalhe) override;
    void Confirma(const QString& titulo, const QString& texto, std::function<void()> aoSim,
                  std::function<void()> aoNao) override;
    void AtualizacaoConcluida() override;

private:
    TNotifyEvent FAoConcluir;
};

} // namespace travenix
