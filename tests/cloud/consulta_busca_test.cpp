/*
 * A trouble-code record is turned into a web search here. ConsultaBusca builds a query for options
 * 1 to 4 from a prefix, the maker, the model, the cleaned description and the code, joined by %20
 * and ended with "%20-app&lr=lang_pt". TextoConsulta turns that query back into the editable text.
 * ConsultaDigitada turns typed text into a query again, so text can round-trip through an edit.
 * EnderecoBusca picks the search address from the local setting, else the TRAVENIX_SERVICE_HOST
 * variable, else a default, and UrlBusca joins that address and a query into an encoded QUrl. The
 * address fixture resets both sources around each test, so neither leaks into the next.
 */
#include "cloud/busca/consulta_busca.h"
#include "cloud/busca/endereco_busca.h"
#include "common/falha.h"
#include "settings/conf_locais.h"
#include "settings/json_ini.h"
#include "support/qt_gtest.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace travenix::teste {
namespace {

// The code is given in lower case and comes out upper case in every query. The description ends in
// a state that DescricaoLimpa removes.
const TFalhaBusca FalhaPalio{QStringLiteral("FIAT"), QStringLiteral("Palio Weekend"),
                             QStringLiteral("Sensor de Pressão Absoluta - Não Presente"),
                             QStringLiteral("p0100")};

// Option 1 uses the maker and code, option 2 adds the model, option 3 uses the description in
// place of the code, and option 4 swaps the prefix and uses both. Only the joins between parts
// become %20; blanks inside a part, as in "palio weekend", stay raw. TextoConsulta restores the
// blanks and drops the suffix.
TEST(ConsultaBusca, CadaOpcaoMontaPrefixoPartesEFim) {
    const struct {
        int Opcao;
        QString Consulta;
        QString Texto;
    } casos[] = {
        {1, QStringLiteral("dtc%20fiat%20'P0100'%20-app&lr=lang_pt"),
         QStringLiteral("dtc fiat 'P0100'")},
        {2, QStringLiteral("dtc%20fiat%20palio weekend%20'P0100'%20-app&lr=lang_pt"),
         QStringLiteral("dtc fiat palio weekend 'P0100'")},
        {3,
         QStringLiteral(
             "dtc%20fiat%20palio weekend%20'sensor de pressão absoluta'%20-app&lr=lang_pt"),
         QStringLiteral("dtc fiat palio weekend 'sensor de pressão absoluta'")},
        {4,
         QStringLiteral("trouble+code~falha~erro%20fiat%20palio weekend%20'P0100'%20'sensor de "
                        "pressão absoluta'%20-app&lr=lang_pt"),
         QStringLiteral(
             "trouble+code~falha~erro fiat palio weekend 'P0100' 'sensor de pressão absoluta'")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Opcao);
        const QString consulta = ConsultaBusca(FalhaPalio, caso.Opcao);
        EXPECT_EQ(consulta, caso.Consulta);
        EXPECT_EQ(TextoConsulta(consulta), caso.Texto);
        // The edit's text searched again is the same search.
        EXPECT_EQ(TextoConsulta(ConsultaDigitada(TextoConsulta(consulta))), caso.Texto);
    }
}

// A character that means something in an address must not end, cut or change the query.
TEST(ConsultaBusca, CaracteresDoEnderecoNasPartesNaoQuebramAConsulta) {
    // '&', '#' and '%' pass through as plain text, both through ConsultaBusca and through an edit.
    // The state " - presente" is still stripped, leaving "carga 100%".
    const TFalhaBusca falha{QStringLiteral("A&B"), QStringLiteral("Linha #2"),
                            QStringLiteral("Carga 100% - presente"), QStringLiteral("P0100")};
    const QString consulta = ConsultaBusca(falha, 3);
    const QString texto = QStringLiteral("dtc a&b linha #2 'carga 100%'");
    EXPECT_EQ(TextoConsulta(consulta), texto);
    EXPECT_EQ(TextoConsulta(ConsultaDigitada(texto)), texto);
}

// An option outside 1 to 4 raises Falha; it does not fall back to a default query.
TEST(ConsultaBusca, OpcaoForaDe1A4Falha) {
    for (int opcao : {0, 5, -1})
        EXPECT_THROW(ConsultaBusca(FalhaPalio, opcao), Falha) << opcao;
}

// The text is lower-cased and a trailing or inner "presente" state is removed, with or without
// "não" and a leading dash. Empty input gives empty output.
TEST(ConsultaBusca, DescricaoLimpaTiraOEstadoNaOrdemEApara) {
    const struct {
        QString Descricao;
        QString Limpa;
    } casos[] = {
        {QStringLiteral("Sensor MAP - Presente"), QStringLiteral("sensor map")},
        // The longer state goes first: never "falha - não" left behind.
        {QStringLiteral("Falha - NÃO PRESENTE"), QStringLiteral("falha")},
        {QStringLiteral("Circuito não presente"), QStringLiteral("circuito")},
        // Only the ends are trimmed.
        {QStringLiteral("Sinal presente intermitente"), QStringLiteral("sinal  intermitente")},
        {QStringLiteral("  Bobina A  "), QStringLiteral("bobina a")},
        {QString(), QString()},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(DescricaoLimpa(caso.Descricao), caso.Limpa) << caso.Descricao;
}

// The text is trimmed, inner blanks become %20 and the same suffix is appended. Case is kept, so
// 'P0100' stays upper case.
TEST(ConsultaBusca, TextoDigitadoViraConsulta) {
    const struct {
        QString Texto;
        QString Consulta;
    } casos[] = {
        {QStringLiteral("dtc fiat 'P0100'"),
         QStringLiteral("dtc%20fiat%20'P0100'%20-app&lr=lang_pt")},
        {QStringLiteral("  injetor travando "),
         QStringLiteral("injetor%20travando%20-app&lr=lang_pt")},
        {QStringLiteral("p0300"), QStringLiteral("p0300%20-app&lr=lang_pt")},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ConsultaDigitada(caso.Texto), caso.Consulta) << caso.Texto;
}

// The address comes from the setting, else the service host, else the placeholder.
class EnderecoBuscaTeste : public ::testing::Test {
protected:
    // A fresh TClass_JsonIni with no entries and no host variable means EnderecoBusca starts from
    // the default.
    void SetUp() override {
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
        qunsetenv("TRAVENIX_SERVICE_HOST");
    }
    // Settings are dropped and the variable unset, so later tests see neither.
    void TearDown() override {
        DefineConfLocais(nullptr);
        qunsetenv("TRAVENIX_SERVICE_HOST");
    }
};

TEST_F(EnderecoBuscaTeste, SemHostNemConfiguracaoUsaOPadrao) {
    EXPECT_EQ(EnderecoBusca(), QStringLiteral("https://busca.tarvik.example/busca/pesquisa?q="));
}

TEST_F(EnderecoBuscaTeste, HostDoServicoLevaAPaginaLocal) {
    qputenv("TRAVENIX_SERVICE_HOST", "http://127.0.0.1:8123/");
    EXPECT_EQ(EnderecoBusca(), QStringLiteral("http://127.0.0.1:8123/busca/pesquisa?q="));
}

TEST_F(EnderecoBuscaTeste, ConfiguracaoVenceOHost) {
    qputenv("TRAVENIX_SERVICE_HOST", "http://127.0.0.1:8123");
    // With both sources set, the setting is used whole, in place of the host.
    AddString(CategoriaBuscaFalhas, ChaveEnderecoBusca,
              QStringLiteral("https://www.exemplo.com.br/search?q="));
    EXPECT_EQ(EnderecoBusca(), QStringLiteral("https://www.exemplo.com.br/search?q="));
}

// The query's blanks and accents reach the engine encoded; its "&lr=" is a parameter of its own.
TEST_F(EnderecoBuscaTeste, UrlCodificaAConsulta) {
    // Decoded, the q parameter holds the query text with "-app", while lr stays a separate
    // parameter. The 'ã' is sent as UTF-8 percent bytes, and no raw blank is left in the encoded
    // form.
    const QUrl url = UrlBusca(ConsultaBusca(FalhaPalio, 3));
    ASSERT_TRUE(url.isValid()) << url.errorString();
    EXPECT_EQ(url.host(), QStringLiteral("busca.tarvik.example"));
    EXPECT_EQ(url.path(), QStringLiteral("/busca/pesquisa"));
    const QUrlQuery parametros(url);
    EXPECT_EQ(parametros.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("dtc fiat palio weekend 'sensor de pressão absoluta' -app"));
    EXPECT_EQ(parametros.queryItemValue(QStringLiteral("lr")), QStringLiteral("lang_pt"));
    EXPECT_TRUE(url.toEncoded().contains("press%C3%A3o")) << url.toEncoded().toStdString();
    EXPECT_FALSE(url.toEncoded().contains(' '));
}

TEST_F(EnderecoBuscaTeste, CaracteresDoEnderecoChegamComoTextoDaConsulta) {
    // The description is empty, and option 2 does not use it. The '%' in the code reaches q as a
    // literal character, not as an escape.
    const TFalhaBusca falha{
        QStringLiteral("A&B"), QStringLiteral("Linha #2"), {}, QStringLiteral("P%01")};
    const QUrlQuery parametros(UrlBusca(ConsultaBusca(falha, 2)));
    EXPECT_EQ(parametros.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("dtc a&b linha #2 'P%01' -app"));
    EXPECT_EQ(parametros.queryItemValue(QStringLiteral("lr")), QStringLiteral("lang_pt"));
}

} // namespace
} // namespace travenix::teste
