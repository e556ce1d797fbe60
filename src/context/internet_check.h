#pragma once

#include <QString>

namespace travenix {

// Connect and read limits of the internet check, in milliseconds.
inline constexpr int LimiteVerificacaoInternetMs = 10000;

// Address the internet check asks: TRAVENIX_INTERNET_CHECK_URL when set, otherwise a
// well-known public home page.
QString EnderecoVerificacaoInternet();

// GET of the address with "Cache-Control: no-cache"; any HTTP answer means the internet is
// there, any error (refused, unreachable, silent past the limit) means it is not.
// Blocks the caller while it runs an event loop of its own.
bool VerificaInternet(const QString& endereco, int limiteMs = LimiteVerificacaoInternetMs);

// The internet check against EnderecoVerificacaoInternet().
bool TemInternet();

// True at once after a check has succeeded in this run; otherwise checks again.
bool TemInternetCache();

} // namespace travenix
