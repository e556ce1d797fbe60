#pragma once

#include "common/eventos.h"

#include <QSize>
#include <QString>

namespace travenix {

// What the start sequence and the exit ask of the start screen: what to show, what to ask,
// and the few window steps the sequence decides on. The widget implements it; tests record it.
class TTelaInicial {
public:
    virtual ~TTelaInicial() = default;

    // The message dialogs and the status box take the program's scale factor.
    virtual void ConfiguraDialogos(float escala) = 0;
    // The partner's logo instead of the maker's at the bottom.
    virtual void MostraLogoParceiro() = 0;
    // Lays the start picture out for the current size and scale.
    virtual void Posiciona() = 0;
    // The size the program scales by (the window, or the screen it fills).
    virtual QSize TamanhoTela() const = 0;

    virtual void MostraStatus(const QString& texto) = 0;
    virtual void EscondeStatus() = 0;
    // A message with one button; aoConfirmar runs when the user acknowledges it.
    virtual void MostraMensagem(const QString& titulo, const QString& texto,
                                TNotifyEvent aoConfirmar) = 0;
    // A question with Yes and No; exactly one of the two runs with the user's answer.
    virtual void Pergunta(const QString& titulo, const QString& texto, TNotifyEvent aoSim,
                          TNotifyEvent aoNao) = 0;
    // Hides every message and status dialog.
    virtual void EscondeDialogos() = 0;

    // Arms the one-shot start timer (tmrInicializa); its tick calls the sequence back.
    virtual void ArmaInicializacao() = 0;
    virtual void ParaInicializacao() = 0;

    // Shows the selection screen, made on first use, with its close event wired to the exit.
    virtual void MostraSelecao() = 0;
    // Closes and frees the selection screen when there is one.
    virtual void LiberaSelecao() = 0;
    // Closes the start screen once the current dialog answer has finished: the program ends.
    virtual void Fecha() = 0;
};

} // namespace travenix
