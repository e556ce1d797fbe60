#include "cloud/rest/chamadas_login.h"
#include "login_norvia_tela_teste.h"
#include "support/espera_eventos.h"
#include "ui/cloud/frm_norvia.h"
#include "ui/update/frm_atualizacao.h"

namespace travenix::teste {
namespace {

// The demo operator enters from the side menu with the demo device: the form opens at its
// login page with the device's address, the login lights the cloud icon and names the company
// in the lists' header; the logout asks, switches the icon off and then says nobody is logged.
TEST_F(TelaLoginNorvia, LoginDoMenuAcendeOIconeEOLogoutApaga) {
    SelecaoAtual().NrSerie = SerieDemo;
    EXPECT_TRUE(Icone("NVoff"));
    Menu("btnNorvia");
    ASSERT_NE(Form(), nullptr) << Mensagem().toStdString();
    EXPECT_TRUE(Form()->isVisible());
    EXPECT_EQ(Pagina(), "tbiLogin");
    // The address the device is registered under; the operator logs in with his own.
    EXPECT_EQ(Filho<QLineEdit>(Form(), "edtLoginEmail")->text(),
              GETEmailPorNrSerie(FRest, QString::number(SerieDemo)));
    QPointer<TfrmLoginNorvia> form = Form();
    Digita("edtLoginEmail", EmailDemo);
    Digita("edtSenha", SenhaDemo);
    Clica(Form(), "btnEntrar");
    ASSERT_TRUE(LoginNorviaAtual().Logado()) << Mensagem().toStdString();
    EXPECT_TRUE(EsperaAte([&] { return form.isNull(); }));
    // The Norvia screen opens over the lists on its reports page; closed, the lists are back.
    QPointer<TfrmNorvia> norvia = FrmNorvia();
    ASSERT_FALSE(norvia.isNull()) << Mensagem().toStdString();
    EXPECT_TRUE(norvia->isVisible());
    EXPECT_TRUE(EsperaAte([&] {
        return Filho<QStackedWidget>(norvia, "tbcPrincipal")->currentWidget()->objectName() ==
               QStringLiteral("tbiListaRelatorio");
    }));
    EXPECT_TRUE(Icone("NVon"));
    Clica(norvia, "imgExit");
    EXPECT_TRUE(EsperaAte([&] { return norvia.isNull(); }));

    auto* modalidades = Filho<QListWidget>(FFrm.get(), "lstModalidades");
    QTest::mouseClick(modalidades->viewport(), Qt::LeftButton, {},
                      modalidades->visualItemRect(modalidades->item(0)).center());
    EXPECT_EQ(Filho<QLabel>(FFrm.get(), "lblBreadcrumb")->text(),
              LoginNorviaAtual().Empresa->Nome_Fantasia());
    EXPECT_FALSE(LoginNorviaAtual().Empresa->Nome_Fantasia().isEmpty());

    Menu("btnLogoutNorvia");
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("ConfirmaLogoutNorvia")));
    Responde("imgOk");
    EXPECT_FALSE(LoginNorviaAtual().Logado());
    EXPECT_TRUE(EsperaAte([&] { return Icone("NVoff"); }));
    Menu("btnLogoutNorvia");
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("NaoEstaLogadoNorvia")));
}

// A device registered under no address: the operator says whether the workshop has a login.
// Yes opens the login page without an address, and its cancel is told; no opens the terms
// page to register.
TEST_F(TelaLoginNorvia, EquipamentoSemCadastroPergunta) {
    SelecaoAtual().NrSerie = 100999;
    Menu("btnNorvia");
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("PossuiCadastroNorvia")));
    EXPECT_EQ(Form(), nullptr);
    Responde("imgCancel");
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Pagina(), "tbiTermo");
    QPointer<TfrmLoginNorvia> termo = Form();
    Clica(Form(), "btnRecusar");
    EXPECT_TRUE(EsperaAte([&] { return termo.isNull(); }));

    Menu("btnNorvia");
    Responde("imgOk");
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Pagina(), "tbiLogin");
    EXPECT_TRUE(Filho<QLineEdit>(Form(), "edtLoginEmail")->text().isEmpty());
    Clica(Form(), "btnCancelarLogin");
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("LoginCancelado")));
    EXPECT_FALSE(LoginNorviaAtual().Logado());
}

// The login page's buttons with what the operator typed: each refusal keeps the form open on
// its page and logged out; the forgotten password goes to the service's outbox.
TEST_F(TelaLoginNorvia, BotoesDaPaginaDeLogin) {
    const struct {
        QString email;
        QString senha;
        const char* botao;
        const char* mensagem;
    } casos[] = {
        {EmailDemo, QStringLiteral("errada"), "btnEntrar", "LoginInvalido"},
        {QStringLiteral("mecanico.demo"), SenhaDemo, "btnEntrar", "PreenchaEmail"},
        {EmailDemo, QString(), "btnEntrar", "PreenchaSenha"},
        {EmailDemo, QString(), "btnEsqueciSenha", "SenhaEnviada"},
        {QStringLiteral("ninguem@demo.travenix"), QString(), "btnEsqueciSenha", "FalhaObterSenha"},
    };
    AbreLogin({});
    EXPECT_TRUE(Filho<QLineEdit>(Form(), "edtLoginEmail")->hasFocus());
    const qsizetype antes = Mensagens().size();
    for (const auto& caso : casos) {
        ControllerHideMensagens();
        Digita("edtLoginEmail", caso.email);
        Digita("edtSenha", caso.senha);
        Clica(Form(), caso.botao);
        EXPECT_EQ(Mensagem(), Traduz(QString::fromLatin1(caso.mensagem)))
            << caso.botao << ' ' << caso.email.toStdString();
        ASSERT_NE(Form(), nullptr);
        EXPECT_EQ(Pagina(), "tbiLogin");
        EXPECT_FALSE(LoginNorviaAtual().Logado());
    }
    EXPECT_EQ(DestinosDesde(antes), EmailDemo);
}

// The eye shows the typed password for two seconds, then masks it again.
TEST_F(TelaLoginNorvia, OlhoMostraASenhaPorDoisSegundos) {
    AbreLogin(EmailDemo);
    auto* senha = Filho<QLineEdit>(Form(), "edtSenha");
    EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
    EXPECT_EQ(senha->maxLength(), 20);
    Clica(Form(), "imgOlho");
    EXPECT_EQ(senha->echoMode(), QLineEdit::Normal);
    QTest::qWait(1500);
    EXPECT_EQ(senha->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(EsperaAte([&] { return senha->echoMode() == QLineEdit::Password; }, 1500));
}

// A new workshop registers from its device: terms accepted, both addresses typed, the login
// page follows with the address and the switch on; the password the service mailed logs it in
// and the device is the company's.
TEST_F(TelaLoginNorvia, CadastroDeEmpresaNovaPeloEquipamento) {
    const QString email = QStringLiteral("oficina@nova.test");
    const int serie = 100555;
    AbreTermoDeUsoNorvia(FFrm.get(), Ambiente(serie), {});
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Pagina(), "tbiTermo");
    Clica(Form(), "btnAceitar");
    EXPECT_EQ(Pagina(), "tbiCadastro");
    Digita("edtCadastroEmail", email);
    Digita("edtConfirmaEmail", QStringLiteral("outra@nova.test"));
    Clica(Form(), "btnCadastrar");
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("EmailDivergente")));
    Digita("edtConfirmaEmail", email);
    Clica(Form(), "btnCadastrar");
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("CadastroOK")));
    EXPECT_EQ(Pagina(), "tbiLogin");
    EXPECT_EQ(Filho<QLineEdit>(Form(), "edtLoginEmail")->text(), email);
    EXPECT_TRUE(Filho<QAbstractButton>(Form(), "swtManter")->isChecked());
    EXPECT_FALSE(LoginNorviaAtual().Logado()) << "registering does not log in";

    const QString senha = SenhaEnviada(email);
    ASSERT_FALSE(senha.isEmpty());
    ControllerHideMensagens();
    Digita("edtSenha", senha);
    Clica(Form(), "btnEntrar");
    ASSERT_TRUE(LoginNorviaAtual().Logado()) << Mensagem().toStdString();
    EXPECT_TRUE(LoginNorviaAtual().Scanners->NrSerieNaLista(serie));
    EXPECT_TRUE(EsperaAte([&] { return Form() == nullptr; }));
}

// With the service down the entry stops at the reachability check: no form, no login.
TEST_F(TelaLoginNorvia, ServicoForaDoAr) {
    SelecaoAtual().NrSerie = SerieDemo;
    FServidor.reset();
    Menu("btnNorvia");
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("ServidorOffline")));
    EXPECT_EQ(Form(), nullptr);
    EXPECT_FALSE(LoginNorviaAtual().Logado());
    EXPECT_TRUE(Icone("NVoff"));
}

// Kept connected, the demo operator is logged in again by the next update check without any
// form. Needs the desktop's secret store (the CMake line runs it under a keyring of its own);
// without one the password is not kept and there is nothing to check.
TEST_F(TelaLoginNorvia, LoginSalvoVoltaNaVerificacaoDeAtualizacao) {
    if (!CofreSenhaDoSistema())
        GTEST_SKIP() << "no secret store on the session bus";
    SelecaoAtual().NrSerie = SerieDemo;
    Menu("btnNorvia");
    ASSERT_NE(Form(), nullptr) << Mensagem().toStdString();
    EXPECT_TRUE(Filho<QAbstractButton>(Form(), "swtManter")->isChecked());
    Digita("edtLoginEmail", EmailDemo);
    Digita("edtSenha", SenhaDemo);
    Clica(Form(), "btnEntrar");
    ASSERT_TRUE(LoginNorviaAtual().Logado()) << Mensagem().toStdString();
    ControllerHideMensagens();

    // The next start: nobody logged, the saved login in the settings and the store.
    LoginNorviaAtual() = TEstadoLoginNorvia{};
    EXPECT_TRUE(EsperaAte([&] { return Icone("NVoff"); }));
    TfrmAtualizacao atualizacao(*DmTravenix());
    FFrm->SetFrmAtualizacao(&atualizacao);
    Menu("btnConferirArquivos");
    ASSERT_TRUE(LoginNorviaAtual().Logado());
    EXPECT_EQ(LoginNorviaAtual().Email, EmailDemo);
    EXPECT_EQ(Pedidos(QStringLiteral("LoginCliente/")), 2);
    EXPECT_TRUE(Icone("NVon"));
    ControllerHideMensagens();
}

} // namespace
} // namespace travenix::teste
