/*
 * Holds the support calls: the trace switch and catalogue date of the portal core root, and the
 * usage history and server clock of the history root. Each call reads one answer text and compares
 * it or cuts it, and none of them converts a record.
 */
#include "cloud/rest/chamadas_suporte.h"

#include "cloud/rest/raizes.h"
#include "cloud/rest/respostas_rest.h"

#include <QVersionNumber>
#include <algorithm>

namespace travenix {

bool LogHabilitado(const TClass_RestLib& rest, const QString& nrSerie) {
    const TRecursoRest recurso = TRecursoRest(QStringLiteral("v1/GER_COMPACTFLASH/"))
                                     .Parametro(nrSerie)
                                     .Fixo(QStringLiteral("/LogHabilitado"));
    // The comparison is exact, so "True" or " true" reads false.
    return rest.GetResponseAsString(RaizPortalCore(), recurso) == QStringLiteral("true");
}

QString LocalDbDate(const TClass_RestLib& rest) {
    const QString resposta =
        rest.GetResponseAsString(RaizPortalCore(), QStringLiteral("v1/JsonConverter/localDbDate"));
    // TextoErro becomes empty so that callers test a single value; any other answer is returned
    // unchanged.
    return resposta == TextoErro ? QString() : resposta;
}

QString VersaoQuatroPartes(const QString& versao) {
    const QVersionNumber numero = QVersionNumber::fromString(versao);
    return QStringLiteral("%1.%2.%3.%4")
        .arg(numero.segmentAt(0))
        .arg(numero.segmentAt(1))
        .arg(numero.segmentAt(2))
        .arg(numero.segmentAt(3));
}

bool GravaHistoricoUso(const TClass_RestLib& rest, const THistoricoUso& uso) {
    // This is a query string: the fixed parts carry "?", "=" and "&" unencoded, while each value
    // is percent-encoded, so a space or "&" inside a value cannot split the query.
    const TRecursoRest recurso = TRecursoRest(QStringLiteral("hist_sw?sw="))
                                     .Parametro(QStringLiteral("Travenix"))
                                     .Fixo(QStringLiteral("&nrserie="))
                                     .Parametro(uso.NrSerie)
                                     .Fixo(QStringLiteral("&servicepack="))
                                     .Parametro(uso.ServicePack)
                                     .Fixo(QStringLiteral("&fw="))
                                     .Parametro(uso.Firmware)
                                     .Fixo(QStringLiteral("&vsw="))
                                     .Parametro(VersaoQuatroPartes(uso.VersaoPrograma))
                                     .Fixo(QStringLiteral("&qtd="))
                                     .Parametro(uso.QtdDiagnosticos);
    return rest.GetResponseAsString(RaizHistorico(), recurso) == TextoOk;
}

TDataHoraServidor DataHoraServidor(const TClass_RestLib& rest) {
    // GetTextoBruto takes the answer as it stands, not unwrapped, and trimming keeps leading
    // spaces from shifting the digits.
    const QString resposta =
        rest.GetTextoBruto(RaizHistorico(), QStringLiteral("dthora")).trimmed();
    // Twelve digits: year (two), month, day, hour, minute, second.
    const QString digitos = resposta.left(12);
    // For example, "123456789012abc" gives the parts "12", "34", "56", "78", "90" and "12"; fewer
    // than twelve characters, or any non-digit among them, gives all parts empty.
    if (digitos.size() < 12 ||
        !std::all_of(digitos.begin(), digitos.end(), [](QChar c) { return c.isDigit(); }))
        return {};
    return TDataHoraServidor{digitos.mid(0, 2), digitos.mid(2, 2), digitos.mid(4, 2),
                             digitos.mid(6, 2), digitos.mid(8, 2), digitos.mid(10, 2)};
}

} // namespace travenix
