/*
 * Keeps one lazily built instance of each dialog form, together with the colour, scale and margin
 * settings each kind should get. Each show closes the other dialogs, gets its form through an
 * accessor that rebuilds it if its pointer went null, and resolves the text before showing it.
 * Every entry point runs inside ExecutaProtegido under its own tag, so a failure is logged there
 * instead of reaching the event loop.
 */
#include "ui/toolkit/controller_mensagens.h"

#include "i18n/dicionario.h"
#include "trace/execucao_protegida.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/frm_mensagem_status.h"
#include "ui/toolkit/frm_status.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/texto_mensagem.h"
#include "ui/toolkit/thread_principal.h"

#include <QPointer>

namespace travenix {

namespace {

// The arguments handed to a form's configuration call, in that order.
struct Configuracao {
    std::uint32_t Cor1;
    std::uint32_t Cor2;
    float Scale;
    float Margin;
};

// The forms live with their host; if it goes, the next show makes them anew with the
// configuration they had.
struct EstadoDialogos {
    QPointer<TfrmMensagem> Mensagem;
    QPointer<TfrmStatus> Status;
    QPointer<TfrmMensagemStatus> MensagemStatus;
    QPointer<TfrmMensagem> MensagemInfo;
    Configuracao ConfigMensagens{Tema::CorPrimariaEscura, Tema::CorPrimaria, 1.0f, 20.0f};
    Configuracao ConfigStatus{Tema::CorStatusInicio, Tema::CorStatusFim, 1.0f, 10.0f};
};

// A function-local static, built on the first call, so the state exists whenever any dialog
// function first runs, whatever the static initialisation order.
EstadoDialogos& Estado() {
    static EstadoDialogos estado;
    return estado;
}

// Returns the live form, creating it when the pointer is null (never made, or destroyed with its
// host). Only a new form is configured here, so later changes are pushed by the Configura
// functions. The status form takes ConfiguraStatus and every other kind takes ConfiguraMensagem.
template <typename TForm> TForm& Garante(QPointer<TForm>& form, const Configuracao& config) {
    if (!form) {
        form = new TForm();
        if constexpr (std::is_same_v<TForm, TfrmStatus>)
            form->ConfiguraStatus(config.Cor1, config.Cor2, config.Scale, config.Margin);
        else
            form->ConfiguraMensagem(config.Cor1, config.Cor2, config.Scale, config.Margin);
    }
    return *form;
}

void MostraMensagem(const QString& tag, const QString& Title, const QString& Text,
                    const std::optional<QVariantList>& Args, const QString& Extra, bool comCancel,
                    TEventoResultado Event) {
    // Capturing by reference holds because ExecutaProtegido runs the work before it returns.
    ExecutaProtegido(tag, [&] {
        // Closes every dialog, this one included, before the new callback replaces the old one on
        // the shared form.
        ControllerHideMensagens();
        TfrmMensagem& form = FormMensagem();
        form.SetEvent_Result(std::move(Event));
        form.MostraMensagem(TraduzUpper(Title), ResolveTextoMensagem(Text, Args, Extra), comCancel);
    });
}

void MostraStatus(const QString& tag, const QString& Text,
                  const std::optional<QVariantList>& Args) {
    ExecutaProtegido(tag, [&] {
        ControllerHideMensagens();
        FormStatus().MostraStatus(ResolveTextoStatus(Text, Args));
    });
}

// Only a form that exists and is visible is closed; a form never created is skipped.
void FechaStatus() {
    if (TfrmStatus* status = Estado().Status; status && status->Visivel())
        status->Fecha();
}

void FechaMensagemStatus() {
    if (TfrmMensagemStatus* info = Estado().MensagemStatus; info && info->Visivel())
        info->Fecha();
}

} // namespace

TfrmMensagem& FormMensagem() {
    return Garante(Estado().Mensagem, Estado().ConfigMensagens);
}

// Shares the message settings but is a separate instance, so a notice shown in it leaves the main
// message form alone. The object name is set again on every call.
TfrmMensagem& FormMensagemInfo() {
    TfrmMensagem& form = Garante(Estado().MensagemInfo, Estado().ConfigMensagens);
    form.setObjectName(QStringLiteral("frmMensagemInfo"));
    return form;
}

TfrmStatus& FormStatus() {
    return Garante(Estado().Status, Estado().ConfigStatus);
}

TfrmMensagemStatus& FormMensagemStatus() {
    return Garante(Estado().MensagemStatus, Estado().ConfigMensagens);
}

void ControllerStatusShow(const QString& Text) {
    MostraStatus(QStringLiteral("ControllerStatusShowErro"), Text, std::nullopt);
}

void ControllerStatusShowFmt(const QString& Text, const QVariantList& Args) {
    MostraStatus(QStringLiteral("ControllerStatusShowFmtErro"), Text, Args);
}

void ControllerStatusHide() {
    ExecutaProtegido(QStringLiteral("ControllerStatusHideErro"), FechaStatus);
}

void ControllerMensagemStatusShow(const QString& Text) {
    ExecutaProtegido(QStringLiteral("ControllerMensagemStatusShowErro"), [&] {
        ControllerHideMensagens();
        FormMensagemStatus().MostraInformacao(TraduzUpper(QStringLiteral("Informacao")),
                                              ResolveTextoMensagem(Text));
    });
}

void ControllerMensagemShow(const QString& Title, const QString& Text, TEventoResultado Event) {
    MostraMensagem(QStringLiteral("ControllerMensagemShowErro"), Title, Text, std::nullopt, {},
                   false, std::move(Event));
}

void ControllerMensagemShowExtra(const QString& Title, const QString& Text, const QString& Extra,
                                 TEventoResultado Event) {
    MostraMensagem(QStringLiteral("ControllerMensagemShowExtraErro"), Title, Text, std::nullopt,
                   Extra, false, std::move(Event));
}

void ControllerMensagemShowFmt(const QString& Title, const QString& Text, const QVariantList& Args,
                               TEventoResultado Event) {
    MostraMensagem(QStringLiteral("ControllerMensagemShowFmtErro"), Title, Text, Args, {}, false,
                   std::move(Event));
}

void ControllerConfirmacaoShow(const QString& Title, const QString& Text, TEventoResultado Event) {
    MostraMensagem(QStringLiteral("ControllerConfirmacaoShowErro"), Title, Text, std::nullopt, {},
                   true, std::move(Event));
}

void ControllerConfirmacaoShowFmt(const QString& Title, const QString& Text,
                                  const QVariantList& Args, TEventoResultado Event) {
    MostraMensagem(QStringLiteral("ControllerConfirmacaoShowFmtErro"), Title, Text, Args, {}, true,
                   std::move(Event));
}

// Uses the same shared message form as the plain messages, but gives it the tagged callback
// instead.
void ControllerMensagemBotoesShow(const QString& Title, const QString& Text,
                                  const QString& Caption1, const QString& Caption2,
                                  const QString& Tag1, const QString& Tag2,
                                  TEventoResultadoPerson Event) {
    ExecutaProtegido(QStringLiteral("ControllerMensagemBotoesShowErro"), [&] {
        ControllerHideMensagens();
        TfrmMensagem& form = FormMensagem();
        form.SetEvent_ResultPerson(std::move(Event));
        form.MostraBotoes(TraduzUpper(Title), ResolveTextoMensagem(Text), Caption1, Caption2, Tag1,
                          Tag2);
    });
}

// Looks only at the main message form; the notice form and the status boxes do not count.
bool ControllerMensagemVisivel() {
    const TfrmMensagem* form = Estado().Mensagem;
    return form != nullptr && form->Visivel();
}

// Each close is skipped when its form was never created. The notice form used by
// FMXMessageInfoMainThread is left open.
void ControllerHideMensagens() {
    ExecutaProtegido(QStringLiteral("ControllerHideMensagensErro"), [] {
        FechaStatus();
        if (TfrmMensagem* form = Estado().Mensagem)
            form->FechaSemResposta();
        FechaMensagemStatus();
    });
}

// Leaves the message dialog, and the callback it holds, untouched.
void ControllerHideMensagemStatus() {
    ExecutaProtegido(QStringLiteral("ControllerHideMensagemStatusErro"), [] {
        FechaStatus();
        FechaMensagemStatus();
    });
}

void FMXMessageInfoMainThread(const QString& Text) {
    // Text is captured by value because the work may run later on the UI thread. Unlike the other
    // shows, this one does not call ControllerHideMensagens and shows Text without resolving it.
    ExecutaNaThreadPrincipal([Text] {
        ExecutaProtegido(QStringLiteral("FMXMessageInfoMainThreadErro"), [&] {
            FormMensagemInfo().MostraMensagem(TraduzUpper(QStringLiteral("Informacao")), Text,
                                              false);
        });
    });
}

// Stored first so that forms built later get the values, then applied to each existing
// message-style form; the status form is not touched.
void ControllerConfiguraMensagens(std::uint32_t Cor1, std::uint32_t Cor2, float Scale,
                                  float Margin) {
    EstadoDialogos& estado = Estado();
    estado.ConfigMensagens = {Cor1, Cor2, Scale, Margin};
    if (estado.Mensagem)
        estado.Mensagem->ConfiguraMensagem(Cor1, Cor2, Scale, Margin);
    if (estado.MensagemStatus)
        estado.MensagemStatus->ConfiguraMensagem(Cor1, Cor2, Scale, Margin);
    if (estado.MensagemInfo)
        estado.MensagemInfo->ConfiguraMensagem(Cor1, Cor2, Scale, Margin);
}

void ControllerConfiguraStatus(std::uint32_t Cor1, std::uint32_t Cor2, float Scale, float Margin) {
    EstadoDialogos& estado = Estado();
    estado.ConfigStatus = {Cor1, Cor2, Scale, Margin};
    if (estado.Status)
        estado.Status->ConfiguraStatus(Cor1, Cor2, Scale, Margin);
}

} // namespace travenix
