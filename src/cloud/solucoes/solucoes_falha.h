#pragma once

#include "cloud/falhas_nuvem.h"
#include "diagnosis/model/falha_dtb.h"

#include <QString>
#include <optional>

namespace travenix {

// What the fault details and the solution editor share while the hub lives: the fault shown,
// its solutions, and every fault already looked up on the service with its id and count.
struct TSolucoesFalha {
    std::optional<TClassFalhaDTB> FalhaAtual;
    TClassListaSolucoesComEmpresaObj Solucoes;
    TClassListaFalhaObj FalhasNuvem;

    // The cloud-list entry of a fault, by code and description with its message; null when the
    // fault was never looked up.
    TClassFalhaObj* FalhaNuvem(const QString& falhaPC, const QString& descMsgAdic);
    // The service's id of the current fault; -1 when there is none or it was never looked up.
    qint64 IdFalhaAtual();
    // Frees what the hub's closing frees.
    void Limpa();
};

} // namespace travenix
