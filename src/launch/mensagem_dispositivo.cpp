/*
 * Turns a device message's text ID and button IDs into catalogue texts and shows them. Without a
 * first button the message goes to the information box. Otherwise it becomes a non-blocking
 * question, and the pressed button's tag is sent back to the device.
 */
#include "launch/mensagem_dispositivo.h"

#include "database/catalogo_textos.h"
#include "device/protocol/tarvik.h"

namespace travenix {

void MostraMensagemDispositivo(TClass_Tarvik& ATarvik, TDmTravenix& ADm,
                               const TOpcoesCatalogo& AOpcoes, TVistaMensagemDispositivo& AVista,
                               int ATextoID, int ABtn1ID, int ABtn2ID, const QString& ATextoExtra,
                               std::function<void(const QString& AErro)> AAoFalhar) {
    const TMensagemDispositivo m = MensagemParaMostrar(
        MensagemDispositivo(ADm, AOpcoes, ATextoID, ABtn1ID, ABtn2ID), ATextoExtra);
    // An empty first caption means the message has no buttons.
    if (m.Botao1.isEmpty()) {
        AVista.Informacao(m.Mensagem);
        return;
    }
    // Each tag is the button's ID written by IntToHexa2 as a 16-bit value, and that tag is what
    // goes back to the device.
    AVista.PerguntaBotoes(QStringLiteral("Informacao"), m.Mensagem, m.Botao1,
                          IntToHexa2(static_cast<quint16>(m.IdBotao1)), m.Botao2,
                          IntToHexa2(static_cast<quint16>(m.IdBotao2)),
                          [&ATarvik, aoFalhar = std::move(AAoFalhar)](const QString& tag) {
                              try {
                                  ATarvik.RespondeInfoAdicional(QStringLiteral("50"), tag);
                              } catch (const std::exception& e) {
                                  if (aoFalhar)
                                      aoFalhar(QString::fromUtf8(e.what()));
                              }
                          });
}

} // namespace travenix
