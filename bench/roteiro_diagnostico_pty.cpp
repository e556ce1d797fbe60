/*
 * Drives the diagnosis launch against tarvik-sim and records the elapsed time at each phase.
 * Prepara runs once: it builds a temporary base, opens the shared catalogue, fixes the system
 * selection and reads the script's size and control unit delay. Each LancaAteComunicar starts a
 * fresh simulator and builds the action with two views. These views turn screen events into Marca
 * calls (a phase reached) or Para calls (the run stopped), and both can quit the nested event loop
 * in Laco. Encerra tears a run down, hub first, so a new launch or the destructor can follow.
 */
#include "roteiro_diagnostico_pty.h"

#include "base_cli.h"
#include "catalogo_bench.h"
#include "common/falha.h"
#include "context/program_context.h"
#include "diagnosis/session/consulta_status_catalogo.h"
#include "i18n/dicionario.h"
#include "launch/pacotes_instalados.h"
#include "launch/vista_acao_diagnostico.h"
#include "selecao_cli.h"
#include "settings/conf_locais.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimer>

namespace travenix::bench {

namespace {

// The environment's blocking wait for the action and the hub, so their prescribed waits really
// pass on this thread and count in the marks.
void Dorme(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace

// The selection screen as the action sees it: every step that would stop for the user stops
// the road.
class TRoteiroDiagnosticoPty::TVistaAcao : public TVistaAcaoDiagnostico {
public:
    explicit TVistaAcao(TRoteiroDiagnosticoPty& roteiro) : FRoteiro(roteiro) {}

    void Status(const QString&) override {}
    void EscondeStatus() override {}
    void Mensagem(const QString& titulo, const QString& chave, const QString&,
                  std::function<void()>) override {
        // A message would wait for a click, so it ends the run with its title and key as the
        // reason.
        FRoteiro.Para(QStringLiteral("message %1 %2").arg(titulo, chave));
    }
    void Pergunta(const QString&, const QString& chave, std::function<void()>,
                  std::function<void()>) override {
        FRoteiro.Para(QStringLiteral("question ") + chave);
    }
    // The run does not pick an adapter; being asked to choose one stops it.
    void EscolheAdaptador() override { FRoteiro.Para(QStringLiteral("two adapters")); }
    // Marca sets a mark only once, so the first call fixes the moment the adapter was found.
    void MostraSistemaEscolhido() override { FRoteiro.Marca(FRoteiro.FMarcas.Adaptador); }
    void MensagemAdicional(const QString& titulo, const QString& chave, const QString&) override {
        FRoteiro.Para(QStringLiteral("message %1 %2").arg(titulo, chave));
    }
    void EscondeDialogos() override {}
    void TrazParaFrente() override {}
    // AbreHub builds the hub from this programming and starts the download.
    void AbreDiagnostico(const QString& programacaoV3) override { FRoteiro.AbreHub(programacaoV3); }
    bool FechaDiagnostico() override { return FRoteiro.FHub != nullptr; }
    void FechaTelas() override { FRoteiro.Para(QStringLiteral("session discarded")); }
    void AtualizaUltimosTestados() override {}
    void AtualizaPacotes(std::function<void()>) override {
        FRoteiro.Para(QStringLiteral("packages older than the device"));
    }
    void VoltaDaListaDispositivos() override { FRoteiro.Para(QStringLiteral("device list")); }
    void AbreBuscaAutomatica(bool) override {}
    void MostraUltimosTestados() override {}
    void MostraInicio() override {}
    void InformacoesEquipamento() override {}
    void EntradaNorvia() override {}

private:
    TRoteiroDiagnosticoPty& FRoteiro;
};

// The hub's screen with a mechanic who answers every question at once with its first button.
class TRoteiroDiagnosticoPty::TVistaHub : public TVistaDiagnostico {
public:
    explicit TVistaHub(TRoteiroDiagnosticoPty& roteiro) : FRoteiro(roteiro) {}

    void Status(const QString& chave, const QString&) override {
        // Only this status key is timed; other keys are ignored.
        if (chave == QStringLiteral("IniciandoComunicacao"))
            FRoteiro.Marca(FRoteiro.FMarcas.Comunicacao);
    }
    void EscondeStatus() override {}
    void Informacao(const QString& chave) override {
        // ProtocoloAtivo sets Comunicou, the mark LancaAteComunicar waits for, so Marca can quit
        // the loop here.
        if (chave == QStringLiteral("ProtocoloAtivo"))
            FRoteiro.Marca(FRoteiro.FMarcas.Comunicou);
    }
    void Mensagem(const QString& titulo, const QString& chave, std::function<void()>) override {
        FRoteiro.Para(QStringLiteral("hub message %1 %2").arg(titulo, chave));
    }
    void Pergunta(const QString&, const QString&, std::function<void()> aoSim,
                  std::function<void()>) override {
        // The yes branch is always taken.
        Responde([aoSim] { aoSim(); });
    }
    void PerguntaBotoes(const QString&, const QString&, const QString&, const QString& tag1,
                        const QString&, const QString&,
                        std::function<void(const QString&)> aoEscolher) override {
        // Pergunta is marked before the answer, so 8_pergunta_ms runs from the question to the
        // start of communication.
        FRoteiro.Marca(FRoteiro.FMarcas.Pergunta);
        Responde([aoEscolher, tag1] { aoEscolher(tag1); });
    }
    void PedeAno(std::function<void(int)>, std::function<void()>) override {
        // A model year would need a mechanic's input the run cannot give, so it stops.
        FRoteiro.Para(QStringLiteral("model year asked"));
    }
    bool MensagemVisivel() const override { return false; }
    // The start timer's first act is to show the fault tab's title.
    void Titulo(const QString&) override { FRoteiro.Marca(FRoteiro.FMarcas.Preparacao); }
    void BotoesFuncao(bool, bool, bool, bool) override {}
    void AbaAtiva(TAbaDiagnostico) override {}
    void ListaTestes(TTipoTeste, const QList<TLinhaTeste>&) override {}
    void InfoSistema(const QString&) override {}

private:
    // On the next turn of the event loop, as a click would come; never after the view went.
    void Responde(std::function<void()> resposta) {
        // FContexto is the timer's context, so a queued answer is dropped if the view is destroyed
        // before the loop turns.
        QTimer::singleShot(0, &FContexto, std::move(resposta));
    }

    TRoteiroDiagnosticoPty& FRoteiro;
    QObject FContexto;
};

TRoteiroDiagnosticoPty::TRoteiroDiagnosticoPty() = default;

TRoteiroDiagnosticoPty::~TRoteiroDiagnosticoPty() {
    // Tears down any run still open, hub first.
    Encerra();
}

std::optional<QString> TRoteiroDiagnosticoPty::Prepara() {
    if (!FBase.isValid() || !FPastaSim.isValid())
        return QStringLiteral("no temporary folder");
    // The shared catalogue stays where the other benchmarks keep it; logs and settings are
    // this run's own.
    QFile::link(CatalogoBench() + QStringLiteral("/files"),
                FBase.filePath(QStringLiteral("files")));
    // The message dictionary is copied into the run's base.
    QFile::copy(QStringLiteral(TRAVENIX_SOURCE_DIR "/data/i18n/") + ArquivoDicionarioMensagens,
                FBase.filePath(ArquivoDicionarioMensagens));
    // Set before PreparaBaseCli so that the common folder lies inside this run's base.
    qputenv("TRAVENIX_COMMON_DIR", FBase.filePath(QStringLiteral("comum/")).toUtf8());
    try {
        PreparaBaseCli(FBase.path());
        FDm = &AbreCatalogoCli();
    } catch (const Falha& erro) {
        return erro.Texto();
    }
    FOpcoes = OpcoesCatalogo(Contexto(), false, QString());
    InstalaConsultaStatusParametro(*FDm, FOpcoes);
    TSistemaCli sistema;
    // The chosen selection is kept in FSelecaoEscolhida and copied into FSelecao at each launch,
    // so every repetition starts from the same choice.
    if (auto erro = SelecionaSistemaCli(*FDm, FOpcoes, Modelo, Sistema, std::nullopt,
                                        FSelecaoEscolhida, sistema))
        return erro;

    // Zero-padded to five digits: a Sistema of 42 gives "00042.flx" in PastaZips.
    FScript = Contexto().PastaZips + QStringLiteral("%1.flx").arg(Sistema, 5, 10, QChar(u'0'));
    QFile script(FScript);
    if (!script.open(QIODevice::ReadOnly))
        return QStringLiteral("no script ") + FScript;
    const QByteArray conteudo = script.readAll();
    // EsperasPrescritas uses this size to derive the device's load time.
    FTamanhoScript = conteudo.size();
    // Invalid JSON or a missing "uce" or "atraso_ms" yields 0 here.
    FAtrasoUce = QJsonDocument::fromJson(conteudo)
                     .object()
                     .value(QStringLiteral("uce"))
                     .toObject()
                     .value(QStringLiteral("atraso_ms"))
                     .toInteger();
    return std::nullopt;
}

std::optional<QString> TRoteiroDiagnosticoPty::LancaAteComunicar(int limiteMs) {
    // Each launch first tears down the previous one, so repetitions share only what Prepara built.
    Encerra();
    FSim = std::make_unique<TProcessoTarvikSim>(QStringLiteral(TARVIK_SIM_EXE));
    const QString link = FPastaSim.filePath(QStringLiteral("tarvik"));
    // Inicia returns the link on success; anything else means the simulator did not come up.
    if (FSim->Inicia(link, {QStringLiteral("--arquivo"), FScript}) != link)
        return QStringLiteral("tarvik-sim did not start");
    // The device was used on this port before, as on a workshop's PC: no other port is tried.
    qputenv("TRAVENIX_EXTRA_PORTS", link.toUtf8());
    AddString(QStringLiteral("EQUIPAMENTO"), QStringLiteral("PORTA_USB"), link);

    FSelecao = FSelecaoEscolhida;
    // Cleared so that Marca, which writes only unset marks, records this run's times.
    FMarcas = {};
    // The stop reason and the counters start empty for each run.
    FParada.reset();
    FLeiturasPacotes = 0;
    FLeituraPacotesMs = 0;
    FFramesEnviados = 0;
    FBlocosRecebidos = 0;
    FHistorico = std::make_unique<TListaDiagnosticos>(TTipoListaDiagnostico::ldUltimosSistemas);
    FVistaAcao = std::make_unique<TVistaAcao>(*this);
    FVistaHub = std::make_unique<TVistaHub>(*this);

    auto pacotes = std::make_shared<TPacotesInstalados>(Contexto());
    TAmbienteAcaoDiagnostico ambiente;
    ambiente.CriaSessao = [] {
        return std::make_unique<TClassDiagTarvik>(Contexto().PastaLogs);
    };
    ambiente.Conexao = TDadosConexao{QCoreApplication::applicationVersion(), false, false};
    // Read once before the pre-load checks and once as the script check begins.
    ambiente.Pacotes = [this, pacotes] {
        // The first read marks PreCarga and the second Script; later reads change no mark because
        // each is already set.
        Marca(FLeiturasPacotes++ == 0 ? FMarcas.PreCarga : FMarcas.Script);
        const qint64 inicio = FRelogio.elapsed();
        TDadosVerificacaoScript dados = pacotes->Dados();
        // Only the time inside Dados() is summed, reported as lista_pacotes_ms.
        FLeituraPacotesMs += FRelogio.elapsed() - inicio;
        return dados;
    };
    ambiente.Dm = FDm;
    ambiente.Temporizadores = FabricaTemporizadorQt();
    ambiente.Espera = Dorme;
    ambiente.Relogio = RelogioMonotonico();
    ambiente.Historico = [this] {
        return FHistorico.get();
    };
    ambiente.ArquivoHistorico = FBase.filePath(QStringLiteral("ult_testados.ini"));
    FAcao = std::make_unique<TAcaoDiagnostico>(*FVistaAcao, FSelecao, std::move(ambiente));

    // The clock starts just before Executa, so every mark counts from the diagnosis action.
    FRelogio.start();
    FAcao->Executa(TOrigemConexao::ocSistema);
    // Returns once Comunicou is set, when the run stops, or after limiteMs.
    return Laco(limiteMs, [this] { return FMarcas.Comunicou >= 0; });
}

void TRoteiroDiagnosticoPty::AbreHub(const QString& programacaoV3) {
    // Taken as the action hands over, before the hub is built, so 5_carga_hub_ms covers building
    // the hub and the download call.
    Marca(FMarcas.Hub);
    TClass_Tarvik& tarvik = FAcao->Sessao()->Tarvik();
    // Counts frames sent and blocks received on the session's device.
    tarvik.SetEvent_BytesEnviados([this](const HexaString&) { ++FFramesEnviados; });
    tarvik.SetEvent_BytesRecebidos([this](const HexaString&) { ++FBlocosRecebidos; });
    FHub = std::make_unique<TLogicaDiagnostico>(
        TAmbienteDiagnostico{*FAcao->Sessao(), *FDm, FOpcoes, FSelecao, *FHistorico,
                             FabricaTemporizadorQt(), Dorme, RelogioMonotonico()},
        *FVistaHub);
    // A closed hub or a lost device stops the run.
    FHub->SetEvent_Close([this] { Para(QStringLiteral("hub closed")); });
    FHub->SetEvent_FatalError([this] { Para(QStringLiteral("hub lost the device")); });
    try {
        FHub->DownloadDoSistema({}, programacaoV3);
    } catch (const Falha& erro) {
        // The download's Falha stops the run, and HubPronto stays unset.
        Para(erro.Texto());
        return;
    }
    Marca(FMarcas.HubPronto);
}

std::optional<QString> TRoteiroDiagnosticoPty::Roda(int ms) {
    // No ready test: it returns nullopt when the time runs out, unless the run stopped.
    return Laco(ms, {});
}

void TRoteiroDiagnosticoPty::Encerra() {
    // The hub holds references to the action's session and to the views, so it closes and goes
    // first; the simulator goes last.
    if (FHub)
        FHub->Fecha();
    FHub.reset();
    FAcao.reset();
    FVistaHub.reset();
    FVistaAcao.reset();
    FSim.reset();
}

void TRoteiroDiagnosticoPty::Marca(qint64& marca) {
    // Only the first call fixes a mark; repeats keep the earlier time.
    if (marca < 0)
        marca = FRelogio.elapsed();
    // Quits the loop only once the ready test passes, so the run can pass other marks first.
    if (FLaco && FPronto && FPronto())
        FLaco->quit();
}

void TRoteiroDiagnosticoPty::Para(const QString& motivo) {
    // The first reason is kept; later stops only quit the loop.
    if (!FParada)
        FParada = motivo;
    if (FLaco)
        FLaco->quit();
}

std::optional<QString> TRoteiroDiagnosticoPty::Laco(int limiteMs, std::function<bool()> pronto) {
    // The road may have ended before the loop runs: a quit before exec() would be lost.
    if (!FParada && !(pronto && pronto())) {
        QEventLoop laco;
        FLaco = &laco;
        FPronto = std::move(pronto);
        // The timer is tied to the loop, so a time limit can only quit this loop, not a later one.
        QTimer::singleShot(limiteMs, &laco, &QEventLoop::quit);
        laco.exec();
        FLaco = nullptr;
        // The ready test comes back for the final check and FPronto is cleared, so a later Marca
        // calls no stale test.
        pronto = std::exchange(FPronto, {});
    }
    if (FParada)
        return FParada;
    // A ready test still false after the loop means the time limit ended it.
    if (pronto && !pronto())
        return QStringLiteral("time limit reached");
    return std::nullopt;
}

} // namespace travenix::bench
