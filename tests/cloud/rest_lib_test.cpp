/*
 * Tests the REST client against a local fake HTTP service. The tests cover how the service roots
 * come from the TRAVENIX_SERVICE_HOST variable and how each reader turns an answer into text. They
 * also cover what POST and PUT send with which headers, how time limits end calls to a server that
 * never answers, and that a password stays out of the trace. Each test registers an answer per
 * path with Responde, calls the client, then inspects what the fake received through Pedidos or
 * Unico. The root tests change a process-wide environment variable and leave it unset.
 */
#include "ambiente_rest.h"
#include "cloud/rest/chamadas_login.h"
#include "cloud/rest/raizes.h"
#include "common/falha.h"
#include "support/rastro_teste.h"

#include "json/json_form.h"
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

namespace travenix {
namespace {

using teste::AmbienteRest;
using teste::TRespostaFalsa;

// An address where nothing listens.
QString RaizSemServidor() {
    // Binding a free localhost port and then closing it gives an address where nothing accepts
    // connections.
    QTcpServer livre;
    livre.listen(QHostAddress::LocalHost);
    const quint16 porta = livre.serverPort();
    livre.close();
    return QStringLiteral("http://127.0.0.1:") + QString::number(porta) + QStringLiteral("/");
}

TEST(RaizesTeste, OHostDoAmbienteServeAsCincoRaizes) {
    // Surrounding spaces and a trailing slash yield the same roots, so the host value is trimmed
    // and its slash dropped.
    for (const char* host : {"http://127.0.0.1:8123", " http://127.0.0.1:8123/ "}) {
        qputenv("TRAVENIX_SERVICE_HOST", host);
        EXPECT_EQ(RaizPortalCore(), QStringLiteral("http://127.0.0.1:8123/portal/api/"));
        EXPECT_EQ(RaizServicoCore(), QStringLiteral("http://127.0.0.1:8123/norvia/api/"));
        EXPECT_EQ(RaizServico(), QStringLiteral("http://127.0.0.1:8123/norvia/metodos/"));
        EXPECT_EQ(RaizPortalServico(), QStringLiteral("http://127.0.0.1:8123/portal/metodos/"));
        EXPECT_EQ(RaizHistorico(), QStringLiteral("http://127.0.0.1:8123/historico/"));
    }
    // Unset so later tests get the deployment hosts.
    qunsetenv("TRAVENIX_SERVICE_HOST");
}

TEST(RaizesTeste, SemAmbienteOsHostsDaImplantacao) {
    // Unset first, in case an earlier test left the variable set.
    qunsetenv("TRAVENIX_SERVICE_HOST");
    EXPECT_EQ(RaizPortalCore(), QStringLiteral("https://portal.tarvik.example/portal/api/"));
    EXPECT_EQ(RaizServicoCore(), QStringLiteral("https://norvia.tarvik.example/norvia/api/"));
    EXPECT_EQ(RaizServico(), QStringLiteral("https://norvia.tarvik.example/norvia/metodos/"));
    EXPECT_EQ(RaizPortalServico(), QStringLiteral("https://portal.tarvik.example/portal/metodos/"));
    EXPECT_EQ(RaizHistorico(), QStringLiteral("https://hist.tarvik.example/historico/"));
}

// One slash joins them whether or not the resource starts with one or the root ends with one.
TEST(RaizesTeste, RaizERecursoSeJuntamPorUmaBarra) {
    const QString raiz = QStringLiteral("http://h/norvia/metodos/");
    for (const QString& recurso : {QStringLiteral("Relatorio"), QStringLiteral("/Relatorio")})
        EXPECT_EQ(JuntaRaiz(raiz, recurso), QStringLiteral("http://h/norvia/metodos/Relatorio"));
    EXPECT_EQ(JuntaRaiz(QStringLiteral("http://h/x"), QStringLiteral("Relatorio")),
              QStringLiteral("http://h/x/Relatorio"));
}

// One answer read plain, as a record of the server-method APIs and as a bare JSON answer.
struct CasoResposta {
    const char* Nome;
    QByteArray Corpo;
    int Status;
    // Simples is what GetResponseAsString returns, Registro what GetResponseAsObjStr returns, and
    // Net what GetNETResponseAsObjStr returns.
    QString Simples;
    QString Registro;
    QString Net;
};

class LeituraRespostaTeste : public AmbienteRest,
                             public ::testing::WithParamInterface<CasoResposta> {};

TEST_P(LeituraRespostaTeste, TextoDoResultado) {
    const CasoResposta& caso = GetParam();
    // All three readers call Teste/1, built from the root, "Teste/" and the id "1".
    Responde("/norvia/metodos/Teste/1", caso.Corpo, caso.Status);
    const QString raiz = RaizServico();
    const QString recurso = QStringLiteral("Teste/");
    EXPECT_EQ(FRest.GetResponseAsString(raiz, recurso, QStringLiteral("1")), caso.Simples);
    EXPECT_EQ(FRest.GetResponseAsObjStr(raiz, recurso, QStringLiteral("1")), caso.Registro);
    EXPECT_EQ(FRest.GetNETResponseAsObjStr(raiz, recurso, QStringLiteral("1")), caso.Net);
}

const QString Erro = QStringLiteral("ERRO");
const QString Vazio = QStringLiteral("VAZIO");

// GetResponseAsString unwraps only the envelopes S, N, OK, TRUE and FALSE, and otherwise returns
// the body. GetResponseAsObjStr returns the single item inside result as compact JSON ("s" gives
// "\"s\""). It gives ERRO for those upper-case tokens, bare answers and an empty body, and VAZIO
// for null or VAZIO. GetNETResponseAsObjStr returns the body, except that a bare null becomes
// VAZIO. A status of 404 or 500 gives ERRO in all three. ERRO inside a value is not taken as an
// error.
INSTANTIATE_TEST_SUITE_P(
    Respostas, LeituraRespostaTeste,
    ::testing::Values(
        CasoResposta{"EnvelopeS", R"({"result":["S"]})", 200, "S", Erro, "S"},
        CasoResposta{"EnvelopeN", R"({"result":["N"]})", 200, "N", Erro, "N"},
        CasoResposta{"EnvelopeOK", R"({"result":["OK"]})", 200, "OK", Erro, "OK"},
        CasoResposta{"EnvelopeTRUE", R"({"result":["TRUE"]})", 200, "TRUE", Erro, "TRUE"},
        CasoResposta{"EnvelopeFALSE", R"({"result":["FALSE"]})", 200, "FALSE", Erro, "FALSE"},
        CasoResposta{"MinusculaFicaComoVeio", R"({"result":["s"]})", 200, R"({"result":["s"]})",
                     R"("s")", R"({"result":["s"]})"},
        CasoResposta{"TrueNu", "true", 200, "true", Erro, "true"},
        CasoResposta{"NullMinusculo", "null", 200, "null", Vazio, Vazio},
        CasoResposta{"NullMaiusculo", "NULL", 200, "NULL", Vazio, Vazio},
        CasoResposta{"RegistroComErroNumValor",
                     R"({"result":[{"descricao":"ERRO DE COMUNICAÇÃO","qtd":2}]})", 200,
                     R"({"result":[{"descricao":"ERRO DE COMUNICAÇÃO","qtd":2}]})",
                     R"({"descricao":"ERRO DE COMUNICAÇÃO","qtd":2})",
                     R"({"result":[{"descricao":"ERRO DE COMUNICAÇÃO","qtd":2}]})"},
        CasoResposta{"ListaNoEnvelope", R"({"result":[[{"id":1},{"id":2}]]})", 200,
                     R"({"result":[[{"id":1},{"id":2}]]})", R"([{"id":1},{"id":2}])",
                     R"({"result":[[{"id":1},{"id":2}]]})"},
        CasoResposta{"ArrayNuComErroNumValor", R"([{"descricao":"ERRO X"}])", 200,
                     R"([{"descricao":"ERRO X"}])", Erro, R"([{"descricao":"ERRO X"}])"},
        CasoResposta{"EnvelopeErro", R"({"result":["ERRO"]})", 200, R"({"result":["ERRO"]})", Erro,
                     R"({"result":["ERRO"]})"},
        CasoResposta{"EnvelopeVazio", R"({"result":["VAZIO"]})", 200, R"({"result":["VAZIO"]})",
                     Vazio, R"({"result":["VAZIO"]})"},
        CasoResposta{"EnvelopeNulo", R"({"result":[null]})", 200, R"({"result":[null]})", Vazio,
                     R"({"result":[null]})"},
        CasoResposta{"TextoErro", "ERRO", 200, Erro, Erro, Erro},
        CasoResposta{"TextoVazio", "VAZIO", 200, Vazio, Vazio, Vazio},
        CasoResposta{"CorpoVazio", "", 200, "", Erro, ""},
        CasoResposta{"Status500", R"({"result":["OK"]})", 500, Erro, Erro, Erro},
        CasoResposta{"Status404", R"({"result":["S"]})", 404, Erro, Erro, Erro}),
    [](const auto& caso) { return std::string(caso.param.Nome); });

// The fake answers 302 pointing to Novo. The client follows it, so two requests arrive and Novo's
// answer is returned.
TEST_F(AmbienteRest, RedirecionamentoESeguido) {
    FServico.Responde(
        "/norvia/metodos/Velho",
        TRespostaFalsa{
            302, {}, "Location: " + FServico.Host().toUtf8() + "/norvia/metodos/Novo\r\n", false});
    Responde("/norvia/metodos/Novo", R"({"result":["OK"]})");
    EXPECT_EQ(FRest.GetResponseAsString(RaizServico(), QStringLiteral("Velho")),
              QStringLiteral("OK"));
    EXPECT_EQ(FServico.Pedidos().size(), 2u);
}

TEST_F(AmbienteRest, GetSemServidorEErroEEnvioLevanta) {
    // With nothing listening, the readers give ERRO, or an empty string for raw text, while every
    // send throws Falha.
    const QString raiz = RaizSemServidor();
    EXPECT_EQ(FRest.GetResponseAsString(raiz, QStringLiteral("ClienteCadastrado/x")), Erro);
    EXPECT_EQ(FRest.GetResponseAsObjStr(raiz, QStringLiteral("Relatorio/1")), Erro);
    EXPECT_EQ(FRest.GetNETResponseAsObjStr(raiz, QStringLiteral("v1/x")), Erro);
    EXPECT_EQ(FRest.GetTextoBruto(raiz, QStringLiteral("dthora")), QString());
    const QJsonObject obj{{QStringLiteral("iD"), 1}};
    EXPECT_THROW(FRest.POSTObject(raiz, obj, QStringLiteral("Empresa")), Falha);
    EXPECT_THROW(FRest.PUTObject(raiz, obj, QStringLiteral("/Relatorio")), Falha);
    EXPECT_THROW(FRest.POSTNETObject(raiz, obj, QStringLiteral("v1/Solucoes/1")), Falha);
}

TEST_F(AmbienteRest, ServidorMudoTerminaNoLimite) {
    for (const QByteArray caminho : {"/norvia/metodos/Mudo", "/norvia/api/Mudo", "/historico/Mudo"})
        FServico.Responde(caminho, TRespostaFalsa{200, {}, {}, true});
    // Limits in ms as the cases show: 200 for the GET, 400 for PUT and POST net, 600 for the
    // raw-text read.
    FRest.SetLimites(TLimitesRest{200, 400, 600});
    const QJsonObject obj{{QStringLiteral("iD"), 1}};
    const struct {
        const char* Nome;
        int LimiteMs;
        std::function<void()> Chama;
    } casos[] = {
        {"GET", 200,
         [&] {
             EXPECT_EQ(FRest.GetResponseAsString(RaizServico(), QStringLiteral("Mudo")), Erro);
         }},
        {"PUT", 400,
         [&] {
             EXPECT_THROW(FRest.PUTObject(RaizServico(), obj, QStringLiteral("Mudo")), Falha);
         }},
        {"POST net", 400,
         [&] {
             EXPECT_THROW(FRest.POSTNETObject(RaizServicoCore(), obj, QStringLiteral("Mudo")),
                          Falha);
         }},
        {"bruto", 600,
         [&] {
             EXPECT_EQ(FRest.GetTextoBruto(RaizHistorico(), QStringLiteral("Mudo")), QString());
         }},
    };
    for (const auto& caso : casos) {
        QElapsedTimer relogio;
        relogio.start();
        caso.Chama();
        // Qt's timers may fire a few percent early.
        EXPECT_GE(relogio.elapsed(), caso.LimiteMs * 9 / 10) << caso.Nome;
        // The call must also end within 1.5 s past its limit.
        EXPECT_LT(relogio.elapsed(), caso.LimiteMs + 1500) << caso.Nome;
    }
}

// POST and PUT of the server-method APIs.
class EnvioObjetoTeste : public AmbienteRest, public ::testing::WithParamInterface<const char*> {
protected:
    QString Envia(const QJsonValue& obj, const QString& recurso) {
        // Each test runs twice, once per method named by the parameter.
        return QByteArray(GetParam()) == "PUT" ? FRest.PUTObject(RaizServico(), obj, recurso)
                                               : FRest.POSTObject(RaizServico(), obj, recurso);
    }
};

TEST_P(EnvioObjetoTeste, CorpoCabecalhosEResposta) {
    const QJsonObject empresa{{QStringLiteral("nome"), QStringLiteral("Oficina São João")},
                              {QStringLiteral("iD"), 7}};
    Responde("/norvia/metodos/Empresa", R"({"result":["OK"]})");
    // The resource's leading slash does not double the slash in the path.
    EXPECT_EQ(Envia(empresa, QStringLiteral("/Empresa")), QStringLiteral("OK"));
    const teste::TPedidoRecebido pedido = Unico();
    EXPECT_EQ(pedido.Metodo, QByteArray(GetParam()));
    EXPECT_EQ(pedido.Caminho, QByteArray("/norvia/metodos/Empresa"));
    EXPECT_EQ(QJsonDocument::fromJson(pedido.Corpo).object(), empresa);
    // The headers are compared byte for byte, including the trailing comma of accept.
    EXPECT_EQ(pedido.Cabecalhos.value("content-type"), QByteArray("application/json"));
    EXPECT_EQ(pedido.Cabecalhos.value("accept"),
              QByteArray("application/json, text/plain; q=0.9, text/html;q=0.8,"));
    EXPECT_EQ(pedido.Cabecalhos.value("accept-charset"), QByteArray("UTF-8, *;q=0.8"));
}

TEST_P(EnvioObjetoTeste, OutraRespostaVoltaComoTextoJson) {
    Responde("/norvia/metodos/Scanner", R"({ "result" : [ "OUTRA_EMPRESA" ] })");
    // Any other answer comes back as compact JSON text, with the spaces removed and no throw.
    EXPECT_EQ(Envia(QJsonObject{}, QStringLiteral("/Scanner")),
              QStringLiteral(R"({"result":["OUTRA_EMPRESA"]})"));
    // The server-method APIs read a list in its owning-list form, as it is sent.
    const QJsonObject lista = ListaJson(QJsonArray{QJsonObject{{QStringLiteral("iD"), 1}}});
    Envia(lista, QStringLiteral("/Scanner"));
    EXPECT_EQ(QJsonDocument::fromJson(FServico.Pedidos().back().Corpo).object(), lista);
}

TEST_P(EnvioObjetoTeste, RespostaQueNaoEJsonLevanta) {
    Responde("/norvia/metodos/Relatorio", "<html>Erro interno</html>", 500);
    // A 500 with an HTML body throws rather than returning ERRO.
    EXPECT_THROW(Envia(QJsonObject{}, QStringLiteral("/Relatorio")), Falha);
}

INSTANTIATE_TEST_SUITE_P(Metodos, EnvioObjetoTeste, ::testing::Values("POST", "PUT"));

TEST_F(AmbienteRest, PostNetEnviaAListaComoArrayNu) {
    const QJsonArray itens{QJsonObject{{QStringLiteral("codigo"), QStringLiteral("P0101")}},
                           QJsonObject{{QStringLiteral("codigo"), QStringLiteral("P0300")}}};
    Responde("/norvia/api/v1/Falhas/7/QtdSolucoes", R"([{"id":1}])");
    EXPECT_EQ(FRest.POSTNETObject(RaizServicoCore(), ListaJson(itens),
                                  QStringLiteral("v1/Falhas/7/QtdSolucoes")),
              QStringLiteral(R"([{"id":1}])"));
    const QJsonDocument corpo = QJsonDocument::fromJson(Unico().Corpo);
    ASSERT_TRUE(corpo.isArray());
    // The body is the bare array of items, not the object that ListaJson built.
    EXPECT_EQ(corpo.array(), itens);
}

TEST_F(AmbienteRest, PostNetDevolveOCorpoSoNosStatusDeSucesso) {
    const struct {
        int Status;
        bool Corpo;
    } casos[] = {{200, true},  {201, true},  {202, true}, {204, false},
                 {400, false}, {404, false}, {500, false}};
    const QJsonObject solucao{{QStringLiteral("texto"), QStringLiteral("Trocar o sensor")}};
    for (const auto& caso : casos) {
        Responde("/norvia/api/v1/Solucoes/12", caso.Status == 204 ? "" : R"({"iD":5})",
                 caso.Status);
        const QString resposta =
            FRest.POSTNETObject(RaizServicoCore(), solucao, QStringLiteral("v1/Solucoes/12"));
        EXPECT_EQ(resposta, caso.Corpo ? QStringLiteral(R"({"iD":5})") : QString()) << caso.Status;
        // The body is sent the same way whatever the answer.
        EXPECT_EQ(QJsonDocument::fromJson(FServico.Pedidos().back().Corpo).object(), solucao);
    }
}

TEST_F(AmbienteRest, ASenhaNuncaVaiParaORastro) {
    // Captures the trace lines written while it lives.
    teste::RastroTeste rastro;
    // The fake answers this exact path with 500, so the request goes out and the login fails. In
    // the path the e-mail is lower-cased and percent-encoded, and the password is encoded.
    Responde("/norvia/metodos/LoginCliente/fulano%40oficina.com/U2VuaGE%2FPj5%2B", "falhou", 500);
    EXPECT_FALSE(
        LoginCliente(FRest, QStringLiteral("Fulano@Oficina.com"), QStringLiteral("Senha?>>~")));
    const QString linhas = rastro.Linhas().join(u'\n');
    // The password's segment of the path is traced as ***.
    EXPECT_TRUE(linhas.contains(QStringLiteral("LoginCliente/fulano%40oficina.com/***"))) << linhas;
    // Neither the password nor pieces of its encoded form appear anywhere in the trace.
    for (const QString& segredo :
         {QStringLiteral("Senha"), QStringLiteral("U2VuaGE"), QStringLiteral("Pj5")})
        EXPECT_FALSE(linhas.contains(segredo)) << linhas;
}

} // namespace
} // namespace travenix
