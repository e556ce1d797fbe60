#pragma once

#include <QString>

namespace travenix {

inline const QString MsgPlacaInvalida = QStringLiteral("Placa inválida. Verifique!");

// The normalised plate: the three letters upper-cased, "-", the number part as typed
// (abc1234 -> ABC-1234, ABC-1D23 stays). Throws Falha(MsgPlacaInvalida) for anything else.
QString ValidaPlaca(const QString& texto);
// True for an 11-digit CPF whose check digits match (eleven equal digits never are).
bool ValidaCPF(const QString& texto);
// True for a 14-digit CNPJ whose check digits match (fourteen equal digits never are).
bool ValidaCNPJ(const QString& texto);
// 14 characters -> 00.000.000/0000-00, 11 -> 000.000.000-00, anything else unchanged.
QString FormataCPF_CNPJ(const QString& texto);
// Only the characters "0" to "9".
QString SoNumeros(const QString& texto);

} // namespace travenix
