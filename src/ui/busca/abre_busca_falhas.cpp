/*
 * Keeps one fault search screen in a function-static guarded pointer and rebuilds it only when the
 * parent changes. On every call it sets the scale, the close event and the search again.
 */
#include "ui/busca/abre_busca_falhas.h"

#include "context/program_context.h"
#include "ui/busca/frm_busca_falhas.h"

#include <QPointer>

namespace travenix {

TfrmBuscaFalhas* AbreBuscaFalhas(QWidget* pai, const QString& montadora, const QString& modelo,
                                 const QString& descricao, const QString& falha,
                                 TNotifyEvent aoFechar) {
    static QPointer<TfrmBuscaFalhas> form;
    // Made again over another screen; the browser engine itself stays up.
    if (form && form->parentWidget() != pai)
        delete form.data();
    if (!form)
        form = new TfrmBuscaFalhas(pai);
    form->SetScale(Contexto().FatorEscala);
    // Replaced on each call, so only the latest aoFechar runs. The raw pointer it holds is stored
    // in that same screen and is freed with it.
    form->SetEventClose([alvo = form.data(), aoFechar = std::move(aoFechar)] {
        alvo->hide();
        if (aoFechar)
            aoFechar();
    });
    form->Busca(montadora, modelo, descricao, falha);
    return form;
}

} // namespace travenix
