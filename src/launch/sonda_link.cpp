/*
 * Picks which device probe tells whether the vehicle link holds, by the kind of script the
 * selection runs.
 */
#include "launch/sonda_link.h"

#include "device/protocol/tarvik.h"
#include "selection/selecao_atual.h"

namespace travenix {

bool SistemaV4(const TSelecaoAtual& ASelecao) {
    // The test ignores case and position, so "abc.v4.flx" and "ABC.V4" both count as V4.
    return ASelecao.ArquivoFlx.toUpper().contains(QStringLiteral(".V4")) ||
           ASelecao.SistemaID == SistemaNativo;
}

bool SondaLinkVeiculo(TClass_Tarvik& ATarvik, const TSelecaoAtual& ASelecao) {
    return SistemaV4(ASelecao) ? ATarvik.ConexaoAtiva() : ATarvik.DiagnosticoAtivo();
}

} // namespace travenix
