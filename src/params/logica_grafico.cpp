/*
 * Runs the live graph on four timers. After IniciarGraf starts continuous reading, OnEmContinuo
 * starts tmrGrafico; its tick reads and hands over to tmrAtualizaGrafico, whose tick plots and
 * hands back, so only one of the two is pending. While paused only reading continues. Voltar sets
 * a flag that the next read tick turns into the stop-and-wait on tmrFinalizarGrafico, while
 * tmrTimeout watches for silence. Loss and the normal end both stop every timer before raising
 * their event.
 */
#include "params/logica_grafico.h"

#include "params/titulo_legenda.h"
#include "trace/debug.h"

namespace travenix {

namespace {

// Four series colours, four separate charts: the graph takes the first four parameters.
constexpr int QtdMaxParam = 4;
// One-shot delays: go on at once, wait while frames are being read, and space out reads while
// paused.
constexpr int IntervaloImediatoMs = 1;
constexpr int IntervaloOcupadoMs = 25;
constexpr int IntervaloPausaMs = 100;
// Fixed intervals of the end-wait poll and the silence watch.
constexpr int IntervaloFinalizarMs = 500;
constexpr int IntervaloTimeoutMs = 1000;
// Silence (seconds) that means the link is gone while the device keeps its keep-alive on.
constexpr int SilencioPerdaSeg = 5;

QString Mensagem(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

// The two loop timers take the factory itself, to make one timer per delay; the other two are made
// here with fixed intervals.
TLogicaGrafico::TLogicaGrafico(const TAmbienteDiagnostico& AAmbiente, TVistaGrafico& AVista)
    : FAmb(AAmbiente), FVista(AVista),
      FEventos(AAmbiente, AVista, QStringLiteral("TfrmParamGrafico")), FLeitura(AAmbiente, AVista),
      FEspera(AAmbiente, QStringLiteral("FinalizarGrafico")), FRetencao(RetencaoSeg, JanelaSeg),
      tmrGrafico(AAmbiente.Fabrica, [this] { GraficoTick(); }),
      tmrAtualizaGrafico(AAmbiente.Fabrica, [this] { AtualizaGraficoTick(); }),
      tmrFinalizarGrafico(
          AAmbiente.Fabrica(IntervaloFinalizarMs, [this] { FinalizarGraficoTick(); })),
      tmrTimeout(AAmbiente.Fabrica(IntervaloTimeoutMs, [this] { TimeoutTick(); })) {}

TLogicaGrafico::~TLogicaGrafico() {
    Fecha();
}

void TLogicaGrafico::Fecha() {
    // Timers stop first so no tick runs against events or a recording already let go.
    PararTimers();
    FEventos.Desliga();
    FLeitura.SetGravador(nullptr);
}

void TLogicaGrafico::PararTimers() {
    tmrGrafico.Desliga();
    tmrAtualizaGrafico.Desliga();
    tmrFinalizarGrafico->Desliga();
    tmrTimeout->Desliga();
}

// ---- Start ----

void TLogicaGrafico::IniciarGraf() {
    // Every button stays off until the device reports continuous reading; OnEmContinuo turns them
    // on.
    FVista.Botoes(false, false, false);
    FPausaGrafico = false;
    FFinalizarGrafico = false;
    tmrGrafico.Desliga();
    tmrFinalizarGrafico->Desliga();
    tmrAtualizaGrafico.Desliga();
    // Hooked before the start command is sent, so OnEmContinuo is already in place when the device
    // answers.
    FEventos.Liga([this] { OnEmContinuo(); });

    FListaParamGraf.clear();
    FTitulos.clear();
    FVista.LimpaGraficos();
    FRetencao.Limpa();
    FEixoMin = 0;
    FEixoMax = JanelaSeg;
    FVista.Status(QStringLiteral("Aguarde"));
    ColetaParametros();

    // At most four parameters are collected, so the count fits in quint8; the split button shows
    // only for more than one.
    FQtdParam = static_cast<quint8>(FListaParamGraf.size());
    FVista.BotaoSepararVisivel(FQtdParam > 1);
    FDisposicao = TDisposicaoGrafico::dgUnico;
    FVista.Disposicao(FDisposicao);
    FVista.BotaoSeparar(QStringLiteral("Separar"), QStringLiteral("separa"));
    FCounterGraf = Agora();
    FLeitura.Inicia();

    bool iniciou = false;
    try {
        iniciou = FAmb.Diag.IniciarContinuoVisible(FListaParamGraf);
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("IniciarGraf: ") + Mensagem(e));
    }
    FVista.Zoom(false);
    // On success only the silence watch starts, and reading waits for OnEmContinuo. A failed or
    // throwing start ends the graph through FEvent_FimGrafico, not the loss event.
    if (iniciou) {
        tmrTimeout->Liga();
        FVista.EscondeStatus();
        return;
    }
    DebugText(QStringLiteral("Falha ao iniciar grafico"));
    FVista.EscondeStatus();
    if (FEvent_FimGrafico)
        FEvent_FimGrafico();
}

void TLogicaGrafico::ColetaParametros() {
    // CVG parameters come first, then SVG, each only if chosen for the graph, until four are taken
    // in total.
    const auto coleta = [this](const auto& lista) {
        for (const auto& param : lista)
            if (param->GraficoSelecionado() && FListaParamGraf.size() < QtdMaxParam)
                AdicionaSerie(*param);
    };
    coleta(FAmb.Diag.ParametrosCVG());
    coleta(FAmb.Diag.ParametrosSVG());
}

void TLogicaGrafico::AdicionaSerie(const TClassParametro& param) {
    // The series index is taken before the append, so it equals the parameter's position in
    // FListaParamGraf and FTitulos.
    FVista.CriaSerie(static_cast<int>(FListaParamGraf.size()), param.Titulo(),
                     TituloLegenda(param.Titulo()));
    FListaParamGraf.append(static_cast<int>(param.ID()));
    FTitulos.append(param.Titulo());
}

void TLogicaGrafico::OnEmContinuo() {
    FPausaGrafico = false;
    FVista.EscondeStatus();
    // Any pending plot tick is dropped and a read starts at once, keeping only one loop timer
    // pending.
    tmrAtualizaGrafico.Desliga();
    tmrGrafico.Dispara(IntervaloImediatoMs);
    FVista.Botoes(true, true, false);
}

// ---- Reading and plotting ----

void TLogicaGrafico::GraficoTick() {
    // Voltar's flag is seen here, at a read tick: the stop-and-wait begins and this loop ends,
    // since no loop timer is fired again.
    if (FFinalizarGrafico) {
        FVista.Status(QStringLiteral("Aguarde"));
        FEspera.Inicia();
        tmrFinalizarGrafico->Liga();
        return;
    }
    // While the session is reading frames, retry later instead of reading.
    if (Tarvik().LendoFrames()) {
        tmrGrafico.Dispara(IntervaloOcupadoMs);
        return;
    }
    // Reading goes on while paused: the stream keeps coming and the silence watch needs it.
    if (!Le(QStringLiteral("tmrGraficoTimer")))
        return;
    if (FPausaGrafico)
        tmrGrafico.Dispara(IntervaloPausaMs);
    else
        tmrAtualizaGrafico.Dispara(IntervaloImediatoMs);
}

bool TLogicaGrafico::Le(const QString& AOnde) {
    if (FLeitura.Le(AOnde))
        return true;
    PerdaComunicacao();
    return false;
}

void TLogicaGrafico::AtualizaGraficoTick() {
    // Paused or finishing: back to the read tick, which handles both cases.
    if (FFinalizarGrafico || FPausaGrafico) {
        tmrGrafico.Dispara(IntervaloImediatoMs);
        return;
    }
    if (Tarvik().LendoFrames()) {
        tmrAtualizaGrafico.Dispara(IntervaloOcupadoMs);
        return;
    }
    // A point per fresh value: between frames the chart would only repeat the last one.
    if (FLeitura.TomaValoresNovos())
        Plota();
    tmrGrafico.Dispara(IntervaloImediatoMs);
}

void TLogicaGrafico::Plota() {
    // Seconds since FCounterGraf; for example, 12345 ms after the start gives t = 12.345.
    const double t = static_cast<double>(Agora() - FCounterGraf) / 1000.0;
    QList<double> valores;
    valores.reserve(FListaParamGraf.size());
    for (int id : FListaParamGraf) {
        const TClassParametro* param = FAmb.Diag.GetParam(static_cast<quint32>(id));
        // A parameter no longer found plots as 0, so every point keeps one value per series.
        valores.append(param ? static_cast<double>(HexaToSingle(param->Value())) : 0.0);
    }
    FVista.AdicionaPonto(t, valores);
    // FRetencao returns how many of the oldest points fell out of the retention span, and the view
    // drops that many.
    if (const int descartar = FRetencao.Adiciona(t))
        FVista.DescartaPontos(descartar);
    // The axis only moves forward: once t passes the right edge, the window slides to end at t, so
    // t = 21.5 gives 1.5 to 21.5.
    if (t > FEixoMax) {
        FEixoMax = t;
        FEixoMin = t - JanelaSeg;
        FVista.EixoTempo(FEixoMin, FEixoMax);
    }
}

// ---- Watches ----

void TLogicaGrafico::TimeoutTick() {
    // Silence up to the limit is tolerated. Beyond it, a device that asked to stop the keep-alive
    // gets its counter reset instead of a loss.
    if (Tarvik().TempoUltComando() <= SilencioPerdaSeg)
        return;
    if (FEventos.StopKeepAlive())
        Tarvik().ResetTempoUltimoComando();
    else
        PerdaComunicacao();
}

void TLogicaGrafico::FinalizarGraficoTick() {
    // Each poll reads first so Passo sees what came; a failed read has raised the loss itself.
    if (!Le(QStringLiteral("tmrFinalizarGraficoTimer")))
        return;
    switch (FEspera.Passo()) {
    case TEsperaFimContinuo::epTerminou:
        FimGrafico();
        break;
    case TEsperaFimContinuo::epPerda:
        PerdaComunicacao();
        break;
    case TEsperaFimContinuo::epAguarda:
        break;
    }
}

void TLogicaGrafico::PerdaComunicacao() {
    PararTimers();
    DebugText(QStringLiteral("PerdaComunicacao - TfrmParamGrafico"));
    if (FEventPerdaComunicacao)
        FEventPerdaComunicacao();
}

void TLogicaGrafico::FimGrafico() {
    PararTimers();
    FVista.EscondeStatus();
    if (FEvent_FimGrafico)
        FEvent_FimGrafico();
}

// ---- User actions ----

void TLogicaGrafico::Parar() {
    // Pausing only changes flags, buttons and zoom; the read loop keeps running at the pause
    // delay.
    FPausaGrafico = true;
    FVista.Botoes(true, false, true);
    FVista.Zoom(true);
}

void TLogicaGrafico::ZeraTempo() {
    // The time origin moves to now and retention restarts, with the axis back to 0 to JanelaSeg.
    FCounterGraf = Agora();
    FRetencao.Limpa();
    FEixoMin = 0;
    FEixoMax = JanelaSeg;
    FVista.EixoTempo(FEixoMin, FEixoMax);
}

void TLogicaGrafico::Iniciar() {
    FVista.Botoes(true, true, false);
    ZeraTempo();
    FVista.LimpaPontos();
    FPausaGrafico = false;
    // The flag for values that came during the pause is cleared, so a point is plotted only for
    // values arriving after the restart.
    FLeitura.DescartaValoresNovos();
    // As in OnEmContinuo: drop any pending plot tick and read at once.
    tmrAtualizaGrafico.Desliga();
    tmrGrafico.Dispara(IntervaloImediatoMs);
    FVista.Zoom(false);
}

void TLogicaGrafico::Voltar() {
    // Only a flag: the running loop acts on it at its next read tick, and the buttons stay off
    // meanwhile.
    FFinalizarGrafico = true;
    FVista.Botoes(false, false, false);
}

void TLogicaGrafico::Separar() {
    // Toggle: one chart goes to two charts for two parameters and to four for three or four; any
    // split goes back to one. With a single parameter it stays one chart.
    TDisposicaoGrafico d = TDisposicaoGrafico::dgUnico;
    if (FDisposicao == TDisposicaoGrafico::dgUnico && FQtdParam >= 2)
        d = FQtdParam == 2 ? TDisposicaoGrafico::dgDois : TDisposicaoGrafico::dgQuatro;
    FDisposicao = d;
    FVista.Disposicao(d);
    if (d == TDisposicaoGrafico::dgUnico)
        FVista.BotaoSeparar(QStringLiteral("Separar"), QStringLiteral("separa"));
    else
        FVista.BotaoSeparar(QStringLiteral("Unir"), QStringLiteral("unir"));
}

void TLogicaGrafico::CliqueLegenda(TGraficoParam AGrafico) {
    // A separate chart holds the series of its own number.
    const int grafico = static_cast<int>(AGrafico);
    const int dois = static_cast<int>(TGraficoParam::chtParam2Graf1);
    const int quatro = static_cast<int>(TGraficoParam::chtParam4Graf1);
    QStringList titulos = FTitulos;
    if (grafico >= quatro)
        titulos = FTitulos.mid(grafico - quatro, 1);
    else if (grafico >= dois)
        titulos = FTitulos.mid(grafico - dois, 1);
    FVista.Mensagem(QStringLiteral("Informacao"), titulos.join(QLatin1Char('\r')));
}

} // namespace travenix
