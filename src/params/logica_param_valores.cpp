/*
 * Runs the live parameter screen as a chain of timers over a view and the device session.
 * IniciarParam hooks the device events, and a second later IniciaTick builds the grid and starts
 * continuous reading of the current page. Each device event restarts a loop in which ContinuoTick
 * reads and AtualizaObjTick refreshes, handing off to each other on two one-shot timers. Graph,
 * page change and Finalizar only set flags or pause; the reading loop sees them and moves to the
 * ending wait on tmrFinalizaContinuo, which then opens the graph or closes the screen. tmrTimeout
 * watches for silence, and a lost link or a close stops every timer before the owner's event is
 * raised.
 */
#include "params/logica_param_valores.h"

#include "common/falha.h"
#include "diagnosis/display/grade_parametros.h"
#include "i18n/dicionario.h"
#include "i18n/formata_texto.h"
#include "trace/debug.h"

#include <QDateTime>
#include <QFileInfo>

namespace travenix {

namespace {

// Delay before IniciaTick builds the grid and starts reading.
constexpr int IntervaloIniciaMs = 1000;
// Hand-off between the two one-shot timers: the next step runs as its own tick right after.
constexpr int IntervaloImediatoMs = 1;
// Retry delay while the device is busy or paused, and the gap after a refresh before the next
// read.
constexpr int IntervaloOcupadoMs = 25;
constexpr int IntervaloFinalizaMs = 500;
constexpr int IntervaloTimeoutMs = 1000;
// Silence (seconds since the device's last frame) that ends the screen with a lost link.
constexpr int SilencioPerdaSeg = 6;
// Silence (seconds) after which the silence watch acts.
constexpr int SilencioAvisoSeg = 5;
constexpr qint64 SilencioAvisoMs = SilencioAvisoSeg * 1000;
// What the page leaves of the screen besides the button column (logical units).
constexpr double BordaGrid = 2;

QString Mensagem(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

// The factory timers get their period here; tmrContinuo and tmrAtualizaObj get a delay at each
// Dispara. Nothing runs before IniciarParam.
TLogicaParamValores::TLogicaParamValores(const TAmbienteDiagnostico& AAmbiente,
                                         TVistaParamValores& AVista, QString APastaGravacao)
    : FAmb(AAmbiente), FVista(AVista), FPastaGravacao(std::move(APastaGravacao)),
      FEventos(AAmbiente, AVista, QStringLiteral("TfrmParamVersao2")), FLeitura(AAmbiente, AVista),
      FEspera(AAmbiente, QStringLiteral("tmrFinalizaContinuo")),
      tmrInicia(AAmbiente.Fabrica(IntervaloIniciaMs, [this] { IniciaTick(); })),
      tmrContinuo(AAmbiente.Fabrica, [this] { ContinuoTick(); }),
      tmrAtualizaObj(AAmbiente.Fabrica, [this] { AtualizaObjTick(); }),
      tmrFinalizaContinuo(
          AAmbiente.Fabrica(IntervaloFinalizaMs, [this] { FinalizaContinuoTick(); })),
      tmrTimeout(AAmbiente.Fabrica(IntervaloTimeoutMs, [this] { TimeoutTick(); })) {}

TLogicaParamValores::~TLogicaParamValores() {
    Fecha();
}

void TLogicaParamValores::Fecha() {
    DebugText(QStringLiteral("TfrmParamVersao2.FormClose - frmParamGrafico"));
    // Timers stop first so no tick runs while the screen is torn down; Fecha also runs from the
    // destructor, and the exchange below closes an open graph only once.
    PararTimers();
    if (std::exchange(FGraficoAberto, false))
        FVista.FechaGrafico();
    FEventos.Desliga();
    // The reading lets go of the recorder before it is destroyed, so it never writes through a
    // freed pointer.
    FLeitura.SetGravador(nullptr);
    FGravador.reset();
}

void TLogicaParamValores::PararTimers() {
    tmrInicia->Desliga();
    tmrContinuo.Desliga();
    tmrAtualizaObj.Desliga();
    tmrFinalizaContinuo->Desliga();
    tmrTimeout->Desliga();
}

void TLogicaParamValores::LigaEventos() {
    FEventos.Liga([this] { OnEmContinuo(); });
}

// ---- Start ----

bool TLogicaParamValores::IniciarParam() {
    try {
        FFinalizarContinuo = false;
        FPausaContinuo = false;
        FIniciarGrafico = false;
        tmrContinuo.Desliga();
        tmrFinalizaContinuo->Desliga();
        tmrAtualizaObj.Desliga();
        Botoes(false);
        LigaEventos();
        MostraGravacao();
        FVista.Status(QStringLiteral("Aguarde"));
        tmrInicia->Liga();
        return true;
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("IniciarParam: ") + Mensagem(e));
        DebugSave(QStringLiteral("IniciarParamErro"));
        return false;
    }
}

void TLogicaParamValores::IniciaTick() {
    tmrInicia->Desliga();
    DebugText(QStringLiteral("Entrou - tmrInicia"));
    try {
        // Built once per logic. Example: a screen 800 by 480 with a 120-wide button column gives a
        // grid 800 - 120 - 2 = 678 by 478.
        if (!FGridCriado) {
            const QSizeF tela = FVista.TamanhoTela();
            FLarguraTab = tela.width() - FVista.LarguraBotoes() - BordaGrid;
            FAlturaTab = tela.height() - BordaGrid;
            FVista.CriaGrid(FLarguraTab, FAlturaTab);
            FGridCriado = true;
        }
        if (FVista.QtdPaginas() > 0) {
            LimpaSelecoesGrafico();
            IniciaContinuo();
            return;
        }
        // Nothing to show: the screen goes once the user has read why.
        FVista.EscondeStatus();
        FVista.Aviso(QStringLiteral("Falha"), QStringLiteral("NenhumParamSelecionado"),
                     [this] { Close(); });
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("Falha ao iniciar Continuo: ") + Mensagem(e));
        FVista.EscondeStatus();
        Close();
    }
}

void TLogicaParamValores::IniciaContinuo() {
    FVista.Status(QStringLiteral("Aguarde"));
    bool iniciou = false;
    try {
        iniciou = FAmb.Diag.IniciarContinuoVisible(FVista.IDsPagina());
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("IniciarContinuoVisible: ") + Mensagem(e));
    }
    FVista.EscondeStatus();
    // A start that fails, or throws, closes the screen rather than reporting a lost link.
    if (!iniciou) {
        DebugText(QStringLiteral("Falha ao iniciar continuo"));
        Close();
        return;
    }
    // The read and refresh ticks begin only when the device's event calls OnEmContinuo; the
    // silence watch starts now.
    FLeitura.Inicia();
    FAguardeMostrado = false;
    tmrTimeout->Liga();
    MostraGravacao();
}

void TLogicaParamValores::OnEmContinuo() {
    // A pending refresh is cancelled so that one chain of ticks runs, restarting with a read; this
    // also ends a page-change pause.
    tmrAtualizaObj.Desliga();
    tmrContinuo.Dispara(IntervaloImediatoMs);
    FPausaContinuo = false;
    Botoes(true);
}

void TLogicaParamValores::Botoes(bool AHabilitados) {
    // Page buttons need the grid and more than one page; the third flag needs a selected parameter
    // in both lists.
    const bool paginas = FGridCriado && FVista.QtdPaginas() > 1;
    const bool ambas = FAmb.Diag.ParametrosCVG().TemParamSelecionado() &&
                       FAmb.Diag.ParametrosSVG().TemParamSelecionado();
    FVista.Botoes(AHabilitados, paginas, ambas);
}

void TLogicaParamValores::LimpaSelecoesGrafico() {
    FAmb.Diag.SetGraficoUnchecked();
    FVista.LimpaSelecaoGrafico();
}

// ---- Reading and refreshing ----

void TLogicaParamValores::ContinuoTick() {
    DebugText(QStringLiteral("Entrou - tmrContinuo"));
    // Served only when not paused: the silence watch stops and FinalizaContinuoTick polls every
    // 500 ms for the device's end; no tick is set again here, so this loop ends.
    if (!FPausaContinuo && (FIniciarGrafico || FFinalizarContinuo)) {
        FVista.Status(QStringLiteral("Aguarde"));
        tmrTimeout->Desliga();
        if (FFinalizarContinuo)
            LimpaSelecoesGrafico();
        FEspera.Inicia();
        tmrFinalizaContinuo->Liga();
        return;
    }
    if (Tarvik().LendoFrames()) {
        tmrContinuo.Dispara(IntervaloOcupadoMs);
        return;
    }
    if (!FLeitura.Le(QStringLiteral("tmrContinuoTimer"))) {
        PerdaComunicacao();
        return;
    }
    // Six or more seconds without a frame is a lost link, unless the keep-alive pause explains it;
    // then the counter restarts.
    if (Tarvik().TempoUltComando() >= SilencioPerdaSeg) {
        if (!FEventos.StopKeepAlive()) {
            DebugText(QStringLiteral(
                "tmrContinuoTimer - mto tempo sem resposta - finalizando diagnóstico"));
            PerdaComunicacao();
            return;
        }
        Tarvik().ResetTempoUltimoComando();
    }
    tmrAtualizaObj.Dispara(IntervaloImediatoMs);
}

void TLogicaParamValores::AtualizaObjTick() {
    DebugText(QStringLiteral("Entrou - tmrAtualizaObj"));
    if (FFinalizarContinuo || FIniciarGrafico) {
        tmrContinuo.Dispara(IntervaloImediatoMs);
        return;
    }
    if (FPausaContinuo || Tarvik().LendoFrames()) {
        tmrAtualizaObj.Dispara(IntervaloOcupadoMs);
        return;
    }
    // Out of continuous mode neither timer is set again: the loop waits for the next OnEmContinuo.
    if (!Tarvik().EmContinuo())
        return;
    // The view is redrawn only on new values; the next read comes 25 ms later, so a cycle takes at
    // least 26 ms.
    if (FLeitura.TomaValoresNovos())
        FVista.AtualizaValores();
    tmrContinuo.Dispara(IntervaloOcupadoMs);
}

// The banner follows the values: up after more than 5 s without a new one (a silent device,
// or one that holds the stream while it keeps the link), down at the first tick after values
// come again. A silent device without the keep-alive pause is a lost link at 6 s (the reading
// loop's rule); with the pause, the silence counter starts over.
void TLogicaParamValores::TimeoutTick() {
    if (Tarvik().TempoUltComando() > SilencioAvisoSeg && FEventos.StopKeepAlive())
        Tarvik().ResetTempoUltimoComando();
    // Example: clock at 12000 ms and last value at 6500 ms gives 5500 > 5000, so the banner goes
    // up.
    const bool semValores = FAmb.Relogio() - FLeitura.UltimoValorMs() > SilencioAvisoMs;
    if (semValores) {
        if (FVista.MensagemVisivel())
            return;
        DebugText(QStringLiteral("Continuo - tmrTimeout - Show Aguarde"));
        FVista.Status(QStringLiteral("Aguarde"));
        FAguardeMostrado = true;
        return;
    }
    if (std::exchange(FAguardeMostrado, false)) {
        DebugText(QStringLiteral("Continuo - tmrTimeout - Hide Aguarde"));
        FVista.EscondeStatus();
    }
}

void TLogicaParamValores::FinalizaContinuoTick() {
    DebugText(QStringLiteral("Entrou - tmrFinalizaContinuo"));
    if (!FLeitura.Le(QStringLiteral("tmrFinalizaContinuo"))) {
        PerdaComunicacao();
        return;
    }
    switch (FEspera.Passo()) {
    case TEsperaFimContinuo::epAguarda:
        return;
    case TEsperaFimContinuo::epPerda:
        PerdaComunicacao();
        return;
    case TEsperaFimContinuo::epTerminou:
        break;
    }
    tmrFinalizaContinuo->Desliga();
    FVista.EscondeStatus();
    // A graph request wins when Finalizar is also set; a graph still open is closed before the new
    // one opens.
    if (std::exchange(FIniciarGrafico, false)) {
        if (std::exchange(FGraficoAberto, false))
            FVista.FechaGrafico();
        FGraficoAberto = true;
        // The graph runs without this screen's device events; FimGrafico hooks them again and
        // restarts reading.
        FEventos.Desliga();
        MostraGravacao();
        FVista.AbreGrafico(
            FLeitura.Gravador(), [this] { FimGrafico(); }, [this] { GraficoPerdeu(); });
        return;
    }
    if (FFinalizarContinuo)
        Close();
}

// ---- The graph ----

void TLogicaParamValores::Grafico() {
    const int qtd = FAmb.Diag.GetQtdParamGrafSelecionados();
    if (qtd == 0) {
        FVista.Aviso(QStringLiteral("Atencao"), QStringLiteral("NenhumParamSelecionadoGraf"), {});
        return;
    }
    if (qtd > TGradeParametros::MaxGrafico) {
        ExcessoParam();
        return;
    }
    Botoes(false);
    tmrTimeout->Desliga();
    // Only a request: the reading loop opens the graph once the device has ended continuous
    // reading.
    FIniciarGrafico = true;
}

void TLogicaParamValores::ExcessoParam() {
    // The answer's callback clears every graph mark, in the diagnosis and on screen.
    FVista.Pergunta(QStringLiteral("Atencao"), QStringLiteral("LimiteGrafSelecionado"),
                    [this] { LimpaSelecoesGrafico(); });
}

void TLogicaParamValores::MensagemGrid(const QString& AChave) {
    FVista.Aviso(QStringLiteral("Atencao"), AChave, {});
}

void TLogicaParamValores::FimGrafico() {
    FGraficoAberto = false;
    FVista.FechaGrafico();
    LigaEventos();
    FLeitura.SetGravador(FLeitura.Gravador());
    FVista.Status(QStringLiteral("Aguarde"));
    IniciaContinuo();
}

void TLogicaParamValores::GraficoPerdeu() {
    // A lost link on the graph ends this screen too, with timers stopped before the owner is told.
    FVista.Status(QStringLiteral("Aguarde"));
    FGraficoAberto = false;
    FVista.FechaGrafico();
    PararTimers();
    if (FEventPerdaComunicacao)
        FEventPerdaComunicacao();
}

// ---- Pages ----

void TLogicaParamValores::MudaPagina(const std::function<void()>& AMuda) {
    // The pause holds refreshes and ending or graph requests until OnEmContinuo clears it.
    FPausaContinuo = true;
    FVista.Status(QStringLiteral("Aguarde"));
    try {
        // The device leaves continuous reading and forgets the old IDs; on failure the pause stays
        // and the link is reported lost.
        Tarvik().ComandoFinalizaContinuo();
        Tarvik().LimpaPIDS();
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("MudaPagina: ") + Mensagem(e));
        PerdaComunicacao();
        return;
    }
    AMuda();
    IniciaContinuo();
    FVista.EscondeStatus();
}

void TLogicaParamValores::Proximo() {
    if (FVista.QtdPaginas() > 1)
        MudaPagina([this] { FVista.Next(); });
}

void TLogicaParamValores::Anterior() {
    if (FVista.QtdPaginas() > 1)
        MudaPagina([this] { FVista.Prior(); });
}

void TLogicaParamValores::VisualGraph(bool AVisualGraph) {
    MudaPagina([this, AVisualGraph] { FVista.SetVisualGraph(AVisualGraph); });
}

// ---- Ending ----

void TLogicaParamValores::Finalizar() {
    Botoes(false);
    // Only a flag: the reading loop ends continuous reading first, then closes the screen.
    FFinalizarContinuo = true;
}

void TLogicaParamValores::PerdaComunicacao() {
    PararTimers();
    DebugText(QStringLiteral("Erro FazerLeitura - TfrmParamValues"));
    if (FEventPerdaComunicacao)
        FEventPerdaComunicacao();
}

void TLogicaParamValores::Close() {
    PararTimers();
    if (FEventClose)
        FEventClose();
}

// ---- Recording ----

void TLogicaParamValores::Gravar() {
    // Stopping detaches and flushes the recorder but keeps it, so the recording can still be
    // exported.
    if (Gravando()) {
        FLeitura.SetGravador(nullptr);
        FGravador->Descarrega();
        MostraGravacao();
        return;
    }
    // FPastaGravacao is prefixed as is; the name is Parametros_ plus local date and time as
    // yyyyMMdd_HHmmss plus .csv.
    const QString arquivo =
        FPastaGravacao + QStringLiteral("Parametros_") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
        QStringLiteral(".csv");
    try {
        // The previous recorder is released first; if the new one throws Falha, none is left and a
        // notice gives the reason.
        FGravador.reset();
        FGravador = std::make_unique<TGravadorAmostras>(arquivo, FAmb.Relogio, FAmb.Fabrica);
    } catch (const Falha& e) {
        DebugText(QStringLiteral("Gravar: ") + Mensagem(e));
        FVista.Aviso(QStringLiteral("Falha"), Mensagem(e), {});
        return;
    }
    FLeitura.SetGravador(FGravador.get());
    MostraGravacao();
}

void TLogicaParamValores::MostraGravacao() {
    QString oque;
    if (Gravando()) {
        // The text names the graph, the page as 1-based number of count (index 0 of 3 shows 1 and
        // 3), or plain recording.
        if (FGraficoAberto)
            oque = Traduz(QStringLiteral("GravandoGrafico"));
        else if (FGridCriado && FVista.QtdPaginas() > 0)
            oque = FormataTexto(Traduz(QStringLiteral("GravandoPagina")),
                                {FVista.PaginaAtual() + 1, FVista.QtdPaginas()});
        else
            oque = Traduz(QStringLiteral("Gravando"));
    }
    FVista.Gravacao(Gravando(), FGravador != nullptr, oque);
}

void TLogicaParamValores::Exportar() {
    if (!FGravador)
        return;
    FVista.PedeArquivoExportacao(QFileInfo(FGravador->Arquivo()).fileName(),
                                 [this](const QString& destino) {
                                     // Checked again on the answer, since Fecha can release the
                                     // recorder before it comes.
                                     if (!FGravador)
                                         return;
                                     try {
                                         FGravador->Exportar(destino);
                                     } catch (const Falha& e) {
                                         DebugText(QStringLiteral("Exportar: ") + Mensagem(e));
                                         FVista.Aviso(QStringLiteral("Falha"), Mensagem(e), {});
                                     }
                                 });
}

} // namespace travenix
