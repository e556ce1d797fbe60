#pragma once

#include "ui/toolkit/eventos_dialogo.h"

#include <QString>
#include <QVariantList>
#include <cstdint>

namespace travenix {

class TfrmMensagem;
class TfrmMensagemStatus;
class TfrmStatus;

// How every screen talks to the user. Texts and titles are dictionary keys (a text with a
// blank is shown as given); Args fill the translation's placeholders. Each show closes the
// status box, the message dialog and the information box first; a dialog it closes never
// calls back. Nothing blocks: answers arrive in the callbacks. UI thread only.

void ControllerStatusShow(const QString& Text);
void ControllerStatusShowFmt(const QString& Text, const QVariantList& Args);
void ControllerStatusHide();
void ControllerMensagemStatusShow(const QString& Text);
void ControllerMensagemShow(const QString& Title, const QString& Text, TEventoResultado Event = {});
// Extra goes on a new line under Text.
void ControllerMensagemShowExtra(const QString& Title, const QString& Text, const QString& Extra,
                                 TEventoResultado Event = {});
void ControllerMensagemShowFmt(const QString& Title, const QString& Text, const QVariantList& Args,
                               TEventoResultado Event = {});
void ControllerConfirmacaoShow(const QString& Title, const QString& Text,
                               TEventoResultado Event = {});
void ControllerConfirmacaoShowFmt(const QString& Title, const QString& Text,
                                  const QVariantList& Args, TEventoResultado Event = {});
// Caption2 empty: a single centred button.
void ControllerMensagemBotoesShow(const QString& Title, const QString& Text,
                                  const QString& Caption1, const QString& Caption2,
                                  const QString& Tag1, const QString& Tag2,
                                  TEventoResultadoPerson Event = {});
bool ControllerMensagemVisivel();
// Closes the status box, the message dialog and the information box, in this order.
void ControllerHideMensagens();
// Closes the status box and the information box.
void ControllerHideMensagemStatus();
// Message dialog and information box: title-bar colours, scale, side margin.
void ControllerConfiguraMensagens(std::uint32_t Cor1, std::uint32_t Cor2, float Scale,
                                  float Margin);
// Status box: banner colours, scale, side margin.
void ControllerConfiguraStatus(std::uint32_t Cor1, std::uint32_t Cor2, float Scale, float Margin);

// The program's plain notice (the data-entry checks use it): Text exactly as given under the
// title "Informacao", in a message dialog of its own above everything else, so it never
// replaces a message that waits for an answer. Runs on the UI thread: called from another
// thread it is queued there. Does not wait for the user.
void FMXMessageInfoMainThread(const QString& Text);

// The single instances, created on first use (tests and the start screen look at them).
TfrmMensagem& FormMensagem();
TfrmStatus& FormStatus();
TfrmMensagemStatus& FormMensagemStatus();
TfrmMensagem& FormMensagemInfo();

} // namespace travenix
