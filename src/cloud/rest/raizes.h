#pragma once

#include <QString>

namespace travenix {

// The five service roots, each host + path prefix and ending in "/". The host is
// TRAVENIX_SERVICE_HOST when set (the local service stands in for all five), otherwise the
// deployed one of the root's service.
QString RaizPortalCore();
QString RaizServicoCore();
QString RaizServico();
QString RaizPortalServico();
QString RaizHistorico();

} // namespace travenix
