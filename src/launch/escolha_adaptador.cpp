/*
 * Picks the cable adapter for the chosen system from the list it was given. Two or more are left
 * to the user, a single one is taken at once, and none goes straight to the script check. The
 * chosen adapter's catalogue name and programming go into the shared selection before the
 * script-check event is raised.
 */
#include "launch/escolha_adaptador.h"

#include "launch/vista_lancamento.h"
#include "selection/selecao_atual.h"
#include "trace/debug.h"

#include <algorithm>

namespace travenix {

TEscolhaAdaptador::TEscolhaAdaptador(TDmTravenix& ADm, TVistaLancamento& AVista,
                                     TSelecaoAtual& ASelecao,
                                     std::vector<TAdaptadorCatalogo> AAdaptadores)
    : FDm(ADm), FVista(AVista), FSelecao(ASelecao), FAdaptadores(std::move(AAdaptadores)) {}

void TEscolhaAdaptador::Executa() {
    DebugText(QStringLiteral("Verificando adaptador"));
    // With two or more adapters the view's picker makes the choice, which comes back through
    // Escolhe; no event is raised here.
    if (FAdaptadores.size() >= 2) {
        DebugText(QStringLiteral("escolher adaptador"));
        FVista.EscolheAdaptador();
        FVista.EscondeStatus();
        return;
    }
    FVista.MostraSistemaEscolhido();
    DebugText(QStringLiteral("lendo programação adaptador na base"));
    // A system without an adapter keeps the selection's adapter as it is.
    if (FAdaptadores.empty()) {
        if (FEvent_VerificaScript)
            FEvent_VerificaScript();
        return;
    }
    Escolhe(FAdaptadores.front().Id);
}

void TEscolhaAdaptador::Escolhe(qint64 AAdaptadorID) {
    // The programming is read before the selection is touched, so a failing read leaves the
    // selection as it was.
    const TProgramacaoAdaptador programacao = ProgramacaoAdaptador(FDm, AAdaptadorID);
    const auto adaptador =
        std::find_if(FAdaptadores.begin(), FAdaptadores.end(),
                     [AAdaptadorID](const TAdaptadorCatalogo& a) { return a.Id == AAdaptadorID; });
    FSelecao.AdaptadorID = AAdaptadorID;
    // An ID missing from this list still sets the ID and programming, but gets an empty
    // description.
    FSelecao.AdaptadorDesc = adaptador != FAdaptadores.end() ? adaptador->Nome : QString();
    FSelecao.AdaptadorProg = programacao.ProgV3;
    if (FEvent_VerificaScript)
        FEvent_VerificaScript();
}

} // namespace travenix
