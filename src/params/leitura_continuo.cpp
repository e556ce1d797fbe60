/*
 * Reads through the session and turns its running count of received values into three things: a
 * fresh-value flag, the arrival rate shown on screen, and the time of the last fresh value.
 * SetGravador routes each value to a recording through the session's single value hook.
 */
#include "params/leitura_continuo.h"

#include "trace/debug.h"

namespace travenix {

TLeituraContinuo::TLeituraContinuo(const TAmbienteDiagnostico& AAmbiente, TVistaContinuo& AVista)
    : FAmb(AAmbiente), FVista(AVista) {}

TLeituraContinuo::~TLeituraContinuo() {
    SetGravador(nullptr);
}

void TLeituraContinuo::SetGravador(TGravadorAmostras* AGravador) {
    const bool tinha = FGravador != nullptr;
    FGravador = AGravador;
    // The hook is cleared only when this object had set one, so a nullptr call leaves a hook
    // installed by another owner in place.
    if (FGravador)
        FAmb.Diag.SetEvent_ValorRecebido(
            [g = FGravador](const TClassParametro& param) { g->Registra(param); });
    else if (tinha)
        FAmb.Diag.SetEvent_ValorRecebido({});
}

void TLeituraContinuo::Inicia() {
    // The baseline is the session's count now, so values received before Inicia count neither as
    // fresh nor in the rate.
    FValoresLidos = FAmb.Diag.QtdValoresRecebidos();
    FValoresNovos = false;
    FUltimoValorMs = FAmb.Relogio();
    FMedidor.Limpa();
}

bool TLeituraContinuo::Le(const QString& AOnde) {
    QString erro;
    try {
        FAmb.Diag.Tarvik().FazerLeitura(erro);
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    if (!erro.isEmpty()) {
        DebugText(AOnde + QStringLiteral(": ") + erro);
        return false;
    }
    const quint64 recebidos = FAmb.Diag.QtdValoresRecebidos();
    const qint64 agora = FAmb.Relogio();
    // Example: the count went from 120 to 125 since the last read, so the meter gets 5 values at
    // this moment.
    if (recebidos != FValoresLidos) {
        FMedidor.Registra(agora, recebidos - FValoresLidos);
        FValoresLidos = recebidos;
        FValoresNovos = true;
        FUltimoValorMs = agora;
    }
    // The screen hears only when the rounded rate changes; the initial -1 makes the first reading
    // always reported.
    const int taxa = qRound(FMedidor.Taxa(agora));
    if (taxa != FTaxaMostrada) {
        FTaxaMostrada = taxa;
        FVista.TaxaAmostras(taxa);
    }
    return true;
}

} // namespace travenix
