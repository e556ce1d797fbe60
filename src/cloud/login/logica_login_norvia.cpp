/*
 * Drives the login form's terms, registration and login pages, answering each click on the view.
 * Input checks run first, then connectivity checks, then the session's cloud calls, with a status
 * shown around each slow call. A successful login saves the login and then makes sure the
 * connected device belongs to the company, registering it if needed; when that fails the session
 * is dropped. Registration never logs in: it ends on the login page with the new e-mail filled in.
 */
#include "cloud/login/logica_login_norvia.h"

#include "cloud/login/encerra_sessao.h"
#include "cloud/rest/chamadas_login.h"

#include <utility>

namespace travenix {

TLogicaLoginNorvia::TLogicaLoginNorvia(TVistaLoginNorvia& vista, const TClass_RestLib& rest,
                                       TLoginSalvo& salvo, std::function<bool()> temInternet,
                                       TEstadoLoginNorvia& estado)
    : FVista(vista), FSessao(rest, vista, estado), FSalvo(salvo),
      FTemInternet(std::move(temInternet)) {}

void TLogicaLoginNorvia::AbreLogin(const QString& email) {
    // The password is kept only for an operator who stays connected, so the saved e-mail
    // tells whether the switch was chosen before.
    FSalvo.LeLoginSalvo();
    const TEstadoLoginNorvia& estado = FSessao.Estado();
    // The switch is on when nothing was saved (empty e-mail) or the saved flag is on; a saved
    // e-mail with the flag off shows it off.
    FVista.PreencheLogin(email, estado.Email.isEmpty() || estado.ManterConectado);
    FVista.MostraPagina(TPaginaLoginNorvia::Login);
    // When an e-mail is already known, the cursor goes straight to the password.
    FVista.Foco(email.isEmpty() ? TCampoLoginNorvia::LoginEmail : TCampoLoginNorvia::Senha);
}

void TLogicaLoginNorvia::AbreTermoDeUso() {
    FVista.MostraPagina(TPaginaLoginNorvia::Termo);
}

void TLogicaLoginNorvia::Aceitar() {
    FVista.LimpaCadastro();
    FVista.MostraPagina(TPaginaLoginNorvia::Cadastro);
    FVista.Foco(TCampoLoginNorvia::CadastroEmail);
}

bool TLogicaLoginNorvia::ConfereEmail(const QString& email, TCampoLoginNorvia campo) {
    // This is only a loose check: "a@b." passes, while "ab.com" does not.
    if (email.contains(u'@') && email.contains(u'.'))
        return true;
    Atencao(QStringLiteral("PreenchaEmail"));
    FVista.Foco(campo);
    return false;
}

void TLogicaLoginNorvia::Entrar(const QString& email, const QString& senha, bool manterConectado) {
    if (!ConfereEmail(email, TCampoLoginNorvia::LoginEmail))
        return;
    if (senha.isEmpty()) {
        Atencao(QStringLiteral("PreenchaSenha"));
        FVista.Foco(TCampoLoginNorvia::Senha);
        return;
    }
    const QString emailLogin = email.trimmed().toLower();
    if (!FSessao.LoginNorvia(emailLogin, senha)) {
        Atencao(QStringLiteral("LoginInvalido"));
        return;
    }
    TEstadoLoginNorvia& estado = FSessao.Estado();
    // The password is set only after the login worked and before Grava, which writes it to the
    // store only for an operator who stays connected.
    estado.Senha = senha;
    FSalvo.Grava(manterConectado);
    const int empresa = estado.Empresa->ID();
    // The device passes when it is already on the company's list or when registering it works;
    // CadastraScanner shows its own failure message.
    if ((estado.Scanners && estado.Scanners->NrSerieNaLista(FEquipamento.NrSerie)) ||
        FSessao.CadastraScanner(empresa, FEquipamento.NrSerie, FEquipamento.MacAddress)) {
        FVista.Resultado(ResultadoLoginFeito);
        return;
    }
    // A device that cannot join the company ends the session, and Esquece turns off the flag Grava
    // just wrote, leaving only the e-mail saved.
    EncerraSessaoNorvia(FSessao, FSalvo);
}

void TLogicaLoginNorvia::EsqueciSenha(const QString& email) {
    if (!ConfereEmail(email, TCampoLoginNorvia::LoginEmail))
        return;
    if (!FTemInternet()) {
        Atencao(QStringLiteral("NaoTemInternet"));
        return;
    }
    bool enviada = false;
    {
        // The status lives in its own block, so it is gone before the message box appears.
        TStatusNorvia status(FVista, QStringLiteral("VerificandoInfo"));
        enviada = GetPassUsuario(FSessao.Rest(), email.trimmed().toLower());
    }
    if (enviada)
        FVista.Mensagem(QStringLiteral("Informacao"), QStringLiteral("SenhaEnviada"));
    else
        Falha(QStringLiteral("FalhaObterSenha"));
}

void TLogicaLoginNorvia::Cadastrar(const QString& email, const QString& confirmacao) {
    if (!FVista.EquipamentoConectado()) {
        Falha(QStringLiteral("PerdaDeComunicacao"));
        return;
    }
    if (!FTemInternet()) {
        Atencao(QStringLiteral("NaoTemInternet"));
        return;
    }
    if (!ServidoresNorviaOnline(FSessao.Rest())) {
        Falha(QStringLiteral("ServidorOffline"));
        return;
    }
    if (!ConfereEmail(email, TCampoLoginNorvia::CadastroEmail) ||
        !ConfereEmail(confirmacao, TCampoLoginNorvia::ConfirmaEmail))
        return;
    // The comparison ignores case but not spaces, so a trailing space in one edit makes the two
    // addresses differ.
    if (email.compare(confirmacao, Qt::CaseInsensitive) != 0) {
        Atencao(QStringLiteral("EmailDivergente"));
        return;
    }
    const QString emailCadastro = email.trimmed().toLower();
    bool cadastrado = false;
    {
        TStatusNorvia status(FVista, QStringLiteral("VerificandoInfo"));
        cadastrado = ClienteCadastrado(FSessao.Rest(), emailCadastro);
    }
    if (cadastrado) {
        EmailJaCadastrado(emailCadastro);
        return;
    }
    // CadastraEmpresa clears the company and devices itself, so the program stays logged out after
    // registering.
    if (!FSessao.CadastraEmpresa(emailCadastro, FEquipamento.MacAddress, FEquipamento.NrSerie)) {
        Falha(QStringLiteral("FalhaCadastroEmail"));
        return;
    }
    FVista.PreencheLogin(emailCadastro, true);
    FVista.Mensagem(QStringLiteral("Informacao"), QStringLiteral("CadastroOK"));
    FVista.MostraPagina(TPaginaLoginNorvia::Login);
    FVista.Foco(TCampoLoginNorvia::Senha);
}

void TLogicaLoginNorvia::EmailJaCadastrado(const QString& email) {
    // The answer callbacks capture this, so the logic object must still exist when the question is
    // answered.
    FVista.Pergunta(
        QStringLiteral("Atencao"), QStringLiteral("EmailJaCadastrado"),
        QString::number(FEquipamento.NrSerie),
        [this, email] {
            // Reading the company only finds its address: registering does not log in.
            TEstadoLoginNorvia& estado = FSessao.Estado();
            const bool lida = FSessao.ObtemEmpresa(email);
            const QString emailEmpresa = lida ? estado.Empresa->Email() : QString();
            // ObtemEmpresa writes into the shared login state; the address is copied out and the
            // company reset, so the question never leaves the program logged in.
            estado.Empresa.reset();
            if (lida)
                AbreLogin(emailEmpresa);
            else
                Falha(QStringLiteral("FalhaLerEmpresa"));
        },
        [this] { FVista.Fecha(); });
}

} // namespace travenix
