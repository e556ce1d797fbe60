#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace travenix {

// Where the saved Norvia password is kept, one secret per e-mail, so that it never lies in
// clear text in the settings file.
class TCofreSenha {
public:
    virtual ~TCofreSenha() = default;

    // False when the store refused the secret.
    virtual bool Grava(const QString& email, const QString& senha) = 0;
    // Nothing when no secret is kept for the e-mail.
    virtual std::optional<QString> Le(const QString& email) = 0;
    virtual void Apaga(const QString& email) = 0;
};

// The desktop's secret service when one answers on the session bus, else none: the operator
// then types the password again at every start.
std::unique_ptr<TCofreSenha> CofreSenhaDoSistema();

} // namespace travenix
