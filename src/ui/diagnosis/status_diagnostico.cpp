/*
 * Shows a status text by its key. A non-empty argument fills the placeholder: as an int when it
 * parses ("12" gives 12), otherwise as text.
 */
#include "ui/diagnosis/status_diagnostico.h"

#include "ui/toolkit/controller_mensagens.h"

namespace travenix {

void MostraStatusDiagnostico(const QString& chave, const QString& argumento) {
    if (argumento.isEmpty()) {
        ControllerStatusShow(chave);
        return;
    }
    bool numero = false;
    const int valor = argumento.toInt(&numero);
    ControllerStatusShowFmt(chave, {numero ? QVariant(valor) : QVariant(argumento)});
}

} // namespace travenix
