#pragma once

#include "cloud/login/cofre_senha.h"

namespace travenix {

// The secret service of the session bus (libsecret), secrets in the default collection under
// the attribute "email".
class TCofreSenhaLibsecret : public TCofreSenha {
public:
    // Nothing when no secret service answers on the session bus.
    static std::unique_ptr<TCofreSenhaLibsecret> Conecta();

    bool Grava(const QString& email, const QString& senha) override;
    std::optional<QString> Le(const QString& email) override;
    void Apaga(const QString& email) override;

private:
    TCofreSenhaLibsecret() = default;
};

} // namespace travenix
