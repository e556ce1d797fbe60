/*
 * Stores, reads and clears the saved password in the desktop's secret service through libsecret's
 * synchronous calls. Each item is keyed by one "email" attribute under a fixed schema. Conecta
 * probes the service once and only then builds the store, so a null from CofreSenhaDoSistema means
 * there is no store at all. Every later call names the same schema and attribute, which is what
 * lets Le and Apaga find what Grava wrote.
 */
#include "cloud/login/cofre_libsecret.h"

#include <QByteArray>
#include <libsecret/secret.h>

namespace travenix {

namespace {

const SecretSchema* EsquemaNorvia() {
    // A function-local static gives every call the same schema address; the entry with a null name
    // ends the attribute list.
    static const SecretSchema esquema = {
        "com.travenix.Norvia.Login",
        SECRET_SCHEMA_NONE,
        {{"email", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &esquema;
}

// Takes the error, telling whether there was one.
bool Falhou(GError*& erro) {
    if (!erro)
        return false;
    // Freeing the error here means no detail travels upward: each caller only learns whether the
    // call failed.
    g_error_free(erro);
    erro = nullptr;
    return true;
}

} // namespace

std::unique_ptr<TCofreSenhaLibsecret> TCofreSenhaLibsecret::Conecta() {
    // Without a session bus glib would try to start one of its own.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return nullptr;
    GError* erro = nullptr;
    SecretService* servico = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &erro);
    if (Falhou(erro) || !servico)
        return nullptr;
    // The service object serves only as a probe; its reference is released at once, and each later
    // call finds the service on its own.
    g_object_unref(servico);
    return std::unique_ptr<TCofreSenhaLibsecret>(new TCofreSenhaLibsecret);
}

bool TCofreSenhaLibsecret::Grava(const QString& email, const QString& senha) {
    const QByteArray chave = email.toUtf8();
    const QByteArray segredo = senha.toUtf8();
    // The label shown in a keyring manager is "Norvia: " followed by the e-mail's UTF-8 bytes.
    const QByteArray rotulo = QByteArrayLiteral("Norvia: ") + chave;
    GError* erro = nullptr;
    const gboolean ok = secret_password_store_sync(EsquemaNorvia(), SECRET_COLLECTION_DEFAULT,
                                                   rotulo.constData(), segredo.constData(), nullptr,
                                                   &erro, "email", chave.constData(), nullptr);
    // Success needs both no GError and a true return value.
    return !Falhou(erro) && ok;
}

std::optional<QString> TCofreSenhaLibsecret::Le(const QString& email) {
    const QByteArray chave = email.toUtf8();
    GError* erro = nullptr;
    gchar* segredo = secret_password_lookup_sync(EsquemaNorvia(), nullptr, &erro, "email",
                                                 chave.constData(), nullptr);
    // A lookup with no error but a null secret means nothing is kept for that e-mail, and it also
    // gives nothing.
    if (Falhou(erro) || !segredo)
        return std::nullopt;
    const QString senha = QString::fromUtf8(segredo);
    // The secret is copied into a QString first, then released with libsecret's own free call.
    secret_password_free(segredo);
    return senha;
}

void TCofreSenhaLibsecret::Apaga(const QString& email) {
    const QByteArray chave = email.toUtf8();
    GError* erro = nullptr;
    secret_password_clear_sync(EsquemaNorvia(), nullptr, &erro, "email", chave.constData(),
                               nullptr);
    // The result of clearing is not reported; any error is only freed.
    Falhou(erro);
}

std::unique_ptr<TCofreSenha> CofreSenhaDoSistema() {
    return TCofreSenhaLibsecret::Conecta();
}

} // namespace travenix
