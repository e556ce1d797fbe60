#include "cloud/rest/chamadas_solucoes.h"

#include "cloud/rest/raizes.h"

namespace travenix {

namespace {

int Like(const TClass_RestLib& rest, qint64 empresa, qint64 falha, qint64 solucao,
         const QString& operacao) {
    const TRecursoRest recurso = TRecursoRest(QStringLiteral("v1/Solucoes/"))
                                     .Parametro(empresa)
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(falha)
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(solucao)
                                     .Fixo(QStringLiteral("/") + operacao);
    bool numero = false;
    const int curtidas =
        rest.GetNETResponseAsObjStr(RaizServicoCore(), recurso).trimmed().toInt(&numero);
    return numero ? curtidas : 0;
}

} // namespace

int AddLike(const TClass_RestLib& rest, qint64 empresa, qint64 falha, qint64 solucao) {
    return Like(rest, empresa, falha, solucao, QStringLiteral("AddLike"));
}

int RemoveLike(const TClass_RestLib& rest, qint64 empresa, qint64 falha, qint64 solucao) {
    return Like(rest, empresa, falha, solucao, QStringLiteral("RemoveLike"));
}

bool GravaLogAcesso(const TClass_RestLib& rest, qint64 empresa, const QString& nrSerie,
                    qint64 sistema) {
    const TRecursoRest recurso = TRecursoRest(QStringLiteral("v1/LogAcesso/Save/"))
                                     .Parametro(empresa)
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(nrSerie)
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(sistema);
    return rest.GetNETResponseAsObjStr(RaizServicoCore(), recurso).isEmpty();
}

} // namespace travenix
