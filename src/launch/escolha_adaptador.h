#pragma once

#include "database/catalogo_sistema.h"

#include <functional>
#include <vector>

namespace travenix {

class TDmTravenix;
class TVistaLancamento;
struct TSelecaoAtual;

// The cable adapter the chosen system runs with: the user picks one of two, a single one is
// taken as it is. The chosen adapter's programming goes into the selection for the device.
class TEscolhaAdaptador {
public:
    TEscolhaAdaptador(TDmTravenix& ADm, TVistaLancamento& AVista, TSelecaoAtual& ASelecao,
                      std::vector<TAdaptadorCatalogo> AAdaptadores);

    // The adapter is set: the caller checks the system's script.
    void SetEvent_VerificaScript(std::function<void()> AEvento) {
        FEvent_VerificaScript = std::move(AEvento);
    }

    void Executa();
    // The user clicked the picture of the adapter AAdaptadorID. Raises Falha for an adapter the
    // catalogue does not know.
    void Escolhe(qint64 AAdaptadorID);

private:
    TDmTravenix& FDm;
    TVistaLancamento& FVista;
    TSelecaoAtual& FSelecao;
    std::vector<TAdaptadorCatalogo> FAdaptadores;
    std::function<void()> FEvent_VerificaScript;
};

} // namespace travenix
