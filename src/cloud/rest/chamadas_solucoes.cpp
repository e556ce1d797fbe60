/*
 * Calls the service core root for the community solutions of a fault: likes, the access log,
 * solution counts, the solution list and new solutions. The plain-value calls read the answer text
 * themselves, while the list calls go through LeArrayTolerante, which drops each element that does
 * not convert. GetSolucoes alone turns an unreadable list into Falha, and PostNovaSolucao traces
 * its conversion failure and gives nothing.
 */
#include "cloud/rest/chamadas_solucoes.h"

#include "cloud/registro_nv_json.h"
#include "cloud/rest/leitura_registros.h"
#include "cloud/rest/raizes.h"
#include "cloud/rest/respostas_rest.h"
#include "trace/debug.h"

namespace travenix {

namespace {

int Like(const TClass_RestLib& rest, qint64 empresa, qint64 falha, qint64 solucao,
         const QString& operacao) {
    // The path is "v1/Solucoes/<company>/<fault>/<solution>/<operation>"; the operation is added
    // as a fixed part, so it is not encoded.
    const TRecursoRest recurso = TRecursoRest(QStringLiteral("v1/Solucoes/"))
                                     .Parametro(empresa)
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(falha)
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(solucao)
                                     .Fixo(QStringLiteral("/") + operacao);
    bool numero = false;
    // The answer is trimmed first, so " 7\n" still reads as 7, and toInt fails on anything else,
    // such as "ERRO".
    const int curtidas =
        rest.GetNETResponseAsObjStr(RaizServicoCore(), recurso).trimmed().toInt(&numero);
    // A failed parse gives 0, the same value as a real count of zero.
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
    // Success is an empty answer; any text, an error word included, reads false.
    return rest.GetNETResponseAsObjStr(RaizServicoCore(), recurso).isEmpty();
}

std::optional<TClassListaFalhaObjQtd> QtdSolucoes(const TClass_RestLib& rest, qint64 empresa,
                                                  const TClassListaFalhaObj& falhas) {
    const TRecursoRest recurso = TRecursoRest(QStringLiteral("v1/Falhas/"))
                                     .Parametro(empresa)
                                     .Fixo(QStringLiteral("/QtdSolucoes"));
    // The faults travel as JSON in the POST body, and the company goes in the path.
    const QString texto =
        rest.POSTNETObject(RaizServicoCore(), ListaRegistrosParaJson(falhas), recurso);
    // An empty answer, "ERRO" and anything else but an array give nothing.
    return LeArrayTolerante<TClassFalhasComQtdSolucoesViewModel>(texto);
}

std::optional<TClassListaSolucoesComEmpresaObj> GetSolucoes(const TClass_RestLib& rest,
                                                            qint64 empresa, qint64 falha) {
    const TRecursoRest recurso = TRecursoRest(QStringLiteral("v1/Solucoes/"))
                                     .Parametro(empresa)
                                     .Fixo(QStringLiteral("/"))
                                     .Parametro(falha);
    const QString texto = rest.GetNETResponseAsObjStr(RaizServicoCore(), recurso);
    // An empty answer gives nothing before any parsing, so only a non-empty answer that is not an
    // array raises.
    if (texto.isEmpty())
        return std::nullopt;
    std::optional<TClassListaSolucoesComEmpresaObj> solucoes =
        LeArrayTolerante<TClassSolucaoComEmpresaViewModel>(texto);
    // The message keeps only the first 200 characters of the answer, so a long answer does not
    // swell it.
    if (!solucoes)
        throw Falha(TextoRespostaInvalida + texto.left(200));
    return solucoes;
}

std::optional<TClassSolucaoObj> PostNovaSolucao(const TClass_RestLib& rest, qint64 falha,
                                                const TClassEditorSolucaoParaFalhaViewModel& nova) {
    const QString texto =
        rest.POSTNETObject(RaizServicoCore(), nova.ParaJson(),
                           TRecursoRest(QStringLiteral("v1/Solucoes/")).Parametro(falha));
    if (texto.isEmpty())
        return std::nullopt;
    try {
        // Text that is not JSON raises Falha in ValorJson, and it is caught below together with
        // any Falha from DeJson.
        return TClassSolucaoObj::DeJson(ValorJson(texto));
    } catch (const Falha& erro) {
        // The answer text and the error are traced and nothing is returned, so the caller sees the
        // same result as for an empty answer.
        DebugText(QStringLiteral("NorviaNETCore_PostNovaSolucao - Falha ao converter leitura em "
                                 "obj: ") +
                  texto + QStringLiteral(" exception: ") + erro.Texto());
        return std::nullopt;
    }
}

} // namespace travenix
