/*
 * Connects the launch's connection check and script check to the cloud by setting their events.
 * Each event is set only when the pointers it needs are present. Otherwise the check keeps
 * whatever event it already had.
 */
#include "launch/nuvem_lancamento.h"

#include "cloud/login/encerra_sessao.h"
#include "cloud/rest/chamadas_suporte.h"
#include "common/falha.h"
#include "device/protocol/tarvik.h"
#include "launch/verificacao_conexao.h"
#include "launch/verificacao_script.h"
#include "selection/selecao_atual.h"
#include "trace/debug.h"

namespace travenix {

void LigaNuvem(TVerificacaoConexao& verificacao, TClass_Tarvik& tarvik,
               const TSelecaoAtual& selecao, const QString& versaoPrograma,
               const TNuvemLancamento& nuvem) {
    if (nuvem.Rest) {
        // tarvik and selecao are captured by reference, so they must outlive the check. The
        // diagnosis count is read from the device each time the event runs, not when it is set.
        verificacao.SetEvent_GravaAcesso([&tarvik, &selecao, versaoPrograma, nuvem] {
            const THistoricoUso uso{QString::number(selecao.NrSerie),
                                    QString::number(selecao.ServicePack), selecao.VersaoFirmware,
                                    versaoPrograma, tarvik.QtdDiagnosticos()};
            if (!GravaHistoricoUso(*nuvem.Rest, uso))
                throw Falha(QStringLiteral("o histórico de uso não registrou o acesso"));
        });
    }
    // Both the session and the saved login are needed before the company check is set.
    if (nuvem.Sessao && nuvem.Salvo) {
        verificacao.SetEvent_ForaDaEmpresa([nuvem](quint32 nrSerie) {
            // The serial number is narrowed to int for the Norvia check.
            return ConfereEquipamentoNorvia(*nuvem.Sessao, *nuvem.Salvo, static_cast<int>(nrSerie));
        });
    }
}

void LigaNuvem(TVerificacaoScript& script, TClass_Tarvik& tarvik, const TNuvemLancamento& nuvem) {
    if (!nuvem.Rest)
        return;
    // The device is captured by reference, so it must outlive the script check.
    script.SetEvent_GravaDataAtualizacao([&tarvik, nuvem] {
        const TDataHoraServidor data = DataHoraServidor(*nuvem.Rest);
        // An empty year is taken as "no date from the service".
        if (data.Ano.isEmpty()) {
            DebugText(QStringLiteral("GravaDataHoraAtualizacao: sem data do servidor"));
            return;
        }
        tarvik.GravaDataHoraAtualizacao(data.Dia, data.Mes, data.Ano);
    });
}

} // namespace travenix
