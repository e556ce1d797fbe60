/*
 * Hands the Norvia view's status, message and question calls to the program's controller
 * procedures. It uses the extra or formatted variant only when the detail or argument is not
 * empty.
 */
#include "ui/cloud/dialogos_norvia.h"

#include "ui/toolkit/controller_mensagens.h"

namespace travenix {

void TDialogosNorvia::Status(const QString& chave) {
    ControllerStatusShow(chave);
}

void TDialogosNorvia::EscondeStatus() {
    ControllerStatusHide();
}

void TDialogosNorvia::Mensagem(const QString& titulo, const QString& chave,
                               const QString& detalhe) {
    if (detalhe.isEmpty())
        ControllerMensagemShow(titulo, chave);
    else
        ControllerMensagemShowExtra(titulo, chave, detalhe);
}

void TDialogosNorvia::Pergunta(const QString& titulo, const QString& chave,
                               const QString& argumento, std::function<void()> aoSim,
                               std::function<void()> aoNao) {
    // Any result other than ResultadoConfirmado runs aoNao. Both callbacks must hold a target,
    // because the lambda calls them without checking.
    TEventoResultado resposta = [sim = std::move(aoSim), nao = std::move(aoNao)](QObject*,
                                                                                 int resultado) {
        if (resultado == ResultadoConfirmado)
            sim();
        else
            nao();
    };
    if (argumento.isEmpty())
        ControllerConfirmacaoShow(titulo, chave, std::move(resposta));
    else
        ControllerConfirmacaoShowFmt(titulo, chave, {argumento}, std::move(resposta));
}

} // namespace travenix
