/*
 * Finds faults already fetched from the service by code and message description, derives the
 * current fault's service id from that list, and clears the shared fault, solution and lookup
 * state.
 */
#include "cloud/solucoes/solucoes_falha.h"

namespace travenix {

TClassFalhaObj* TSolucoesFalha::FalhaNuvem(const QString& falhaPC, const QString& descMsgAdic) {
    for (TClassFalhaObj& falha : FalhasNuvem)
        if (falha.FALHA_PC() == falhaPC && falha.FALHA_DESC() == descMsgAdic)
            return &falha;
    return nullptr;
}

qint64 TSolucoesFalha::IdFalhaAtual() {
    if (!FalhaAtual)
        return -1;
    const TClassFalhaObj* falha = FalhaNuvem(FalhaAtual->FalhaPC(), FalhaAtual->DescMsgAdic());
    return falha ? falha->ID() : -1;
}

void TSolucoesFalha::Limpa() {
    FalhaAtual.reset();
    Solucoes.clear();
    FalhasNuvem.clear();
}

} // namespace travenix
