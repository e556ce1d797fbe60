#include "cloud/rest/chamadas_relatorio.h"

#include "cloud/rest/raizes.h"

namespace travenix {

QString RelatorioPorEmail(const TClass_RestLib& rest, qint64 relatorio, const QString& email) {
    const TRecursoRest recurso = TRecursoRest(QStringLiteral("RelatorioPorEmail/"))
                                     .Parametro(relatorio)
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(email.toLower());
    return rest.GetResponseAsString(RaizServico(), recurso);
}

} // namespace travenix
