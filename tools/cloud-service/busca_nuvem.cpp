/*
 * Serves two HTML pages under PrefixoBusca. The search page lists Resultados numbered links for
 * the query q, and each link opens a result page that repeats its number and the query. Consulta
 * gives the decoded query text. Pesquisa percent-encodes that text for the links and HTML-escapes
 * it for display. Html wraps a title and a body into a complete UTF-8 page with status 200.
 */
#include "busca_nuvem.h"

#include "cloud/raizes_servico.h"
#include "rotas_nuvem.h"

#include <QUrl>

namespace travenix {

namespace {

constexpr int Resultados = 3;

// The query as asked; the user's text, so it is escaped wherever it goes.
QString Consulta(const TPedidoNuvem& pedido) {
    // FullyDecoded turns %XX sequences back into characters, so the value is the raw user text.
    return pedido.Consulta.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
}

TRespostaNuvem Html(const QString& titulo, const QString& corpo) {
    // Only the title is escaped here; corpo goes in as is, so callers escape any user text they
    // put in it. Both %1 markers take the same title.
    const QString pagina =
        QStringLiteral("<!DOCTYPE html><html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
                       "<title>%1</title><style>body{font-family:sans-serif;margin:16px;}"
                       "li{margin:8px 0;}</style></head><body><h1>%1</h1>%2</body></html>")
            .arg(titulo.toHtmlEscaped(), corpo);
    return {200, pagina.toUtf8(), "text/html; charset=utf-8"};
}

TRespostaNuvem Pesquisa(const TPedidoNuvem& pedido) {
    const QString consulta = Consulta(pedido);
    // Percent-encoding keeps the query intact inside href. For example, "a b" becomes "a%20b".
    const QString q = QString::fromLatin1(QUrl::toPercentEncoding(consulta));
    QString itens;
    // .arg(n) fills every %1 first, and the four-argument arg then fills %2 to %5. For n = 2 the
    // link has id "resultado2" and points to PrefixoBusca + PaginaResultado + "/2?q=...".
    for (int n = 1; n <= Resultados; ++n)
        itens += QStringLiteral("<li><a id=\"resultado%1\" href=\"%2%3/%1?q=%4\">Resultado %1 "
                                "para %5</a></li>")
                     .arg(n)
                     .arg(PrefixoBusca, PaginaResultado, q, consulta.toHtmlEscaped());
    // lr is shown escaped; it is empty when the query lacks it.
    const QString idioma = pedido.Consulta.queryItemValue(QStringLiteral("lr"));
    return Html(QStringLiteral("Busca: ") + consulta,
                QStringLiteral("<p id=\"idioma\">Idioma: %1</p><ol>%2</ol>")
                    .arg(idioma.toHtmlEscaped(), itens));
}

TRespostaNuvem Resultado(const TPedidoNuvem& pedido) {
    // Parte(1) is the segment after the page name, the N of "resultado/N". Html escapes the whole
    // title.
    return Html(QStringLiteral("Resultado %1: %2").arg(pedido.Parte(1), Consulta(pedido)),
                QStringLiteral("<p>Página de exemplo do serviço local.</p>"));
}

} // namespace

void RegistraBusca(TRotasNuvem& rotas) {
    rotas.Adiciona(PrefixoBusca, "GET", PaginaPesquisa, Pesquisa);
    rotas.Adiciona(PrefixoBusca, "GET", PaginaResultado, Resultado);
}

} // namespace travenix
