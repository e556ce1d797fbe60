/*
 * Keeps the e-mail and flag in the settings file under the NORVIA category and the password in the
 * secret store. The shared login state is the in-memory copy that both reading and writing go
 * through.
 */
#include "cloud/login/login_salvo.h"

#include "context/program_context.h"
#include "settings/conf_locais.h"

#include <QByteArray>

namespace travenix {

namespace {

QString DeBase64(const QString& texto) {
    return QString::fromUtf8(QByteArray::fromBase64(texto.toLatin1()));
}

} // namespace

bool TLoginSalvo::LeLoginSalvo() {
    FEstado.Email = DeBase64(ReadString(CategoriaNorvia, ChaveOperador));
    // The password is cleared before the lookup, so a missing store or secret gives false rather
    // than an earlier password.
    FEstado.Senha.clear();
    FEstado.ManterConectado = ReadBoolean(CategoriaNorvia, ChaveManterConectado, false);
    // Migration runs after the e-mail is read, because the old password is filed under that
    // e-mail.
    MigraSenhaAntiga();
    if (FCofre && !FEstado.Email.isEmpty())
        FEstado.Senha = FCofre->Le(FEstado.Email).value_or(QString());
    return !FEstado.Senha.isEmpty();
}

void TLoginSalvo::MigraSenhaAntiga() {
    const QString antiga = ReadString(CategoriaNorvia, ChaveSenhaAntiga);
    if (antiga.isEmpty())
        return;
    if (FCofre && !FEstado.Email.isEmpty())
        FCofre->Grava(FEstado.Email, DeBase64(antiga));
    // The old key is emptied and the file written at once, so the migration happens only once,
    // even without a store, where the password is simply dropped.
    AddString(CategoriaNorvia, ChaveSenhaAntiga, QString());
    SalvaConfLocais(Contexto().PastaBase);
}

void TLoginSalvo::Grava(bool manterConectado) {
    FEstado.ManterConectado = manterConectado;
    AddString(CategoriaNorvia, ChaveOperador,
              QString::fromLatin1(FEstado.Email.toUtf8().toBase64()));
    AddBoolean(CategoriaNorvia, ChaveManterConectado, manterConectado);
    if (FCofre && manterConectado)
        FCofre->Grava(FEstado.Email, FEstado.Senha);
    else if (FCofre)
        FCofre->Apaga(FEstado.Email);
    // With the flag off, the settings change in memory only; the file is not written here.
    if (manterConectado)
        SalvaConfLocais(Contexto().PastaBase);
}

void TLoginSalvo::Esquece() {
    FEstado.ManterConectado = false;
    // The file is not written here either, only the value in memory.
    AddBoolean(CategoriaNorvia, ChaveManterConectado, false);
    if (FCofre)
        FCofre->Apaga(FEstado.Email);
}

} // namespace travenix
