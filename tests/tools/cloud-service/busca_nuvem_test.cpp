/*
 * Tests the cloud service's search pages. Each test gets a running service from
 * ServicoNuvemFixture, fetches pages with Get, and checks titles and links with regular
 * expressions over the returned HTML.
 */
#include "cliente_nuvem_teste.h"
#include "support/qt_gtest.h"

#include <QRegularExpression>

namespace travenix::teste {
namespace {

using BuscaNuvemTeste = ServicoNuvemFixture;

// Text of the page's title element; an empty string when no title matches.
QString Titulo(const QByteArray& html) {
    return QRegularExpression(QStringLiteral("<title>(.*)</title>"))
        .match(QString::fromUtf8(html))
        .captured(1);
}

// The results page names the query (escaped: it is the user's text) and links each result
// to a page of its own that names the same query.
TEST_F(BuscaNuvemTeste, PesquisaListaResultadosQueLevamAPaginasLocais) {
    const TRespostaHttp pesquisa =
        Get(QStringLiteral("/busca/pesquisa?q=dtc%20fiat%20'P0100'%20%3Cb%3E%20press%C3%A3o%20-app"
                           "&lr=lang_pt"));
    ASSERT_EQ(pesquisa.Status, 200);
    // The query arrives percent-encoded and comes back decoded with its markup escaped, so %3Cb%3E
    // reads as &lt;b&gt;.
    EXPECT_EQ(Titulo(pesquisa.Corpo),
              QStringLiteral("Busca: dtc fiat 'P0100' &lt;b&gt; pressão -app"));
    EXPECT_TRUE(pesquisa.Corpo.contains("Idioma: lang_pt"));
    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    QStringList links;
    for (const auto& achado : link.globalMatch(QString::fromUtf8(pesquisa.Corpo)))
        links << achado.captured(1);
    ASSERT_EQ(links.size(), 3) << links.join(u' ');
    // Links come in result order, so the second link carries result 2 and keeps the query
    // percent-encoded.
    EXPECT_TRUE(links[1].startsWith(QStringLiteral("/busca/resultado/2?q=dtc%20fiat%20")))
        << links.join(u' ');

    const TRespostaHttp resultado = Get(links[1]);
    ASSERT_EQ(resultado.Status, 200);
    EXPECT_EQ(Titulo(resultado.Corpo),
              QStringLiteral("Resultado 2: dtc fiat 'P0100' &lt;b&gt; pressão -app"));
}

TEST_F(BuscaNuvemTeste, PaginaDesconhecidaE404) {
    EXPECT_EQ(Get(QStringLiteral("/busca/outra?q=x")).Status, 404);
    // The search page answers only GET: a POST to the same path gets 404, like an unknown page.
    EXPECT_EQ(Pede("POST", QStringLiteral("/busca/pesquisa?q=x")).Status, 404);
}

} // namespace
} // namespace travenix::teste
