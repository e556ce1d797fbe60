/*
 * Drives the faults tab through three timers. SolicitarFalhas clears the list, starts a 1000 ms
 * countdown and asks the device for its faults. The hub later calls CarregaFalhas, which describes
 * each fault, records the scan in the current diagnosis, and fills the view with each line's state
 * and with the faults missing since the last scan. An erase starts a 10 s timer: FalhasApagadas
 * stops it when the device confirms, and its first tick otherwise ends in a failure message. A
 * non-empty list starts a 200 ms one-shot that fires the solution-check event, and CloseFrame
 * stops all three timers.
 */
#include "launch/logica_falhas.h"

#include "database/catalogo_textos.h"
#include "diagnosis/session/lista_diagnosticos_json.h"
#include "i18n/dicionario.h"
#include "launch/linha_falha.h"
#include "report/entrega_relatorio.h"
#include "trace/debug.h"

#include <QJsonDocument>

namespace travenix {

namespace {

// The number of counted ticks of tmrAguardaFalhas before giving up. The first counted tick shows
// 39, and the tick after the fortieth shows the failure message.
constexpr int EsperaFalhasSeg = 40;
// The interval of tmrAguardaApagar. Without FalhasApagadas within it, ApagarSemRespostaTick
// reports the erase as failed.
constexpr int EsperaApagarMs = 10000;

// The history's record of a fault: one per code, description and additional message.
TClassFalhaDTB* RegistroHistorico(TListaFalhasDTB& lista, const TClassFalhaDTB& descrita) {
    // A linear search on all three fields, so the same fault seen in repeated scans keeps a single
    // history record.
    for (const auto& registro : lista)
        if (registro->FalhaPC() == descrita.FalhaPC() &&
            registro->Descricao() == descrita.Descricao() &&
            registro->MsgAdicionalDesc() == descrita.MsgAdicionalDesc())
            return registro.get();
    // With no match, a copy of the described fault is appended and becomes the record the line's
    // JSON is built from.
    return lista.Add(std::make_unique<TClassFalhaDTB>(descrita));
}

} // namespace

// Each timer callback captures this. The timers are members, so they are destroyed together with
// this object.
TLogicaFalhas::TLogicaFalhas(const TLogicaDiagnostico& hub, TVistaFalhas& vista,
                             TRelogioComputador AAgora)
    : FHub(hub), FVista(vista), FAgora(std::move(AAgora)),
      tmrAguardaFalhas(hub.Ambiente().Fabrica(1000, [this] { AguardaFalhasTick(); })),
      tmrVerificaSolucaoFalhas(hub.Ambiente().Fabrica(200, [this] { VerificaSolucoesTick(); })),
      tmrAguardaApagar(
          hub.Ambiente().Fabrica(EsperaApagarMs, [this] { ApagarSemRespostaTick(); })) {}

void TLogicaFalhas::IniciaTela() {
    FVista.LimpaLista();
    FVista.LinhaMensagem(QStringLiteral("SoliciteFalhas"));
}

// ---- requesting ----

void TLogicaFalhas::SolicitarFalhas() {
    // The counter restarts at zero, so a repeated request gets the full wait again.
    FVista.LimpaLista();
    FVista.Status(QStringLiteral("SolicitandoFalhas"), {});
    FContador = 0;
    // The timer is armed before the request, so an answer handled during SolicitaFalhas still
    // finds the timer for CarregaFalhas to switch off.
    tmrAguardaFalhas->Liga();
    FHub.Ambiente().Diag.SolicitaFalhas();
}

void TLogicaFalhas::AguardaFalhasTick() {
    // This is reached on the tick after FContador hits 40. The timer stops, so the message is
    // shown once.
    if (FContador >= EsperaFalhasSeg) {
        tmrAguardaFalhas->Desliga();
        FVista.EscondeStatus();
        FVista.Mensagem(QStringLiteral("Informacao"), QStringLiteral("FalhaRespostaFalhas"));
        return;
    }
    // While the device holds the keep-alive stopped it is busy with the vehicle: the wait
    // pauses.
    if (FHub.StopKeepAlive())
        return;
    // Only ticks without the keep-alive stop count. With the device busy for 10 ticks, the wait
    // lasts about 50 ticks.
    ++FContador;
    // The count still advances while a message is visible; only the status text is held back.
    if (!FVista.MensagemVisivel())
        FVista.Status(QStringLiteral("AguardandoFalhas"),
                      QString::number(EsperaFalhasSeg - FContador));
}

void TLogicaFalhas::CarregaFalhas() {
    tmrAguardaFalhas->Desliga();
    FVista.LimpaLista();
    const TListaFalhas& falhas = FHub.Ambiente().Diag.ListaFalhas();
    // An empty list still goes on to register an empty scan, so faults from the previous scan can
    // appear as absent.
    if (falhas.IsEmpty())
        FVista.LinhaMensagem(QStringLiteral("NenhumaFalhaEncontradaVeiculo"));
    std::vector<TLinhaFalha> linhas;
    std::vector<TFalhaVarredura> varredura;
    for (const auto& falha : falhas)
        varredura.push_back(DescreveLinha(*falha, linhas.emplace_back()));
    const TVarreduraFalhas* registrada = nullptr;
    if (TClassDiagnostico* diagnostico = FHub.DiagnosticoAtual())
        registrada = &diagnostico->Varreduras().Registra(FAgora(), std::move(varredura));
    for (size_t i = 0; i < linhas.size(); ++i) {
        // The state is taken from the registered scan's fault at the same index as the line.
        if (registrada)
            linhas[i].Estado = registrada->Falhas[i].Estado;
        FVista.LinhaFalha(linhas[i]);
    }
    if (registrada && !registrada->Ausentes.empty()) {
        FVista.LinhaMensagem(QStringLiteral("RelatorioFalhasAusentes"));
        for (const TFalhaVarredura& ausente : registrada->Ausentes)
            FVista.LinhaAusente(TextoLinhaFalha(ausente));
    }
    FVista.EscondeStatus();
    // Only a list with faults asks the cloud for solutions.
    if (!falhas.IsEmpty())
        tmrVerificaSolucaoFalhas->Liga();
}

TFalhaVarredura TLogicaFalhas::DescreveLinha(const TClassFalha& falha, TLinhaFalha& linha) {
    const TAmbienteDiagnostico& amb = FHub.Ambiente();
    // These lambdas capture amb by reference and are used only within the DescreveFalha call
    // below.
    const TTitulosFalha titulos{
        [&](qint64 id) { return TituloStatusFalha(amb.Dm, amb.Opcoes, id); },
        [&](qint64 id) {
            return TituloMensagemAdicionalFalha(amb.Dm, amb.Opcoes, id);
        }};
    const TClassFalhaDTB descrita = DescreveFalha(falha, amb.Diag.ListaFalhasDTB(), titulos,
                                                  Traduz(QStringLiteral("CodigoReservado")));
    // The JSON comes from the history record when a diagnosis is open. Otherwise it comes from
    // this description, which goes out of scope when the method returns.
    const TClassFalhaDTB* registro = &descrita;
    if (TClassDiagnostico* diagnostico = FHub.DiagnosticoAtual())
        registro = RegistroHistorico(diagnostico->ListaFalhas(), descrita);
    DebugText(QStringLiteral("DescCompleta: ") + descrita.DescCompleta());
    linha.ID = falha.ID();
    linha.Texto = TextoLinhaFalha(descrita);
    linha.Json =
        QString::fromUtf8(QJsonDocument(FalhaParaJson(*registro)).toJson(QJsonDocument::Compact));
    return FalhaVarredura(descrita);
}

// ---- the report ----

void TLogicaFalhas::Relatorio() {
    const TClassDiagnostico* diagnostico = FHub.DiagnosticoAtual();
    // Without an open diagnosis there is nothing to report, and the button does nothing.
    if (!diagnostico)
        return;
    const TRelatorioEntregue entregue =
        EntregaRelatorioLocal(*diagnostico, {OficinaConhecida(), FAgora()}, PastaRelatoriosLocais(),
                              FVista.DestinoRelatorio());
    // A message is shown only when AvisoRelatorio produces one for this delivery result.
    if (const auto aviso = AvisoRelatorio(entregue))
        FVista.Mensagem(aviso->Titulo, aviso->Texto);
}

// ---- erasing ----

void TLogicaFalhas::ApagarFalhas() {
    FVista.Status(QStringLiteral("ApagandoFalhas"), {});
    // The timer is armed before the command, so the failure path below can stop it.
    tmrAguardaApagar->Liga();
    try {
        FHub.Ambiente().Diag.ApagaFalhas();
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("ApagarFalhas: ") + QString::fromUtf8(e.what()));
        // A thrown error and a missing confirmation both end in the same message and timer stop.
        FalhaAoApagar();
    }
}

void TLogicaFalhas::ApagarSemRespostaTick() {
    DebugText(QStringLiteral("ApagarFalhas: sem confirmação do equipamento"));
    FalhaAoApagar();
}

void TLogicaFalhas::FalhaAoApagar() {
    tmrAguardaApagar->Desliga();
    FVista.EscondeStatus();
    FVista.Mensagem(QStringLiteral("Falha"), QStringLiteral("FalhaAoApagarFalhas"));
}

void TLogicaFalhas::FalhasApagadas() {
    tmrAguardaApagar->Desliga();
    if (TClassDiagnostico* diagnostico = FHub.DiagnosticoAtual())
        diagnostico->Varreduras().MarcaApagamento();
    FVista.LimpaLista();
    FVista.LinhaMensagem(QStringLiteral("FalhasApagadasSucesso"));
}

// ---- closing ----

void TLogicaFalhas::VerificaSolucoesTick() {
    // The timer is stopped first, so the event fires once per list shown.
    tmrVerificaSolucaoFalhas->Desliga();
    if (FEvent_VerificaSolucoes)
        FEvent_VerificaSolucoes();
}

void TLogicaFalhas::CloseFrame() {
    PararTimers();
    DebugText(QStringLiteral("TframeFalhas.CloseFrame - frmBuscaFalhas"));
}

void TLogicaFalhas::PararTimers() {
    DebugText(QStringLiteral("PararTimers - entrou"));
    for (ITemporizador* t :
         {tmrAguardaFalhas.get(), tmrVerificaSolucaoFalhas.get(), tmrAguardaApagar.get()})
        t->Desliga();
    DebugText(QStringLiteral("PararTimers - saiu"));
}

} // namespace travenix
