#pragma once

#include <QString>

namespace travenix {

// The path of each of the five service roots below its host. The deployed services and the
// local one (tools/cloud-service) share them, so one host setting moves all five.
inline const QString PrefixoPortalCore = QStringLiteral("/portal/api/");
inline const QString PrefixoServicoCore = QStringLiteral("/norvia/api/");
inline const QString PrefixoServico = QStringLiteral("/norvia/metodos/");
inline const QString PrefixoPortalServico = QStringLiteral("/portal/metodos/");
inline const QString PrefixoHistorico = QStringLiteral("/historico/");
// The postal-code lookup the local service plays: its calls are "ws/" + eight digits + "/json/",
// as on the public service, so the lookup's address is host + this prefix + "ws/".
inline const QString PrefixoCep = QStringLiteral("/cep/");

// The fault web search's result page below the service host: the local service plays the
// search engine there, so the search screen works without the internet in tests and the demo.
inline const QString PrefixoBusca = QStringLiteral("/busca/");
inline const QString PaginaPesquisa = QStringLiteral("pesquisa");
inline const QString PaginaResultado = QStringLiteral("resultado");

} // namespace travenix
