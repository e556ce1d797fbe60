#pragma once

#include "ui/toolkit/controller_mensagens.h"

#include <functional>

namespace travenix {

// The dialogs of a live-parameter screen, shown alike on every one: the status box, the
// device's messages and the notices. TVista is the screen's view interface.
template <class TVista> class TDialogosContinuo : public TVista {
public:
    void Status(const QString& AChave) override { ControllerStatusShow(AChave); }
    void EscondeStatus() override { ControllerHideMensagemStatus(); }
    void Informacao(const QString& ATexto) override { ControllerMensagemStatusShow(ATexto); }
    void PerguntaBotoes(const QString& ATitulo, const QString& ATexto, const QString& ABotao1,
                        const QString& ATag1, const QString& ABotao2, const QString& ATag2,
                        std::function<void(const QString& ATag)> AAoEscolher) override {
        ControllerMensagemBotoesShow(
            ATitulo, ATexto, ABotao1, ABotao2, ATag1, ATag2,
            [escolhe = std::move(AAoEscolher)](QObject*, int, const QString& tag) {
                if (escolhe)
                    escolhe(tag);
            });
    }
    void Mensagem(const QString& ATitulo, const QString& ATexto) override {
        ControllerMensagemShow(ATitulo, ATexto);
    }
};

} // namespace travenix
