#pragma once

#include "cloud/login/vista_norvia.h"

namespace travenix {

// The pages of the login form, its tab headers hidden.
enum class TPaginaLoginNorvia { Vazio, Termo, Cadastro, Login };
// The edits the logic moves the focus to.
enum class TCampoLoginNorvia { CadastroEmail, ConfirmaEmail, LoginEmail, Senha };

// Result codes of the login form.
inline constexpr int ResultadoLoginFeito = 1;
inline constexpr int ResultadoLoginCancelado = 2;

// What the login form's logic needs from the form `TfrmLoginNorvia`.
class TVistaLoginNorvia : public TVistaNorvia {
public:
    virtual void MostraPagina(TPaginaLoginNorvia pagina) = 0;
    virtual void Foco(TCampoLoginNorvia campo) = 0;
    // The login page's e-mail, an empty password and the keep-connected switch.
    virtual void PreencheLogin(const QString& email, bool manterConectado) = 0;
    // Empties both registration e-mails.
    virtual void LimpaCadastro() = 0;
    // A device is connected and its link answers.
    virtual bool EquipamentoConectado() = 0;
    // The result event: ResultadoLoginFeito or ResultadoLoginCancelado.
    virtual void Resultado(int codigo) = 0;
    // The close event (code 0).
    virtual void Fecha() = 0;
};

} // namespace travenix
