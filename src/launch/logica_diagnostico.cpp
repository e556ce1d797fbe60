/*
 * Drives one diagnosis from loading to ending, without widgets. DownloadDoSistema loads the
 * catalogue content, appends a history record and arms tmrIniciaDownload, whose tick runs the
 * preparation steps in order and then the additional questions. Once they are answered (or the
 * model year given), communication starts and tmrTimeoutComunicOK counts down until the device
 * reports an active protocol. After that the UCE code is read and tmrConexaoAtiva repeatedly reads
 * and checks the link. Timers come from the environment's factory and call back members; device
 * events are hooked from construction until Fecha or destruction. Perda ends the diagnosis at most
 * once, and a fatal message ends it through RespostaCancela and the close event.
 */
#include "launch/logica_diagnostico.h"

#include "database/catalogo_nomes.h"
#include "database/catalogo_sistema.h"
#include "diagnosis/session/carrega_catalogo.h"
#include "launch/novo_diagnostico.h"
#include "launch/pausa_keep_alive.h"
#include "launch/sonda_link.h"
#include "trace/debug.h"

#include <algorithm>
#include <array>

namespace travenix {

namespace {

// Seconds the device may go without a command while communication starts. It is compared with
// TempoUltComando: at 12 s the countdown shows 18.
constexpr int TempoComunicacaoSeg = 30;
// Silences of up to this many seconds count as a live link without any check.
constexpr int TempoVerificaLinkSeg = 4;
// The third failed script load ends preparation with FalhaCarga.
constexpr int MaxCargas = 3;
// A failed load is retried only while the device has sent fewer refusals than this.
constexpr int MaxRecusasCarga = 2;
// How long the timed notices (protocol active, faults erased) stay up before FechaMsg closes them.
constexpr qint64 TempoAvisoMs = 1500;
// Systems whose device asks the model year (the question kind below) instead of the
// catalogue's questions.
constexpr std::array<qint64, 2> SistemasComAno = {525, 107};
// Question kind passed to CodigoInfoSolicitada when answering with the model year.
constexpr int TipoInfoAno = 99;

} // namespace

// Temporizador uses FAmb.Fabrica, which works here because FAmb is declared, and so initialised,
// before the timer members.
TLogicaDiagnostico::TLogicaDiagnostico(TAmbienteDiagnostico ambiente, TVistaDiagnostico& vista)
    : FAmb(std::move(ambiente)), FVista(vista),
      tmrIniciaDownload(Temporizador(200, &TLogicaDiagnostico::IniciaDownload)),
      tmrTimeoutComunicOK(Temporizador(1000, &TLogicaDiagnostico::TimeoutComunicOK)),
      tmrGetUCE(Temporizador(200, &TLogicaDiagnostico::GetUCE)),
      tmrConexaoAtiva(Temporizador(500, &TLogicaDiagnostico::ConexaoAtivaTick)),
      tmrFechaMsg(Temporizador(200, &TLogicaDiagnostico::FechaMsg)),
      tmrConexaoInativa(Temporizador(1500, &TLogicaDiagnostico::ConexaoInativa)) {
    // Events are hooked last, after every timer exists, since handlers such as StartLeitura use
    // tmrConexaoAtiva.
    LigaEventos();
}

TLogicaDiagnostico::~TLogicaDiagnostico() {
    // Only unhooks the events, and only if still hooked. The timers go with their owning pointers.
    DesligaEventos();
}

std::unique_ptr<ITemporizador>
TLogicaDiagnostico::Temporizador(int intervalo, void (TLogicaDiagnostico::*tick)()) {
    // The callback captures this, so each timer must not outlive the logic; the logic owns all
    // six.
    return FAmb.Fabrica(intervalo, [this, tick] { (this->*tick)(); });
}

void TLogicaDiagnostico::LigaEventos() {
    // Also called again by ParametrosFechados and TesteFechado, to take back the device events the
    // other screens had taken over.
    FEventosLigados = true;
    TClass_Tarvik& t = Tarvik();
    t.SetEvent_MostraMsgUsuario([this](int id, int b1, int b2, const QString& extra) {
        OnMostraMsgUsuario(id, b1, b2, extra);
    });
    t.SetEvent_ProtocoloAtivo([this] { OnProtocoloAtivo(); });
    t.SetEvent_ProtocoloInativo([this] { OnProtocoloInativo(); });
    t.SetEvent_ProtocoloInativoGen([this] { OnProtocoloInativoGen(); });
    t.SetEvent_FalhaCarga([this] { MensagemFatal(QStringLiteral("FalhaCarga")); });
    t.SetEvent_FechaMsg([this] { FVista.EscondeStatus(); });
    // Kept for InfoSistema, which shows it as its last line.
    t.SetEvent_CodigoUCELido([this](const QString& codigo) { FCodigoUCE = codigo; });
    t.SetEvent_PerdaComunicacao([this] { Perda(); });
    // Forwarded only while the new-faults tab is active and a handler is set.
    t.SetEvent_FalhaRecebida([this] {
        if (FAba == TAbaDiagnostico::tbiFalhasNew && FEvent_FalhaRecebida)
            FEvent_FalhaRecebida();
    });
    t.SetEvent_FalhasApagadas([this] { OnFalhasApagadas(); });
    t.SetEvent_StartLeitura([this] { tmrConexaoAtiva->Liga(); });
    t.SetEvent_FuncaoIndisp([this] {
        FVista.Mensagem(QStringLiteral("Indisponivel"), QStringLiteral("SolicitacaoNaoDisponivel"),
                        {});
    });
    // The keep-alive pause events are hooked through this helper with FStopKeepAlive, which
    // LinkVivo reads; DesligaEventos clears both keep-alive events with the rest.
    LigaPausaKeepAlive(t, FStopKeepAlive, QStringLiteral("TfrmDiagnostico.OnStopKeepAlive"),
                       QStringLiteral("OnStartKeepAlive"));
}

void TLogicaDiagnostico::DesligaEventos() {
    // Once let go, the session may already be gone: it is never touched again.
    if (!std::exchange(FEventosLigados, false))
        return;
    TClass_Tarvik& t = Tarvik();
    t.SetEvent_MostraMsgUsuario({});
    t.SetEvent_ProtocoloAtivo({});
    t.SetEvent_ProtocoloInativo({});
    t.SetEvent_ProtocoloInativoGen({});
    t.SetEvent_FalhaCarga({});
    t.SetEvent_FechaMsg({});
    t.SetEvent_CodigoUCELido({});
    t.SetEvent_PerdaComunicacao({});
    t.SetEvent_FalhaRecebida({});
    t.SetEvent_FalhasApagadas({});
    t.SetEvent_StartLeitura({});
    t.SetEvent_FuncaoIndisp({});
    t.SetEvent_StopKeepAlive({});
    t.SetEvent_StartKeepAlive({});
}

// ---- Loading ----

// The V2 adapter programming belongs to devices the program no longer prepares.
void TLogicaDiagnostico::DownloadDoSistema(const QString& /*AProgramacaoV2*/,
                                           const QString& AProgramacaoV3) {
    Tarvik().IniciaNovoDiagnostico();
    FProgramacaoV3 = AProgramacaoV3;
    FParametrosPreenchidos = false;
    // Runs before the record is added and the timer armed, so an exception from the catalogue
    // leaves neither behind.
    CarregaConteudo();
    // Ids below 0 (a new operator) are nobody, like no login at all.
    const auto id = [](int valor) {
        // Example: -3 becomes 0, 17 stays 17.
        return static_cast<quint32>(std::max(valor, 0));
    };
    const TEstadoLoginNorvia& login = *FAmb.Login;
    // The new record's number is the history count before adding: with 4 records it is 4.
    FDiagnosticoAtual = FAmb.Historico.Add(
        NovoDiagnostico(FAmb.Selecao, static_cast<quint32>(FAmb.Historico.Count()),
                        login.Empresa ? id(login.Empresa->ID()) : 0,
                        login.Operador ? id(login.Operador->ID()) : 0));
    // The device work starts on the timer's tick, so this call returns before anything is sent.
    tmrIniciaDownload->Liga();
}

void TLogicaDiagnostico::CarregaConteudo() {
    const TSelecaoAtual& s = FAmb.Selecao;
    TClassDiagTarvik& diag = FAmb.Diag;
    // An unknown pair keeps every group at 0, which loads nothing.
    TGruposAssociacao grupos;
    // The groups are worked out once and shared by faults, actuators and adjustments; the
    // parameter loads take model and system directly.
    GruposAssociacao(FAmb.Dm, FAmb.Opcoes, s.ModeloID, s.SistemaID, grupos);
    FVista.Status(QStringLiteral("CarregandoFalhas"), {});
    CarregaFalhasDTB(FAmb.Dm, FAmb.Opcoes, grupos, diag.ListaFalhasDTB());
    FVista.Status(QStringLiteral("CarregandoParametros"), {});
    CarregaParametrosVG(FAmb.Dm, FAmb.Opcoes, s.ModeloID, s.SistemaID, diag.ParametrosCVG());
    CarregaParametros(FAmb.Dm, FAmb.Opcoes, s.ModeloID, s.SistemaID, diag.ParametrosSVG());
    FVista.Status(QStringLiteral("CarregandoAtuadores"), {});
    CarregaAtuadores(FAmb.Dm, FAmb.Opcoes, grupos.GrupoAtuadores, diag.ListaAtuadores());
    MostraListaTestes(ttAtuador);
    CarregaAjustes(FAmb.Dm, FAmb.Opcoes, grupos.GrupoAjustes, diag.ListaAjustes());
    MostraListaTestes(ttAjuste);
    FVista.EscondeStatus();
}

void TLogicaDiagnostico::MostraListaTestes(TTipoTeste tipo) {
    const TListaAtuadoresAjustes& lista =
        tipo == ttAtuador ? FAmb.Diag.ListaAtuadores() : FAmb.Diag.ListaAjustes();
    QList<TLinhaTeste> linhas;
    for (const auto& teste : lista)
        linhas.append({teste->ID(), teste->Titulo()});
    FVista.ListaTestes(tipo, linhas);
}

// ---- Device preparation ----

void TLogicaDiagnostico::IniciaDownload() {
    // One-shot tick. CarregaScript may arm it again for a retry, which reruns the whole sequence
    // from the top.
    tmrIniciaDownload->Desliga();
    MudaAba(TAbaDiagnostico::tbiFalhasNew);
    FShowing = true;
    TClassDiagTarvik& diag = FAmb.Diag;
    // Each function button is enabled when its list has entries; parameters need either parameter
    // list.
    FVista.BotoesFuncao(!diag.ListaFalhasDTB().IsEmpty(),
                        !diag.ParametrosSVG().IsEmpty() || !diag.ParametrosCVG().IsEmpty(),
                        !diag.ListaAtuadores().IsEmpty(), !diag.ListaAjustes().IsEmpty());

    const TSelecaoAtual& s = FAmb.Selecao;
    // The && chain stops at the first step that returns false: a failed step has shown its own
    // message and the later steps do not run.
    const bool preparado =
        PassoPreparacao(QStringLiteral("FalhaListaAdicional"),
                        [&] {
                            FVista.Status(QStringLiteral("Aguarde"), {});
                            // The question list is rebuilt on every run, so a retried preparation
                            // never holds duplicates.
                            FListaInfoAdicional.clear();
                            FInfoAtual = false;
                            for (const TInfoSolicitada& info :
                                 InfosSolicitadas(FAmb.Dm, FAmb.Opcoes, s.ModeloID, s.SistemaID))
                                FListaInfoAdicional.emplace_back(info);
                        }) &&
        PassoPreparacao(QStringLiteral("FalhaReset"), [&] { Tarvik().Reset(); }) &&
        PassoPreparacao(QStringLiteral("FalhaProgramacaoMA"),
                        [&] {
                            FVista.Status(QStringLiteral("ConfigurandoAdaptador"), {});
                            Tarvik().ProgramarAdaptador(FProgramacaoV3);
                        }) &&
        CarregaScript() && PassoPreparacao(QStringLiteral("FalhaConfModeloFLX"), [&] {
            FVista.Status(QStringLiteral("ConfigurandoModelo"), {});
            FAmb.Espera(1000);
            Tarvik().ProgramarModeloFLX(static_cast<int>(s.ModeloFlx));
        });
    if (preparado)
        InfoAdicional();
}

bool TLogicaDiagnostico::PassoPreparacao(const QString& chaveFalha,
                                         const std::function<void()>& passo) {
    // Any std::exception becomes a logged failure shown under chaveFalha; the step's side effects
    // so far stay.
    try {
        passo();
        return true;
    } catch (const std::exception& e) {
        DebugText(chaveFalha + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        FalhaPreparacao(chaveFalha);
        return false;
    }
}

bool TLogicaDiagnostico::CarregaScript() {
    bool carregou = false;
    // An exception while loading is reported at once and not counted as a failed load.
    if (!PassoPreparacao(QStringLiteral("FalhaCarga"), [&] {
            FVista.Status(QStringLiteral("IniciandoCarga"), {});
            carregou = Tarvik().CarregarFLX(static_cast<int>(FAmb.Selecao.SistemaID));
        }))
        return false;
    if (carregou)
        return true;
    // Only a load the device declines (false) is counted. Example: the first and second refusals
    // may retry, and the third shows FalhaCarga.
    ++FQtdCargas;
    DebugText(QStringLiteral("Falha na carga: %1").arg(FQtdCargas));
    if (FQtdCargas >= MaxCargas) {
        FalhaPreparacao(QStringLiteral("FalhaCarga"));
        return false;
    }
    DebugText(QStringLiteral("Falha na carga (5A)"));
    // At the second refusal the device object has already shown why the load failed.
    if (Tarvik().Qtd5ARecebidos() < MaxRecusasCarga)
        tmrIniciaDownload->Liga();
    return false;
}

void TLogicaDiagnostico::FalhaPreparacao(const QString& chave) {
    // Dismissing the failure message takes the fatal path, ending in CargaCancelada.
    FVista.Mensagem(QStringLiteral("Falha"), chave,
                    [this] { MensagemFatal(QStringLiteral("CargaCancelada")); });
}

// ---- Additional information and the vehicle link ----

void TLogicaDiagnostico::InfoAdicional() {
    // Systems in SistemasComAno get only the year question; the questions loaded in IniciaDownload
    // are not asked for them.
    if (std::ranges::find(SistemasComAno, FAmb.Selecao.SistemaID) != SistemasComAno.end())
        PerguntaAno();
    else
        ProximaInfoAdicional();
}

void TLogicaDiagnostico::PerguntaAno() {
    FVista.PedeAno(
        [this](int ano) {
            try {
                // The year is sent as two-byte hex. If sending throws, the fatal message replaces
                // the start of communication.
                Tarvik().RespondeInfoAdicional(CodigoInfoSolicitada(TipoInfoAno),
                                               IntToHexa2(static_cast<quint16>(ano)));
            } catch (const std::exception& e) {
                DebugText(QStringLiteral("InputAno: ") + QString::fromUtf8(e.what()));
                MensagemFatal(QStringLiteral("CargaCancelada"));
                return;
            }
            IniciaComunicacao();
        },
        [this] { MensagemFatal(QStringLiteral("CargaCancelada")); });
}

void TLogicaDiagnostico::ProximaInfoAdicional() {
    // The front is dropped only when moving on from a question that was shown. The first call
    // therefore shows the front without losing it.
    if (FInfoAtual) {
        FListaInfoAdicional.pop_front();
        FInfoAtual = false;
    }
    // An empty list, including one that never had questions, goes straight to starting
    // communication.
    if (FListaInfoAdicional.empty()) {
        IniciaComunicacao();
        return;
    }
    FInfoAtual = true;
    const TClassInfoAdicional& info = FListaInfoAdicional.front();
    FVista.PerguntaBotoes(
        QStringLiteral("InfoAdicional"), info.FTexto, info.FBtn1Texto, info.GetBtn1CodHex(),
        info.FBtn2Texto, info.GetBtn2CodHex(), [this](const QString& tag) {
            try {
                // The front is still the question on screen, since only the next
                // ProximaInfoAdicional pops it.
                const TClassInfoAdicional& atual = FListaInfoAdicional.front();
                Tarvik().RespondeInfoAdicional(atual.Comando(), tag);
            } catch (const std::exception& e) {
                DebugText(QStringLiteral("InfoAdicional: ") + QString::fromUtf8(e.what()));
                MensagemFatal(QStringLiteral("CargaCancelada"));
                return;
            }
            // Each answer asks the next question, until the list runs out.
            ProximaInfoAdicional();
        });
}

void TLogicaDiagnostico::IniciaComunicacao() {
    FVista.Status(QStringLiteral("IniciandoComunicacao"), {});
    try {
        Tarvik().InicioComunicacao();
        // The countdown is armed only if the start command did not throw.
        tmrTimeoutComunicOK->Liga();
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("InicioComunicacao: ") + QString::fromUtf8(e.what()));
        MensagemFatal(QStringLiteral("NaoComunicou"));
    }
}

void TLogicaDiagnostico::TimeoutComunicOK() {
    const int t = Tarvik().TempoUltComando();
    // Example: t = 12 shows "18", t = 35 shows "0". The countdown is hidden while a message is up
    // and for SistemaNativo.
    if (!FVista.MensagemVisivel() && FAmb.Selecao.SistemaID != SistemaNativo)
        FVista.Status(QStringLiteral("AguardandoComunicacao"),
                      QString::number(std::max(0, TempoComunicacaoSeg - t)));
    if (t < TempoComunicacaoSeg)
        return;
    // The user is reading something: the vehicle gets its time again.
    if (FVista.MensagemVisivel()) {
        Tarvik().ResetTempoUltimoComando();
        return;
    }
    tmrConexaoAtiva->Desliga();
    tmrTimeoutComunicOK->Desliga();
    FVista.EscondeStatus();
    try {
        // A device that still answers a reset is taken as protocol inactive, giving the delayed
        // ProtocoloInativo message. A reset that fails or throws counts as loss of communication.
        if (Tarvik().Reset()) {
            OnProtocoloInativo();
            return;
        }
        DebugText(QStringLiteral("Perda comunicação: não respondeu reset"));
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("Perda comunicação busca autom: ") + QString::fromUtf8(e.what()));
    }
    Perda();
}

void TLogicaDiagnostico::OnProtocoloAtivo() {
    // Every report stops the countdown, but the UCE read and the notice happen only on the first.
    tmrTimeoutComunicOK->Desliga();
    if (FRodouProtocoloAtivo)
        return;
    FRodouProtocoloAtivo = true;
    // In continuous reading neither the UCE code is read nor the notice shown.
    if (!Tarvik().EmContinuo()) {
        tmrGetUCE->Liga();
        MensagemTemporizada(QStringLiteral("ProtocoloAtivo"), TempoAvisoMs);
    }
}

void TLogicaDiagnostico::GetUCE() {
    // One-shot. The link watch starts only after the UCE read succeeds; a failure ends the
    // diagnosis.
    tmrGetUCE->Desliga();
    try {
        Tarvik().GetUCE();
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("GetUCE: ") + QString::fromUtf8(e.what()));
        Perda();
        return;
    }
    tmrConexaoAtiva->Liga();
}

void TLogicaDiagnostico::ConexaoAtivaTick() {
    // Set by SolicitaContinuo and acted on here. When the parameter screen opens, the watch stays
    // off until ParametrosFechados turns it back on.
    if (FIniciaContinuo) {
        tmrConexaoAtiva->Desliga();
        FIniciaContinuo = false;
        FVista.EscondeStatus();
        if (FEvent_AbreParametros && FEvent_AbreParametros())
            return;
        // No parameter screen: the hub stays in front and keeps watching the link.
        if (FEvent_AbreParametros)
            FVista.Mensagem(QStringLiteral("Falha"), QStringLiteral("FalhaIniciarContinuo"), {});
        tmrConexaoAtiva->Liga();
        return;
    }
    // The tick is skipped while a message is up or frames are still being read; the timer stays on
    // and tries again.
    if (FVista.MensagemVisivel() || Tarvik().LendoFrames())
        return;
    // The timer is off during the read so ticks cannot overlap; it is turned back on only when the
    // link is still live.
    tmrConexaoAtiva->Desliga();
    QString erro;
    try {
        Tarvik().FazerLeitura(erro);
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    // If the diagnosis ended during the read, nothing is rearmed or reported again.
    if (FEncerrado)
        return;
    if (!erro.isEmpty()) {
        DebugText(QStringLiteral("tmrConexaoAtiva: ") + erro);
        Perda();
        return;
    }
    if (LinkVivo())
        tmrConexaoAtiva->Liga();
    else
        Perda();
}

bool TLogicaDiagnostico::LinkVivo() {
    TClass_Tarvik& t = Tarvik();
    // Example: 3 s since the last command counts as live, while 5 s goes on to the checks below;
    // an inactive protocol always counts as live.
    if (t.ProtocoloAtivo() != protAtivo || t.TempoUltComando() <= TempoVerificaLinkSeg)
        return true;
    const bool emTeste = t.EmAtuador() || t.EmAjuste();
    // Continuous reading with no test running and a silence over the limit counts as a dead link.
    if (t.EmContinuo() && !emTeste)
        return false;
    // A running test or the communication countdown explains the silence.
    if (emTeste || tmrTimeoutComunicOK->Ligado())
        return true;
    const bool v4 = SistemaV4(FAmb.Selecao);
    // While the device has paused the keep-alive a silence means nothing.
    if (FStopKeepAlive) {
        if (v4)
            DebugText(QStringLiteral("tmrConexaoAtiva: FStopKeepAlive = true"));
        // The silence counter restarts, so the next check counts from now.
        t.ResetTempoUltimoComando();
        return true;
    }
    try {
        // Otherwise the vehicle is probed; a probe that throws counts as a dead link.
        return SondaLinkVeiculo(t, FAmb.Selecao);
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("tmrConexaoAtiva: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

// ---- Ending ----

void TLogicaDiagnostico::Perda() {
    // FEncerrado makes every call after the first, or after RespostaCancela, do nothing, so
    // FatalError is raised at most once.
    if (FEncerrado)
        return;
    FEncerrado = true;
    PararTimers();
    if (FEvent_FatalError)
        FEvent_FatalError();
}

void TLogicaDiagnostico::PerdaComunicacao() {
    // The other screens are closed before the diagnosis ends.
    if (FEvent_FechaTelas)
        FEvent_FechaTelas();
    Perda();
}

void TLogicaDiagnostico::MensagemFatal(const QString& chave) {
    DebugText(chave);
    DebugText(QStringLiteral("Mostrando Mensagem"));
    // Answering the message runs RespostaCancela, which ends the diagnosis.
    FVista.Mensagem(QStringLiteral("Informacao"), chave, [this] { RespostaCancela(); });
}

void TLogicaDiagnostico::RespostaCancela() {
    DebugText(QStringLiteral("Mensagem Respondida"));
    DebugText(QStringLiteral("frmDiagnostico.RespostaCancela"));
    tmrConexaoAtiva->Desliga();
    DebugText(QStringLiteral("fechando mensagens"));
    FVista.EscondeStatus();
    // The system id is padded to five digits: system 107 saves as "Cancela_00107".
    DebugSave(QStringLiteral("Cancela_%1").arg(FAmb.Selecao.SistemaID, 5, 10, QLatin1Char('0')));
    FListaInfoAdicional.clear();
    FInfoAtual = false;
    // Marked ended so a later Perda or read result does nothing.
    FEncerrado = true;
    // Without a close handler the logic stays ended but is not closed.
    if (!FEvent_Close) {
        DebugText(QStringLiteral("EventClose not assigned"));
        return;
    }
    DebugText(QStringLiteral("chamando EventClose"));
    FEvent_Close();
}

void TLogicaDiagnostico::OnProtocoloInativo() {
    DebugText(QStringLiteral("frmDiagnostico.ProtocoloInativo"));
    tmrTimeoutComunicOK->Desliga();
    DebugText(QStringLiteral("chamando fechamento do frmAtuadorAjuste"));
    // EncerraTeste is preferred, so the actuator screen can end its test its own way; FechaTelas
    // is the fallback.
    if (FEvent_EncerraTeste)
        FEvent_EncerraTeste();
    else if (FEvent_FechaTelas)
        FEvent_FechaTelas();
    // The fatal message waits for tmrConexaoInativa's tick instead of showing at once.
    tmrConexaoInativa->Liga();
}

void TLogicaDiagnostico::ConexaoInativa() {
    tmrConexaoInativa->Desliga();
    MensagemFatal(QStringLiteral("ProtocoloInativo"));
}

void TLogicaDiagnostico::OnProtocoloInativoGen() {
    // Unlike OnProtocoloInativo, the message shows at once, with no delay.
    tmrTimeoutComunicOK->Desliga();
    if (FEvent_FechaTelas)
        FEvent_FechaTelas();
    MensagemFatal(QStringLiteral("ProtocoloInativoGen"));
}

void TLogicaDiagnostico::Sair() {
    // Closing happens only on confirmation; declining does nothing.
    FVista.Pergunta(QStringLiteral("Confirmacao"), QStringLiteral("ConfirmaFecharDiag"),
                    [this] {
                        tmrConexaoAtiva->Desliga();
                        EncerraFuncoes();
                        if (FEvent_Close)
                            FEvent_Close();
                    },
                    {});
}

void TLogicaDiagnostico::EncerraFuncoes() {
    TClass_Tarvik& t = Tarvik();
    // The finalisations run in this order. An exception skips the rest and is only logged, so
    // closing or changing tab goes ahead.
    try {
        if (t.EmContinuo())
            t.ComandoFinalizaContinuo();
        if (t.EmAjuste())
            FAmb.Diag.FinalizaAjuste();
        if (t.EmAtuador())
            FAmb.Diag.FinalizaAtuador();
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("TfrmDiagnostico.EncerraFuncoes: ") + QString::fromUtf8(e.what()));
    }
}

void TLogicaDiagnostico::PararTimers() {
    DebugText(QStringLiteral("PararTimers - entrou"));
    for (ITemporizador* tmr : {tmrIniciaDownload.get(), tmrTimeoutComunicOK.get(), tmrGetUCE.get(),
                               tmrConexaoAtiva.get(), tmrFechaMsg.get(), tmrConexaoInativa.get()})
        tmr->Desliga();
    DebugText(QStringLiteral("PararTimers - saiu"));
}

void TLogicaDiagnostico::Fecha() {
    DebugText(QStringLiteral("TfrmDiagnostico.FormClose - entrou"));
    PararTimers();
    DesligaEventos();
}

// ---- Tabs and the screens opened from here ----

void TLogicaDiagnostico::MudaAba(TAbaDiagnostico aba) {
    // Every tab change first ends continuous reading, an adjustment or an actuator that is
    // running.
    FAba = aba;
    FVista.Titulo(TextoAba(aba).toUpper());
    EncerraFuncoes();
    FVista.AbaAtiva(aba);
    // The parameter frame is filled on the first visit that has parameters; the flag is set even
    // when no handler is set.
    if (aba == TAbaDiagnostico::tbiParam && !FParametrosPreenchidos &&
        FAmb.Diag.GetQtdParamDisponivel() > 0) {
        FParametrosPreenchidos = true;
        if (FEvent_PreencheParametros)
            FEvent_PreencheParametros();
    }
}

void TLogicaDiagnostico::SolicitaContinuo() {
    FVista.Status(QStringLiteral("Aguarde"), {});
    // The screen opens on the next ConexaoAtivaTick, not here.
    FIniciaContinuo = true;
}

void TLogicaDiagnostico::ParametrosFechados() {
    // The parameter screen's events are cleared before this logic hooks its own again.
    Tarvik().SetEvent_EmContinuo({});
    Tarvik().SetEvent_FimPids({});
    LigaEventos();
    tmrConexaoAtiva->Liga();
}

void TLogicaDiagnostico::IniciaTeste(TTipoTeste tipo, std::optional<int> idSelecionado) {
    // With no selection only the warning shows; the link watch is left as it was.
    if (!idSelecionado) {
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("SelecioneTeste"), {});
        return;
    }
    // The watch stays off while the test screen is open, and TesteFechado turns it back on. With
    // no handler it resumes at once.
    tmrConexaoAtiva->Desliga();
    FVista.EscondeStatus();
    if (FEvent_AbreTeste)
        FEvent_AbreTeste(*idSelecionado, tipo);
    else
        tmrConexaoAtiva->Liga();
}

void TLogicaDiagnostico::TesteFechado() {
    TClass_Tarvik& t = Tarvik();
    // The test screen's events are cleared before this logic hooks its own again.
    t.SetEvent_AtuadorAjusteFinalizado({});
    t.SetEvent_AtuadorAjusteInvalido({});
    t.SetEvent_MostraStatusUsuario({});
    t.SetEvent_MostraStatusSinalizacao({});
    t.SetEvent_MostraMsgTemporizada({});
    t.SetEvent_EntradaDados({});
    LigaEventos();
    DebugText(QStringLiteral("OnCloseAtuadorAjuste - Habilitando tmrConexaoAtiva"));
    tmrConexaoAtiva->Liga();
}

void TLogicaDiagnostico::InfoSistema() {
    TClass_Tarvik& t = Tarvik();
    // Refused during continuous reading.
    if (t.EmContinuo()) {
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("EmContinuo"), {});
        return;
    }
    const TSelecaoAtual& s = FAmb.Selecao;
    QString versao;
    try {
        // A failed version read is logged and leaves that line blank.
        versao = t.GetVersaoFLX();
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("GetVersaoFLX: ") + QString::fromUtf8(e.what()));
    }
    FVista.InfoSistema(QStringList{s.MontadoraDesc + QStringLiteral(" - ") + s.GrupoDesc + u' ' +
                                       s.ModeloDesc + QStringLiteral(" - ") + s.SistemaDesc,
                                   s.AdaptadorDesc + QStringLiteral(" (") +
                                       QString::number(s.AdaptadorID) + QStringLiteral(") ") +
                                       s.AdaptadorProg,
                                   versao, FCodigoUCE}
                           .join(u'\n'));
}

// ---- Device messages and the timed box ----

void TLogicaDiagnostico::OnMostraMsgUsuario(int ATextoID, int ABtn1ID, int ABtn2ID,
                                            const QString& ATextoExtra) {
    MostraMensagemDispositivo(Tarvik(), FAmb.Dm, FAmb.Opcoes, FVista, ATextoID, ABtn1ID, ABtn2ID,
                              ATextoExtra, [this](const QString& erro) {
                                  DebugText(QStringLiteral("RespostaMsgUsuario: ") + erro);
                                  Perda();
                              });
}

void TLogicaDiagnostico::MensagemTemporizada(const QString& chave, qint64 ms) {
    FVista.Informacao(chave);
    // Example: shown at 10 000 ms for 1500 ms, FechaMsg closes it on the first tick at or after 11
    // 500.
    FInicioTimer = FAmb.Relogio();
    FTempoEspera = ms;
    tmrFechaMsg->Liga();
}

void TLogicaDiagnostico::FechaMsg() {
    if (FAmb.Relogio() - FInicioTimer < FTempoEspera)
        return;
    tmrFechaMsg->Desliga();
    FVista.EscondeStatus();
    // exchange clears the flag, so FalhasApagadas fires once per erase notice and never for the
    // protocol-active notice.
    if (std::exchange(FApagandoFalhas, false) && FEvent_FalhasApagadas)
        FEvent_FalhasApagadas();
}

void TLogicaDiagnostico::OnFalhasApagadas() {
    // Set before the notice, so the notice's closing tells the fault frame the erase is done.
    FApagandoFalhas = true;
    MensagemTemporizada(QStringLiteral("FalhasApagadas"), TempoAvisoMs);
}

} // namespace travenix
