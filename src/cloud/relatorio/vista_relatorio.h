#pragma once

#include "cloud/login/vista_norvia.h"
#include "cloud/relatorio/tela_relatorio.h"

#include <QString>
#include <functional>

namespace travenix {

// What the report logic needs from the report screen `TfrmRelatorio`, besides the status box
// and the dialogs.
class TVistaRelatorio : public TVistaNorvia {
public:
    // Shows the report tab filled with these texts; the fault lines replace the old ones.
    virtual void MostraRelatorio(const TTelaRelatorio& ATela) = 0;
    // The e-mail popup over the screen; OK gives the value as typed (maybe empty).
    virtual void PedeEmail(const QString& ATitulo, const QString& ATexto,
                           std::function<void(const QString&)> AoOk,
                           std::function<void()> AoCancelar) = 0;
    // Starts the one-shot timer (1000 ms) whose end runs TLogicaRelatorio::ConfirmaEmail.
    virtual void IniciaConfirmacaoEmail() = 0;
    // The close event (code 0): the caller closes the screen.
    virtual void Fecha() = 0;
};

} // namespace travenix
