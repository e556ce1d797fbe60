#include "cloud/rest/chamadas_empresa.h"
#include "device/integration/tarvik_no_simulador.h"
#include "login_norvia_tela_teste.h"
#include "support/espera_eventos.h"
#include "ui/cloud/dialogos_norvia.h"

namespace travenix::teste {
namespace {

// The login form's sessions clicked through: a workshop registered from its device, logouts and
// restarts with the saved login, a device of another company, the e-mail checks of the
// registration and the service going down under each button.
class SessaoLoginNorvia : public TelaLoginNorvia {
protected:
    // Terms accepted and the registration page filled in with the same address twice.
    void AbreCadastro(const TAmbienteLoginNorvia& ambiente, const QString& email,
                      const QString& confirmacao) {
        AbreTermoDeUsoNorvia(FFrm.get(), ambiente, {});
        ASSERT_NE(Form(), nullptr);
        Clica(Form(), "btnAceitar");
        Digita("edtCadastroEmail", email);
        Digita("edtConfirmaEmail", confirmacao);
    }
    void FechaForm() {
        ControllerHideMensagens();
        QPointer<TfrmLoginNorvia> form = Form();
        Clica(form,
              Pagina() == QStringLiteral("tbiLogin") ? "btnCancelarLogin" : "btnCancelarCadastro");
        EXPECT_TRUE(EsperaAte([&] { return form.isNull(); }));
        ControllerHideMensagens();
    }
    void Entra(const QString& senha, bool manterConectado) {
        Digita("edtSenha", senha);
        auto* manter = Filho<QAbstractButton>(Form(), "swtManter");
        if (manter->isChecked() != manterConectado)
            manter->click();
        Clica(Form(), "btnEntrar");
    }
    // The program starting again: nobody logged in, then the update check's automatic login.
    bool Reinicia() {
        LoginNorviaAtual() = TEstadoLoginNorvia{};
        TSessaoNorvia sessao(FRest, FDialogos);
        return LoginAutomaticoNorvia(sessao, FSalvoPrograma);
    }

    TDialogosNorvia FDialogos;
};

// A new workshop registers from the simulator's device, logs in kept connected and is logged in
// again at the next start; after its logout the next start leaves it out; a login not kept
// connected is not repeated.
TEST_F(SessaoLoginNorvia, CadastroLogoutEReinicioComOLoginSalvo) {
    const QString email = QStringLiteral("oficina@salva.test");
    const int serie = 100556;
    TOpcoesSimulador opcoes;
    opcoes.NrSerie = serie;
    TTarvikNoSimulador dispositivo(opcoes);
    ASSERT_TRUE(dispositivo.Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
    // The form asks the device connected to the simulator who it is.
    TAmbienteLoginNorvia ambiente = Ambiente(0);
    ambiente.Equipamento = [&dispositivo] {
        return TEquipamentoNorvia{dispositivo.Tarvik->NrSerie(), dispositivo.Tarvik->MacAddress()};
    };
    ambiente.Conectado = [&dispositivo] {
        return dispositivo.Tarvik->Conectado();
    };
    AbreCadastro(ambiente, email, email);
    Clica(Form(), "btnCadastrar");
    ASSERT_EQ(Mensagem(), Traduz(QStringLiteral("CadastroOK")));
    const QString senha = SenhaEnviada(email);
    ASSERT_FALSE(senha.isEmpty());
    ControllerHideMensagens();
    QPointer<TfrmLoginNorvia> form = Form();
    Entra(senha, true);
    ASSERT_TRUE(LoginNorviaAtual().Logado()) << Mensagem().toStdString();
    EXPECT_TRUE(EsperaAte([&] { return form.isNull(); }));
    EXPECT_TRUE(FCofre.Segredos.contains(email)) << "kept connected keeps the password";

    ASSERT_TRUE(Reinicia());
    EXPECT_EQ(LoginNorviaAtual().Email, email);
    EXPECT_TRUE(LoginNorviaAtual().Scanners->NrSerieNaLista(serie));

    TSessaoNorvia sessao(FRest, FDialogos);
    LogoutNorvia(FDialogos, sessao, FSalvoPrograma);
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("ConfirmaLogoutNorvia")));
    Responde("imgOk");
    EXPECT_FALSE(LoginNorviaAtual().Logado());
    EXPECT_FALSE(FCofre.Segredos.contains(email));
    const qsizetype logins = Pedidos(QStringLiteral("LoginCliente/"));
    EXPECT_FALSE(Reinicia());
    EXPECT_EQ(Pedidos(QStringLiteral("LoginCliente/")), logins) << "no login tried";

    // The login page shows the saved choice, off since the logout; not kept connected, the
    // next start does not log in and the page still shows it off.
    AbreLoginNorvia(FFrm.get(), ambiente, email, {}, {});
    EXPECT_FALSE(Filho<QAbstractButton>(Form(), "swtManter")->isChecked());
    form = Form();
    Entra(senha, false);
    ASSERT_TRUE(LoginNorviaAtual().Logado()) << Mensagem().toStdString();
    EXPECT_TRUE(EsperaAte([&] { return form.isNull(); }));
    EXPECT_FALSE(FCofre.Segredos.contains(email));
    EXPECT_FALSE(Reinicia());
    EXPECT_FALSE(LoginNorviaAtual().Logado());
    AbreLoginNorvia(FFrm.get(), ambiente, email, {}, {});
    EXPECT_FALSE(Filho<QAbstractButton>(Form(), "swtManter")->isChecked());
}

// The demo's device belongs to the demo company: another workshop logging in with it is told,
// stays on the login page logged out, and its own device list is untouched.
TEST_F(SessaoLoginNorvia, EquipamentoDeOutraEmpresaDesfazOLogin) {
    const QString email = QStringLiteral("vizinha@oficina.test");
    ASSERT_TRUE(Sessao().CadastraEmpresa(email, QStringLiteral("02:54:56:10:05:57"), 100557));
    const auto empresa = GetEmpresa(FRest, email);
    ASSERT_TRUE(empresa);
    AbreLogin(email, SerieDemo);
    Entra(SenhaEnviada(email), true);
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("EquipoDeOutraEmpresa")));
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Pagina(), "tbiLogin");
    EXPECT_FALSE(LoginNorviaAtual().Logado());
    const auto scanners = GetScanners(FRest, empresa->ID());
    ASSERT_TRUE(scanners);
    EXPECT_EQ(scanners->Lista().size(), 1u);
    EXPECT_FALSE(scanners->NrSerieNaLista(SerieDemo));
}

// Each address of the registration must hold "@" and ".": the first wrong one takes the focus
// and nothing is asked of the service.
TEST_F(SessaoLoginNorvia, EmailsDoCadastroConferidosAntesDoServico) {
    const struct {
        QString email;
        QString confirmacao;
        const char* foco;
    } casos[] = {
        {QString(), QStringLiteral("a@oficina.test"), "edtCadastroEmail"},
        {QStringLiteral("sem-arroba.test"), QStringLiteral("sem-arroba.test"), "edtCadastroEmail"},
        {QStringLiteral("a@oficina"), QStringLiteral("a@oficina"), "edtCadastroEmail"},
        {QStringLiteral("a@oficina.test"), QStringLiteral("a@oficinatest"), "edtConfirmaEmail"},
    };
    for (const auto& caso : casos) {
        AbreCadastro(Ambiente(100558), caso.email, caso.confirmacao);
        Clica(Form(), "btnCadastrar");
        EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("PreenchaEmail"))) << caso.email.toStdString();
        EXPECT_EQ(Pagina(), "tbiCadastro");
        // The message is a window of its own: the field is the form window's focus.
        EXPECT_EQ(Form()->window()->focusWidget(), Filho<QLineEdit>(Form(), caso.foco))
            << caso.foco;
        FechaForm();
    }
    EXPECT_EQ(Pedidos(QStringLiteral("ClienteCadastrado/")), 0);
}

// The service down under each button of the form: the form stays on its page, logged out,
// nothing registered and no mail sent.
TEST_F(SessaoLoginNorvia, ServicoForaDoArEmCadaBotao) {
    const QString nova = QStringLiteral("fora@oficina.test");
    const struct {
        bool cadastro;
        const char* botao;
        const char* mensagem;
    } casos[] = {
        {false, "btnEntrar", "LoginInvalido"},
        {false, "btnEsqueciSenha", "FalhaObterSenha"},
        {true, "btnCadastrar", "ServidorOffline"},
    };
    const qsizetype mensagens = Mensagens().size();
    for (const auto& caso : casos) {
        if (caso.cadastro) {
            AbreCadastro(Ambiente(100559), nova, nova);
        } else {
            AbreLogin(EmailDemo);
            Digita("edtSenha", SenhaDemo);
        }
        const QString pagina = Pagina();
        FServidor->SetOffline(true);
        Clica(Form(), caso.botao);
        EXPECT_EQ(Mensagem(), Traduz(QString::fromLatin1(caso.mensagem))) << caso.botao;
        EXPECT_EQ(Pagina(), pagina) << caso.botao;
        EXPECT_FALSE(LoginNorviaAtual().Logado()) << caso.botao;
        FServidor->SetOffline(false);
        FechaForm();
    }
    EXPECT_EQ(Mensagens().size(), mensagens);
    EXPECT_FALSE(GetEmpresa(FRest, nova)) << "not registered";
}

} // namespace
} // namespace travenix::teste
