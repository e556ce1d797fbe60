/*
 * Wraps the report calls of the service root. The GETs read an unwrapped record text and keep a
 * failure (nothing) apart from an empty answer (an empty record or list). The PUTs trim the report
 * and send its JSON. The three list searches differ only in the path they build with TRecursoRest,
 * and all of them go through ListaRelatorios, which reads the answer as a list of
 * TClassNVRelatorio.
 */
#include "cloud/rest/chamadas_relatorio.h"

#include "cloud/rest/leitura_registros.h"
#include "cloud/rest/raizes.h"
#include "cloud/rest/respostas_rest.h"

namespace travenix {

namespace {

// TextoErro and TextoVazio are tested before conversion, so nothing means only a failed request or
// text that does not convert, and a search with no match gives an empty list.
std::optional<TClassNVListaRelatorios> ListaRelatorios(const TClass_RestLib& rest,
                                                       const TRecursoRest& recurso) {
    const QString texto = rest.GetResponseAsObjStr(RaizServico(), recurso);
    if (texto == TextoErro)
        return std::nullopt;
    if (texto == TextoVazio)
        return TClassNVListaRelatorios();
    // The lambda takes the place of the record's DeJson and reads the JSON value as a list of
    // reports.
    return LeRegistro<TClassNVListaRelatorios>(texto, [](const QJsonValue& json) {
        return ListaRegistrosDeJson<TClassNVRelatorio>(json);
    });
}

QString EnviaRelatorio(const TClass_RestLib& rest, TClassNVRelatorio& relatorio,
                       const QString& recurso) {
    // Trunc changes the caller's report, which is why the report is taken by non-const reference;
    // it runs before ParaJson so that the JSON matches the trimmed lists.
    relatorio.Trunc();
    return rest.PUTObject(RaizServico(), relatorio.ParaJson(), recurso);
}

QString DataSQL(const QDate& data) {
    // Year, month and day, with leading zeros, so month 3 is written as "03".
    return data.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QString RelatorioPorEmail(const TClass_RestLib& rest, qint64 relatorio, const QString& email) {
    const TRecursoRest recurso = TRecursoRest(QStringLiteral("RelatorioPorEmail/"))
                                     .Parametro(relatorio)
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(email.toLower());
    // The raw answer text is returned, and callers compare it with "OK" themselves.
    return rest.GetResponseAsString(RaizServico(), recurso);
}

std::optional<TClassNVRelatorio> GetRelatorio(const TClass_RestLib& rest, const QString& id) {
    const QString texto = rest.GetResponseAsObjStr(RaizServico(), QStringLiteral("Relatorio/"), id);
    if (texto == TextoErro)
        return std::nullopt;
    if (texto == TextoVazio)
        return TClassNVRelatorio();
    // Any other answer is converted with the record's DeJson, and a conversion failure gives
    // nothing instead of raising.
    return LeRegistro<TClassNVRelatorio>(texto);
}

std::optional<TClassNVListaRelatorios> GetListaRelatoriosPorData(const TClass_RestLib& rest,
                                                                 qint64 empresa, const QDate& de,
                                                                 const QDate& ate) {
    // The path is "GetListaRelatoriosPorData/<company>/<from>/<to>", with both dates in the
    // DataSQL form.
    return ListaRelatorios(rest, TRecursoRest(QStringLiteral("GetListaRelatoriosPorData/"))
                                     .Parametro(empresa)
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(DataSQL(de))
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(DataSQL(ate)));
}

std::optional<TClassNVListaRelatorios> GetListaRelatorios(const TClass_RestLib& rest,
                                                          qint64 empresa, const QString& texto,
                                                          const QString& busca) {
    // texto and busca are percent-encoded; a value of "." or ".." sets the resource's Valido to
    // false.
    return ListaRelatorios(rest, TRecursoRest(QStringLiteral("GetListaRelatorios/"))
                                     .Parametro(empresa)
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(texto)
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(busca));
}

std::optional<TClassNVListaRelatorios> GetUltimosRelatorios(const TClass_RestLib& rest,
                                                            qint64 empresa) {
    return ListaRelatorios(
        rest, TRecursoRest(QStringLiteral("GetUltimosRelatorios/")).Parametro(empresa));
}

QString PutRelatorio(const TClass_RestLib& rest, TClassNVRelatorio& relatorio) {
    // The two PUTs differ only in the resource text passed to EnviaRelatorio.
    return EnviaRelatorio(rest, relatorio, QStringLiteral("/Relatorio"));
}

QString PutRelatorioPorEmail(const TClass_RestLib& rest, TClassNVRelatorio& relatorio) {
    return EnviaRelatorio(rest, relatorio, QStringLiteral("/RelatorioPorEmail"));
}

} // namespace travenix
