#pragma once

#include <QString>

namespace travenix {

// How the client turns answers into the texts callers test.

// "ERRO": the request failed or the answer says so. "VAZIO": the answer says there is nothing.
inline const QString TextoErro = QStringLiteral("ERRO");
inline const QString TextoVazio = QStringLiteral("VAZIO");
inline const QString TextoOk = QStringLiteral("OK");
// The start of the failure text of an answer that is not what the call reads.
inline const QString TextoRespostaInvalida = QStringLiteral("Resposta inválida do servidor: ");

// A plain answer: the envelope of exactly "S", "N", "OK", "TRUE" or "FALSE" gives that text;
// anything else comes back unchanged.
QString LeituraSimples(const QString& resposta);
// A record answer of the server-method APIs, from its plain reading: "ERRO", "VAZIO" or the
// JSON text of the envelope's record. Only a plain text (or a plain string in the envelope) is
// read by its words; a record whose values hold "ERRO" or "VAZIO" stays a record.
QString LeituraRegistro(const QString& simples);
// A bare JSON answer of the service core root, from its plain reading: "ERRO", "VAZIO" or the
// answer unchanged; JSON objects and arrays always come back unchanged.
QString LeituraNet(const QString& simples);

} // namespace travenix
