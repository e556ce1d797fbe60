/*
 * Wraps the company, user and scanner calls of the service root. The GETs pass their key after the
 * method and parse the answer text with LeRegistro. The POSTs and PUTs send a record's JSON and
 * return the service's answer text unchanged.
 */
#include "cloud/rest/chamadas_empresa.h"

#include "cloud/rest/leitura_registros.h"
#include "cloud/rest/raizes.h"
#include "cloud/rest/respostas_rest.h"

namespace travenix {

namespace {

// A record by e-mail: nothing on "ERRO" and on "VAZIO".
template <class T>
std::optional<T> RegistroPorEmail(const TClass_RestLib& rest, const QString& metodo,
                                  const QString& email) {
    const QString texto = rest.GetResponseAsObjStr(RaizServico(), metodo, email);
    // Only these two markers mean nothing; any other text is parsed as the record.
    if (texto == TextoErro || texto == TextoVazio)
        return std::nullopt;
    return LeRegistro<T>(texto);
}

} // namespace

std::optional<TClassNVEmpresa> GetEmpresa(const TClass_RestLib& rest, const QString& email) {
    // The e-mail is passed after the method, which ends in a slash.
    return RegistroPorEmail<TClassNVEmpresa>(rest, QStringLiteral("Empresa/"), email);
}

QString PostEmpresa(const TClass_RestLib& rest, const TClassNVEmpresa& empresa) {
    return rest.POSTObject(RaizServico(), empresa.ParaJson(), QStringLiteral("Empresa"));
}

std::optional<TClassNVUsuario> GetUsuario(const TClass_RestLib& rest, const QString& email) {
    return RegistroPorEmail<TClassNVUsuario>(rest, QStringLiteral("Usuario/"), email);
}

QString PostUsuario(const TClass_RestLib& rest, const TClassNVUsuario& usuario) {
    return rest.POSTObject(RaizServico(), usuario.ParaJson(), QStringLiteral("/Usuario"));
}

std::optional<TListaNVScanners> GetScanners(const TClass_RestLib& rest, qint64 empresa) {
    // The company key is sent as its decimal number.
    const QString texto = rest.GetResponseAsObjStr(RaizServico(), QStringLiteral("Scanner/"),
                                                   QString::number(empresa));
    // Unlike the e-mail lookups, "VAZIO" here gives an empty list, not nothing; only "ERRO" gives
    // nothing.
    if (texto == TextoErro)
        return std::nullopt;
    if (texto == TextoVazio)
        return TListaNVScanners();
    return LeRegistro<TListaNVScanners>(texto);
}

QString PutScanner(const TClass_RestLib& rest, const TClassNVScanner& scanner) {
    return rest.PUTObject(RaizServico(), scanner.ParaJson(), QStringLiteral("/Scanner"));
}

} // namespace travenix
