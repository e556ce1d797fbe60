/*
 * Links the diagnosis action to the selection screen: it hands TAcaoDiagnostico an environment of
 * factories and callbacks and answers the action's view calls. It does so by showing dialogs,
 * switching the screen's tabs through FLogica, and opening the diagnosis hub, the automatic search
 * and the device info screen over the screen. Each of those three is held by a QPointer, exists at
 * most once at a time, is sized to the screen's rect, and is closed with deleteLater. The
 * destructor frees them before the action is destroyed.
 */
#include "ui/selection/vista_acao_selecao.h"

#include "cloud/rest/rest_lib.h"
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "device/transport/bluetooth_lib.h"
#include "device/transport/tarvik_conexao.h"
#include "diagnosis/session/lista_diagnosticos_json.h"
#include "i18n/dicionario.h"
#include "selection/ultimos_sistemas.h"
#include "trace/debug.h"
#include "trace/execucao_protegida.h"
#include "ui/autosearch/frm_busca_automatica.h"
#include "ui/diagnosis/frm_diagnostico.h"
#include "ui/diagnosis/frm_info_equipamento.h"
#include "ui/selection/frm_selecao.h"
#include "ui/selection/tab_dispositivos.h"
#include "ui/selection/tab_escolha_adaptador.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/update/frm_atualizacao.h"
#include "ui/update/vista_dialogos.h"
#include "update/downloads_essenciais.h"
#include "update/http_lib.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QThread>

namespace travenix {

TVistaAcaoSelecao::TVistaAcaoSelecao(TfrmSelecao& frm) : FFrm(frm), FPacotes(Contexto()) {
    TAmbienteAcaoDiagnostico ambiente;
    // A new session is made on each call, with the program's log folder; Pacotes and Historico are
    // also read only when called, so they see the current data.
    ambiente.CriaSessao = [] {
        return std::make_unique<TClassDiagTarvik>(Contexto().PastaLogs);
    };
    ambiente.Conexao = TDadosConexao{QCoreApplication::applicationVersion(), Contexto().ModoTeste,
                                     Contexto().InternetDisponivel};
    ambiente.Nuvem =
        TNuvemLancamento{&TClass_RestLib::GetInstance(), &frm.FSessaoNorvia, &frm.FLoginSalvo};
    ambiente.Pacotes = [this] {
        return FPacotes.Dados();
    };
    ambiente.Dm = DmTravenix();
    ambiente.Temporizadores = FabricaTemporizadorQt();
    ambiente.Espera = AguardaComInterface;
    ambiente.Relogio = RelogioMonotonico();
    ambiente.DebugTotal = Contexto().DebugTotal;
    ambiente.Historico = [this] {
        return FFrm.UltimosTestados();
    };
    ambiente.ArquivoHistorico = Contexto().PastaDados + ArquivoUltTestados;
    // The action takes this object as its view, so its calls land in the methods below.
    FAcao = std::make_unique<TAcaoDiagnostico>(*this, SelecaoAtual(), std::move(ambiente));
}

TVistaAcaoSelecao::~TVistaAcaoSelecao() {
    // The screens talk to the session the action owns: they go first.
    if (FBuscaAutom) {
        FBuscaAutom->FormClose();
        delete FBuscaAutom.data();
    }
    if (FHub) {
        FHub->FormClose();
        delete FHub.data();
    }
    // FInfo may already be null; deleting a null pointer does nothing.
    delete FInfo.data();
}

// ---- dialogs -------------------------------------------------------------------------------

void TVistaAcaoSelecao::Status(const QString& chave) {
    ControllerStatusShow(chave);
}

void TVistaAcaoSelecao::EscondeStatus() {
    ControllerStatusHide();
}

void TVistaAcaoSelecao::Mensagem(const QString& titulo, const QString& chave,
                                 const QString& argumento, std::function<void()> aoConfirmar) {
    // The dialog's sender and result are ignored: any close runs aoConfirmar, if one was given.
    auto evento = [acao = std::move(aoConfirmar)](QObject*, int) {
        if (acao)
            acao();
    };
    // An empty argumento picks the plain message; otherwise the key is formatted with it.
    if (argumento.isEmpty())
        ControllerMensagemShow(titulo, chave, evento);
    else
        ControllerMensagemShowFmt(titulo, chave, {argumento}, evento);
}

void TVistaAcaoSelecao::Pergunta(const QString& titulo, const QString& chave,
                                 std::function<void()> aoSim, std::function<void()> aoNao) {
    ControllerConfirmacaoShow(
        titulo, chave, [sim = std::move(aoSim), nao = std::move(aoNao)](QObject*, int resultado) {
            // Only ResultadoConfirmado runs aoSim; every other result runs aoNao.
            const auto& resposta = resultado == ResultadoConfirmado ? sim : nao;
            if (resposta)
                resposta();
        });
}

void TVistaAcaoSelecao::MensagemAdicional(const QString& titulo, const QString& chave,
                                          const QString& chaveAdicional) {
    ControllerMensagemShowExtra(titulo, chave, Traduz(chaveAdicional));
}

void TVistaAcaoSelecao::EscondeDialogos() {
    ControllerHideMensagens();
}

// ---- the selection's tabs ------------------------------------------------------------------

void TVistaAcaoSelecao::EscolheAdaptador() {
    // The pictures come from FSistema, so they match the system PreencheSistema last filled.
    FFrm.tabEscolhaAdaptador->Preenche(FFrm.FSistema.Adaptadores);
    FFrm.FLogica.MostraEscolhaAdaptador();
}

void TVistaAcaoSelecao::MostraSistemaEscolhido() {
    // Skipped when that tab is already showing, so it is not shown again.
    if (FFrm.FLogica.TelaAtual() != TTelaSelecao::SistemaSelecionado)
        FFrm.FLogica.MostraSistemaEscolhido();
}

void TVistaAcaoSelecao::EscondeBusca() {
    FFrm.laySearch->hide();
}

void TVistaAcaoSelecao::MostraDispositivos(const QString& chaveTitulo, const QStringList& itens) {
    FFrm.tabDispositivos->Mostra(itens);
    FFrm.FLogica.MostraDispositivos(chaveTitulo);
}

void TVistaAcaoSelecao::LimpaDispositivos() {
    FFrm.tabDispositivos->Limpa();
}

void TVistaAcaoSelecao::VoltaDaListaDispositivos() {
    FFrm.FLogica.VoltaDaListaDispositivos();
}

void TVistaAcaoSelecao::MostraUltimosTestados() {
    FFrm.FLogica.MostraUltimosTestados();
}

void TVistaAcaoSelecao::MostraInicio() {
    FFrm.FLogica.Home();
}

void TVistaAcaoSelecao::AtualizaUltimosTestados() {
    // Only redrawn while the history tab is on screen; elsewhere the call does nothing.
    if (FFrm.FLogica.TelaAtual() == TTelaSelecao::UltSistemas)
        FFrm.FLogica.MostraUltimosTestados();
}

// ---- the screens the action opens ----------------------------------------------------------

void TVistaAcaoSelecao::TrazParaFrente() {
    FFrm.raise();
}

void TVistaAcaoSelecao::AbreDiagnostico(const QString& AProgramacaoV3) {
    TClassDiagTarvik* sessao = FAcao->Sessao();
    TListaDiagnosticos* historico = FFrm.UltimosTestados();
    // Without a session or a history nothing opens and no message is shown.
    if (!sessao || !historico)
        return;
    // The hub is made once and reused until FechaDiagnostico frees it; its close and fatal-error
    // events go back to the action.
    if (!FHub) {
        FHub = new TfrmDiagnostico(&FFrm, *sessao, *DmTravenix(), FFrm.FLogica.Opcoes(),
                                   SelecaoAtual(), *historico);
        FHub->SetEventClose([this] { FAcao->DiagnosticoFechado(); });
        FHub->SetEventFatalError([this] { FAcao->ErroFatal(); });
        FHub->SetAmbienteNorvia(FFrm.AmbienteNorvia());
        Redimensiona();
    }
    FHub->show();
    FHub->raise();
    FHub->setFocus();
    // A catalogue that cannot be read ends here, before the device is touched.
    const std::optional<QString> erro = ExecutaProtegido(
        QStringLiteral("DownloadDoSistema"), [&] { FHub->DownloadDoSistema({}, AProgramacaoV3); });
    if (erro) {
        FechaDiagnostico();
        // The hub is closed first, then the error text is shown.
        ControllerMensagemShow(QStringLiteral("Falha"), *erro);
    }
}

bool TVistaAcaoSelecao::FechaDiagnostico() {
    if (!FHub)
        return false;
    // The hub raises its events from inside its own calls: it is freed once they return.
    FHub->FormClose();
    FHub->hide();
    FHub->deleteLater();
    // FHub is nulled at once, so later calls see no hub while the object waits for the event loop;
    // the return tells whether one was open.
    FHub = nullptr;
    return true;
}

void TVistaAcaoSelecao::FechaTelas() {
    FechaDiagnostico();
    FechaInfo();
}

void TVistaAcaoSelecao::Redimensiona() {
    // Each of the three screens that exists is laid over the whole selection screen; null ones are
    // skipped.
    for (QWidget* tela : {static_cast<QWidget*>(FHub.data()), static_cast<QWidget*>(FInfo.data()),
                          static_cast<QWidget*>(FBuscaAutom.data())})
        if (tela)
            tela->setGeometry(FFrm.rect());
}

void TVistaAcaoSelecao::AtualizaPacotes(std::function<void()> aoTerminar) {
    TClassHttpLib* http = HttpLibExistente();
    // Here and on each early return below, aoTerminar is not called.
    if (!http || !FFrm.FFrmAtualizacao) {
        ControllerMensagemShow(QStringLiteral("Atencao"), QStringLiteral("NaoTemInternet"));
        return;
    }
    const TDownloadsEssenciais baixados =
        BaixaArquivosEssenciais(*http, [](const QString& status) { ControllerStatusShow(status); });
    if (baixados.Faltando) {
        ControllerMensagemShow(QStringLiteral("Falha"), *baixados.Faltando);
        return;
    }
    // Old lists find nothing new to fetch: the user asked for an update and is told why.
    if (!baixados.Antigos.isEmpty()) {
        ControllerMensagemShow(QStringLiteral("Atencao"), TextoArquivosAntigos(baixados.Antigos));
        return;
    }
    FFrm.FFrmAtualizacao->IniciaTela(http);
    // Atualiza runs only when the update screen reports an update; aoTerminar runs either way.
    if (FFrm.FFrmAtualizacao->TemAtualizacao(&FFrm))
        FFrm.FFrmAtualizacao->Atualiza(&FFrm, *FFrm.FVistaAtualizacao);
    aoTerminar();
}

void TVistaAcaoSelecao::AbreBuscaAutomatica(bool APorCategoria) {
    TListaDiagnosticos* lista =
        APorCategoria ? FFrm.ListaBuscaAutomaticaCategorias() : FFrm.ListaBuscaAutomaticaSistemas();
    // NovaBusca gives null while a search is open, so a second open does nothing, as does a
    // missing list.
    TfrmBuscaAutomatica* busca = lista ? NovaBusca() : nullptr;
    if (!busca)
        return;
    busca->AbreBuscaAutomatica(*lista, [this](TOrigemConexao origem) { FAcao->Executa(origem); });
}

void TVistaAcaoSelecao::AbreUltimaBusca(TListaDiagnosticos& ALista) {
    if (TfrmBuscaAutomatica* busca = NovaBusca())
        busca->ChamaUltimaBusca(ALista, [this](TOrigemConexao origem) { FAcao->Executa(origem); });
}

TfrmBuscaAutomatica* TVistaAcaoSelecao::NovaBusca() {
    // At most one search at a time: a second call returns null instead of replacing the first.
    if (FBuscaAutom)
        return nullptr;
    // The search reaches the action's session through callbacks, so it always gets the current one
    // and can have it discarded.
    TAmbienteBuscaAutomatica ambiente{
        [this] { return FAcao->Sessao(); }, [this] { FAcao->DescartaSessao(); }, *DmTravenix(),
        FFrm.FLogica.Opcoes(), SelecaoAtual(), [this] { return FPacotes.Dados(); },
        Contexto().PastaDados + ArquivoBuscaAutomatica, FabricaTemporizadorQt(),
        // The search's pauses are short: its rows repaint themselves when their status changes.
        [](int ms) { QThread::msleep(static_cast<unsigned>(ms)); }, RelogioMonotonico()};
    FBuscaAutom = new TfrmBuscaAutomatica(std::move(ambiente), &FFrm);
    FBuscaAutom->SetEventClose([this] {
        FechaBusca();
        TrazParaFrente();
    });
    FBuscaAutom->SetEventErroBusca([this](const QString& chave) {
        FechaBusca();
        TrazParaFrente();
        ControllerMensagemShow(QStringLiteral("Atencao"), chave);
    });
    // The search only needs a session to exist; the int it passes is ignored.
    FBuscaAutom->SetEventCriaDiag([this](int) { FAcao->CriaSessaoSeFalta(); });
    FBuscaAutom->SetEventLocalizarUSB([this] { FAcao->LocalizaNaPortaSalva(); });
    Redimensiona();
    return FBuscaAutom;
}

// Freed once its own call returns: its events come from inside it. The session's connected
// and lost events, which the search held, come back to the action.
void TVistaAcaoSelecao::FechaBusca() {
    if (!FBuscaAutom)
        return;
    FBuscaAutom->FormClose();
    FBuscaAutom->hide();
    FBuscaAutom->deleteLater();
    FBuscaAutom = nullptr;
    FAcao->RetomaEventosSessao();
}

void TVistaAcaoSelecao::InformacoesEquipamento() {
    TClassDiagTarvik* sessao = FAcao->Sessao();
    if (!sessao)
        return;
    // Any open info screen is freed first; without a session nothing opens.
    FechaInfo();
    FInfo = new TfrmInfoEquipamento(sessao->Tarvik(), &FFrm);
    FInfo->SetEvent_Fechar([this] { FechaInfo(); });
    // A communication failure inside the info screen is handed to the action.
    FInfo->SetEvent_FalhaComunicacao([this] { FAcao->FalhaComunicacao(); });
    Redimensiona();
    FInfo->raise();
    FInfo->Mostra();
}

// Freed once its own call returns: the close comes from inside it.
void TVistaAcaoSelecao::FechaInfo() {
    if (!FInfo)
        return;
    FInfo->hide();
    FInfo->deleteLater();
    FInfo = nullptr;
}

// The device is connected now: the entry starts again with its serial.
void TVistaAcaoSelecao::EntradaNorvia() {
    // Goes through the screen's Norvia, so the service check and login run again from the start.
    FFrm.Norvia();
}

} // namespace travenix
