// The login form's logic against the local cloud service: login, registration from the
// connected device, the forgotten password, devices of another company and the service failing
// at each step.
#include "cloud/rest/chamadas_empresa.h"
#include "cloud/rest/chamadas_login.h"
#include "login_norvia_teste.h"

#include <QDate>

namespace travenix {
namespace {

using teste::BancadaLogin;
using teste::EmailDemo;
using teste::SenhaDemo;
using teste::SerieDemo;

// Vistos is the expected trace of view events, space-separated, as FVista.Vistos() joins them.
// PedeLogin holds when at least one request matching "LoginCliente" was made.
struct CasoEntrada {
    const char* nome;
    const char* email;
    const char* senha;
    const char* vistos;
    bool pedeLogin; // the input reached the service
    bool logado;
};

class EntradaLogin : public BancadaLogin, public ::testing::WithParamInterface<CasoEntrada> {};

TEST_P(EntradaLogin, EntrarNoSistema) {
    const CasoEntrada& caso = GetParam();
    FLogica->Entrar(QString::fromUtf8(caso.email), QString::fromUtf8(caso.senha), true);
    EXPECT_EQ(FVista.Vistos(), QString::fromUtf8(caso.vistos));
    EXPECT_EQ(Pedidos(QStringLiteral("LoginCliente")) > 0, caso.pedeLogin);
    EXPECT_EQ(FEstado.Logado(), caso.logado);
    EXPECT_EQ(FVista.Abertos, 0);
    if (caso.logado) {
        EXPECT_EQ(FEstado.Email, EmailDemo);
        ASSERT_TRUE(FEstado.Operador && FEstado.Scanners);
        EXPECT_TRUE(FEstado.Scanners->NrSerieNaLista(SerieDemo));
        // The demo device is already listed and the demo company's acceptance date is already set,
        // so a login needs neither a PUT nor a POST.
        EXPECT_EQ(Pedidos(QStringLiteral("PUT")), 0) << "a listed device is not registered again";
        EXPECT_EQ(Pedidos(QStringLiteral("POST")), 0) << "an accepted date is kept";
    }
}

// A leading blank and mixed case are normalised before the login. A wrong password reaches the
// service and is refused there. An email without '@', or without a '.' after it, and an empty
// password are refused locally, with focus sent to the field and no request made.
INSTANTIATE_TEST_SUITE_P(
    Casos, EntradaLogin,
    ::testing::Values(
        CasoEntrada{"certa", "mecanico@demo.travenix", "demo1234", "Resultado:1", true, true},
        CasoEntrada{"maiusculas", " Mecanico@Demo.TRAVENIX", "demo1234", "Resultado:1", true, true},
        CasoEntrada{"senha_errada", "mecanico@demo.travenix", "demo12345",
                    "Mensagem:Atencao/LoginInvalido", true, false},
        CasoEntrada{"sem_arroba", "mecanico.demo.travenix", "demo1234",
                    "Mensagem:Atencao/PreenchaEmail Foco:LoginEmail", false, false},
        CasoEntrada{"sem_ponto", "mecanico@demo", "demo1234",
                    "Mensagem:Atencao/PreenchaEmail Foco:LoginEmail", false, false},
        CasoEntrada{"sem_senha", "mecanico@demo.travenix", "",
                    "Mensagem:Atencao/PreenchaSenha Foco:Senha", false, false}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A new workshop registers from its device, which does not log it in; its first login
// switches the login on, and after a logout it logs in again. A company still carrying the
// placeholder name has nothing to synchronise with the portal yet.
class CadastroEmpresaNova : public BancadaLogin, public ::testing::WithParamInterface<bool> {};

TEST_P(CadastroEmpresaNova, CadastradaAtivadaEDeNovoLogada) {
    // A true parameter makes the expected placeholder the empty name the service gives, so no
    // serial sync is sent. A false one sets "Cadastrar Empresa", which does not match, so one sync
    // is sent.
    const bool nomeProvisorio = GetParam();
    const QString email = QStringLiteral("nova@oficina.test");
    // The service leaves a new company's legal name empty.
    FEstado.NomeEmpresaProvisorio =
        nomeProvisorio ? QString() : QStringLiteral("Cadastrar Empresa");
    DefineEquipamento(100777);
    // The confirmation differs from the email only in case and is accepted; the login is then
    // filled with the lower-cased email.
    FLogica->Cadastrar(email, QStringLiteral("Nova@Oficina.test"));
    EXPECT_EQ(FVista.Vistos(), QStringLiteral("PreencheLogin:nova@oficina.test|1 "
                                              "Mensagem:Informacao/CadastroOK Pagina:Login "
                                              "Foco:Senha"));
    EXPECT_FALSE(FEstado.Logado());
    EXPECT_FALSE(FEstado.Scanners);
    EXPECT_EQ(Pedidos(QStringLiteral("SincronizaNrSerie/100777/")), nomeProvisorio ? 0 : 1);
    const auto empresa = GetEmpresa(FRest, email);
    ASSERT_TRUE(empresa);
    // Registration stamps the company's acceptance date with today's date in yyyy-MM-dd.
    EXPECT_EQ(empresa->Data_Aceite(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    const auto scanners = GetScanners(FRest, empresa->ID());
    ASSERT_TRUE(scanners);
    EXPECT_TRUE(scanners->NrSerieNaLista(100777));

    // SenhaEnviada gives the password the service sent to the email; it is needed for the first
    // login.
    const QString senha = SenhaEnviada(email);
    ASSERT_FALSE(senha.isEmpty());
    FVista.Eventos.clear();
    FLogica->Entrar(email, senha, true);
    EXPECT_EQ(FVista.Vistos(), QStringLiteral("Resultado:1"));
    // The first login switches the login on, with exactly one AtivarLogin request.
    EXPECT_EQ(Pedidos(QStringLiteral("AtivarLogin/")), 1);
    ASSERT_TRUE(FEstado.Logado());
    EXPECT_EQ(FEstado.Empresa->ID(), empresa->ID());

    TSessaoNorvia sessao = Sessao();
    // Ends the session through the same saved-login object the form uses, so the next Entrar
    // starts logged out.
    EncerraSessaoNorvia(sessao, *FSalvo);
    EXPECT_FALSE(FEstado.Logado());
    FVista.Eventos.clear();
    FLogica->Entrar(email, senha, false);
    EXPECT_EQ(FVista.Vistos(), QStringLiteral("Resultado:1"));
    // The count stays at one: LoginAtivo now answers yes, so AtivarLogin is not called again.
    EXPECT_EQ(Pedidos(QStringLiteral("AtivarLogin/")), 1) << "the login stays switched on";
    EXPECT_EQ(FVista.Abertos, 0);
}

INSTANTIATE_TEST_SUITE_P(NomeProvisorio, CadastroEmpresaNova, ::testing::Bool());

// A workshop registered elsewhere logs in for the first time with a device of no company: the
// login is switched on, the terms accepted and the device registered for it.
TEST_F(BancadaLogin, PrimeiroLoginAtivaAceitaERegistraODispositivo) {
    const QString email = QStringLiteral("primeira@oficina.test");
    // The client is registered directly through the REST call, not through the form, so the device
    // has no company yet.
    ASSERT_TRUE(CadastrarCliente(FRest, email));
    DefineEquipamento(100888);
    FLogica->Entrar(email, SenhaEnviada(email), true);
    EXPECT_EQ(FVista.Vistos(), QStringLiteral("Resultado:1"));
    ASSERT_TRUE(FEstado.Logado());
    const QString hoje = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(FEstado.Empresa->Data_Aceite(), hoje);
    EXPECT_EQ(GetEmpresa(FRest, email)->Data_Aceite(), hoje);
    EXPECT_TRUE(LoginAtivo(FRest, email));
    ASSERT_TRUE(FEstado.Scanners);
    EXPECT_TRUE(FEstado.Scanners->NrSerieNaLista(100888));
    EXPECT_TRUE(GetScanners(FRest, FEstado.Empresa->ID())->NrSerieNaLista(100888));
    // The company is read twice because it is read again after the term is recorded, to pick up
    // the new acceptance date. The scanner is only added after that.
    EXPECT_EQ(FVista.Statuses, QStringList({"VerificandoLogin", "ObtendoEmpresa", "ObtendoOperador",
                                            "ObtendoEquipamentos", "AtivandoLogin", "GravandoTermo",
                                            "ObtendoEmpresa", "AdicionandoScanner"}));
    EXPECT_EQ(FVista.Abertos, 0);
}

// Phones are synchronised only for a maker's customer whose company has none.
TEST_F(BancadaLogin, SincronizaTelefonesSoQuandoFaltam) {
    const struct {
        int codQuorvane;
        bool comTelefone;
        qsizetype pedidos;
    } casos[] = {{0, false, 0}, {7, true, 0}, {7, false, 1}};
    TSessaoNorvia sessao = Sessao();
    // Without a company loaded the call gives false.
    EXPECT_FALSE(sessao.SincronizaTelefonesEmpresa()) << "no company loaded";
    for (const auto& caso : casos) {
        // Requests are counted as a difference from before each round, since the count keeps
        // growing across rounds.
        const qsizetype antes = Pedidos(QStringLiteral("SincronizaTelefones/1"));
        // A fresh company each round keeps the previous round's phone out of the next.
        FEstado.Empresa = TClassNVEmpresa();
        FEstado.Empresa->SetID(1);
        FEstado.Empresa->SetCod_Quorvane(caso.codQuorvane);
        if (caso.comTelefone)
            FEstado.Empresa->ListaTelefone().emplace_back();
        // The call gives true whether or not a request was needed.
        EXPECT_TRUE(sessao.SincronizaTelefonesEmpresa());
        EXPECT_EQ(Pedidos(QStringLiteral("SincronizaTelefones/1")) - antes, caso.pedidos);
    }
}

// The demo's device belongs to the demo company: registering it for a new workshop is refused,
// and that workshop's login with it is undone.
TEST_F(BancadaLogin, DispositivoDeOutraEmpresa) {
    const QString email = QStringLiteral("outra@oficina.test");
    // The connected device is the demo's, so registration fails on the device and then reports the
    // email registration as failed.
    FLogica->Cadastrar(email, email);
    EXPECT_EQ(FVista.Vistos(), QStringLiteral("Mensagem:Falha/EquipoDeOutraEmpresa "
                                              "Mensagem:Falha/FalhaCadastroEmail"));
    EXPECT_FALSE(FEstado.Logado());

    FVista.Eventos.clear();
    // The service did create the client, so a password exists for this login, which is refused for
    // the same device.
    FLogica->Entrar(email, SenhaEnviada(email), true);
    EXPECT_EQ(FVista.Vistos(), QStringLiteral("Mensagem:Falha/EquipoDeOutraEmpresa"));
    EXPECT_FALSE(FEstado.Logado());
    EXPECT_FALSE(FCofre.Segredos.contains(email)) << "a refused login is not kept";
    EXPECT_EQ(FVista.Abertos, 0);

    // The refused device leaves the company's list as it was.
    TSessaoNorvia sessao = Sessao();
    const auto empresa = GetEmpresa(FRest, email);
    ASSERT_TRUE(empresa && sessao.ObtemScanners(empresa->ID()));
    const std::size_t antes = FEstado.Scanners->Lista().size();
    // ObtemScanners loaded the list into FEstado.Scanners. CadastraScanner refuses the demo serial
    // and leaves its size unchanged.
    EXPECT_FALSE(sessao.CadastraScanner(empresa->ID(), SerieDemo, QStringLiteral("02:54")));
    EXPECT_EQ(FEstado.Scanners->Lista().size(), antes);
}

struct CasoJaCadastrado {
    const char* nome;
    bool sim;
    const char* vistos;
};

class EmailJaCadastrado : public BancadaLogin,
                          public ::testing::WithParamInterface<CasoJaCadastrado> {};

TEST_P(EmailJaCadastrado, PerguntaPeloLogin) {
    FVista.RespondeSim = GetParam().sim;
    // The demo email is already registered, so the form asks first. Yes fills the login page, no
    // closes the form, and in neither case does CadastrarCliente reach the service.
    FLogica->Cadastrar(EmailDemo, EmailDemo);
    EXPECT_EQ(FVista.Vistos(), QString::fromUtf8(GetParam().vistos));
    EXPECT_FALSE(FEstado.Logado());
    EXPECT_EQ(Pedidos(QStringLiteral("CadastrarCliente")), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Respostas, EmailJaCadastrado,
    ::testing::Values(
        CasoJaCadastrado{"sim", true,
                         "Pergunta:Atencao/EmailJaCadastrado/100234 "
                         "PreencheLogin:oficina@demo.travenix|1 Pagina:Login Foco:Senha"},
        CasoJaCadastrado{"nao", false, "Pergunta:Atencao/EmailJaCadastrado/100234 Fecha"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// The registration page's checks, each before any request.
TEST_F(BancadaLogin, CadastroRecusadoAntesDoServico) {
    struct Caso {
        bool conectado;
        bool internet;
        QString confirmacao;
        QString vistos;
    };
    const QString email = QStringLiteral("nova@oficina.test");
    // In order: device not connected, no internet, a confirmation without a dot, and a
    // confirmation that differs from the email. Each case is refused with its own message.
    const Caso casos[] = {
        {false, true, email, QStringLiteral("Mensagem:Falha/PerdaDeComunicacao")},
        {true, false, email, QStringLiteral("Mensagem:Atencao/NaoTemInternet")},
        {true, true, QStringLiteral("nova@oficinatest"),
         QStringLiteral("Mensagem:Atencao/PreenchaEmail Foco:ConfirmaEmail")},
        {true, true, QStringLiteral("novo@oficina.test"),
         QStringLiteral("Mensagem:Atencao/EmailDivergente")},
    };
    for (const Caso& caso : casos) {
        FVista.Eventos.clear();
        FVista.Conectado = caso.conectado;
        FInternet = caso.internet;
        FLogica->Cadastrar(email, caso.confirmacao);
        EXPECT_EQ(FVista.Vistos(), caso.vistos);
    }
    // No request matching "Cliente" was made, which covers both the ClienteCadastrado and the
    // CadastrarCliente paths.
    EXPECT_EQ(Pedidos(QStringLiteral("Cliente")), 0);
}

TEST_F(BancadaLogin, EsqueciASenha) {
    const qsizetype antes = Mensagens().size();
    // The mixed-case email is lower-cased, so the mail goes to EmailDemo. The only status shown is
    // VerificandoInfo.
    FLogica->EsqueciSenha(QStringLiteral("Mecanico@demo.travenix"));
    EXPECT_EQ(FVista.Vistos(), QStringLiteral("Mensagem:Informacao/SenhaEnviada"));
    EXPECT_EQ(DestinosDesde(antes), EmailDemo);
    EXPECT_EQ(FVista.Statuses, QStringList{QStringLiteral("VerificandoInfo")});

    const struct {
        QString email;
        bool internet;
        QString vistos;
    } casos[] = {
        {QStringLiteral("ninguem@demo.travenix"), true,
         QStringLiteral("Mensagem:Falha/FalhaObterSenha")},
        {EmailDemo, false, QStringLiteral("Mensagem:Atencao/NaoTemInternet")},
        {QStringLiteral("mecanico"), true,
         QStringLiteral("Mensagem:Atencao/PreenchaEmail Foco:LoginEmail")},
    };
    for (const auto& caso : casos) {
        FVista.Eventos.clear();
        FInternet = caso.internet;
        FLogica->EsqueciSenha(caso.email);
        EXPECT_EQ(FVista.Vistos(), caso.vistos) << caso.email.toStdString();
    }
    // Of all four attempts, only the first sent mail: an unknown email, missing internet or a
    // malformed email send nothing.
    EXPECT_EQ(Mensagens().size(), antes + 1);
    EXPECT_EQ(FVista.Abertos, 0);
}

// The service answering "ERRO" to one call of the login: the login ends there, logged out.
TEST_F(BancadaLogin, FalhaDoServicoEmCadaPassoDoLogin) {
    const struct {
        QString chamada;
        QString vistos;
    } casos[] = {
        {QStringLiteral("ReverseString"), QStringLiteral("Mensagem:Atencao/LoginInvalido")},
        {QStringLiteral("LoginCliente"), QStringLiteral("Mensagem:Atencao/LoginInvalido")},
        {QStringLiteral("Empresa"), QStringLiteral("Mensagem:Atencao/LoginInvalido")},
        {QStringLiteral("Scanner"),
         QStringLiteral(
             "Mensagem:Falha/FalhaLerScanners/ERRO Mensagem:Falha/FalhaLerScanners/ERRO")},
    };
    for (const auto& caso : casos) {
        FVista.Eventos.clear();
        // Clearing all errors first leaves only this round's call failing.
        Servidor().Falhas().LimpaTodas();
        // A failure at the server-online check, the login call or the company read all end as an
        // invalid login. A failure while reading scanners shows its own message twice.
        Servidor().Falhas().LigaErro(caso.chamada);
        FLogica->Entrar(EmailDemo, SenhaDemo, true);
        EXPECT_EQ(FVista.Vistos(), caso.vistos) << caso.chamada.toStdString();
        EXPECT_FALSE(FEstado.Logado()) << caso.chamada.toStdString();
        EXPECT_EQ(FVista.Abertos, 0);
    }
}

// With the service offline every sequence gives false before showing any status.
TEST_F(BancadaLogin, ServicoForaDoArEmCadaOperacao) {
    // An offline service makes each session step return false without showing a status or raising
    // a view event.
    Servidor().SetOffline(true);
    TSessaoNorvia sessao = Sessao();
    const std::pair<const char*, std::function<bool()>> operacoes[] = {
        {"LoginNorvia",
         [&] {
             return sessao.LoginNorvia(EmailDemo, SenhaDemo);
         }},
        {"CadastraEmpresa",
         [&] {
             return sessao.CadastraEmpresa(EmailDemo, QStringLiteral("02:54"), 100777);
         }},
        {"CadastraScanner",
         [&] {
             return sessao.CadastraScanner(1, 100777, QStringLiteral("02:54"));
         }},
        {"ObtemEmpresa",
         [&] {
             return sessao.ObtemEmpresa(EmailDemo);
         }},
        {"ObtemOperador",
         [&] {
             return sessao.ObtemOperador(EmailDemo);
         }},
        {"ObtemScanners",
         [&] {
             return sessao.ObtemScanners(1);
         }},
        {"SincronizaNrSerieEmpresa",
         [&] {
             return sessao.SincronizaNrSerieEmpresa(1, SerieDemo, EmailDemo);
         }},
    };
    for (const auto& [nome, operacao] : operacoes)
        EXPECT_FALSE(operacao()) << nome;
    EXPECT_TRUE(FVista.Statuses.isEmpty()) << FVista.Statuses.join(u' ').toStdString();
    EXPECT_TRUE(FVista.Eventos.isEmpty()) << FVista.Vistos().toStdString();

    FLogica->Entrar(EmailDemo, SenhaDemo, true);
    FLogica->Cadastrar(EmailDemo, EmailDemo);
    FLogica->EsqueciSenha(EmailDemo);
    // The three form actions then show one message each: an invalid login, server offline, and no
    // password obtained.
    EXPECT_EQ(FVista.Vistos(), QStringLiteral("Mensagem:Atencao/LoginInvalido "
                                              "Mensagem:Falha/ServidorOffline "
                                              "Mensagem:Falha/FalhaObterSenha"));
    EXPECT_EQ(FVista.Abertos, 0);
}

// The menu's logout asks first and only a yes logs out; without a login it says so.
TEST_F(BancadaLogin, LogoutDoMenu) {
    const struct {
        bool logado;
        bool sim;
        QString vistos;
        bool logadoDepois;
    } casos[] = {
        {true, true, QStringLiteral("Pergunta:Confirmacao/ConfirmaLogoutNorvia/"), false},
        {true, false, QStringLiteral("Pergunta:Confirmacao/ConfirmaLogoutNorvia/"), true},
        {false, true, QStringLiteral("Mensagem:Atencao/NaoEstaLogadoNorvia"), false},
    };
    TSessaoNorvia sessao = Sessao();
    for (const auto& caso : casos) {
        FVista.Eventos.clear();
        // State is unloaded each round, so a round starts logged out unless it logs in.
        FEstado.Descarrega();
        if (caso.logado) {
            ASSERT_TRUE(sessao.LoginNorvia(EmailDemo, SenhaDemo));
        }
        FVista.RespondeSim = caso.sim;
        // A logged-in user is asked to confirm and stays logged in on no. Without a login, a
        // notice is shown and no question is asked.
        LogoutNorvia(FVista, sessao, *FSalvo);
        EXPECT_EQ(FVista.Vistos(), caso.vistos);
        EXPECT_EQ(FEstado.Logado(), caso.logadoDepois);
    }
}

// A device the logged company does not own ends the session when it connects.
TEST_F(BancadaLogin, EquipamentoForaDaListaEncerraASessao) {
    TSessaoNorvia sessao = Sessao();
    // Returns true only when the session was ended. With no scanner list loaded it does nothing.
    EXPECT_FALSE(ConfereEquipamentoNorvia(sessao, *FSalvo, 100999)) << "no list loaded";
    ASSERT_TRUE(sessao.LoginNorvia(EmailDemo, SenhaDemo));
    FEstado.Senha = SenhaDemo;
    FSalvo->Grava(true);
    // A device in the company's list keeps the session; the unlisted serial 100999 ends it.
    EXPECT_FALSE(ConfereEquipamentoNorvia(sessao, *FSalvo, SerieDemo));
    EXPECT_TRUE(FEstado.Logado());
    EXPECT_TRUE(ConfereEquipamentoNorvia(sessao, *FSalvo, 100999));
    EXPECT_FALSE(FEstado.Logado());
    EXPECT_FALSE(FSalvo->LeLoginSalvo()) << "the kept password went with the session";
}

// Each call adds its events to one trace. Cancelling the registration closes the form, opening an
// empty login fills it blank, and cancelling the login ends with result 2.
TEST_F(BancadaLogin, PaginasDoFormulario) {
    FLogica->AbreTermoDeUso();
    FLogica->Aceitar();
    FLogica->CancelarCadastro();
    FLogica->AbreLogin({});
    FLogica->CancelarLogin();
    EXPECT_EQ(FVista.Vistos(),
              QStringLiteral("Pagina:Termo LimpaCadastro Pagina:Cadastro Foco:CadastroEmail Fecha "
                             "PreencheLogin:|1 Pagina:Login Foco:LoginEmail Resultado:2"));
}

} // namespace
} // namespace travenix
