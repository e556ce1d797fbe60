/*
 * Maps the purpose of the connection to the steps that follow a checked device. Each step runs
 * only when set, and an unset pre-load check counts as passed.
 */
#include "launch/continua_por_origem.h"

#include "launch/vista_lancamento.h"

namespace travenix {

namespace {

void Executa(const std::function<void()>& APasso) {
    if (APasso)
        APasso();
}

// An unset check passes; a set one must return true for loading to go on.
bool PassaPreCarga(const TPassosConexao& APassos) {
    return !APassos.PreCarga || APassos.PreCarga();
}

void CarregaSistema(const TPassosConexao& APassos) {
    if (PassaPreCarga(APassos))
        Executa(APassos.VerificaScript);
}

} // namespace

void ContinuaPorOrigem(TOrigemConexao AOrigem, TVistaLancamento& AVista,
                       const TPassosConexao& APassos) {
    // Only the system origin goes on to the adapter choice. The last-tested and generic origins
    // show their screen before the pre-load check, and the screen is shown whether or not the
    // check passes.
    switch (AOrigem) {
    case TOrigemConexao::ocSistema:
        if (PassaPreCarga(APassos))
            Executa(APassos.EscolheAdaptador);
        break;
    case TOrigemConexao::ocBuscaAutomCateg:
    case TOrigemConexao::ocBuscaAutomSistemas:
        if (APassos.AbreBuscaAutomatica)
            APassos.AbreBuscaAutomatica(AOrigem == TOrigemConexao::ocBuscaAutomCateg);
        break;
    case TOrigemConexao::ocBuscaAutomLista:
        CarregaSistema(APassos);
        break;
    case TOrigemConexao::ocUltSistemas:
        Executa(APassos.MostraUltimosTestados);
        CarregaSistema(APassos);
        break;
    case TOrigemConexao::ocGenericoAuto:
        Executa(APassos.MostraInicio);
        CarregaSistema(APassos);
        break;
    case TOrigemConexao::ocMenu:
        // The menu and Norvia origins load no system, so the status box is taken down before their
        // step.
        AVista.EscondeStatus();
        Executa(APassos.InformacoesEquipamento);
        break;
    case TOrigemConexao::ocNorvia:
        AVista.EscondeStatus();
        Executa(APassos.EntradaNorvia);
        break;
    }
}

} // namespace travenix
