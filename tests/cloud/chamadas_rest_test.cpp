/*
 * Each REST call wrapper is checked against the local service that AmbienteRest runs. A table of
 * cases drives one parameterised test: it sets the body the service gives on a path, runs the
 * call, and compares what the caller gets with the expected text. It also checks the path exactly
 * as received, percent-encoding included, and that the method was GET. Each case's lambda turns a
 * bool, number or string result into text, so one comparison fits every call. Further tests cover
 * dot segments, the check that needs both roots online, the term-record failure flag, the email
 * looked up by serial, the server's date string and version padding.
 */
#include "ambiente_rest.h"
#include "cloud/rest/chamadas_login.h"
#include "cloud/rest/chamadas_relatorio.h"
#include "cloud/rest/chamadas_solucoes.h"
#include "cloud/rest/chamadas_suporte.h"
#include "cloud/rest/chamadas_termos.h"
#include "cloud/rest/raizes.h"
#include "common/falha.h"

#include <QJsonObject>
#include <functional>

namespace travenix {
namespace {

using teste::AmbienteRest;

// Turns a bool result into "true" or "false", so it can sit in the same QString column as string
// and number results.
QString Texto(bool valor) {
    return valor ? QStringLiteral("true") : QStringLiteral("false");
}

// One call: the path the service receives (as on the wire), its answer and what the caller gets.
struct CasoChamada {
    // Nome also becomes the gtest case name through the generator lambda at the end of the
    // instantiation.
    const char* Nome;
    // The expected path as the service receives it, with %40, %2F and similar kept encoded. It is
    // compared byte for byte.
    QByteArray Caminho;
    QByteArray Resposta;
    // Runs one wrapper against FRest and reduces its result to text.
    std::function<QString(const TClass_RestLib&)> Chama;
    QString Resultado;
};

class ChamadaTeste : public AmbienteRest, public ::testing::WithParamInterface<CasoChamada> {};

// Responde sets the answer first, so the call under test finds it. Unico() is then expected to
// hold this call's path and the GET method.
TEST_P(ChamadaTeste, CaminhoEResultado) {
    const CasoChamada& caso = GetParam();
    Responde(caso.Caminho, caso.Resposta);
    EXPECT_EQ(caso.Chama(FRest), caso.Resultado);
    EXPECT_EQ(Unico().Caminho, caso.Caminho);
    EXPECT_EQ(Unico().Metodo, QByteArray("GET"));
}

// Mixed case on purpose. The ClienteCadastrado, CadastrarCliente, LoginAtivo, AtivarLogin and
// LoginCliente cases expect it lower-cased and with '@' sent as %40.
const QString Email = QStringLiteral("Fulano.Silva@Oficina.COM");

// Calls under /metodos/ answer with a single-element "result" array, while calls under /api/v1/
// answer with a bare body. ServidorOnline reports true only when the reply is the reversed word;
// the unreversed word gives false.
INSTANTIATE_TEST_SUITE_P(
    Chamadas, ChamadaTeste,
    ::testing::Values(
        CasoChamada{"ServicoOnline", "/norvia/metodos/ReverseString/ServidorOnline",
                    R"({"result":["enilnOrodivreS"]})",
                    [](const auto& r) { return Texto(ServidorOnline(r, RaizServico())); }, "true"},
        CasoChamada{"PortalOnline", "/portal/metodos/ReverseString/ServidorOnline",
                    R"({"result":["enilnOrodivreS"]})",
                    [](const auto& r) { return Texto(ServidorOnline(r, RaizPortalServico())); },
                    "true"},
        CasoChamada{"OnlineSoComAPalavraInvertida", "/norvia/metodos/ReverseString/ServidorOnline",
                    R"({"result":["ServidorOnline"]})",
                    [](const auto& r) { return Texto(ServidorOnline(r, RaizServico())); }, "false"},
        CasoChamada{"ClienteCadastradoEmMinusculas",
                    "/norvia/metodos/ClienteCadastrado/fulano.silva%40oficina.com",
                    R"({"result":["S"]})",
                    [](const auto& r) { return Texto(ClienteCadastrado(r, Email)); }, "true"},
        CasoChamada{"ClienteNaoCadastrado",
                    "/norvia/metodos/ClienteCadastrado/fulano.silva%40oficina.com",
                    R"({"result":["N"]})",
                    [](const auto& r) { return Texto(ClienteCadastrado(r, Email)); }, "false"},
        CasoChamada{"CadastrarCliente",
                    "/norvia/metodos/CadastrarCliente/fulano.silva%40oficina.com",
                    R"({"result":["S"]})",
                    [](const auto& r) { return Texto(CadastrarCliente(r, Email)); }, "true"},
        CasoChamada{"LoginAtivo", "/norvia/metodos/LoginAtivo/fulano.silva%40oficina.com",
                    R"({"result":["S"]})",
                    [](const auto& r) { return Texto(LoginAtivo(r, Email)); }, "true"},
        CasoChamada{"AtivarLogin", "/norvia/metodos/AtivarLogin/fulano.silva%40oficina.com",
                    R"({"result":["S"]})",
                    [](const auto& r) { return Texto(AtivarLogin(r, Email)); }, "true"},
        CasoChamada{"LoginBase64ComBarraEMais",
                    "/norvia/metodos/LoginCliente/fulano.silva%40oficina.com/U2VuaGE%2FPj5%2B",
                    R"({"result":["S"]})",
                    [](const auto& r) {
                        // The password is sent in Base64. The '?' and '+' characters that its
                        // encoding produces reach the wire as %2F and %2B, so they stay inside one
                        // path segment.
                        return Texto(LoginCliente(r, Email, QStringLiteral("Senha?>>~")));
                    },
                    "true"},
        CasoChamada{"LoginBase64DoUtf8",
                    "/norvia/metodos/LoginCliente/fulano.silva%40oficina.com/"
                    "U2XDsWhhPz4%2Bfg%3D%3D",
                    R"({"result":["S"]})",
                    [](const auto& r) {
                        // The ñ is encoded from UTF-8 before Base64, and the '=' padding goes as
                        // %3D.
                        return Texto(LoginCliente(r, Email, QStringLiteral("Señha?>>~")));
                    },
                    "true"},
        CasoChamada{
            "TextoDigitadoNaoSaiDoSegmento", "/norvia/metodos/ClienteCadastrado/..%2Fa%2Fb%20c%3F",
            R"({"result":["S"]})",
            [](const auto& r) { return Texto(ClienteCadastrado(r, QStringLiteral("../A/B c?"))); },
            "true"},
        CasoChamada{"GetPassSoSemEspacos", "/norvia/metodos/getPassUsuario/Fulano%40Oficina.com",
                    R"({"result":["OK"]})",
                    [](const auto& r) {
                        // GetPassUsuario only trims the blanks: unlike the other email calls, it
                        // keeps the upper case.
                        return Texto(GetPassUsuario(r, QStringLiteral("  Fulano@Oficina.com ")));
                    },
                    "true"},
        CasoChamada{
            "RelatorioPorEmail", "/norvia/metodos/RelatorioPorEmail/42/cliente%40x.com",
            R"({"result":["OK"]})",
            [](const auto& r) { return RelatorioPorEmail(r, 42, QStringLiteral("Cliente@X.com")); },
            "OK"},
        CasoChamada{
            "SincronizaNrSerie", "/portal/metodos/SincronizaNrSerie/TX-123/7",
            R"({"result":["OK"]})",
            [](const auto& r) { return Texto(SincronizaNrSerie(r, QStringLiteral("TX-123"), 7)); },
            "true"},
        CasoChamada{"SincronizaTelefones", "/portal/metodos/SincronizaTelefones/7",
                    R"({"result":["N"]})",
                    [](const auto& r) { return Texto(SincronizaTelefones(r, 7)); }, "false"},
        CasoChamada{"LogHabilitado", "/portal/api/v1/GER_COMPACTFLASH/TX-123/LogHabilitado", "true",
                    [](const auto& r) { return Texto(LogHabilitado(r, QStringLiteral("TX-123"))); },
                    "true"},
        CasoChamada{"LogHabilitadoSoComTrueExato",
                    "/portal/api/v1/GER_COMPACTFLASH/TX-123/LogHabilitado", "True",
                    [](const auto& r) { return Texto(LogHabilitado(r, QStringLiteral("TX-123"))); },
                    "false"},
        CasoChamada{"LocalDbDate", "/portal/api/v1/JsonConverter/localDbDate", "2026-12-01",
                    [](const auto& r) { return LocalDbDate(r); }, "2026-12-01"},
        CasoChamada{
            "LogAcessoSemResposta", "/norvia/api/v1/LogAcesso/Save/0/TX-123/88", "",
            [](const auto& r) { return Texto(GravaLogAcesso(r, 0, QStringLiteral("TX-123"), 88)); },
            "true"},
        CasoChamada{
            "LogAcessoComResposta", "/norvia/api/v1/LogAcesso/Save/0/TX-123/88", "ERRO",
            [](const auto& r) { return Texto(GravaLogAcesso(r, 0, QStringLiteral("TX-123"), 88)); },
            "false"},
        CasoChamada{"AceitarTermo", "/norvia/api/v1/TermosUso/7/DICAS/Aceitar", "true",
                    [](const auto& r) { return Texto(AceitarTermo(r, 7, TermoDicas)); }, "true"},
        CasoChamada{"RecusarTermo", "/norvia/api/v1/TermosUso/7/DICAS/Recusar", "true",
                    [](const auto& r) { return Texto(RecusarTermo(r, 7, TermoDicas)); }, "true"},
        CasoChamada{"TermoAceitoFalse", "/norvia/api/v1/TermosUso/0/DICAS/TermoAceito", "false",
                    [](const auto& r) { return Texto(TermoAceito(r, 0, TermoDicas)); }, "false"},
        CasoChamada{"AceitarTermoSemBooleano", "/norvia/api/v1/TermosUso/7/DICAS/Aceitar", "talvez",
                    [](const auto& r) { return Texto(AceitarTermo(r, 7, TermoDicas)); }, "false"},
        CasoChamada{"AddLike", "/norvia/api/v1/Solucoes/7/12/3/AddLike", "5",
                    [](const auto& r) { return QString::number(AddLike(r, 7, 12, 3)); }, "5"},
        CasoChamada{"RemoveLike", "/norvia/api/v1/Solucoes/7/12/3/RemoveLike", "4",
                    [](const auto& r) { return QString::number(RemoveLike(r, 7, 12, 3)); }, "4"},
        CasoChamada{"LikeComErro", "/norvia/api/v1/Solucoes/0/12/3/AddLike", "ERRO",
                    [](const auto& r) { return QString::number(AddLike(r, 0, 12, 3)); }, "0"},
        CasoChamada{"HistoricoDeUso",
                    "/historico/hist_sw?sw=Travenix&nrserie=TX-123&servicepack=SP%201&fw=2.1&"
                    "vsw=1.0.0.0&qtd=7",
                    "OK",
                    [](const auto& r) {
                        return Texto(GravaHistoricoUso(
                            r, THistoricoUso{QStringLiteral("TX-123"), QStringLiteral("SP 1"),
                                             QStringLiteral("2.1"), QStringLiteral("1.0.0"), 7}));
                    },
                    "true"}),
    [](const auto& caso) { return std::string(caso.param.Nome); });

// "." and ".." stay path steps even encoded: the request would reach another resource.
TEST_F(AmbienteRest, ParametroDePontosNaoESeEnviado) {
    // Answers are set on the paths that "." or ".." would collapse to. If either request were
    // sent, LoginAtivo would see "S" and return true.
    Responde("/norvia/metodos", R"({"result":["S"]})");
    Responde("/norvia/metodos/LoginAtivo", R"({"result":["S"]})");
    for (const QString& pontos : {QStringLiteral("."), QStringLiteral("..")})
        EXPECT_FALSE(LoginAtivo(FRest, pontos));
    // The same segment check stops a POST with a Falha, before anything is sent.
    EXPECT_THROW(
        FRest.POSTObject(RaizServico(), QJsonObject{},
                         TRecursoRest(QStringLiteral("Usuario/")).Parametro(QStringLiteral(".."))),
        Falha);
    // No request of any kind reached the service.
    EXPECT_TRUE(FServico.Pedidos().empty());
}

// Answers set on a path stay until replaced. Only the portal root answering gives false, adding
// the service root gives true, and turning the portal into a 503 gives false again.
TEST_F(AmbienteRest, ServidoresOnlineSoComAsDuasRaizes) {
    const QByteArray online = R"({"result":["enilnOrodivreS"]})";
    Responde("/portal/metodos/ReverseString/ServidorOnline", online);
    EXPECT_FALSE(ServidoresNorviaOnline(FRest));
    Responde("/norvia/metodos/ReverseString/ServidorOnline", online);
    EXPECT_TRUE(ServidoresNorviaOnline(FRest));
    Responde("/portal/metodos/ReverseString/ServidorOnline", "fora", 503);
    EXPECT_FALSE(ServidoresNorviaOnline(FRest));
}

// Falhou separates a real "false" from a failure. A bare word, status 500 or an array all give
// Existe false with Falhou true.
TEST_F(AmbienteRest, ExisteRegistroTermoMarcaAFalha) {
    const struct {
        QByteArray Resposta;
        int Status;
        bool Existe;
        bool Falhou;
    } casos[] = {{"true", 200, true, false},
                 {"false", 200, false, false},
                 {"ERRO", 200, false, true},
                 {"true", 500, false, true},
                 {"[1]", 200, false, true}};
    for (const auto& caso : casos) {
        Responde("/norvia/api/v1/TermosUso/7/DICAS/ExisteRegistroTermo", caso.Resposta,
                 caso.Status);
        const TRegistroTermo registro = ExisteRegistroTermo(FRest, 7, TermoDicas);
        EXPECT_EQ(registro.Existe, caso.Existe) << caso.Resposta.constData();
        EXPECT_EQ(registro.Falhou, caso.Falhou) << caso.Resposta.constData();
    }
}

// An empty address comes back as an empty QString without error.
TEST_F(AmbienteRest, EmailPorNrSerie) {
    const QByteArray caminho = "/norvia/metodos/GETEmailPorNrSerie/TX-123";
    const auto email = [this] {
        return GETEmailPorNrSerie(FRest, QStringLiteral("TX-123"));
    };
    Responde(caminho, R"({"result":[""]})");
    EXPECT_EQ(email(), QString());
    Responde(caminho, R"({"result":["joao@oficina.com"]})");
    EXPECT_EQ(email(), QStringLiteral("joao@oficina.com"));
    // An answer with no '@', or the word ERRO, raises a Falha whose text is "Falha". A return
    // instead counts as a test failure.
    for (const QByteArray resposta : {R"({"result":["semarroba"]})", "ERRO"}) {
        Responde(caminho, resposta);
        try {
            email();
            ADD_FAILURE() << "no failure for " << resposta.constData();
        } catch (const Falha& falha) {
            EXPECT_EQ(falha.Texto(), QStringLiteral("Falha"));
        }
    }
}

// The answer "231204153007" is split into six two-digit fields, year through second. The trailing
// CR LF is tolerated.
TEST_F(AmbienteRest, DataHoraDoServidorEmPartes) {
    Responde("/historico/dthora", "231204153007\r\n");
    const TDataHoraServidor lida = DataHoraServidor(FRest);
    EXPECT_EQ(QStringList({lida.Ano, lida.Mes, lida.Dia, lida.Hora, lida.Minuto, lida.Segundo}),
              QStringList({"23", "12", "04", "15", "30", "07"}));
    const struct {
        QByteArray Resposta;
        int Status;
    } vazios[] = {{"", 200}, {"23120415", 200}, {"2312041530ab", 200}, {"231204153007", 500}};
    for (const auto& caso : vazios) {
        Responde("/historico/dthora", caso.Resposta, caso.Status);
        const TDataHoraServidor vazia = DataHoraServidor(FRest);
        EXPECT_TRUE(vazia.Ano.isEmpty() && vazia.Mes.isEmpty() && vazia.Segundo.isEmpty())
            << caso.Resposta.constData();
    }
}

TEST(VersaoQuatroPartesTeste, CompletaComZeros) {
    EXPECT_EQ(VersaoQuatroPartes(QStringLiteral("1.0.0")), QStringLiteral("1.0.0.0"));
    EXPECT_EQ(VersaoQuatroPartes(QStringLiteral("2.3.4.5")), QStringLiteral("2.3.4.5"));
    EXPECT_EQ(VersaoQuatroPartes(QStringLiteral("7")), QStringLiteral("7.0.0.0"));
}

} // namespace
} // namespace travenix
