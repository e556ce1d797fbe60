#pragma once

#include "ui/toolkit/eventos_dialogo.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace travenix {

class TClassPopupEntradaDados;

// The data-entry popups. Each slides into LayoutOrigem (as a rule the calling screen's
// layScale) asking for one value; Caption (upper-cased) and Prompt are shown as given.
// Margin, Cor1 and Cor2 count only when the popup has to be made. The value arrives in the
// callback (1 and the value, or 2 and ""). Called off the UI thread, the work is queued there.

// Tipo 1: hexadecimal digits, 2: letters and digits, Qtd characters at most; any other Tipo
// keeps the kind and length of the last request.
void InputDados(QWidget* LayoutOrigem, const QString& Caption, const QString& Prompt, int Tipo,
                int Qtd, double Margin, std::uint32_t Cor1, std::uint32_t Cor2,
                TEventoResultadoValor Event);
void InputAno(QWidget* LayoutOrigem, const QString& Caption, const QString& Prompt, double Margin,
              std::uint32_t Cor1, std::uint32_t Cor2, TEventoResultadoValor Event);
void InputEmail(QWidget* LayoutOrigem, const QString& Caption, const QString& Prompt, double Margin,
                std::uint32_t Cor1, std::uint32_t Cor2, TEventoResultadoValor Event);
void InputCPF_CNPJ(QWidget* LayoutOrigem, const QString& Caption, const QString& Prompt,
                   double Margin, std::uint32_t Cor1, std::uint32_t Cor2,
                   TEventoResultadoValor Event);
void InputPlaca(QWidget* LayoutOrigem, const QString& Caption, const QString& Prompt, double Margin,
                std::uint32_t Cor1, std::uint32_t Cor2, TEventoResultadoValor Event);

// Makes the popup if there is none and sets its title colours and side margin.
void ConfiguraPopupEntradaDados(std::uint32_t Cor1, std::uint32_t Cor2, double Margin);
// Takes the popup off its screen and keeps it for the next request.
void DesanexaPopupEntradaDados();
// Takes the popup off its screen and frees it.
void LiberaPopupEntradaDados();
// The popup, or nullptr when there is none (or its screen took its widgets along).
TClassPopupEntradaDados* PopupEntradaDados();

} // namespace travenix
