#pragma once

#include <QString>

namespace travenix {

// Passwords are kept only as a salted PBKDF2-SHA256 digest: "pbkdf2$ROUNDS$SALT$DIGEST" (hex).
QString ResumoSenha(const QString& senha);
// True when the password gives the stored digest.
bool SenhaConfere(const QString& senha, const QString& resumo);
// A fresh password of eight letters and digits, for a new login or a forgotten one.
QString SenhaNova();

} // namespace travenix
