#pragma once

#include "launch/vista_lancamento.h"

namespace travenix {

// What the diagnosis action needs from the selection screen beyond the launch view: the hub
// it opens and closes, the dialogs it clears, and the screens it hands over to by the
// connection's origin.
class TVistaAcaoDiagnostico : public TVistaLancamento {
public:
    // The message with an additional key on a line of its own under the text.
    virtual void MensagemAdicional(const QString& titulo, const QString& chave,
                                   const QString& chaveAdicional) = 0;
    // The status box, the message dialog and the information box.
    virtual void EscondeDialogos() = 0;
    virtual void TrazParaFrente() = 0;

    // Creates the diagnosis hub when it does not exist and starts it on the chosen system
    // with the adapter's programming.
    virtual void AbreDiagnostico(const QString& AProgramacaoV3) = 0;
    // Closes the hub when it exists; false when there was none.
    virtual bool FechaDiagnostico() = 0;
    // Closes every screen that talks to the session (the hub, the device information): the
    // session is going.
    virtual void FechaTelas() = 0;
    // The history was saved: the last tested systems are shown anew when they are on screen.
    virtual void AtualizaUltimosTestados() = 0;
    // Brings the local packages up to the device's service pack (manifests, the update run);
    // aoTerminar checks the script again.
    virtual void AtualizaPacotes(std::function<void()> aoTerminar) = 0;

    // Back from the device list, to where the action came from.
    virtual void VoltaDaListaDispositivos() = 0;

    // Hand-overs by the connection's origin.
    virtual void AbreBuscaAutomatica(bool APorCategoria) = 0;
    virtual void MostraUltimosTestados() = 0;
    virtual void MostraInicio() = 0;
    virtual void InformacoesEquipamento() = 0;
    virtual void EntradaNorvia() = 0;
};

} // namespace travenix
