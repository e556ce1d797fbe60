#pragma once

#include <QString>
#include <QUrl>

namespace travenix {

// Where the search address is kept in the settings store.
inline const QString CategoriaBuscaFalhas = QStringLiteral("BUSCA_FALHAS");
inline const QString ChaveEnderecoBusca = QStringLiteral("ENDERECO");

// The search engine's result-page address, to which a query is appended: the setting when
// there is one, otherwise the result page below the service host (TRAVENIX_SERVICE_HOST when
// set, so the local service answers; a placeholder like the other roots otherwise).
QString EnderecoBusca();
// The result page of a query: EnderecoBusca() + query, blanks and accents encoded.
QUrl UrlBusca(const QString& consulta);

} // namespace travenix
