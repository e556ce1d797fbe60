/*
 * Builds the data-entry popup. The frame fills the sliding panel and reports OK or Cancel through
 * InputCloseBox, which slides the panel out and then calls the stored result event under
 * ExecutaProtegido.
 */
#include "ui/toolkit/popup_entrada_dados.h"

#include "context/program_context.h"
#include "trace/execucao_protegida.h"
#include "ui/toolkit/edit_entrada.h"
#include "ui/toolkit/frame_entrada_dados.h"
#include "ui/toolkit/preenchimento.h"
#include "ui/toolkit/retangulo.h"

#include <algorithm>

namespace travenix {

namespace {

constexpr double AlturaPopup = 200;

} // namespace

TClassPopupEntradaDados::TClassPopupEntradaDados(std::uint32_t Cor1, std::uint32_t Cor2)
    : TClassPopupBase(AlturaPopup), FFrame(new TframeEntradaDados(FFundo.RetCentro())) {
    // Keeps the frame covering the panel through the panel's resizes.
    new TPreenchimento(FFrame);
    SetCores(Cor1, Cor2);
    FFrame->SetInputCloseBox([this](QObject* Sender, int Result, const QString& Value) {
        InputCloseBox(Sender, Result, Value);
    });
}

void TClassPopupEntradaDados::SetCores(std::uint32_t Cor1, std::uint32_t Cor2) {
    if (FFrame)
        FFrame->SetCores(Cor1, Cor2);
}

void TClassPopupEntradaDados::Show() {
    if (!FFrame)
        return;
    FFrame->AplicaEscala();
    // A scale factor that is not positive counts as 1. The height is the frame's needed pixels
    // turned back into logical units and never goes under 200: for example, 500 pixels at factor 2
    // gives 250.
    const float fator = Contexto().FatorEscala > 0 ? Contexto().FatorEscala : 1.0f;
    const int largura = FFundo.RetCentro()->width();
    SetHeight(std::max(AlturaPopup, FFrame->AlturaNecessaria(largura) / double(fator)));
    TClassPopupBase::Show();
    FFrame->Edit()->setFocus(Qt::OtherFocusReason);
}

void TClassPopupEntradaDados::InputCloseBox(QObject* Sender, int Result, const QString& Value) {
    FFundo.Hide();
    // The callback may free this popup: nothing of it is touched afterwards.
    const TEventoResultadoValor evento = FResultEvent;
    if (evento)
        ExecutaProtegido(QStringLiteral("TClassPopupEntradaDadosErro"),
                         [&] { evento(Sender, Result, Value); });
}

} // namespace travenix
