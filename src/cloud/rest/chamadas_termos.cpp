/*
 * Holds the terms-of-use calls, all through Termo, which builds one path per operation and reads
 * the answer as a boolean or as nothing. The three yes/no calls fold nothing into false, while
 * ExisteRegistroTermo keeps it apart as Falhou.
 */
#include "cloud/rest/chamadas_termos.h"

#include "cloud/rest/raizes.h"

#include <optional>

namespace travenix {

namespace {

// "v1/TermosUso/" + company + "/" + term + "/" + operation, read as a boolean.
std::optional<bool> Termo(const TClass_RestLib& rest, qint64 empresa, const QString& termo,
                          const QString& operacao) {
    const TRecursoRest recurso = TRecursoRest(QStringLiteral("v1/TermosUso/"))
                                     .Parametro(empresa)
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(termo)
                                     .Fixo(QStringLiteral("/") + operacao);
    const QString resposta = rest.GetNETResponseAsObjStr(RaizServicoCore(), recurso).trimmed();
    // The comparison ignores case and the answer is trimmed, so "True" and "FALSE\n" both read;
    // anything else, an error word included, gives nothing.
    if (resposta.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (resposta.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

} // namespace

bool AceitarTermo(const TClass_RestLib& rest, qint64 empresa, const QString& termo) {
    return Termo(rest, empresa, termo, QStringLiteral("Aceitar")).value_or(false);
}

bool RecusarTermo(const TClass_RestLib& rest, qint64 empresa, const QString& termo) {
    return Termo(rest, empresa, termo, QStringLiteral("Recusar")).value_or(false);
}

bool TermoAceito(const TClass_RestLib& rest, qint64 empresa, const QString& termo) {
    return Termo(rest, empresa, termo, QStringLiteral("TermoAceito")).value_or(false);
}

TRegistroTermo ExisteRegistroTermo(const TClass_RestLib& rest, qint64 empresa,
                                   const QString& termo) {
    const std::optional<bool> existe =
        Termo(rest, empresa, termo, QStringLiteral("ExisteRegistroTermo"));
    // Nothing gives Existe false and Falhou true, so a caller can tell "no record" apart from "no
    // answer".
    return TRegistroTermo{existe.value_or(false), !existe.has_value()};
}

} // namespace travenix
