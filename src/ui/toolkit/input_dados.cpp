/*
 * Routes the data-entry requests to one shared popup held in a function-local pointer. Each Input
 * function packs its arguments and the input kind into a request. Solicita queues that request on
 * the main thread, where the popup is made if there is none, hidden if it is still open, attached
 * to the caller's screen, filled in and shown. PopupEntradaDados drops the pointer once the
 * popup's widgets have gone with a closed screen, so a later request builds a new popup.
 */
#include "ui/toolkit/input_dados.h"

#include "ui/toolkit/edit_entrada.h"
#include "ui/toolkit/frame_entrada_dados.h"
#include "ui/toolkit/popup_entrada_dados.h"
#include "ui/toolkit/thread_principal.h"

#include <QPointer>
#include <QWidget>
#include <optional>

namespace travenix {

namespace {

// Left to the program's end on purpose: its widgets must not be touched after the
// application object is gone.
TClassPopupEntradaDados*& Popup() {
    // Set by ConfiguraPopupEntradaDados; freed and reset to nullptr by LiberaPopupEntradaDados.
    static TClassPopupEntradaDados* popup = nullptr;
    return popup;
}

// A request copied into the queued work. LayoutOrigem is a QPointer, so a screen closed before the
// work runs reads as null.
struct Pedido {
    QPointer<QWidget> LayoutOrigem;
    QString Caption;
    QString Prompt;
    double Margin;
    std::uint32_t Cor1;
    std::uint32_t Cor2;
    TEventoResultadoValor Event;
};

// Kind and length for the frame; nothing keeps what the frame had.
using Preparo = std::optional<std::pair<TTipoInfo, int>>;

void Solicita(Pedido pedido, Preparo preparo) {
    ExecutaNaThreadPrincipal([pedido = std::move(pedido), preparo] {
        // The target screen went away while the request waited, so the request is dropped and
        // Event is not called.
        if (!pedido.LayoutOrigem)
            return;
        TClassPopupEntradaDados* popup = PopupEntradaDados();
        // The colours and margin of the request apply only here, when a popup has to be made.
        if (popup == nullptr) {
            ConfiguraPopupEntradaDados(pedido.Cor1, pedido.Cor2, pedido.Margin);
            popup = Popup();
        }
        // A popup still open for an earlier request is hidden at once, with no slide, before it is
        // moved and refilled.
        if (!popup->Fechado())
            popup->SetVisible(false);
        popup->SetParent(pedido.LayoutOrigem);
        TframeEntradaDados* frame = popup->Frame();
        frame->SetTextos(pedido.Caption.toUpper(), pedido.Prompt);
        // Without a kind, the frame keeps the kind and length it already has and only its text is
        // cleared.
        if (preparo)
            frame->SolicitaInfo(preparo->first, preparo->second);
        else
            frame->Edit()->clear();
        popup->SetResultEvent(pedido.Event);
        popup->Show();
    });
}

} // namespace

void InputDados(QWidget* LayoutOrigem, const QString& Caption, const QString& Prompt, int Tipo,
                int Qtd, double Margin, std::uint32_t Cor1, std::uint32_t Cor2,
                TEventoResultadoValor Event) {
    // Only Tipo 1 and 2 choose a kind; Tipo 0, for example, leaves preparo empty.
    Preparo preparo;
    if (Tipo == 1)
        preparo = std::pair(TTipoInfo::Hexa, Qtd);
    else if (Tipo == 2)
        preparo = std::pair(TTipoInfo::Texto, Qtd);
    Solicita({LayoutOrigem, Caption, Prompt, Margin, Cor1, Cor2, std::move(Event)}, preparo);
}

void InputAno(QWidget* LayoutOrigem, const QString& Caption, const QString& Prompt, double Margin,
              std::uint32_t Cor1, std::uint32_t Cor2, TEventoResultadoValor Event) {
    Solicita({LayoutOrigem, Caption, Prompt, Margin, Cor1, Cor2, std::move(Event)},
             std::pair(TTipoInfo::Ano, 0));
}

void InputEmail(QWidget* LayoutOrigem, const QString& Caption, const QString& Prompt, double Margin,
                std::uint32_t Cor1, std::uint32_t Cor2, TEventoResultadoValor Event) {
    Solicita({LayoutOrigem, Caption, Prompt, Margin, Cor1, Cor2, std::move(Event)},
             std::pair(TTipoInfo::Email, 0));
}

void InputCPF_CNPJ(QWidget* LayoutOrigem, const QString& Caption, const QString& Prompt,
                   double Margin, std::uint32_t Cor1, std::uint32_t Cor2,
                   TEventoResultadoValor Event) {
    Solicita({LayoutOrigem, Caption, Prompt, Margin, Cor1, Cor2, std::move(Event)},
             std::pair(TTipoInfo::CPF_CNPJ, 0));
}

void InputPlaca(QWidget* LayoutOrigem, const QString& Caption, const QString& Prompt, double Margin,
                std::uint32_t Cor1, std::uint32_t Cor2, TEventoResultadoValor Event) {
    Solicita({LayoutOrigem, Caption, Prompt, Margin, Cor1, Cor2, std::move(Event)},
             std::pair(TTipoInfo::Placa, 0));
}

void ConfiguraPopupEntradaDados(std::uint32_t Cor1, std::uint32_t Cor2, double Margin) {
    TClassPopupEntradaDados*& popup = Popup();
    // PopupEntradaDados first drops a popup whose widgets are gone, so a stale pointer is replaced
    // rather than reused.
    if (PopupEntradaDados() == nullptr)
        popup = new TClassPopupEntradaDados(Cor1, Cor2);
    popup->SetCores(Cor1, Cor2);
    popup->SetMargin(Margin);
}

void DesanexaPopupEntradaDados() {
    if (TClassPopupEntradaDados* popup = Popup())
        popup->SetParent(nullptr);
}

void LiberaPopupEntradaDados() {
    // Deleting nullptr does nothing, so this may be called when there is no popup.
    delete Popup();
    Popup() = nullptr;
}

TClassPopupEntradaDados* PopupEntradaDados() {
    // A screen that was closed with the popup on it took the popup's widgets along.
    if (Popup() != nullptr && !Popup()->Existe())
        LiberaPopupEntradaDados();
    return Popup();
}

} // namespace travenix
