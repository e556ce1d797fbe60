/*
 * Runs the automatic search as a step machine paced by timers from the environment's factory. Each
 * tick of tmrEtapas or tmrEtapasLongo dispatches on FEtapasBuscaAutom. For each usable candidate
 * the steps go reset, script check, adapter, script load, model, additional info and communication
 * start, then the waits for the link and for faults, then on to the next candidate. Device events
 * wired in LigaEventos can move the machine from outside. FGeracao is therefore bumped on every
 * transition, and steps compare it after any call that may let those events run. The search ends
 * in FinalizaBuscaAutomatica, or in ErroBusca, whose key is reported on a later timer tick.
 */
#include "autosearch/logica_busca_automatica.h"

#include "autosearch/confere_script_busca.h"
#include "autosearch/resposta_msg_busca.h"
#include "database/catalogo_textos.h"
#include "device/protocol/hexa_string.h"
#include "diagnosis/session/lista_diagnosticos_json.h"
#include "i18n/dicionario.h"
#include "i18n/formata_texto.h"
#include "launch/info_adicional.h"
#include "trace/debug.h"

#include <algorithm>

namespace travenix {

namespace {

// The two waits count these ticks (the fault screen paces itself by the same numbers).
constexpr int TempoComunicacao = 30;
// Counted in ticks of the long 1000 ms interval, which is active from StartLeitura until the next
// system. The link wait lasts roughly 30 s and the fault wait roughly 40 s, plus the time spent
// reading.
constexpr int TempoFalhas = 40;
// Counts 1000 ms ticks of tmrReconecta: 15 re-arms, then the 16th tick recreates the session,
// about 16 s after the hard reset.
constexpr int TempoReconexao = 15;
// The normal step pace is 500 ms; the long pace is 1000 ms.
constexpr int IntervaloEtapas = 500;
constexpr int IntervaloEspera = 1000;
// After the link came up: a pause, then a read for as long, before the link is trusted.
constexpr int PausaLinkAtivoMs = 2000;
constexpr int LeituraLinkAtivoMs = 2000;
// When Qtd5ARecebidos reaches 2, the system is skipped instead of retried.
constexpr int MaxRecusasCarga = 2;
// A device rebooting after its hard reset may miss the first search on its port: the search
// is tried again this often until the reconnection's limit.
constexpr int IntervaloNovaProcuraMs = 3000;

const QString IconOk = QStringLiteral("icon_ok");
const QString IconNok = QStringLiteral("icon_nok");

QString Mensagem(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

// A dictionary text with its argument; a text without a matching placeholder stays as it is.
QString Formata(const QString& AChave, const QVariant& AArgumento) {
    const QString texto = Traduz(AChave);
    try {
        return FormataTexto(texto, {AArgumento});
    } catch (const std::exception&) {
        return texto;
    }
}

} // namespace

TLogicaBuscaAutomatica::TLogicaBuscaAutomatica(TAmbienteBuscaAutomatica AAmbiente,
                                               TVistaBuscaAutomatica& AVista)
    : FAmb(std::move(AAmbiente)), FVista(AVista),
      tmrEtapas(Temporizador(IntervaloEtapas, &TLogicaBuscaAutomatica::EtapaTick)),
      tmrEtapasLongo(Temporizador(IntervaloEspera, &TLogicaBuscaAutomatica::EtapaTick)),
      tmrFinalizaDiagnosticoNovo(
          Temporizador(200, &TLogicaBuscaAutomatica::FinalizaDiagnosticoNovoTick)),
      tmrReconecta(Temporizador(1000, &TLogicaBuscaAutomatica::ReconectaTick)),
      tmrDesisteReconexao(
          Temporizador(LimiteReconexaoMs, &TLogicaBuscaAutomatica::DesisteReconexaoTick)),
      tmrProcuraNovamente(
          Temporizador(IntervaloNovaProcuraMs, &TLogicaBuscaAutomatica::ProcuraNovamenteTick)),
      tmrRespostaMsg(Temporizador(0, &TLogicaBuscaAutomatica::RespostaMsgTick)),
      tmrErro(Temporizador(0, &TLogicaBuscaAutomatica::ErroTick)) {}

TLogicaBuscaAutomatica::~TLogicaBuscaAutomatica() {
    PararTimers();
    DesligaEventos();
}

std::unique_ptr<ITemporizador>
TLogicaBuscaAutomatica::Temporizador(int AIntervalo, void (TLogicaBuscaAutomatica::*ATick)()) {
    // Each timer calls a member through this object, so the timers must be stopped before the
    // object goes, which the destructor does first.
    return FAmb.Fabrica(AIntervalo, [this, ATick] { (this->*ATick)(); });
}

void TLogicaBuscaAutomatica::PararTimers() {
    for (ITemporizador* tmr :
         {tmrEtapas.get(), tmrEtapasLongo.get(), tmrFinalizaDiagnosticoNovo.get(),
          tmrReconecta.get(), tmrDesisteReconexao.get(), tmrProcuraNovamente.get(),
          tmrRespostaMsg.get(), tmrErro.get()})
        tmr->Desliga();
}

// ---- Device events ----

void TLogicaBuscaAutomatica::LigaEventos() {
    // Without a session nothing is wired, and FTarvikLigado keeps its previous value.
    if (!Sessao())
        return;
    TClass_Tarvik& t = Tarvik();
    t.SetEvent_MostraMsgUsuario([this](int id, int b1, int b2, const QString& /*extra*/) {
        OnMostraMsgUsuario(id, b1, b2);
    });
    // Three link-loss events share one handler, which ends the current candidate and moves to the
    // next.
    const auto protocoloInativo = [this] {
        DebugText(QStringLiteral("TfrmBuscaAutomatica.ProtocoloInativo"));
        OnLinkPerdido();
    };
    t.SetEvent_ProtocoloInativo(protocoloInativo);
    t.SetEvent_ProtocoloInativoGen(protocoloInativo);
    t.SetEvent_FalhaCarga(protocoloInativo);
    t.SetEvent_StopKeepAlive([this] {
        DebugText(QStringLiteral("********************** TfrmBuscaAutomatica.OnStopKeepAlive"));
        Tarvik().LimpaListaFrames();
        OnLinkPerdido();
    });
    t.SetEvent_FechaMsg([this] { StatusAtual({}); });
    t.SetEvent_FuncaoIndisp([this] {
        ImagemAtual(IconOk);
        IrPara(ebaProxSistema, QStringLiteral("FuncaoIndisponivel"));
    });
    t.SetEvent_StartLeitura([this] { OnStartLeitura(); });
    t.SetEvent_PerdaComunicacao([this] { OnPerdaComunicacao(); });
    t.SetEvent_Conectado([this] { OnConectado(); });
    // Remembered so that DesligaEventos unhooks only the device that was hooked.
    FTarvikLigado = &t;
}

void TLogicaBuscaAutomatica::DesligaEventos() {
    // A session that is no longer the program's may already be gone: it is never touched.
    TClass_Tarvik* ligado = std::exchange(FTarvikLigado, nullptr);
    // std::exchange clears the pointer first, so a second call finds nothing to unhook.
    if (!ligado || !Sessao() || &Tarvik() != ligado)
        return;
    ligado->SetEvent_MostraMsgUsuario({});
    ligado->SetEvent_ProtocoloInativo({});
    ligado->SetEvent_ProtocoloInativoGen({});
    ligado->SetEvent_FalhaCarga({});
    ligado->SetEvent_StopKeepAlive({});
    ligado->SetEvent_FechaMsg({});
    ligado->SetEvent_FuncaoIndisp({});
    ligado->SetEvent_StartLeitura({});
    ligado->SetEvent_PerdaComunicacao({});
    ligado->SetEvent_Conectado({});
}

void TLogicaBuscaAutomatica::OnLinkPerdido() {
    // Ignored outside a search or before any candidate is set.
    if (!FBuscando || !FDiagObjBuscaAutom)
        return;
    FDiagObjBuscaAutom->SetComunicou(false);
    StatusAtual(QStringLiteral("ComunicacaoNOK"));
    ImagemAtual(IconNok);
    IrPara(ebaProxSistema, QStringLiteral("ProtocoloInativo"));
}

void TLogicaBuscaAutomatica::OnMostraMsgUsuario(int ATextoID, int ABtn1ID, int ABtn2ID) {
    // A message the search can answer is queued; any other message only becomes the line's status.
    const std::optional<int> resposta = RespostaMsgBusca(ATextoID, ABtn1ID, ABtn2ID);
    if (!resposta) {
        StatusAtual(TituloMensagemUsuario(FAmb.Dm, FAmb.Opcoes, ATextoID));
        return;
    }
    // Answered from the main loop once the device's frame has been handled.
    FRespostasMsg.append(*resposta);
    tmrRespostaMsg->Liga();
}

void TLogicaBuscaAutomatica::RespostaMsgTick() {
    tmrRespostaMsg->Desliga();
    // Taken and cleared at once, so an answer queued while this loop runs waits for the timer's
    // next tick.
    const QList<int> respostas = std::exchange(FRespostasMsg, {});
    if (!FBuscando || !Sessao())
        return;
    // Each answer pauses and may let a device event move the search on. The generation is
    // therefore checked after each answer, and an exception counts as this step's failure only if
    // nothing moved on meanwhile.
    const quint64 geracao = FGeracao;
    for (int codigo : respostas) {
        FAmb.Espera(100);
        try {
            Tarvik().RespondeInfoAdicional(QStringLiteral("50"),
                                           IntToHexa2(static_cast<quint16>(codigo)));
        } catch (const std::exception& e) {
            if (geracao == FGeracao)
                Falha(QStringLiteral("FalhaResponderMsgUsuario"), Mensagem(e),
                      QStringLiteral("RespostaMsgUsuario"));
            return;
        }
        FAmb.Espera(200);
        if (geracao != FGeracao)
            return;
    }
}

void TLogicaBuscaAutomatica::OnStartLeitura() {
    DebugText(QStringLiteral("StartLeitura"));
    if (!FBuscando)
        return;
    // Bumping the generation voids any step still running. The link wait then starts with 30 ticks
    // at the long pace.
    ++FGeracao;
    FEtapasBuscaAutom = ebaAguardaComunicacao;
    FContagem = TempoComunicacao;
    FIntervaloLongo = true;
    LigaEtapas();
}

void TLogicaBuscaAutomatica::OnPerdaComunicacao() {
    if (!FBuscando)
        return;
    DebugSave(QStringLiteral("PerdaDeComunicacao"));
    try {
        // A failed hard reset is only traced; the search ends in the error either way.
        Tarvik().HardReset();
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("HardReset: ") + Mensagem(e));
    }
    PerdaDeComunicacao();
}

void TLogicaBuscaAutomatica::PerdaDeComunicacao() {
    // The results so far stay: the last search shows what was probed before the loss.
    SalvaListaDiagnosticosJson(*FListaDiag, FAmb.ArquivoBusca);
    ErroBusca(QStringLiteral("PerdaDeComunicacao"));
}

void TLogicaBuscaAutomatica::OnConectado() {
    DebugText(QStringLiteral("TfrmBuscaAutomatica.OnConectadoUSBBuscaAutom"));
    if (!FBuscando)
        return;
    // The device is back: both reconnection timers stop, events are wired to the new session, and
    // the candidate resumes at the script check without a second reset.
    tmrDesisteReconexao->Desliga();
    tmrProcuraNovamente->Desliga();
    LigaEventos();
    IrPara(ebaConfereCRC, QStringLiteral("ResetInicial"));
}

// ---- Opening ----

void TLogicaBuscaAutomatica::AbreBuscaAutomatica(TListaDiagnosticos& AListaDiag,
                                                 TEventCliqueBusca AEventClick) {
    DebugText(QStringLiteral("*********************************** Inicio da Busca Automatica"));
    FListaDiag = &AListaDiag;
    FEventClick = std::move(AEventClick);
    // Earlier results are cleared before the adapter count check, so even the early return leaves
    // them cleared.
    AListaDiag.LimpaComunicou();
    // With no system on an OBD adapter, the error event fires directly and the search screen is
    // never shown.
    if (AListaDiag.QtdSistemasComAdaptadorOBD() == 0) {
        if (FEventErroBusca)
            FEventErroBusca(QStringLiteral("NenhumSistemaAdapOBDII"));
        return;
    }
    IniciaTela();
    FVista.BotaoParar(true);
    LigaEventos();
    // FBuscando is set after the events are wired and before the first step is armed; every
    // handler checks it.
    FStopBuscaAutomatica = false;
    FEtapasBuscaAutom = ebaCarregaPrimeiroSistema;
    FIntervaloLongo = false;
    FBuscando = true;
    FVista.Mostra();
    LigaEtapas();
}

void TLogicaBuscaAutomatica::ChamaUltimaBusca(TListaDiagnosticos& AListaDiag,
                                              TEventCliqueBusca AEventClick) {
    FListaDiag = &AListaDiag;
    FEventClick = std::move(AEventClick);
    // The header comes from the first entry; an empty list keeps the current selection's texts.
    if (const TClassDiagnostico* primeiro = AListaDiag.Primeiro()) {
        FAmb.Selecao.MontadoraDesc = primeiro->MontadoraDesc();
        FAmb.Selecao.GrupoDesc = primeiro->GrupoDesc();
        FAmb.Selecao.ModeloDesc = primeiro->ModeloDesc();
    }
    IniciaTela();
    // Only systems that communicated are listed again, each with its saved status key and the ok
    // icon.
    for (const auto& registro : AListaDiag) {
        if (!registro->Comunicou())
            continue;
        DefineAtual(registro.get());
        StatusAtual(registro->Status());
        ImagemAtual(IconOk);
    }
    FVista.Rodape(Traduz(QStringLiteral("FimBuscaAutomatica")));
    FVista.ListaHabilitada(true);
    FVista.Mostra();
}

void TLogicaBuscaAutomatica::IniciaTela() {
    const TSelecaoAtual& s = FAmb.Selecao;
    FVista.Cabecalho(s.MontadoraDesc, s.GrupoDesc + u' ' + s.ModeloDesc);
    FVista.ListaHabilitada(false);
    FVista.LimpaLista();
}

// ---- User actions ----

void TLogicaBuscaAutomatica::PararBusca() {
    FVista.Status(QStringLiteral("Aguarde"));
    // Stopping takes effect at the next IrPara, which finishes the search instead of moving on.
    FStopBuscaAutomatica = true;
}

void TLogicaBuscaAutomatica::Voltar() {
    // Unlike FinalizaBuscaAutomatica, this neither saves results nor resets the device.
    Fecha();
    if (FEventClose)
        FEventClose();
}

void TLogicaBuscaAutomatica::Fecha() {
    FBuscando = false;
    ++FGeracao;
    PararTimers();
    DesligaEventos();
}

void TLogicaBuscaAutomatica::ClicaLinha(int ASistemaID) {
    if (!FListaDiag)
        return;
    const auto candidato = std::ranges::find_if(
        *FListaDiag, [ASistemaID](const auto& d) { return d->SistemaID() == ASistemaID; });
    if (candidato == FListaDiag->end())
        return;
    // The clicked result becomes the selection, and its association groups load before the click
    // event fires with the list origin.
    FAmb.Selecao.CopiaDe(**candidato);
    FAmb.Selecao.CarregaGruposAssociacao(FAmb.Dm, FAmb.Opcoes);
    if (FEventClick)
        FEventClick(TOrigemConexao::ocBuscaAutomLista);
}

// ---- The step machine ----

void TLogicaBuscaAutomatica::LigaEtapas() {
    // Both pacing timers stop first, so only the one matching FIntervaloLongo is armed.
    tmrEtapas->Desliga();
    tmrEtapasLongo->Desliga();
    (FIntervaloLongo ? tmrEtapasLongo : tmrEtapas)->Liga();
}

void TLogicaBuscaAutomatica::IrPara(TTypeEtapasBuscaAutom AEtapa, const QString& ANome) {
    if (!FBuscando)
        return;
    // Every transition voids older generations, even when it ends up stopping the search.
    ++FGeracao;
    if (FStopBuscaAutomatica) {
        DebugText(ANome + QStringLiteral(" - Parar Busca Automatica"));
        FinalizaBuscaAutomatica();
        return;
    }
    // Every step transition waits 200 ms through the environment before arming.
    FAmb.Espera(200);
    FEtapasBuscaAutom = AEtapa;
    LigaEtapas();
}

void TLogicaBuscaAutomatica::Falha(const QString& AChave, const QString& ADetalhe,
                                   const QString& ANome) {
    StatusAtual(AChave);
    ImagemAtual(IconNok);
    DebugText(ADetalhe);
    IrPara(ebaProxSistema, ANome);
}

bool TLogicaBuscaAutomatica::PassoProtegido(const QString& AChave, const QString& ANome,
                                            const std::function<void()>& APasso) {
    const quint64 geracao = FGeracao;
    try {
        APasso();
    } catch (const std::exception& e) {
        if (geracao == FGeracao)
            Falha(AChave, Mensagem(e), ANome);
        return false;
    }
    // A device event during the step may have moved the search on already.
    return geracao == FGeracao;
}

void TLogicaBuscaAutomatica::DefineAtual(TClassDiagnostico* ACandidato) {
    // A new candidate starts with zero load attempts; the reset-and-retry loop in CarregaFlx does
    // not reset this count.
    FDiagObjBuscaAutom = ACandidato;
    FTentativasCarga = 0;
    DebugText(QStringLiteral("*********************************** Sistema Definido: ") +
              ACandidato->MontadoraDesc() + QStringLiteral(" - ") + ACandidato->ModeloDesc() +
              QStringLiteral(" - ") + ACandidato->SistemaDesc());
    // The line is added as soon as the candidate is chosen; FinalizaBuscaAutomatica later removes
    // the lines of systems that never communicated.
    FVista.AdicionaLinha(ACandidato->SistemaID(), ACandidato->SistemaDesc());
    TSelecaoAtual& s = FAmb.Selecao;
    s.ModeloID = ACandidato->ModeloID();
    s.SistemaID = ACandidato->SistemaID();
    s.De = ACandidato->De();
    s.Ate = ACandidato->Ate();
}

void TLogicaBuscaAutomatica::StatusAtual(const QString& ATexto) {
    // Before the first candidate, a status has no line to go to and is dropped.
    if (!FDiagObjBuscaAutom)
        return;
    // The key is stored untranslated and the line shows its translation, so ChamaUltimaBusca can
    // translate the saved status again.
    FDiagObjBuscaAutom->SetStatus(ATexto);
    const QString traducao = Traduz(ATexto);
    FVista.StatusLinha(FDiagObjBuscaAutom->SistemaID(), traducao);
    DebugText(QStringLiteral("Alterando Status BA: ") + traducao);
}

void TLogicaBuscaAutomatica::ImagemAtual(const QString& AImagem) {
    if (FDiagObjBuscaAutom)
        FVista.ImagemLinha(FDiagObjBuscaAutom->SistemaID(), AImagem);
}

void TLogicaBuscaAutomatica::EtapaTick() {
    // Both pacing timers stop first: each step runs once and re-arms through LigaEtapas or IrPara.
    tmrEtapas->Desliga();
    tmrEtapasLongo->Desliga();
    if (!FBuscando)
        return;
    switch (FEtapasBuscaAutom) {
    case ebaCarregaPrimeiroSistema:
        return CarregaPrimeiroSistema();
    case ebaResetInicial:
        return ResetInicial();
    case ebaConfereCRC:
        return ConfereCRC();
    case ebaProgAdap:
        StatusAtual(QStringLiteral("ConfigurandoAdaptador"));
        // The adapter is programmed only when PassoProtegido reports no failure and no event moved
        // on meanwhile.
        if (PassoProtegido(
                QStringLiteral("FalhaProgramacaoMA"), QStringLiteral("ProgramaAdaptador"),
                [this] { Tarvik().ProgramarAdaptador(FDiagObjBuscaAutom->AdaptadorProg()); }))
            IrPara(ebaCarregaFlx, QStringLiteral("ProgramaAdaptador"));
        return;
    case ebaCarregaFlx:
        return CarregaFlx();
    case ebaProgModelo:
        StatusAtual(QStringLiteral("ConfigurandoModelo"));
        if (PassoProtegido(
                QStringLiteral("FalhaConfModeloFLX"), QStringLiteral("ProgramaModelo"),
                [this] { Tarvik().ProgramarModeloFLX(FDiagObjBuscaAutom->ModeloFlx()); }))
            IrPara(ebaInfoAdicional, QStringLiteral("ProgramaModelo"));
        return;
    case ebaInfoAdicional:
        return InfoAdicional();
    case ebaIniciaComunicacao:
        // Success moves on through the device's StartLeitura event.
        StatusAtual(QStringLiteral("IniciandoComunicacao"));
        PassoProtegido(QStringLiteral("NaoComunicou"), QStringLiteral("IniciaComunicacao"),
                       [this] { Tarvik().InicioComunicacao(); });
        return;
    case ebaAguardaComunicacao:
        return AguardaComunicacao();
    case ebaSolicitaFalhas:
        StatusAtual(QStringLiteral("SolicitandoFalhas"));
        // Goes to the fault wait directly, not through IrPara. No stop request is checked here and
        // no 200 ms pause is added, so the count restarts at 40 ticks.
        if (!PassoProtegido(QStringLiteral("FalhaSolicitaFalhas"),
                            QStringLiteral("SolicitarFalhas"), [this] {
                                Sessao()->SolicitaFalhas();
                                FAmb.Espera(200);
                            }))
            return;
        FEtapasBuscaAutom = ebaAguardaFalhas;
        FContagem = TempoFalhas;
        LigaEtapas();
        return;
    case ebaAguardaFalhas:
        return AguardaFalhas();
    case ebaProxSistema:
        return ProxSistema();
    }
}

TClassDiagnostico* TLogicaBuscaAutomatica::ProximoUtilizavel(TClassDiagnostico* ACandidato,
                                                             const QString& AOnde) {
    // Candidates without adapter programming are skipped. When the current one is the list's last,
    // no candidate remains.
    while (ACandidato && ACandidato->AdaptadorProg().isEmpty()) {
        DebugText(AOnde + QStringLiteral(" - Adaptador inválido: ") + ACandidato->SistemaDesc());
        if (FListaDiag->Ultimo()) {
            DebugText(AOnde + QStringLiteral(" - último sistema"));
            return nullptr;
        }
        DebugText(AOnde + QStringLiteral(" - tenta o próximo"));
        ACandidato = FListaDiag->Proximo();
    }
    if (ACandidato)
        DebugText(AOnde + QStringLiteral(" - Adaptador OK: ") + ACandidato->SistemaDesc() +
                  QStringLiteral(" - Prog: ") + ACandidato->AdaptadorProg());
    return ACandidato;
}

void TLogicaBuscaAutomatica::CarregaPrimeiroSistema() {
    const QString onde = QStringLiteral("CarregaPrimeiroSistemaValido");
    TClassDiagnostico* candidato = ProximoUtilizavel(FListaDiag->Primeiro(), onde);
    if (!candidato) {
        DebugText(onde + QStringLiteral(" - não encontrou ninguém"));
        FinalizaBuscaAutomatica();
        return;
    }
    DefineAtual(candidato);
    IrPara(ebaResetInicial, onde);
}

void TLogicaBuscaAutomatica::ProxSistema() {
    const QString onde = QStringLiteral("ProximoDiag");
    // The long pace is dropped, so the next system's steps run every 500 ms.
    FAmb.Espera(500);
    FIntervaloLongo = false;
    // Ultimo checks the list's position before Proximo advances it.
    if (FListaDiag->Ultimo()) {
        DebugText(onde + QStringLiteral(" - último sistema"));
        FinalizaBuscaAutomatica();
        return;
    }
    TClassDiagnostico* candidato = ProximoUtilizavel(FListaDiag->Proximo(), onde);
    if (!candidato) {
        FinalizaBuscaAutomatica();
        return;
    }
    DefineAtual(candidato);
    IrPara(ebaResetInicial, onde);
}

void TLogicaBuscaAutomatica::ResetInicial() {
    StatusAtual(QStringLiteral("IniciandoSistema"));
    const quint64 geracao = FGeracao;
    bool respondeu = false;
    bool nativo = false;
    // Without a session respondeu stays false, and the search ends with TarvikNaoResponde.
    if (Sessao()) {
        Tarvik().IniciaNovoDiagnostico();
        const TDadosVerificacaoScript pacotes = FAmb.Pacotes();
        // In test mode the native check gets the test-script folder; otherwise it gets an empty
        // path.
        nativo = FDiagObjBuscaAutom->SistemaNativo(pacotes.ModoTeste ? pacotes.PastaScriptsTeste
                                                                     : QString());
        // A native system on a link other than Bluetooth takes the hard reset and the reconnection
        // path instead of Reset.
        if (nativo && Tarvik().TipoConexao() != tcBluetooth) {
            DebugText(QStringLiteral("Sistema Nativo"));
            DebugText(QStringLiteral("USB"));
            StatusAtual(QStringLiteral("Aguarde"));
            DebugText(QStringLiteral("HardReset Tarvik"));
            try {
                Tarvik().HardReset();
            } catch (const std::exception& e) {
                DebugText(QStringLiteral("HardReset: ") + Mensagem(e));
            }
            // The search goes on once the device is back (FinalizaDiagnosticoNovoTick).
            tmrFinalizaDiagnosticoNovo->Liga();
            return;
        }
        DebugText(nativo ? QStringLiteral("Sistema Nativo") : QStringLiteral("Sistema Antigo"));
        if (nativo)
            DebugText(QStringLiteral("BLUETOOTH"));
        try {
            respondeu = Tarvik().Reset();
        } catch (const std::exception& e) {
            DebugText(QStringLiteral("Reset: ") + Mensagem(e));
        }
        // Reset may have let an event move the search on; in that case this step is stale.
        if (geracao != FGeracao)
            return;
    }
    if (!respondeu) {
        DebugText(QStringLiteral("Reset Tarvik ERRO"));
        ErroBusca(QStringLiteral("TarvikNaoResponde"));
        return;
    }
    DebugText(QStringLiteral("Reset Tarvik OK"));
    if (nativo) {
        DebugText(QStringLiteral("Aguarda 2s"));
        // A native system over Bluetooth gets a 2 s pause after its reset before the script check.
        FAmb.Espera(2000);
    }
    IrPara(ebaConfereCRC, QStringLiteral("ResetInicial"));
}

void TLogicaBuscaAutomatica::ConfereCRC() {
    const QString onde = QStringLiteral("VerificaCRCFlxBuscaAutomatica");
    if (FDiagObjBuscaAutom->AdaptadorProg().isEmpty()) {
        Falha(QStringLiteral("AdapNaoSuportado"), QStringLiteral("Adaptador sem programação"),
              onde);
        return;
    }
    DebugText(QStringLiteral("Verificacao de CRC"));
    const quint32 sistema = static_cast<quint32>(FDiagObjBuscaAutom->SistemaID());
    // The system ID is zero-padded to five digits, so system 42 shows as 00042.
    StatusAtual(Formata(QStringLiteral("VerificandoArquivo"),
                        QStringLiteral("%1").arg(sistema, 5, 10, QLatin1Char('0'))));
    bool confere = false;
    const TAvisosScriptBusca avisos{[this](const QString& chave) { StatusAtual(chave); },
                                    [this] {
                                        FVista.EscondeStatus();
                                    }};
    if (!PassoProtegido(QStringLiteral("CRCInvalido"), onde, [&] {
            confere = ConfereScriptBusca(Tarvik(), FAmb.Pacotes(), sistema, FAmb.Espera, avisos);
        }))
        return;
    // A check that settles false, such as an upload that failed, skips this system.
    if (!confere) {
        Falha(QStringLiteral("CRCInvalido"), QStringLiteral("CRC não confere"), onde);
        return;
    }
    DebugText(QStringLiteral("CRC OK"));
    IrPara(ebaProgAdap, QStringLiteral("VerificaCRCFlx"));
}

void TLogicaBuscaAutomatica::CarregaFlx() {
    const QString onde = QStringLiteral("CarregaFLX");
    StatusAtual(QStringLiteral("IniciandoCarga"));
    bool carregou = false;
    if (!PassoProtegido(QStringLiteral("FalhaCarga"), onde,
                        [&] { carregou = Tarvik().CarregarFLX(FDiagObjBuscaAutom->SistemaID()); }))
        return;
    if (carregou) {
        DebugText(QStringLiteral("CarregaFLX - carga OK"));
        FAmb.Espera(300);
        IrPara(ebaProgModelo, onde);
        return;
    }
    StatusAtual(QStringLiteral("FalhaCarga"));
    ++FTentativasCarga;
    // Refusals are checked before attempts. Two 0x5A answers skip the system at once; otherwise a
    // reset and retry follow until MaxTentativasCarga attempts.
    if (Tarvik().Qtd5ARecebidos() >= MaxRecusasCarga) {
        Falha(QStringLiteral("FalhaCarga"),
              QStringLiteral("CarregaFLX - MAIS de 2x 0x5A - prox sistema"), onde);
    } else if (FTentativasCarga >= MaxTentativasCarga) {
        Falha(QStringLiteral("FalhaCarga"),
              QStringLiteral("CarregaFLX - %1 tentativas sem carga - prox sistema")
                  .arg(FTentativasCarga),
              onde);
    } else {
        DebugText(QStringLiteral("CarregaFLX - MENOS de 2x 0x5A - tenta novamente"));
        // A retry goes back through the reset, and so through the script check and the adapter
        // programming again.
        IrPara(ebaResetInicial, onde);
    }
}

void TLogicaBuscaAutomatica::InfoAdicional() {
    const QString onde = QStringLiteral("ProcessaInfoAdicional");
    StatusAtual(QStringLiteral("Aguarde"));
    const quint64 geracao = FGeracao;
    try {
        const std::vector<TInfoSolicitada> infos = InfosSolicitadas(
            FAmb.Dm, FAmb.Opcoes, FDiagObjBuscaAutom->ModeloID(), FDiagObjBuscaAutom->SistemaID());
        DebugText(onde + QStringLiteral(" - qtd: ") + QString::number(infos.size()));
        // The user is never asked: every question gets its first answer.
        for (const TInfoSolicitada& info : infos) {
            DebugText(onde + QStringLiteral(" - info: ") + info.Texto);
            const TClassInfoAdicional pergunta(info);
            Tarvik().RespondeInfoAdicional(pergunta.Comando(), pergunta.GetBtn1CodHex());
            FAmb.Espera(200);
            if (geracao != FGeracao)
                return;
        }
    } catch (const std::exception& e) {
        // A failure after the search has moved on is ignored.
        if (geracao != FGeracao)
            return;
        DebugText(onde + QStringLiteral(": ") + Mensagem(e));
        StatusAtual(QStringLiteral("FalhaResponderInfoAdicional"));
        ImagemAtual(IconNok);
        IrPara(ebaProxSistema, onde);
        return;
    }
    IrPara(ebaIniciaComunicacao, onde);
}

// ---- The two waits ----

bool TLogicaBuscaAutomatica::EntraEspera(const QString& ANome, const QString& AChaveStatus) {
    DebugText(ANome + QStringLiteral(" - Entrou"));
    // A session gone in mid-wait counts as a loss of communication: the results are saved and the
    // search ends with an error.
    if (!Sessao()) {
        DebugText(ANome + QStringLiteral(" - gDiag Destruído"));
        PerdaDeComunicacao();
        return false;
    }
    DebugText(QStringLiteral("********************** ") + ANome + QStringLiteral(" - Tag: ") +
              QString::number(FContagem));
    // The status shows the ticks left; for example, "30" on entering the link wait.
    StatusAtual(Formata(AChaveStatus, FContagem));
    return true;
}

void TLogicaBuscaAutomatica::LeituraEspera(const QString& ANome, quint64 AGeracao) {
    TClass_Tarvik& t = Tarvik();
    // While frames are already being read, the tick only counts down.
    if (t.LendoFrames()) {
        DebugText(ANome + QStringLiteral(" - LendoFrames"));
    } else {
        DebugText(ANome + QStringLiteral(" - FazerLeitura"));
        QString erro;
        try {
            t.FazerLeitura(erro);
        } catch (const std::exception& e) {
            DebugText(ANome + QStringLiteral(" Exception: ") + Mensagem(e));
            erro = Mensagem(e);
        }
        // A read error ends the whole search as a communication loss, hard reset included.
        if (AGeracao != FGeracao)
            return;
        if (!erro.isEmpty()) {
            DebugText(ANome + QStringLiteral(" Erro: ") + erro);
            OnPerdaComunicacao();
            return;
        }
    }
    // Each tick costs one count, and the wait ends when a later entry finds the count at 0.
    --FContagem;
    LigaEtapas();
}

void TLogicaBuscaAutomatica::AguardaComunicacao() {
    const QString nome = QStringLiteral("AguardaComunicacao");
    if (!EntraEspera(nome, QStringLiteral("AguardandoComunicacao")))
        return;
    // After about 30 long ticks with no link, the system is marked as not communicating.
    if (FContagem <= 0) {
        StatusAtual(QStringLiteral("NaoComunicou"));
        ImagemAtual(IconNok);
        IrPara(ebaProxSistema, QStringLiteral("EstorouTimeoutComunic"));
        return;
    }
    const quint64 geracao = FGeracao;
    TClass_Tarvik& t = Tarvik();
    switch (t.ProtocoloAtivo()) {
    case protInativo:
        return; // the link-lost event has already moved on
    case protNone:
        return LeituraEspera(nome, geracao);
    case protAtivo:
        break;
    }
    DebugText(nome + QStringLiteral(" - ProtocoloAtivo"));
    // Marked as communicated before the hold check; a link-lost event during it sets the mark back
    // to false.
    FDiagObjBuscaAutom->SetComunicou(true);
    StatusAtual(QStringLiteral("ComunicacaoOK"));
    FAmb.Espera(PausaLinkAtivoMs);
    // The link must hold for a while: some control units drop it right after answering.
    const qint64 inicio = FAmb.Relogio();
    // Reads run for 2 s after the 2 s pause, ending early on a read error or an inactive protocol.
    while (FAmb.Relogio() - inicio < LeituraLinkAtivoMs) {
        QString erro;
        try {
            t.FazerLeitura(erro);
        } catch (const std::exception& e) {
            erro = Mensagem(e);
        }
        if (geracao != FGeracao)
            return;
        if (!erro.isEmpty() || t.ProtocoloAtivo() == protInativo)
            break;
        FAmb.Espera(1);
    }
    // Only a link that is still active moves on to asking for faults; otherwise no step is armed
    // here.
    if (t.ProtocoloAtivo() == protAtivo)
        IrPara(ebaSolicitaFalhas, QStringLiteral("ProtocoloAtivo"));
}

void TLogicaBuscaAutomatica::AguardaFalhas() {
    const QString nome = QStringLiteral("AguardaFalhas");
    if (!EntraEspera(nome, QStringLiteral("AguardandoFalhas")))
        return;
    if (FContagem <= 0) {
        // A timeout in the fault wait still counts as a communicating system, with the ok icon.
        StatusAtual(QStringLiteral("ComunicacaoOK"));
        ImagemAtual(IconOk);
        IrPara(ebaProxSistema, QStringLiteral("EstorouTimeoutFalhas"));
        return;
    }
    if (Tarvik().FalhaRespondida()) {
        DebugText(QStringLiteral("tmrAguardaFalhas - FalhaRespondida"));
        // The line shows the translated ok text, the translated total text, the fault count and a
        // closing parenthesis.
        StatusAtual(Traduz(QStringLiteral("ComunicacaoOK")) + u' ' +
                    Traduz(QStringLiteral("TotalDeFalhas")) +
                    QString::number(Sessao()->ListaFalhas().Count()) + u')');
        ImagemAtual(IconOk);
        IrPara(ebaProxSistema, QStringLiteral("FalhasRecebidas"));
        return;
    }
    LeituraEspera(nome, FGeracao);
}

// ---- The end ----

void TLogicaBuscaAutomatica::FinalizaBuscaAutomatica() {
    DebugText(QStringLiteral("*********************** FinalizaBuscaAutomatica"));
    FBuscando = false;
    ++FGeracao;
    PararTimers();
    int comunicaram = 0;
    // Lines of systems that never communicated are removed, and the others are counted.
    for (int i = FListaDiag->Count() - 1; i >= 0; --i) {
        const TClassDiagnostico* candidato = FListaDiag->Items(i);
        if (candidato->Comunicou())
            ++comunicaram;
        else
            FVista.RemoveLinha(candidato->SistemaID());
    }
    FVista.Rodape(Traduz(QStringLiteral("FimBuscaAutomatica")));
    FVista.ListaHabilitada(true);
    // The results are saved before the device is reset.
    SalvaListaDiagnosticosJson(*FListaDiag, FAmb.ArquivoBusca);
    FVista.BotaoParar(false);
    if (Sessao()) {
        TClass_Tarvik& t = Tarvik();
        try {
            if (t.TipoConexao() == tcBluetooth) {
                DebugText(QStringLiteral("BLUETOOTH"));
                t.Reset();
            } else {
                DebugText(QStringLiteral("USB"));
                DebugText(QStringLiteral("HardReset Tarvik"));
                t.HardReset();
            }
        } catch (const std::exception& e) {
            DebugText(QStringLiteral("FinalizaBuscaAutomatica: ") + Mensagem(e));
        }
    }
    // Over serial the session goes (a result's click connects again); over Bluetooth it
    // stays connected. Either way the search holds none of its events any more.
    const bool serial = Sessao() && Tarvik().TipoConexao() != tcBluetooth;
    DesligaEventos();
    if (serial) {
        // A 2 s pause comes before the session is discarded.
        FAmb.Espera(2000);
        FAmb.DescartaSessao();
    }
    FVista.EscondeStatus();
    // With no system communicating, the search ends in the NenhumSistemaComunicou error, reported
    // on tmrErro's tick.
    if (comunicaram == 0)
        ErroBusca(QStringLiteral("NenhumSistemaComunicou"));
    DebugSave(QStringLiteral("FimBuscaAutomatica"));
}

void TLogicaBuscaAutomatica::ErroBusca(const QString& AChave) {
    FBuscando = false;
    ++FGeracao;
    PararTimers();
    DesligaEventos();
    // The key waits for tmrErro's zero-interval tick, so the error event fires after the current
    // handler has returned.
    FErroPendente = AChave;
    tmrErro->Liga();
}

void TLogicaBuscaAutomatica::ErroTick() {
    tmrErro->Desliga();
    if (FEventErroBusca)
        FEventErroBusca(FErroPendente);
}

// ---- Reconnection after a native system over serial ----

void TLogicaBuscaAutomatica::FinalizaDiagnosticoNovoTick() {
    tmrFinalizaDiagnosticoNovo->Desliga();
    DebugText(QStringLiteral("Entrou - tmrFinalizaDiagnosticoNovo"));
    DebugText(QStringLiteral("tmrFinalizaDiagnosticoNovo - destruindo gDiag após sistema novo"));
    try {
        // Only a connected USB session is discarded; the reconnection countdown starts either way.
        if (Sessao() && Tarvik().Conectado() && Tarvik().TipoConexao() == tcUSB) {
            DesligaEventos();
            FAmb.DescartaSessao();
        }
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("Exceção ao destruir obj diag: ") + Mensagem(e));
    }
    FContaReconecta = 0;
    tmrReconecta->Liga();
}

void TLogicaBuscaAutomatica::ReconectaTick() {
    tmrReconecta->Desliga();
    if (FContaReconecta < TempoReconexao) {
        ++FContaReconecta;
        tmrReconecta->Liga();
        return;
    }
    // At this point the count equals TempoReconexao, so FEventCriaDiag receives 15.
    if (FEventCriaDiag)
        FEventCriaDiag(FContaReconecta);
    LigaEventos();
    // Switched on before the search for the device, whose connected event switches them off.
    tmrDesisteReconexao->Liga();
    tmrProcuraNovamente->Liga();
    if (FEventLocalizarUSB)
        FEventLocalizarUSB();
}

// This tick does not switch its timer off, so the search repeats every 3 s until OnConectado or
// DesisteReconexaoTick stops it.
void TLogicaBuscaAutomatica::ProcuraNovamenteTick() {
    DebugText(QStringLiteral("tmrReconecta - procurando o dispositivo novamente"));
    if (FEventLocalizarUSB)
        FEventLocalizarUSB();
}

void TLogicaBuscaAutomatica::DesisteReconexaoTick() {
    tmrDesisteReconexao->Desliga();
    tmrProcuraNovamente->Desliga();
    DebugText(QStringLiteral("tmrReconecta - o dispositivo não voltou após o sistema nativo"));
    StatusAtual(QStringLiteral("NaoComunicou"));
    ImagemAtual(IconNok);
    // Giving up skips only this system; the search goes on with the next one.
    IrPara(ebaProxSistema, QStringLiteral("ReconexaoSemResposta"));
}

} // namespace travenix
