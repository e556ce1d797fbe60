/*
 * Drives the cloud service's routes under several path roots (service, portal service, core,
 * portal core and history) through the shared fixture, over a database seeded with a demo company,
 * operator and scanner serial. Requests go out through Get and Pede. Answers are compared as raw
 * bodies against EnvelopeTexto, or parsed as JSON, and some tests also read the fixture's outbox
 * of written messages or query the server's database directly. Many tests change state step by
 * step (registering, activating, disabling, liking, restarting), so each expected answer depends
 * on the steps before it in the same test.
 */
#include "cliente_nuvem_teste.h"
#include "support/qt_gtest.h"
#include "support/temp_base.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace travenix {
namespace {

using teste::EnvelopeTexto;

// The seeded operator's login, used by the login, activation and password-reset checks.
const QString Demo = QStringLiteral("mecanico@demo.travenix");
const QString SenhaDemo64 = QStringLiteral("ZGVtbzEyMzQ="); // "demo1234"

using ServicoNuvemTeste = teste::ServicoNuvemFixture;

// A few calls of each root with the exact text they answer over the seeded demo.
TEST_F(ServicoNuvemTeste, CadaRaizRespondeNoSeuFormato) {
    // The cases run in order, and the TermosUso ones depend on it. No record exists before
    // Aceitar, and after Recusar the record still exists while TermoAceito turns false. Core and
    // portal core routes answer bare JSON text ("true", "[]" or an empty body), while the service,
    // portal and history roots wrap their answer, as EnvelopeTexto builds it.
    const struct {
        QString Caminho;
        QByteArray Esperado;
    } casos[] = {
        {PrefixoServico + "ReverseString/ServidorOnline", EnvelopeTexto("enilnOrodivreS")},
        {PrefixoPortalServico + "ReverseString/ServidorOnline", EnvelopeTexto("enilnOrodivreS")},
        {PrefixoServico + "LoginCliente/" + Demo + "/" + SenhaDemo64, EnvelopeTexto("S")},
        {PrefixoServico + "LoginCliente/" + Demo + "/ZGVtbzEyMzU=", EnvelopeTexto("N")},
        {PrefixoServico + "LoginCliente/ninguem@demo.travenix/" + SenhaDemo64, EnvelopeTexto("N")},
        {PrefixoServico + "LoginAtivo/" + Demo, EnvelopeTexto("S")},
        {PrefixoServico + "ClienteCadastrado/oficina@demo.travenix", EnvelopeTexto("S")},
        {PrefixoServico + "ClienteCadastrado/ninguem@demo.travenix", EnvelopeTexto("N")},
        {PrefixoServico + "GETEmailPorNrSerie/100234", EnvelopeTexto("oficina@demo.travenix")},
        {PrefixoServico + "GETEmailPorNrSerie/999", EnvelopeTexto("")},
        {PrefixoServico + "Usuario/ninguem@demo.travenix", EnvelopeTexto("VAZIO")},
        {PrefixoServico + "Scanner/77", EnvelopeTexto("VAZIO")},
        {PrefixoPortalServico + "SincronizaNrSerie/100234/1", EnvelopeTexto("OK")},
        {PrefixoPortalServico + "SincronizaTelefones/77", EnvelopeTexto("ERRO")},
        {PrefixoServicoCore + "v1/LogAcesso/Save/1/100234/5", ""},
        {PrefixoServicoCore + "v1/TermosUso/1/DICAS/ExisteRegistroTermo", "false"},
        {PrefixoServicoCore + "v1/TermosUso/1/DICAS/Aceitar", "true"},
        {PrefixoServicoCore + "v1/TermosUso/1/DICAS/TermoAceito", "true"},
        {PrefixoServicoCore + "v1/TermosUso/1/DICAS/Recusar", "true"},
        {PrefixoServicoCore + "v1/TermosUso/1/DICAS/ExisteRegistroTermo", "true"},
        {PrefixoServicoCore + "v1/TermosUso/1/DICAS/TermoAceito", "false"},
        {PrefixoServicoCore + "v1/Solucoes/1/9999", "[]"},
        {PrefixoPortalCore + "v1/GER_COMPACTFLASH/100234/LogHabilitado", "false"},
        {PrefixoHistorico + "hist_sw?sw=Travenix&nrserie=100234&servicepack=3&fw=1.2&vsw=1.0.0.1"
                            "&qtd=7",
         EnvelopeTexto("OK")},
    };
    for (const auto& caso : casos) {
        const auto resposta = Get(caso.Caminho);
        EXPECT_EQ(resposta.Status, 200) << caso.Caminho;
        EXPECT_EQ(resposta.Corpo, caso.Esperado) << caso.Caminho;
    }
    // An unknown method, an unknown root, and a service method asked for under the core root all
    // answer 404, so each method is found only under its own root.
    EXPECT_EQ(Get(PrefixoServico + "NaoExiste/1").Status, 404);
    EXPECT_EQ(Get(QStringLiteral("/outra/raiz/ReverseString/x")).Status, 404);
    EXPECT_EQ(Get(PrefixoServicoCore + "v1/ReverseString/x").Status, 404) << "wrong root";
}

// The history root's time stamp must be exactly 12 digits, and its first six are today's date as
// yyMMdd. The portal core date must parse as an ISO date.
TEST_F(ServicoNuvemTeste, DataEHoraDoHistoricoEDataDaBase) {
    const QByteArray dthora = Get(PrefixoHistorico + "dthora").Corpo;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{12}$"))
                    .match(QString::fromLatin1(dthora))
                    .hasMatch())
        << dthora.constData();
    EXPECT_EQ(dthora.left(6), QDate::currentDate().toString(QStringLiteral("yyMMdd")).toLatin1());
    const QByteArray data = Get(PrefixoPortalCore + "v1/JsonConverter/localDbDate").Corpo;
    EXPECT_TRUE(QDate::fromString(QString::fromLatin1(data), Qt::ISODate).isValid())
        << data.constData();
}

// The Base64 password contains '/', '+' and '='. The fully percent-encoded form logs in, and so
// does a raw '+' left unencoded. A %20 in place of the plus decodes to a space, so the password no
// longer matches and login answers N. The e-mail is sent in mixed case but looked up in lower
// case.
TEST_F(ServicoNuvemTeste, SenhaBase64ComBarraEMaisChegaDecodificada) {
    // "sa?ç>a" is c2E/w6c+YQ== in Base64.
    const QByteArray operador =
        R"({"eMAIL":"Novo@Demo.Travenix","nome":"Novo","pW":"c2E/w6c+YQ==","aDMIN":"N"})";
    ASSERT_EQ(Pede("POST", PrefixoServico + "Usuario", operador).Corpo, EnvelopeTexto("OK"));
    const QString prefixo = PrefixoServico + "LoginCliente/novo@demo.travenix/";
    EXPECT_EQ(Get(prefixo + "c2E%2Fw6c%2BYQ%3D%3D").Corpo, EnvelopeTexto("S")) << "encoded";
    EXPECT_EQ(Get(prefixo + "c2E%2Fw6c+YQ==").Corpo, EnvelopeTexto("S")) << "a raw plus";
    EXPECT_EQ(Get(prefixo + "c2E%2Fw6c%20YQ%3D%3D").Corpo, EnvelopeTexto("N"));

    // Only a salted digest is stored, never the text nor its Base64.
    const auto linha = FServidor->Servico().Banco().Consulta(
        QStringLiteral("SELECT senha FROM operadores WHERE email = 'novo@demo.travenix'"));
    // The stored value carries a "pbkdf2$" prefix, and reading the operator back answers an empty
    // pW, so the password never leaves the server in any form.
    const QString guardada = linha.Linhas.at(0).at(0).toString();
    EXPECT_TRUE(guardada.startsWith(QStringLiteral("pbkdf2$"))) << guardada;
    EXPECT_FALSE(guardada.contains(QStringLiteral("c2E/w6c+YQ==")));
    EXPECT_FALSE(guardada.contains(QStringLiteral("sa?ç>a")));
    EXPECT_EQ(Get(PrefixoServico + "Usuario/novo@demo.travenix")
                  .Json()[QStringLiteral("result")][0][QStringLiteral("pW")]
                  .toString(),
              QString());
}

// An operator with aTIVO "N" cannot log in even with the right password. The second POST writes
// the field as "ativo", so field names are matched without regard to case, and it carries no
// password.
TEST_F(ServicoNuvemTeste, OperadorDesligadoNaoEntra) {
    const QString login = PrefixoServico + "LoginCliente/" + Demo + "/" + SenhaDemo64;
    const QByteArray desligado = R"({"email":"mecanico@demo.travenix","nome":"M","aTIVO":"N"})";
    ASSERT_EQ(Pede("POST", PrefixoServico + "Usuario", desligado).Corpo, EnvelopeTexto("OK"));
    EXPECT_EQ(Get(login).Corpo, EnvelopeTexto("N"));
    const QByteArray ligado = R"({"email":"mecanico@demo.travenix","nome":"M","ativo":"S"})";
    ASSERT_EQ(Pede("POST", PrefixoServico + "Usuario", ligado).Corpo, EnvelopeTexto("OK"));
    EXPECT_EQ(Get(login).Corpo, EnvelopeTexto("S")) << "an empty password keeps the stored one";
}

// Registering answers S once and N for an e-mail already registered, and it writes a single
// message holding an 8-character password. Logging in works with that password at once, but
// LoginAtivo stays N until AtivarLogin. The new company gets an id above the seeded company's id
// 1, and the default acceptance date.
TEST_F(ServicoNuvemTeste, CadastroNovoMandaSenhaQueEntraEAtivaOLogin) {
    const QString email = QStringLiteral("nova@oficina.br");
    EXPECT_EQ(Get(PrefixoServico + "CadastrarCliente/" + email).Corpo, EnvelopeTexto("S"));
    EXPECT_EQ(Get(PrefixoServico + "CadastrarCliente/" + email).Corpo, EnvelopeTexto("N"))
        << "already registered";
    EXPECT_EQ(Get(PrefixoServico + "ClienteCadastrado/" + email).Corpo, EnvelopeTexto("S"));

    ASSERT_EQ(Mensagens().size(), 1);
    const QString mensagem = teste::LeArquivo(QDir(Outbox()).filePath(Mensagens().first()));
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Para: ") + email)) << mensagem;
    // section with −1 keeps the text after the message's last ": ", so a message ending in "...:
    // abcd1234" followed by a newline gives "abcd1234" once trimmed.
    const QString senha = mensagem.section(QStringLiteral(": "), -1).trimmed();
    ASSERT_EQ(senha.size(), 8) << mensagem;
    const QString senha64 = QString::fromLatin1(senha.toUtf8().toBase64());
    EXPECT_EQ(Get(PrefixoServico + "LoginCliente/" + email + "/" + senha64).Corpo,
              EnvelopeTexto("S"));

    EXPECT_EQ(Get(PrefixoServico + "LoginAtivo/" + email).Corpo, EnvelopeTexto("N"));
    EXPECT_EQ(Get(PrefixoServico + "AtivarLogin/" + email).Corpo, EnvelopeTexto("S"));
    EXPECT_EQ(Get(PrefixoServico + "LoginAtivo/" + email).Corpo, EnvelopeTexto("S"));

    const QJsonObject empresa =
        Get(PrefixoServico + "Empresa/" + email).Json()[QStringLiteral("result")][0].toObject();
    EXPECT_GT(empresa[QStringLiteral("iD")].toInt(), 1);
    EXPECT_EQ(empresa[QStringLiteral("data_Aceite")].toString(), QStringLiteral("1899-12-30"));
}

// An unknown user answers N and writes no message. The leading %20 before the e-mail is still
// accepted. The mailed password replaces the seeded one, so the old one then answers N.
TEST_F(ServicoNuvemTeste, SenhaEsquecidaTrocaPorUmaNovaEnviada) {
    EXPECT_EQ(Get(PrefixoServico + "getPassUsuario/ninguem@x.br").Corpo, EnvelopeTexto("N"));
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Get(PrefixoServico + "getPassUsuario/%20" + Demo).Corpo, EnvelopeTexto("OK"));
    ASSERT_EQ(Mensagens().size(), 1);
    const QString mensagem = teste::LeArquivo(QDir(Outbox()).filePath(Mensagens().first()));
    const QString nova = mensagem.section(QStringLiteral(": "), -1).trimmed();
    EXPECT_EQ(Get(PrefixoServico + "LoginCliente/" + Demo + "/" + SenhaDemo64).Corpo,
              EnvelopeTexto("N"));
    EXPECT_EQ(Get(PrefixoServico + "LoginCliente/" + Demo + "/" +
                  QString::fromLatin1(nova.toUtf8().toBase64()))
                  .Corpo,
              EnvelopeTexto("S"));
}

// The body mixes the case of its field names, and reading back uses the service's own spellings,
// "nome_Fantasia" and "dDD". The posted phone list replaces whatever was stored, and a body that
// is not valid JSON answers status 400.
TEST_F(ServicoNuvemTeste, EmpresaGravadaLidaSemDiferencaDeCaixaNosNomes) {
    const QByteArray empresa = R"({"iD":1,"NOME_FANTASIA":"Oficina Nova","cnpj":"11222333000181",
        "email":"oficina@demo.travenix","data_Aceite":"2024-01-02","ativo":"S",
        "listaTelefone":{"ownsObjects":true,"listHelper":[1],
        "items":[{"DDI":"55","ddd":"21","telefone":"22223333","origem":"Norvia"}]}})";
    ASSERT_EQ(Pede("POST", PrefixoServico + "Empresa", empresa).Corpo, EnvelopeTexto("OK"));
    const QJsonObject lida =
        Get(PrefixoServico + "Empresa/" + Demo).Json()[QStringLiteral("result")][0].toObject();
    EXPECT_EQ(lida[QStringLiteral("iD")].toInt(), 1);
    EXPECT_EQ(lida[QStringLiteral("nome_Fantasia")].toString(), QStringLiteral("Oficina Nova"));
    EXPECT_EQ(lida[QStringLiteral("data_Aceite")].toString(), QStringLiteral("2024-01-02"));
    const QJsonArray telefones =
        lida[QStringLiteral("listaTelefone")][QStringLiteral("items")].toArray();
    ASSERT_EQ(telefones.size(), 1) << "the record's phones replace the stored ones";
    EXPECT_EQ(telefones[0][QStringLiteral("dDD")].toString(), QStringLiteral("21"));
    EXPECT_EQ(lida[QStringLiteral("listaTelefone")][QStringLiteral("listHelper")][0].toInt(), 1);
    EXPECT_EQ(Pede("POST", PrefixoServico + "Empresa", "{ruim").Status, 400);
}

// Serial 100234 is seeded for company 1, so putting it under company 2 answers OUTRA_EMPRESA.
// Putting it again under company 1 is accepted. Company 1's list then holds two scanners, with 555
// ahead of 100234.
TEST_F(ServicoNuvemTeste, ScannerDeOutraEmpresaERecusado) {
    const auto scanner = [](int serie, int empresa) {
        return QStringLiteral(
                   R"({"serieReduzido":%1,"macAddress":"AA:BB","empresaID":%2,"ativo":"S"})")
            .arg(serie)
            .arg(empresa)
            .toUtf8();
    };
    EXPECT_EQ(Pede("PUT", PrefixoServico + "Scanner", scanner(100234, 2)).Corpo,
              EnvelopeTexto("OUTRA_EMPRESA"));
    EXPECT_EQ(Pede("PUT", PrefixoServico + "Scanner", scanner(100234, 1)).Corpo,
              EnvelopeTexto("OK"));
    EXPECT_EQ(Pede("PUT", PrefixoServico + "Scanner", scanner(555, 1)).Corpo, EnvelopeTexto("OK"));
    const QJsonObject lista =
        Get(PrefixoServico + "Scanner/1").Json()[QStringLiteral("result")][0].toObject();
    const QJsonArray itens = lista[QStringLiteral("lista")][QStringLiteral("items")].toArray();
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0][QStringLiteral("serieReduzido")].toInt(), 555);
    EXPECT_EQ(itens[1][QStringLiteral("macAddress")].toString(), QStringLiteral("AA:BB"));
}

// QtdSolucoes accepts field names in any case and answers one count per asked fault. P0100 has two
// solutions in the seed. P0420 is unknown, so it is created with a new id and zero solutions.
TEST_F(ServicoNuvemTeste, SolucoesLikesPorEmpresaENovaSolucao) {
    const QByteArray consulta = R"([{"iD":0,"fALHA_PC":"P0100"},{"FALHA_PC":"P0420",
        "fALHA_DESC":"Catalisador - eficiência abaixo do limite","sISTEMA_ID":7}])";
    const QJsonArray contagens =
        Pede("POST", PrefixoServicoCore + "v1/Falhas/1/QtdSolucoes", consulta).Json().toArray();
    ASSERT_EQ(contagens.size(), 2);
    EXPECT_EQ(contagens[0][QStringLiteral("qTD_SOLUCOES")].toInt(), 2);
    EXPECT_EQ(contagens[1][QStringLiteral("fALHA_PC")].toString(), QStringLiteral("P0420"));
    EXPECT_EQ(contagens[1][QStringLiteral("qTD_SOLUCOES")].toInt(), 0);
    const int p0100 = contagens[0][QStringLiteral("iD")].toInt();
    const int p0420 = contagens[1][QStringLiteral("iD")].toInt();
    EXPECT_GT(p0420, 0) << "a new code is learnt";

    const QString base = PrefixoServicoCore + "v1/Solucoes/1/" + QString::number(p0100);
    QJsonArray solucoes = Get(base).Json().toArray();
    ASSERT_EQ(solucoes.size(), 2);
    const QString solucao = QString::number(solucoes[0][QStringLiteral("iD")].toInt());
    // The list is ordered by likes, and "lIKED" reflects only the asking company's own like.
    EXPECT_EQ(solucoes[0][QStringLiteral("lIKES")].toInt(), 2) << "most liked first";
    EXPECT_FALSE(solucoes[0][QStringLiteral("lIKED")].toBool());
    // AddLike answers the new count. A second AddLike from the same company leaves it at 3, and
    // RemoveLike takes it back to 2.
    EXPECT_EQ(Get(base + "/" + solucao + "/AddLike").Corpo, "3");
    EXPECT_EQ(Get(base + "/" + solucao + "/AddLike").Corpo, "3") << "once per company";
    EXPECT_TRUE(Get(base).Json()[0][QStringLiteral("lIKED")].toBool());
    EXPECT_FALSE(Get(PrefixoServicoCore + "v1/Solucoes/2/" + QString::number(p0100))
                     .Json()[0][QStringLiteral("lIKED")]
                     .toBool())
        << "liked is the asking company's";
    EXPECT_EQ(Get(base + "/" + solucao + "/RemoveLike").Corpo, "2");
    // Addressing P0100's solution through P0420's path answers "0".
    EXPECT_EQ(Get(PrefixoServicoCore + "v1/Solucoes/1/" + QString::number(p0420) + "/" + solucao +
                  "/AddLike")
                  .Corpo,
              "0")
        << "a solution of another fault";

    // The new solution comes back with its own id and zero likes, and it raises P0420's count from
    // 0 to 1.
    const QJsonObject nova =
        Pede("POST", PrefixoServicoCore + "v1/Solucoes/" + QString::number(p0420),
             R"({"DESCRICAO":"Trocar o catalisador","eMPRESA_ID":1})")
            .Json()
            .toObject();
    EXPECT_GT(nova[QStringLiteral("iD")].toInt(), 0);
    EXPECT_EQ(nova[QStringLiteral("dESCRICAO")].toString(), QStringLiteral("Trocar o catalisador"));
    EXPECT_EQ(nova[QStringLiteral("eMPRESA_ID")].toInt(), 1);
    EXPECT_EQ(nova[QStringLiteral("lIKES")].toInt(), 0);
    const QJsonArray depois =
        Pede("POST", PrefixoServicoCore + "v1/Falhas/1/QtdSolucoes", R"([{"fALHA_PC":"P0420"}])")
            .Json()
            .toArray();
    EXPECT_EQ(depois[0][QStringLiteral("qTD_SOLUCOES")].toInt(), 1);
}

// Resetting FServidor destroys the server, and Inicia starts a new one on the same data. The
// registered e-mail is still known, and the demo company exists once, so seeding did not run
// again.
TEST_F(ServicoNuvemTeste, DadosSobrevivemAoReinicioSemSemearDeNovo) {
    ASSERT_EQ(Get(PrefixoServico + "CadastrarCliente/outra@oficina.br").Corpo, EnvelopeTexto("S"));
    FServidor.reset();
    Inicia();
    EXPECT_EQ(Get(PrefixoServico + "ClienteCadastrado/outra@oficina.br").Corpo, EnvelopeTexto("S"));
    const auto empresas = FServidor->Servico().Banco().Consulta(QStringLiteral(
        "SELECT count(*) FROM empresas WHERE nome_fantasia = 'Oficina Demonstração'"));
    EXPECT_EQ(empresas.Linhas.at(0).at(0).toInt(), 1);
}

TEST_F(ServicoNuvemTeste, LogHabilitadoSoParaSeriesLigadas) {
    // Only serial 100234 gets log_habilitado = 1, so 100235 still answers false.
    FServidor->Servico().Banco().Consulta(
        QStringLiteral("UPDATE equipamentos SET log_habilitado = 1 WHERE serie = 100234"));
    EXPECT_EQ(Get(PrefixoPortalCore + "v1/GER_COMPACTFLASH/100234/LogHabilitado").Corpo, "true");
    EXPECT_EQ(Get(PrefixoPortalCore + "v1/GER_COMPACTFLASH/100235/LogHabilitado").Corpo, "false");
}

} // namespace
} // namespace travenix
