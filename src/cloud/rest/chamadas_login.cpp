/*
 * Wraps the login, registration and server-check calls as one GET each. Most of them ask the
 * service root, and the two synchronisation calls ask the portal service root. Each answer is
 * compared with one fixed text, so any other answer, a failed request included, gives false.
 * GETEmailPorNrSerie alone cuts text out of the answer and raises Falha itself when the answer
 * holds no address.
 */
#include "cloud/rest/chamadas_login.h"

#include "cloud/rest/raizes.h"
#include "cloud/rest/respostas_rest.h"
#include "common/falha.h"

namespace travenix {

namespace {

// A call of the service root with the e-mail as its one parameter, true on the answer "S".
bool PerguntaPorEmail(const TClass_RestLib& rest, const QString& metodo, const QString& email) {
    // The e-mail goes in small letters, so "Ana@X" and "ana@x" ask about the same customer.
    return rest.GetResponseAsString(RaizServico(), metodo, email.toLower()) == QStringLiteral("S");
}

} // namespace

bool ServidorOnline(const TClass_RestLib& rest, const QString& raiz) {
    // The comparison is with the whole envelope and is exact, so an answer spaced or wrapped
    // differently reads as offline.
    return rest.GetResponseAsString(raiz, QStringLiteral("ReverseString/ServidorOnline")) ==
           QStringLiteral("{\"result\":[\"enilnOrodivreS\"]}");
}

bool ServidoresNorviaOnline(const TClass_RestLib& rest) {
    // The && stops at the first root that is offline, so the service root is asked only after the
    // portal service root has answered.
    return ServidorOnline(rest, RaizPortalServico()) && ServidorOnline(rest, RaizServico());
}

bool ClienteCadastrado(const TClass_RestLib& rest, const QString& email) {
    return PerguntaPorEmail(rest, QStringLiteral("ClienteCadastrado/"), email);
}

bool CadastrarCliente(const TClass_RestLib& rest, const QString& email) {
    return PerguntaPorEmail(rest, QStringLiteral("CadastrarCliente/"), email);
}

bool LoginCliente(const TClass_RestLib& rest, const QString& email, const QString& senha) {
    const TRecursoRest recurso = TRecursoRest(QStringLiteral("LoginCliente/"))
                                     .Parametro(email.toLower())
                                     .Fixo(QStringLiteral("/"))
                                     .Segredo(QString::fromLatin1(senha.toUtf8().toBase64()));
    // Segredo puts the Base64 text into the sent path but "***" into the trace form.
    return rest.GetResponseAsString(RaizServico(), recurso) == QStringLiteral("S");
}

bool LoginAtivo(const TClass_RestLib& rest, const QString& email) {
    return PerguntaPorEmail(rest, QStringLiteral("LoginAtivo/"), email);
}

bool AtivarLogin(const TClass_RestLib& rest, const QString& email) {
    return PerguntaPorEmail(rest, QStringLiteral("AtivarLogin/"), email);
}

bool GetPassUsuario(const TClass_RestLib& rest, const QString& email) {
    // The e-mail is trimmed rather than put in small letters, unlike the other e-mail calls, and
    // the result is true only on the TextoOk answer.
    return rest.GetResponseAsString(RaizServico(), QStringLiteral("getPassUsuario/"),
                                    email.trimmed()) == TextoOk;
}

QString GETEmailPorNrSerie(const TClass_RestLib& rest, const QString& nrSerie) {
    const QString resposta =
        rest.GetResponseAsString(RaizServico(), QStringLiteral("GETEmailPorNrSerie/"), nrSerie);
    // An envelope holding an empty string means that no e-mail is registered for the device.
    if (resposta == QStringLiteral("{\"result\":[\"\"]}"))
        return {};
    // The address is the text between the first ':["' and the next '"'.
    const QString marca = QStringLiteral(":[\"");
    const qsizetype inicio = resposta.indexOf(marca);
    if (!resposta.contains(u'@') || inicio < 0)
        throw Falha(QStringLiteral("Falha"));
    const qsizetype comeco = inicio + marca.size();
    // If no closing quote follows, indexOf gives -1 and the length is negative, which mid reads as
    // "to the end".
    return resposta.mid(comeco, resposta.indexOf(u'"', comeco) - comeco);
}

bool SincronizaNrSerie(const TClass_RestLib& rest, const QString& nrSerie, qint64 empresa) {
    const TRecursoRest recurso = TRecursoRest(QStringLiteral("SincronizaNrSerie/"))
                                     .Parametro(nrSerie)
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(empresa);
    // The path is "SincronizaNrSerie/<serial>/<company>", with the serial percent-encoded.
    return rest.GetResponseAsString(RaizPortalServico(), recurso) == TextoOk;
}

bool SincronizaTelefones(const TClass_RestLib& rest, qint64 empresa) {
    // The company number is passed as text to the three-argument form, not built into a
    // TRecursoRest as in SincronizaNrSerie.
    return rest.GetResponseAsString(RaizPortalServico(), QStringLiteral("SincronizaTelefones/"),
                                    QString::number(empresa)) == TextoOk;
}

} // namespace travenix
