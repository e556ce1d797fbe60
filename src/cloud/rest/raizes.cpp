/*
 * Builds each service root as a host followed by that root's path prefix. The two service roots
 * and the service core root share HostNorvia, and the two portal roots share HostPortal.
 */
#include "cloud/rest/raizes.h"

#include "cloud/raizes_servico.h"
#include "context/program_context.h"

namespace travenix {

namespace {

const QString HostNorvia = QStringLiteral("https://norvia.tarvik.example");
const QString HostPortal = QStringLiteral("https://portal.tarvik.example");
const QString HostHistorico = QStringLiteral("https://hist.tarvik.example");

QString Raiz(const QString& hostPadrao, const QString& prefixo) {
    // Every root passes the same variable name, so one override moves all five roots to the same
    // host.
    return HostServidor("TRAVENIX_SERVICE_HOST", hostPadrao) + prefixo;
}

} // namespace

QString RaizPortalCore() {
    return Raiz(HostPortal, PrefixoPortalCore);
}

QString RaizServicoCore() {
    return Raiz(HostNorvia, PrefixoServicoCore);
}

QString RaizServico() {
    return Raiz(HostNorvia, PrefixoServico);
}

QString RaizPortalServico() {
    return Raiz(HostPortal, PrefixoPortalServico);
}

QString RaizHistorico() {
    return Raiz(HostHistorico, PrefixoHistorico);
}

} // namespace travenix
