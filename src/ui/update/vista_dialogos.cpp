/*
 * Adapts the update view's calls to the message controller. Status, message and confirmation calls
 * go to the matching Controller functions. AtualizacaoConcluida runs the stored FAoConcluir
 * callback when one is set.
 */
#include "ui/update/vista_dialogos.h"

#include "ui/toolkit/controller_mensagens.h"

namespace travenix {

void TVistaDialogos::Status(const QString& chave) {
    ControllerStatusShow(chave);
}

void TVistaDialogos::EscondeStatus() {
    ControllerStatusHide();
}

void TVistaDialogos::Mensagem(const QString& titulo, const QString& texto, const QString& detalhe) {
    // An empty detail picks the plain message rather than the version that shows extra text.
    if (detalhe.isEmpty())
        ControllerMensagemShow(titulo, texto);
    else
        ControllerMensagemShowExtra(titulo, texto, detalhe);
}

void TVistaDialogos::Confirma(const QString& titulo, const QString& texto,
                              std::function<void()> aoSim, std::function<void()> aoNao) {
    ControllerConfirmacaoShow(titulo, texto,
                              [sim = std::move(aoSim), nao = std::move(aoNao)](QObject*, int r) {
                                  // Any result other than ResultadoConfirmado runs aoNao, and an
                                  // empty callback on either side is skipped.
                                  if (r == ResultadoConfirmado) {
                                      if (sim)
                                          sim();
                                  } else if (nao) {
                                      nao();
                                  }
                              });
}

void TVistaDialogos::AtualizacaoConcluida() {
    if (FAoConcluir)
        FAoConcluir();
}

} // namespace travenix
