#pragma once

#include "cloud/login/cofre_senha.h"
#include "cloud/login/estado_login.h"

namespace travenix {

// Settings category and keys of the saved login.
inline const QString CategoriaNorvia = QStringLiteral("NORVIA");
inline const QString ChaveOperador = QStringLiteral("OPERADOR"); // Base64 of the e-mail
inline const QString ChaveManterConectado = QStringLiteral("MANTER_CONECTADO");
// Where older versions kept the password (Base64, readable by anyone): moved out on reading.
inline const QString ChaveSenhaAntiga = QStringLiteral("PW");

// The login kept between runs: the e-mail and the keep-connected flag in the program-wide
// settings, the password in the secret store (without a store the password is not kept).
class TLoginSalvo {
public:
    explicit TLoginSalvo(TCofreSenha* cofre, TEstadoLoginNorvia& estado = LoginNorviaAtual())
        : FCofre(cofre), FEstado(estado) {}

    // Loads e-mail, password and flag into the login state; true when a password is kept.
    // A password left in the settings file by an older version goes to the store (or is
    // dropped without one) and the file is written without it. Raises Falha when the file
    // cannot be written.
    bool LeLoginSalvo();
    // After a login: the e-mail and flag, and the password only when the operator stays
    // connected; then the settings file is written at once (Falha when it cannot be).
    void Grava(bool manterConectado);
    // At logout: the flag off and the password out of the store; the e-mail stays.
    void Esquece();

private:
    void MigraSenhaAntiga();

    TCofreSenha* FCofre;
    TEstadoLoginNorvia& FEstado;
};

} // namespace travenix
