#pragma once

#include "selection/logica_selecao.h"

#include <functional>

namespace travenix {

class TVistaLancamento;

// The steps that may follow a checked device; each runs only when set.
struct TPassosConexao {
    // The pre-load checks: true when the system may be loaded.
    std::function<bool()> PreCarga;
    std::function<void()> EscolheAdaptador;
    std::function<void()> VerificaScript;
    // Opens the automatic search over the categories' candidates, or over the systems'.
    std::function<void(bool APorCategoria)> AbreBuscaAutomatica;
    std::function<void()> MostraUltimosTestados;
    std::function<void()> MostraInicio;
    std::function<void()> InformacoesEquipamento;
    std::function<void()> EntradaNorvia;
};

// Goes on from a checked device by what the connection was made for.
void ContinuaPorOrigem(TOrigemConexao AOrigem, TVistaLancamento& AVista,
                       const TPassosConexao& APassos);

} // namespace travenix
