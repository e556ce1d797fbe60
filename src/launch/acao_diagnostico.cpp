/*
 * Runs one diagnosis from the device search to the device's return. Executa makes a session if
 * none exists and starts TBuscaDispositivo, whose ready event hands over to TVerificacaoConexao.
 * That check's Pronto leads to ContinuaPorOrigem, which chooses among pre-load, adapter choice and
 * script check by the origin of the run. The script check's Lanca opens the diagnosis in the view,
 * and DiagnosticoFechado ends the run on the device and saves the history. Failures end in
 * FalhaComunicacao or ErroFatal, which discard the session and its helpers, partly through timers
 * that fire once per start.
 */
#include "launch/acao_diagnostico.h"

#include "common/falha.h"
#include "database/catalogo_sistema.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "launch/busca_dispositivo.h"
#include "launch/continua_por_origem.h"
#include "launch/escolha_adaptador.h"
#include "launch/verificacao_pre_carga.h"
#include "launch/vista_acao_diagnostico.h"
#include "selection/selecao_atual.h"
#include "selection/ultimos_sistemas.h"
#include "settings/conf_locais.h"
#include "trace/debug.h"
#include "trace/execucao_protegida.h"

namespace travenix {

namespace {

// A SistemaID equal to this makes SistemaV4 true whatever the script name.
constexpr quint32 SistemaGenerico = 700;
const QString Atencao = QStringLiteral("Atencao");

// Runs started from automatic search skip bringing the view forward, saving the history and the V4
// relaunch.
bool OrigemBuscaAutomatica(TOrigemConexao AOrigem) {
    return AOrigem == TOrigemConexao::ocBuscaAutomCateg ||
           AOrigem == TOrigemConexao::ocBuscaAutomSistemas ||
           AOrigem == TOrigemConexao::ocBuscaAutomLista;
}

} // namespace

TAcaoDiagnostico::TAcaoDiagnostico(TVistaAcaoDiagnostico& AVista, TSelecaoAtual& ASelecao,
                                   TAmbienteAcaoDiagnostico AAmbiente)
    : FVista(AVista), FSelecao(ASelecao), FAmbiente(std::move(AAmbiente)) {
    const TFabricaTemporizador& fabrica = FAmbiente.Temporizadores;
    // Each timer switches itself off before acting, so every Liga gives one run; this one performs
    // the deferred communication failure.
    tmrDestroygDiag = fabrica(200, [this] {
        tmrDestroygDiag->Desliga();
        DebugText(QStringLiteral("Entrou - tmrDestroygDiag"));
        FalhaComunicacao();
    });
    tmrFinalizaDiagnosticoNovo = fabrica(200, [this] {
        tmrFinalizaDiagnosticoNovo->Desliga();
        FinalizaDiagnosticoNovo();
    });
    // Frees the discarded session on a later tick, so it is not destroyed inside the call that
    // discarded it, which may come from one of its own events.
    tmrLiberaSessao = fabrica(0, [this] {
        tmrLiberaSessao->Desliga();
        FSessaoDescartada.reset();
    });
}

TAcaoDiagnostico::~TAcaoDiagnostico() = default;

// ---- the action ----------------------------------------------------------------------------

void TAcaoDiagnostico::Executa(TOrigemConexao AOrigem) {
    FOrigem = AOrigem;
    // Cleared so that each run reads the packages afresh.
    FDadosScript.reset();
    DebugText(QStringLiteral("acnDiagnostico.Execute"));
    CriaSessaoSeFalta();
    FVista.Status(QStringLiteral("LocalizandoEquipamento"));
    // A failure while starting the search goes through Protegido, which either shows it or treats
    // it as lost communication.
    Protegido(QStringLiteral("acnDiagnostico"),
              [this] { FBusca->Executa(static_cast<quint32>(FSelecao.SistemaID)); });
}

void TAcaoDiagnostico::CriaSessao() {
    DebugText(QStringLiteral("Criando obj Diag"));
    FSessao = FAmbiente.CriaSessao();
    // The raw pointer lets each handler tell, after FSessao changes, whether its session is still
    // the current one.
    TClassDiagTarvik* sessao = FSessao.get();
    // A discarded session may still report on its way out; only the current one is heard.
    auto atual = [this, sessao] {
        return FSessao.get() == sessao;
    };
    TClass_Tarvik& tarvik = sessao->Tarvik();
    // Hooks Conectado and PerdaComunicacao for this session, with the same currency check.
    RetomaEventosSessao();
    tarvik.SetEvent_ListaLida([this, atual] {
        if (atual())
            Protegido(QStringLiteral("OnListasLidas"), [this] { FBusca->OnListasLidas(); });
    });
    sessao->SetEvent_DebugStatus([](const QString& texto) { DebugText(texto); });
    FBusca = std::make_unique<TBuscaDispositivo>(tarvik, FVista, FAmbiente.Espera,
                                                 FAmbiente.Relogio, atual, FAmbiente.DebugTotal);
    // These handlers use FVerificacao, which is built just below; the search only starts in
    // Executa, after this method has built both.
    FBusca->SetEvent_ConectadoEPronto([this] { FVerificacao->ConectadoEPronto(); });
    FBusca->SetEvent_DescartaSessao([this] { DescartaSessao(); });
    FBusca->SetEvent_FalhaComunicacao([this] { FalhaComunicacao(); });
    FBusca->SetEvent_VoltaLista([this] { FVista.VoltaDaListaDispositivos(); });
    FVerificacao =
        std::make_unique<TVerificacaoConexao>(tarvik, FVista, FSelecao, FAmbiente.Conexao);
    FVerificacao->SetEvent_FalhaComunicacao([this] { FalhaComunicacao(); });
    FVerificacao->SetEvent_DescartaSessao([this] { DescartaSessao(); });
    FVerificacao->SetEvent_Pronto([this] { ContinuaPorOrigem(); });
    LigaNuvem(*FVerificacao, tarvik, FSelecao, FAmbiente.Conexao.VersaoPrograma, FAmbiente.Nuvem);
}

// The session may be discarded and its successor connected before the event arrives; only
// the current one is heard.
void TAcaoDiagnostico::RetomaEventosSessao() {
    if (!FSessao)
        return;
    TClassDiagTarvik* sessao = FSessao.get();
    auto atual = [this, sessao] {
        return FSessao.get() == sessao;
    };
    TClass_Tarvik& tarvik = sessao->Tarvik();
    tarvik.SetEvent_Conectado([this, atual] {
        if (atual())
            OnConectado();
    });
    tarvik.SetEvent_PerdaComunicacao([this, atual] {
        if (atual())
            ErroFatal();
    });
}

void TAcaoDiagnostico::CriaSessaoSeFalta() {
    if (FSessao)
        DebugText(QStringLiteral("Obj Diag já existia"));
    else
        CriaSessao();
}

void TAcaoDiagnostico::LocalizaNaPortaSalva() {
    DebugText(QStringLiteral("TfrmSelecao.IniciaComunicacaoUSB"));
    if (!FSessao)
        return;
    // The port comes from the saved settings, and whether the device was found is only logged.
    const QString porta = ReadString(QStringLiteral("EQUIPAMENTO"), QStringLiteral("PORTA_USB"));
    DebugText(QStringLiteral("Localizar equip na porta: ") + porta);
    Protegido(QStringLiteral("IniciaComunicacaoUSB"), [&] {
        const bool achou = FSessao->Tarvik().LocalizarUSBTarvik(porta);
        DebugText((achou ? QStringLiteral("Encontrou equipamento na porta: ")
                         : QStringLiteral("Não encontrou equipamento na porta: ")) +
                  porta);
    });
}

void TAcaoDiagnostico::DescartaSessao() {
    if (!FSessao)
        return;
    // Nothing may outlive the session it talks to.
    FVista.FechaTelas();
    // The session is moved aside rather than freed, and the helpers are reset before
    // tmrLiberaSessao frees it.
    FSessaoDescartada = std::move(FSessao);
    FBusca.reset();
    FVerificacao.reset();
    FAdaptador.reset();
    FScript.reset();
    tmrLiberaSessao->Liga();
}

void TAcaoDiagnostico::OnConectado() {
    Protegido(QStringLiteral("OnConectado"), [this] { FVerificacao->OnConectado(); });
}

// The device tab acts only while a session exists: without one, a click acts as back.
void TAcaoDiagnostico::RecarregaDispositivos() {
    if (FBusca)
        Protegido(QStringLiteral("RecarregaLista"), [this] { FBusca->RecarregaLista(); });
}

void TAcaoDiagnostico::DispositivoClicado(int AIndice) {
    // Without a search there is no list to act on, so the click goes back.
    if (!FBusca) {
        DebugText(QStringLiteral("ListarDispositivos e gDiag destruido"));
        FVista.VoltaDaListaDispositivos();
        return;
    }
    Protegido(QStringLiteral("ClicaDispositivo"), [&] { FBusca->ClicaDispositivo(AIndice); });
}

void TAcaoDiagnostico::VoltaDispositivos() {
    if (FBusca)
        FBusca->VoltaLista();
    else
        FVista.VoltaDaListaDispositivos();
}

// ---- by origin -----------------------------------------------------------------------------

void TAcaoDiagnostico::ContinuaPorOrigem() {
    // Each step is a callback. travenix::ContinuaPorOrigem, named in full because this method
    // shares its name, decides from FOrigem which steps run.
    TPassosConexao passos;
    passos.PreCarga = [this] {
        return PreCarga();
    };
    passos.EscolheAdaptador = [this] {
        EscolheAdaptador();
    };
    passos.VerificaScript = [this] {
        VerificaScript();
    };
    passos.AbreBuscaAutomatica = [this](bool porCategoria) {
        DebugText(
            QStringLiteral("**************************************** INICIANDO BUSCA AUTOMÁTICA"));
        FVista.AbreBuscaAutomatica(porCategoria);
    };
    passos.MostraUltimosTestados = [this] {
        FVista.MostraUltimosTestados();
    };
    passos.MostraInicio = [this] {
        FVista.MostraInicio();
    };
    passos.InformacoesEquipamento = [this] {
        FVista.InformacoesEquipamento();
    };
    passos.EntradaNorvia = [this] {
        FVista.EntradaNorvia();
    };
    travenix::ContinuaPorOrigem(FOrigem, FVista, passos);
}

// Read once per run of the road: the pre-load checks and the script check work from the same
// packages (an update run in between reads them again).
const TDadosVerificacaoScript& TAcaoDiagnostico::DadosScript() {
    // Dereferences FSessao, so callers must check for a session first, as PreCarga and
    // VerificaScript do.
    if (!FDadosScript) {
        TDadosVerificacaoScript dados =
            FAmbiente.Pacotes ? FAmbiente.Pacotes() : TDadosVerificacaoScript{};
        dados.TipoEquipamento = FSessao->Tarvik().TipoEquipamento();
        dados.ServicePack = static_cast<int>(FSelecao.ServicePack);
        dados.SistemaID = static_cast<quint32>(FSelecao.SistemaID);
        FDadosScript = std::move(dados);
    }
    return *FDadosScript;
}

bool TAcaoDiagnostico::PreCarga() {
    if (!FSessao)
        return false;
    // The check lives only for this call, and a request to destroy the session is deferred to
    // tmrDestroygDiag.
    TVerificacaoPreCarga verificacao(FSessao->Tarvik(), FVista, DadosScript());
    verificacao.SetEvent_ErroFatal([this] { ErroFatal(); });
    verificacao.SetEvent_DestroiSessao([this] { tmrDestroygDiag->Liga(); });
    return verificacao.Executa();
}

void TAcaoDiagnostico::EscolheAdaptador() {
    // Kept in FAdaptador because the choice comes back later through AdaptadorEscolhido.
    FAdaptador = std::make_unique<TEscolhaAdaptador>(
        *FAmbiente.Dm, FVista, FSelecao,
        AdaptadoresSistema(*FAmbiente.Dm, FSelecao.ModeloID, FSelecao.SistemaID));
    FAdaptador->SetEvent_VerificaScript([this] { VerificaScript(); });
    FAdaptador->Executa();
}

void TAcaoDiagnostico::AdaptadorEscolhido(qint64 AAdaptadorID) {
    // A choice made while no adapter step is open, as after a discard, is ignored.
    if (!FAdaptador)
        return;
    Protegido(QStringLiteral("EscolheAdaptador"), [&] { FAdaptador->Escolhe(AAdaptadorID); });
}

void TAcaoDiagnostico::VerificaScript() {
    if (!FSessao)
        return;
    // Replaced on each check. The package-update path clears the cached data and checks again when
    // the view calls back.
    FScript = std::make_unique<TVerificacaoScript>(FSessao->Tarvik(), FVista, DadosScript());
    FScript->SetEvent_Lanca([this] { Lanca(); });
    LigaNuvem(*FScript, FSessao->Tarvik(), FAmbiente.Nuvem);
    FScript->SetEvent_AtualizaPacotes([this] {
        FVista.AtualizaPacotes([this] {
            FDadosScript.reset();
            Protegido(QStringLiteral("VerificaFlx"), [this] { VerificaScript(); });
        });
    });
    FScript->Executa();
}

void TAcaoDiagnostico::Lanca() {
    // Stored first because SistemaV4 reads this name when the diagnosis is closed.
    FSelecao.ArquivoFlx = FScript->ArquivoFlx();
    LeModelosDispositivo();
    FVista.EscondeStatus();
    DebugText(QStringLiteral("Iniciando download do sistema"));
    FVista.AbreDiagnostico(FSelecao.AdaptadorProg);
}

// The device's model codes of the pair, which the hub programs; a pair the catalogue no longer
// knows keeps the codes it came with (a history record holds them).
void TAcaoDiagnostico::LeModelosDispositivo() {
    try {
        const TModelosDispositivo modelos =
            ModelosDispositivo(*FAmbiente.Dm, FSelecao.ModeloID, FSelecao.SistemaID);
        FSelecao.ModeloCF = modelos.ModeloCF;
        FSelecao.ModeloFlx = modelos.ModeloFLX;
    } catch (const Falha& erro) {
        // The error is only logged, and FSelecao keeps its earlier codes.
        DebugText(erro.Texto());
    }
}

// ---- the hub's return ----------------------------------------------------------------------

void TAcaoDiagnostico::DiagnosticoFechado() {
    // The device is told to finish before the history is saved, and the closing reminder is shown
    // whatever the origin.
    FVista.EscondeDialogos();
    FVista.Status(QStringLiteral("FinalizandoDiagnostico"));
    if (FVista.FechaDiagnostico())
        DebugText(QStringLiteral("acnFecharDiagnosticoExecute - frmDiagnostico.Close"));
    if (!OrigemBuscaAutomatica(FOrigem))
        FVista.TrazParaFrente();
    EncerraNoEquipamento();
    FVista.EscondeDialogos();
    if (!OrigemBuscaAutomatica(FOrigem))
        SalvaHistorico();
    FVista.Mensagem(Atencao, QStringLiteral("NaoEsquecaScanner"), {}, {});
}

void TAcaoDiagnostico::EncerraNoEquipamento() {
    // There is nothing to end when there is no session or the device is no longer connected.
    if (!FSessao || !FSessao->Tarvik().Conectado())
        return;
    TClass_Tarvik& tarvik = FSessao->Tarvik();
    try {
        if (tarvik.ConexaoAtiva()) {
            tarvik.FinalizaDiagnostico();
            // A V4 system restarts the device's link: a serial session is made anew.
            if (!OrigemBuscaAutomatica(FOrigem) && SistemaV4())
                tmrFinalizaDiagnosticoNovo->Liga();
        } else {
            // A device that no longer answers is hard-reset, and the session is torn down through
            // tmrDestroygDiag.
            DebugText(QStringLiteral("Saiu do diag e não responde comando de conexão ativa"));
            tarvik.HardReset();
            tmrDestroygDiag->Liga();
        }
    } catch (const Falha& erro) {
        // A device lost on the way out is the teardown's business, not the user's.
        DebugText(erro.Texto());
        tmrDestroygDiag->Liga();
    }
}

void TAcaoDiagnostico::SalvaHistorico() {
    // Nothing is saved when there is no history provider or it gives no list.
    TListaDiagnosticos* historico = FAmbiente.Historico ? FAmbiente.Historico() : nullptr;
    if (!historico)
        return;
    try {
        ::travenix::SalvaHistorico(*historico, FAmbiente.ArquivoHistorico);
        // The view's recent list is refreshed only after a successful save.
        FVista.AtualizaUltimosTestados();
    } catch (const std::exception& erro) {
        // Saving errors are only logged, so a failed save does not stop the closing.
        DebugText(QStringLiteral("Falha ao salvar lista últimos testados: ") +
                  QString::fromUtf8(erro.what()));
    }
}

bool TAcaoDiagnostico::SistemaV4() const {
    // The match ignores case and may sit anywhere in the name: "abc.v4.flx" counts, and so does
    // SistemaID 700.
    return FSelecao.ArquivoFlx.toUpper().contains(QStringLiteral(".V4")) ||
           FSelecao.SistemaID == SistemaGenerico;
}

void TAcaoDiagnostico::FinalizaDiagnosticoNovo() {
    DebugText(QStringLiteral("Entrou - tmrFinalizaDiagnosticoNovo"));
    FVista.Status(QStringLiteral("Desconectando"));
    DebugText(QStringLiteral("tmrFinalizaDiagnosticoNovo - destruindo gDiag após sistema novo"));
    // Only a connected USB session is discarded here; any other session is kept.
    if (FSessao && FSessao->Tarvik().Conectado() && FSessao->Tarvik().TipoConexao() == tcUSB)
        DescartaSessao();
    FVista.EscondeDialogos();
    FVista.Mensagem(Atencao, QStringLiteral("NaoEsquecaScanner"), {}, {});
}

// ---- failures ------------------------------------------------------------------------------

void TAcaoDiagnostico::ErroFatal() {
    FVista.EscondeDialogos();
    // Unlike a normal close, a fatal error always brings the view forward.
    FVista.TrazParaFrente();
    if (FVista.FechaDiagnostico())
        DebugText(QStringLiteral("OnFatalError - frmDiagnostico.Close"));
    DebugSave(QStringLiteral("FatalError"));
    // The history of this diagnosis is kept even though it ended badly.
    if (!OrigemBuscaAutomatica(FOrigem))
        SalvaHistorico();
    // Teardown is deferred, and it happens only when a session is left.
    if (FSessao)
        tmrDestroygDiag->Liga();
}

void TAcaoDiagnostico::FalhaComunicacao() {
    FVista.Status(QStringLiteral("Desconectando"));
    DebugText(QStringLiteral("TfrmSelecao.FalhaComunicacao - destruindo gDiag"));
    // The session goes at once, before the message, so the next Executa builds a new one.
    DescartaSessao();
    FVista.EscondeStatus();
    FVista.MensagemAdicional(QStringLiteral("FalhaDeConexao"), QStringLiteral("PerdaDeComunicacao"),
                             QStringLiteral("ReinicieTenteNovamente"));
}

void TAcaoDiagnostico::Protegido(const QString& tag, const std::function<void()>& passo) {
    // ExecutaProtegido gives a text only when the step failed.
    const std::optional<QString> erro = ExecutaProtegido(tag, passo);
    if (!erro)
        return;
    // A device still on the line failed at something else: the user reads what.
    if (FSessao && FSessao->Tarvik().Conectado()) {
        FVista.EscondeStatus();
        FVista.Mensagem(QStringLiteral("Falha"), *erro, {}, {});
    } else {
        // With no session or no device left, the failure is taken as lost communication.
        FalhaComunicacao();
    }
}

} // namespace travenix
