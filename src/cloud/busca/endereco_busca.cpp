#include "cloud/busca/endereco_busca.h"

#include "cloud/raizes_servico.h"
#include "context/program_context.h"
#include "settings/conf_locais.h"

namespace travenix {

namespace {
// No engine is deployed for the program yet: the setting names the real one.
const QString HostBuscaPadrao = QStringLiteral("https://busca.tarvik.example");
} // namespace

QString EnderecoBusca() {
    const QString padrao = HostServidor("TRAVENIX_SERVICE_HOST", HostBuscaPadrao) + PrefixoBusca +
                           PaginaPesquisa + QStringLiteral("?q=");
    const QString endereco = ReadString(CategoriaBuscaFalhas, ChaveEnderecoBusca);
    return endereco.isEmpty() ? padrao : endereco;
}

QUrl UrlBusca(const QString& consulta) {
    return QUrl(EnderecoBusca() + consulta, QUrl::TolerantMode);
}

} // namespace travenix
