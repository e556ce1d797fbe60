/*
 * Shows a title over centred text with no footer; AlturaPainelInformacao gives the panel's minimum
 * logical height for that text.
 */
#include "ui/toolkit/frm_mensagem_status.h"

#include "ui/toolkit/texto_mensagem.h"

#include <QLabel>

namespace travenix {

TfrmMensagemStatus::TfrmMensagemStatus()
    : TFormPainelTitulado(QStringLiteral("frmMensagemStatus")) {
    lblMensagem->setAlignment(Qt::AlignCenter);
}

void TfrmMensagemStatus::MostraInformacao(const QString& titulo, const QString& texto) {
    DefineTextos(titulo, texto, AlturaPainelInformacao(texto));
    Mostra();
}

} // namespace travenix
