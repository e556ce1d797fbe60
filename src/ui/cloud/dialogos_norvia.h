#pragma once

#include "cloud/login/vista_norvia.h"

namespace travenix {

// The Norvia sequences' status box and dialogs, shown with the program's dialog procedures.
class TDialogosNorvia : public TVistaNorvia {
public:
    void Status(const QString& chave) override;
    void EscondeStatus() override;
    void Mensagem(const QString& titulo, const QString& chave,
                  const QString& detalhe = {}) override;
    void Pergunta(const QString& titulo, const QString& chave, const QString& argumento,
                  std::function<void()> aoSim, std::function<void()> aoNao) override;
};

} // namespace travenix
