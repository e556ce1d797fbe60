#include "ui/cloud/abre_relatorio.h"

#include "ui/cloud/frm_relatorio.h"

#include <QPointer>

namespace travenix {

namespace {

QPointer<TfrmRelatorio>& FormAtual() {
    static QPointer<TfrmRelatorio> form;
    return form;
}

// Runs the step on the open screen, or on one made for it that goes again when the step
// shows nothing.
bool AbreCom(QWidget* pai, TNotifyEvent aoFechar,
             const std::function<bool(TLogicaRelatorio&)>& passo) {
    QPointer<TfrmRelatorio>& form = FormAtual();
    const bool nova = !form;
    if (nova)
        form = new TfrmRelatorio(pai);
    // Closing frees the screen later: the next open makes a new one at once.
    form->SetEventClose([evento = std::move(aoFechar)] {
        FormAtual() = nullptr;
        if (evento)
            evento();
    });
    if (passo(form->Logica()))
        return true;
    if (nova) {
        delete form;
        form = nullptr;
    }
    return false;
}

} // namespace

bool AbreRelatorioSalvo(QWidget* pai, const QString& id, TNotifyEvent aoFechar) {
    return AbreCom(pai, std::move(aoFechar),
                   [&id](TLogicaRelatorio& logica) { return logica.AbreRelatorioSalvo(id); });
}

bool AbreRelatorioDiagnostico(QWidget* pai, TClassDiagnostico& registro, int servicePack,
                              const QString& firmware, TNotifyEvent aoFechar) {
    return AbreCom(pai, std::move(aoFechar), [&](TLogicaRelatorio& logica) {
        return logica.RelatorioDoDiagnostico(registro, servicePack, firmware);
    });
}

TfrmRelatorio* FrmRelatorio() {
    return FormAtual();
}

} // namespace travenix
