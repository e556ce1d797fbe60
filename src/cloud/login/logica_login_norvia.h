#pragma once

#include "cloud/login/login_salvo.h"
#include "cloud/login/sessao_norvia.h"
#include "cloud/login/vista_login_norvia.h"

#include <QString>
#include <functional>

namespace travenix {

// The connected device as the login form reads it when shown.
struct TEquipamentoNorvia {
    int NrSerie = 0;
    QString MacAddress;
};

// The login form's logic: terms, registration and login pages. The form hands each button's
// click with the edits' texts; the logic answers on the view.
class TLogicaLoginNorvia {
public:
    TLogicaLoginNorvia(TVistaLoginNorvia& vista, const TClass_RestLib& rest, TLoginSalvo& salvo,
                       std::function<bool()> temInternet,
                       TEstadoLoginNorvia& estado = LoginNorviaAtual());

    void DefineEquipamento(const TEquipamentoNorvia& equipamento) { FEquipamento = equipamento; }

    // The login page with the e-mail (or none); the switch shows the saved flag when a login
    // was saved, else it is on.
    void AbreLogin(const QString& email);
    void AbreTermoDeUso();

    // Terms page.
    void Aceitar();
    void Recusar() { FVista.Fecha(); }
    // Registration page.
    void Cadastrar(const QString& email, const QString& confirmacao);
    void CancelarCadastro() { FVista.Fecha(); }
    // Login page.
    void Entrar(const QString& email, const QString& senha, bool manterConectado);
    void EsqueciSenha(const QString& email);
    void CancelarLogin() { FVista.Resultado(ResultadoLoginCancelado); }

private:
    // A usable address has "@" and "."; otherwise "PreenchaEmail" and the focus on the edit.
    bool ConfereEmail(const QString& email, TCampoLoginNorvia campo);
    void Atencao(const QString& chave) { FVista.Mensagem(QStringLiteral("Atencao"), chave); }
    void Falha(const QString& chave) { FVista.Mensagem(QStringLiteral("Falha"), chave); }
    void EmailJaCadastrado(const QString& email);

    TVistaLoginNorvia& FVista;
    TSessaoNorvia FSessao;
    TLoginSalvo& FSalvo;
    std::function<bool()> FTemInternet;
    TEquipamentoNorvia FEquipamento;
};

} // namespace travenix
