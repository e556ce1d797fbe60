#pragma once

#include "cloud/falhas_nuvem.h"
#include "cloud/rest/rest_lib.h"

#include <QString>
#include <optional>

namespace travenix {

// The plain-value calls of the service core root behind the fault details: likes on a
// community solution and the access log. The company is its number, 0 without one.

// The solution's new like count; 0 when the request fails or the answer is not a number.
int AddLike(const TClass_RestLib& rest, qint64 empresa, qint64 falha, qint64 solucao);
int RemoveLike(const TClass_RestLib& rest, qint64 empresa, qint64 falha, qint64 solucao);

// Records that the device opened the fault details of a vehicle system; true only when the
// service answered with nothing.
bool GravaLogAcesso(const TClass_RestLib& rest, qint64 empresa, const QString& nrSerie,
                    qint64 sistema);

// The solution counts of the faults, as the service knows them; nothing when the service gave
// an empty answer or "ERRO". Raises Falha when the service cannot be reached.
std::optional<TClassListaFalhaObjQtd> QtdSolucoes(const TClass_RestLib& rest, qint64 empresa,
                                                  const TClassListaFalhaObj& falhas);
// The community solutions of a fault; nothing on an empty answer. Raises Falha when the answer
// is not a list ("ERRO" and "VAZIO" among them), so the fault screen can say it failed.
std::optional<TClassListaSolucoesComEmpresaObj> GetSolucoes(const TClass_RestLib& rest,
                                                            qint64 empresa, qint64 falha);
// Stores a new solution of the fault; nothing when the answer is empty or does not convert
// (traced). Raises Falha when the service cannot be reached.
std::optional<TClassSolucaoObj> PostNovaSolucao(const TClass_RestLib& rest, qint64 falha,
                                                const TClassEditorSolucaoParaFalhaViewModel& nova);

} // namespace travenix
