#pragma once

#include "ui/toolkit/eventos_dialogo.h"
#include "ui/toolkit/popup_base.h"

#include <cstdint>

namespace travenix {

class TframeEntradaDados;

// The data-entry popup: the frame in a 200-high panel (taller when the prompt needs it).
// OK with an accepted value or Cancel slides it out and passes (Result, Value) on.
class TClassPopupEntradaDados : public TClassPopupBase {
public:
    TClassPopupEntradaDados(std::uint32_t Cor1, std::uint32_t Cor2);

    void Show() override;
    TframeEntradaDados* Frame() const { return FFrame; }
    void SetResultEvent(TEventoResultadoValor evento) { FResultEvent = std::move(evento); }
    const TEventoResultadoValor& ResultEvent() const { return FResultEvent; }
    double Margin() const { return FFundo.Margem(); }
    void SetMargin(double margem) { FFundo.SetMargem(margem); }
    void SetCores(std::uint32_t Cor1, std::uint32_t Cor2);

private:
    void InputCloseBox(QObject* Sender, int Result, const QString& Value);

    QPointer<TframeEntradaDados> FFrame;
    TEventoResultadoValor FResultEvent;
};

} // namespace travenix
