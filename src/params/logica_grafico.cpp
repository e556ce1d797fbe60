#include "params/logica_grafico.h"

#include "database/catalogo_textos.h"
#include "launch/pausa_keep_alive.h"
#include "params/titulo_legenda.h"
#include "trace/debug.h"

namespace travenix {

namespace {

// Four series colours, four separate charts: the graph takes the first four parameters.
constexpr int QtdMaxParam = 4;
constexpr int IntervaloImediatoMs = 1;
constexpr int IntervaloOcupadoMs = 25;
constexpr int IntervaloPausaMs = 100;
constexpr int IntervaloFinalizarMs = 500;
constexpr int IntervaloTimeoutMs = 1000;
// Silence (seconds) that means the link is gone while the device keeps its keep-alive on.
constexpr int SilencioPerdaSeg = 5;
// Silence (seconds) after which continuous reading counts as ended.
constexpr int SilencioFimContinuoSeg = 1;
// The device should stop well within these; without them a device that keeps streaming would
// hold the screen forever.
constexpr qint64 EsperaReenvioParadaMs = 5000;
constexpr qint64 EsperaPerdaParadaMs = 10000;

QString Mensagem(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

TLogicaGrafico::TLogicaGrafico(const TAmbienteDiagnostico& AAmbiente, TVistaGrafico& AVista)
    : FAmb(AAmbiente), FVista(AVista), FRetencao(RetencaoSeg, JanelaSeg),
      tmrGrafico(AAmbiente.Fabrica, [this] { GraficoTick(); }),
      tmrAtualizaGrafico(AAmbiente.Fabrica, [this] { AtualizaGraficoTick(); }),
      tmrFinalizarGrafico(
          AAmbiente.Fabrica(IntervaloFinalizarMs, [this] { FinalizarGraficoTick(); })),
      tmrTimeout(AAmbiente.Fabrica(IntervaloTimeoutMs, [this] { TimeoutTick(); })) {}

TLogicaGrafico::~TLogicaGrafico() {
    Fecha();
}

void TLogicaGrafico::Fecha() {
    PararTimers();
    DesligaEventos();
}

void TLogicaGrafico::PararTimers() {
    tmrGrafico.Desliga();
    tmrAtualizaGrafico.Desliga();
    tmrFinalizarGrafico->Desliga();
    tmrTimeout->Desliga();
}

// ---- Device events ----

void TLogicaGrafico::LigaEventos() {
    FEventosLigados = true;
    TClass_Tarvik& t = Tarvik();
    t.SetEvent_EmContinuo([this] { OnEmContinuo(); });
    t.SetEvent_FimPids({});
    t.SetEvent_MostraMsgUsuario([this](int id, int b1, int b2, const QString& extra) {
        OnMostraMsgUsuario(id, b1, b2, extra);
    });
    t.SetEvent_FechaMsg([this] { FVista.EscondeStatus(); });
    LigaPausaKeepAlive(t, FStopKeepAlive, QStringLiteral("TfrmParamGrafico.OnStopKeepAlive"),
                       QStringLiteral("TfrmParamGrafico.OnStartKeepAlive"));
}

void TLogicaGrafico::DesligaEventos() {
    if (!std::exchange(FEventosLigados, false))
        return;
    TClass_Tarvik& t = Tarvik();
    t.SetEvent_EmContinuo({});
    t.SetEvent_MostraMsgUsuario({});
    t.SetEvent_FechaMsg({});
    t.SetEvent_StopKeepAlive({});
    t.SetEvent_StartKeepAlive({});
}

void TLogicaGrafico::OnMostraMsgUsuario(int ATextoID, int ABtn1ID, int ABtn2ID,
                                        const QString& ATextoExtra) {
    const TMensagemDispositivo m = MensagemParaMostrar(
        MensagemDispositivo(FAmb.Dm, FAmb.Opcoes, ATextoID, ABtn1ID, ABtn2ID), ATextoExtra);
    if (m.Botao1.isEmpty()) {
        FVista.Informacao(m.Mensagem);
        return;
    }
    FVista.PerguntaBotoes(QStringLiteral("Informacao"), m.Mensagem, m.Botao1,
                          IntToHexa2(static_cast<quint16>(m.IdBotao1)), m.Botao2,
                          IntToHexa2(static_cast<quint16>(m.IdBotao2)), [this](const QString& tag) {
                              try {
                                  Tarvik().RespondeInfoAdicional(QStringLiteral("50"), tag);
                              } catch (const std::exception& e) {
                                  DebugText(QStringLiteral("RespostaMsgUsuario: ") + Mensagem(e));
                                  DebugSave(QStringLiteral("RespostaMsgUsuarioParamErro"));
                              }
                          });
}

// ---- Start ----

void TLogicaGrafico::IniciarGraf() {
    FVista.Botoes(false, false, false);
    FPausaGrafico = false;
    FFinalizarGrafico = false;
    tmrGrafico.Desliga();
    tmrFinalizarGrafico->Desliga();
    tmrAtualizaGrafico.Desliga();
    LigaEventos();

    FListaParamGraf.clear();
    FTitulos.clear();
    FVista.LimpaGraficos();
    FRetencao.Limpa();
    FEixoMin = 0;
    FEixoMax = JanelaSeg;
    FVista.Status(QStringLiteral("Aguarde"));
    ColetaParametros();

    FQtdParam = static_cast<quint8>(FListaParamGraf.size());
    FVista.BotaoSepararVisivel(FQtdParam > 1);
    FDisposicao = TDisposicaoGrafico::dgUnico;
    FVista.Disposicao(FDisposicao);
    FVista.BotaoSeparar(QStringLiteral("Separar"), QStringLiteral("separa"));
    FCounterGraf = Agora();
    FValoresLidos = FAmb.Diag.QtdValoresRecebidos();
    FValoresNovos = false;
    FMedidor.Limpa();

    bool iniciou = false;
    try {
        iniciou = FAmb.Diag.IniciarContinuoVisible(FListaParamGraf);
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("IniciarGraf: ") + Mensagem(e));
    }
    FVista.Zoom(false);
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
    const auto coleta = [this](const auto& lista) {
        for (const auto& param : lista)
            if (param->GraficoSelecionado() && FListaParamGraf.size() < QtdMaxParam)
                AdicionaSerie(*param);
    };
    coleta(FAmb.Diag.ParametrosCVG());
    coleta(FAmb.Diag.ParametrosSVG());
}

void TLogicaGrafico::AdicionaSerie(const TClassParametro& param) {
    FVista.CriaSerie(static_cast<int>(FListaParamGraf.size()), param.Titulo(),
                     TituloLegenda(param.Titulo()));
    FListaParamGraf.append(static_cast<int>(param.ID()));
    FTitulos.append(param.Titulo());
}

void TLogicaGrafico::OnEmContinuo() {
    FPausaGrafico = false;
    FVista.EscondeStatus();
    tmrAtualizaGrafico.Desliga();
    tmrGrafico.Dispara(IntervaloImediatoMs);
    FVista.Botoes(true, true, false);
}

// ---- Reading and plotting ----

void TLogicaGrafico::GraficoTick() {
    if (FFinalizarGrafico) {
        FVista.Status(QStringLiteral("Aguarde"));
        try {
            FAmb.Diag.FinalizaContinuo();
        } catch (const std::exception& e) {
            DebugText(QStringLiteral("FinalizaContinuo: ") + Mensagem(e));
        }
        FInicioFinalizacao = Agora();
        FParadaReenviada = false;
        tmrFinalizarGrafico->Liga();
        return;
    }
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
    QString erro;
    try {
        Tarvik().FazerLeitura(erro);
    } catch (const std::exception& e) {
        erro = Mensagem(e);
    }
    if (!erro.isEmpty()) {
        DebugText(AOnde + QStringLiteral(": ") + erro);
        PerdaComunicacao();
        return false;
    }
    const quint64 recebidos = FAmb.Diag.QtdValoresRecebidos();
    const qint64 agora = Agora();
    if (recebidos != FValoresLidos) {
        FMedidor.Registra(agora, recebidos - FValoresLidos);
        FValoresLidos = recebidos;
        FValoresNovos = true;
    }
    const int taxa = qRound(FMedidor.Taxa(agora));
    if (taxa != FTaxaMostrada) {
        FTaxaMostrada = taxa;
        FVista.TaxaAmostras(taxa);
    }
    return true;
}

void TLogicaGrafico::AtualizaGraficoTick() {
    if (FFinalizarGrafico || FPausaGrafico) {
        tmrGrafico.Dispara(IntervaloImediatoMs);
        return;
    }
    if (Tarvik().LendoFrames()) {
        tmrAtualizaGrafico.Dispara(IntervaloOcupadoMs);
        return;
    }
    // A point per fresh value: between frames the chart would only repeat the last one.
    if (FValoresNovos)
        Plota();
    tmrGrafico.Dispara(IntervaloImediatoMs);
}

void TLogicaGrafico::Plota() {
    FValoresNovos = false;
    const double t = static_cast<double>(Agora() - FCounterGraf) / 1000.0;
    QList<double> valores;
    valores.reserve(FListaParamGraf.size());
    for (int id : FListaParamGraf) {
        const TClassParametro* param = FAmb.Diag.GetParam(static_cast<quint32>(id));
        valores.append(param ? static_cast<double>(HexaToSingle(param->Value())) : 0.0);
    }
    FVista.AdicionaPonto(t, valores);
    if (const int descartar = FRetencao.Adiciona(t))
        FVista.DescartaPontos(descartar);
    if (t > FEixoMax) {
        FEixoMax = t;
        FEixoMin = t - JanelaSeg;
        FVista.EixoTempo(FEixoMin, FEixoMax);
    }
}

// ---- Watches ----

void TLogicaGrafico::TimeoutTick() {
    if (Tarvik().TempoUltComando() <= SilencioPerdaSeg)
        return;
    if (FStopKeepAlive)
        Tarvik().ResetTempoUltimoComando();
    else
        PerdaComunicacao();
}

void TLogicaGrafico::FinalizarGraficoTick() {
    if (!Le(QStringLiteral("tmrFinalizarGraficoTimer")))
        return;
    if (!Tarvik().EmContinuo() && Tarvik().TempoUltComando() > SilencioFimContinuoSeg) {
        FimGrafico();
        return;
    }
    const qint64 espera = Agora() - FInicioFinalizacao;
    if (espera >= EsperaPerdaParadaMs) {
        DebugText(QStringLiteral("FinalizarGrafico: o equipamento não parou a leitura contínua"));
        PerdaComunicacao();
        return;
    }
    if (espera >= EsperaReenvioParadaMs && !FParadaReenviada) {
        FParadaReenviada = true;
        DebugText(QStringLiteral("FinalizarGrafico: dados ainda chegando, parada reenviada"));
        try {
            FAmb.Diag.FinalizaContinuo();
        } catch (const std::exception& e) {
            DebugText(QStringLiteral("FinalizaContinuo: ") + Mensagem(e));
        }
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
    FPausaGrafico = true;
    FVista.Botoes(true, false, true);
    FVista.Zoom(true);
}

void TLogicaGrafico::ZeraTempo() {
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
    FValoresNovos = false;
    tmrAtualizaGrafico.Desliga();
    tmrGrafico.Dispara(IntervaloImediatoMs);
    FVista.Zoom(false);
}

void TLogicaGrafico::Voltar() {
    FFinalizarGrafico = true;
    FVista.Botoes(false, false, false);
}

void TLogicaGrafico::Separar() {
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
