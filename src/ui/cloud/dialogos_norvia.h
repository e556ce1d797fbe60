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

// A screen's view (TVista derives from TVistaNorvia) whose status box and dialogs are the
// program's: the screen implements only what it shows itself.
template <class TVista> class TVistaComDialogos : public TVista {
public:
    void Status(const QString& chave) override { FDialogos.Status(chave); }
    void EscondeStatus() override { FDialogos.EscondeStatus(); }
    void Mensagem(const QString& titulo, const QString& chave,
                  const QString& detalhe = {}) override {
        FDialogos.Mensagem(titulo, chave, detalhe);
    }
    void Pergunta(const QString& titulo, const QString& chave, const QString& argumento,
                  std::function<void()> aoSim, std::function<void()> aoNao) override {
        FDialogos.Pergunta(titulo, chave, argumento, std::move(aoSim), std::move(aoNao));
    }

protected:
    TDialogosNorvia FDialogos;
};

} // namespace travenix
