#pragma once

#include <QString>

namespace travenix {

// What a data-entry popup asks for.
enum class TTipoInfo { Placa, CPF_CNPJ, Ano, Hexa, Texto, Numeral, Email };

// Whether a character belongs to the kind's set (Hexa: 0-9 A-F; Texto: digits and the
// letters A-Z, a-z); the other kinds take any character.
bool CaracterPermitido(TTipoInfo tipo, QChar c);
// The OK check of a typed value: returns the value passed on, or throws Falha with the
// message the user sees. anoAtual bounds the year.
QString ValidaEntrada(TTipoInfo tipo, const QString& texto, int anoAtual);

inline const QString MsgCPFInvalido = QStringLiteral("Número do CPF inválido.");
inline const QString MsgCNPJInvalido = QStringLiteral("Número do CNPJ inválido.");
inline const QString MsgAnoInvalido = QStringLiteral("Ano inválido.");
inline const QString MsgValorInvalido = QStringLiteral("Valor inválido.");

} // namespace travenix
