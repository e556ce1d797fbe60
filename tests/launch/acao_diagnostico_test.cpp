// The diagnosis action from the selection screen to the hub and back, against the device
// simulator in process on its own clock: the serial search, the device's checks, the script
// on the device, the launch, the history saved, and the session's teardown on failures.
#include "cloud/rest/rest_lib.h"
#include "database/catalogo_teste.h"
#include "device/integration/conexao_simulador.h"
#include "device/protocol/crc64.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "diagnosis/session/varreduras_falhas.h"
#include "launch/acao_diagnostico.h"
#include "selection/selecao_atual.h"
#include "servidor_nuvem.h"
#include "settings/conf_locais.h"
#include "settings/json_ini.h"
#include "support/rastro_teste.h"
#include "support/temporizadores_virtuais.h"
#include "support/zip_teste.h"
#include "update/lista_zip_info.h"
#include "vista_acao_gravada.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// The package's only file, and the name under which the simulated device stores the script.
const QString Script = QStringLiteral("01000.flx");
// Two contents, so a test can tell whether an upload replaced the device's copy.
const QByteArray ScriptAtual = "script 01000 versao 2";
const QByteArray ScriptAnterior = "script 01000 versao 1";
// Lines the recorded view writes: the action's name followed by its arguments.
const QString AbriuHub = QStringLiteral("AbreDiagnostico PROG OBD");
const QString NaoEsquecaScanner = QStringLiteral("Mensagem Atencao NaoEsquecaScanner");
const QString PerdaDeComunicacao =
    QStringLiteral("Mensagem FalhaDeConexao PerdaDeComunicacao ReinicieTenteNovamente");

// Model 100 of the small catalogue with system 1000 (one adapter, "OBD") chosen, a device on
// the simulator behind "/dev/ttyUSB0", its package installed, and the action on virtual
// timers.
class AcaoDiagnosticoTest : public CatalogoTeste {
protected:
    // Settings are backed by a JSON store so Equipamento can read them. The history file goes in
    // the data folder. The chosen model and system match the test catalogue, and a package with
    // the current script is built.
    void SetUp() override {
        CatalogoTeste::SetUp();
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
        PastaZips = FZips.path() + u'/';
        ArquivoHistorico = FDados.path() + QStringLiteral("/ult_testados.ini");
        Selecao.ModeloID = 100;
        Selecao.SistemaID = 1000;
        Pacote(ScriptAtual);
    }
    // The action goes first, and only then are the settings removed.
    void TearDown() override {
        Acao.reset();
        DefineConfLocais(nullptr);
    }

    void Cria(TOpcoesSimulador opcoes = {}) {
        Acao.reset(); // its session talks to the device and its timers run on the old clock
        Sim = std::make_unique<TarvikSimulator>(std::move(opcoes));
        // Time is read from the simulator and waiting advances it, so timers and the device share
        // one virtual clock and no test sleeps.
        Timers = std::make_unique<TTemporizadoresVirtuais>([this] { return Sim->Agora(); },
                                                           [this](qint64 ms) { Sim->Avanca(ms); });
        TAmbienteAcaoDiagnostico ambiente;
        // Counts sessions, so tests can tell reuse from reconnection. Each session's connection
        // factory opens a new TConexaoSimulador on the same simulator.
        ambiente.CriaSessao = [this] {
            ++SessoesCriadas;
            return std::make_unique<TClassDiagTarvik>(
                FDados.path() + u'/',
                [this]() -> std::unique_ptr<IConexaoTarvik> {
                    return std::make_unique<TConexaoSimulador>(*Sim);
                },
                [this] { return Sim->Agora(); });
        };
        // The third field is true only when a cloud REST client was set.
        ambiente.Conexao = TDadosConexao{QStringLiteral("1.0.0"), false, Nuvem.Rest != nullptr};
        ambiente.Nuvem = Nuvem;
        // Built on each call, so later changes to Lista or Nuvem are seen. The service pack of the
        // list is 83.
        ambiente.Pacotes = [this] {
            TDadosVerificacaoScript dados;
            dados.InternetDisponivel = Nuvem.Rest != nullptr;
            dados.ListaZip = &Lista;
            dados.ServicePackLista = 83;
            dados.PastaZips = PastaZips;
            return dados;
        };
        ambiente.Dm = &dm;
        ambiente.Temporizadores = Timers->Fabrica();
        // Waits are turned into simulator time.
        ambiente.Espera = [this](int ms) {
            Sim->Avanca(ms);
        };
        ambiente.Relogio = [this] {
            return Sim->Agora();
        };
        ambiente.Historico = [this] {
            return &Historico;
        };
        ambiente.ArquivoHistorico = ArquivoHistorico;
        Acao = std::make_unique<TAcaoDiagnostico>(Vista, Selecao, std::move(ambiente));
        // The hub appends this diagnosis to the history as it starts.
        Vista.AoAbrirDiagnostico = [this] {
            // Numbered from the history's count, so the first record is "diag-1".
            auto registro = std::make_unique<TClassDiagnostico>();
            registro->SetSistemaID(static_cast<int>(Selecao.SistemaID));
            registro->SetDiagID(QStringLiteral("diag-%1").arg(Historico.Count() + 1));
            Historico.Add(std::move(registro));
        };
    }

    // The hub's diagnosis took one scan of its faults.
    void UmaVarredura() {
        // Adds one scan to the newest history record. The hub must already have opened, or the
        // history is empty.
        Historico.Items(Historico.Count() - 1)
            ->Varreduras()
            .Registra(QDateTime(QDate(2026, 3, 5), QTime(14, 3)),
                      {{"P0300", "falha de ignição", "presente", {}, {}}});
    }
    // The scans the history's records find beside its file.
    size_t VarredurasSalvas(TListaDiagnosticos& lido) const {
        // Loads the scans file beside the history into lido and counts the last record's scans, or
        // returns 0 when lido is empty.
        CarregaVarredurasFalhas(lido, ArquivoVarredurasAoLado(ArquivoHistorico));
        return lido.Count() ? lido.Items(lido.Count() - 1)->Varreduras().Itens().size() : 0;
    }

    // Replaces the list with one entry whose crc is Crc64 of the content, then writes the zip
    // under that entry's zip name.
    void Pacote(const QByteArray& conteudo) {
        Lista.FItens.clear();
        TClass_ZipInfo info;
        info.Farquivo = Script;
        info.Fcrc = QString::number(Crc64(conteudo));
        Lista.FItens.push_back(info);
        CriaZip(PastaZips + info.GetZipName(), {{Script, conteudo}});
    }

    // Lets the timers run a while on the device's clock.
    void Roda(qint64 ms = 1000) { Timers->Roda(ms); }
    // Reads the script as stored on the simulated device.
    QByteArray NoTarvik() { return Sim->Armazenamento().Le(Script); }
    // Reads a value from the EQUIPAMENTO section of the local settings.
    QString Equipamento(const QString& chave) {
        return ReadString(QStringLiteral("EQUIPAMENTO"), chave);
    }

    QTemporaryDir FZips, FDados;
    QString PastaZips, ArquivoHistorico;
    std::unique_ptr<TarvikSimulator> Sim;
    std::unique_ptr<TTemporizadoresVirtuais> Timers;
    TLista_ZipInfo Lista;
    TSelecaoAtual Selecao;
    TListaDiagnosticos Historico{TTipoListaDiagnostico::ldUltimosSistemas};
    TVistaAcaoGravada Vista;
    // The cloud service the action talks to; none by default (no internet).
    TNuvemLancamento Nuvem;
    std::unique_ptr<TAcaoDiagnostico> Acao;
    int SessoesCriadas = 0;
};

// The device holds the older script, so the new one is uploaded before the hub opens. The serial
// number and the two model codes come from the simulator's default device. The serial port and the
// connection type are stored in the settings.
TEST_F(AcaoDiagnosticoTest, ChosenSystemIsUploadedAndLaunchedOverTheSerialPort) {
    Cria();
    Sim->Armazenamento().Grava(Script, ScriptAnterior);

    Acao->Executa(TOrigemConexao::ocSistema);

    EXPECT_EQ(Vista.Fim(), AbriuHub);
    EXPECT_EQ(NoTarvik(), ScriptAtual);
    EXPECT_TRUE(Vista.Linhas.contains(QStringLiteral("Status GravandoAtualizacao")));
    EXPECT_EQ(Selecao.ArquivoFlx, Script);
    EXPECT_EQ(Selecao.NrSerie, 100234u);
    EXPECT_EQ(Selecao.AdaptadorProg, QStringLiteral("PROG OBD"));
    EXPECT_EQ(Selecao.ModeloCF, 33) << "the device's model codes of the pair";
    EXPECT_EQ(Selecao.ModeloFlx, 44);
    EXPECT_EQ(Equipamento(QStringLiteral("PORTA_USB")), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(Equipamento(QStringLiteral("TIPO_CONEXAO")), QStringLiteral("USB"));
    EXPECT_TRUE(Vista.Dialogos().isEmpty()) << Vista.Dialogos().join(u'\n');
}

// Same content on the device, so no upload status appears.
TEST_F(AcaoDiagnosticoTest, ScriptAlreadyOnTheDeviceIsNotWrittenAgain) {
    Cria();
    Sim->Armazenamento().Grava(Script, ScriptAtual);

    Acao->Executa(TOrigemConexao::ocSistema);

    EXPECT_EQ(Vista.Fim(), AbriuHub);
    EXPECT_FALSE(Vista.Linhas.contains(QStringLiteral("Status GravandoAtualizacao")));
}

// Roda lets the closing steps run on the timers. The history and its scan are saved, and the same
// session object serves the next Executa, so SessoesCriadas stays at 1.
TEST_F(AcaoDiagnosticoTest, ClosedDiagnosisSavesTheHistoryAndKeepsTheSessionForTheNext) {
    Cria();
    Acao->Executa(TOrigemConexao::ocSistema);
    ASSERT_EQ(Vista.Fim(), AbriuHub);
    TClassDiagTarvik* sessao = Acao->Sessao();
    UmaVarredura();

    Acao->DiagnosticoFechado();
    Roda();

    EXPECT_EQ(Vista.Fim(), NaoEsquecaScanner);
    EXPECT_TRUE(Vista.Linhas.contains(QStringLiteral("FechaDiagnostico")));
    EXPECT_TRUE(Vista.Linhas.contains(QStringLiteral("AtualizaUltimosTestados")));
    TListaDiagnosticos lido(TTipoListaDiagnostico::ldUltimosSistemas);
    ASSERT_TRUE(lido.LoadFromFileIni(ArquivoHistorico));
    EXPECT_EQ(lido.Count(), 1);
    EXPECT_EQ(VarredurasSalvas(lido), 1u) << "the scans are saved beside the history";
    EXPECT_EQ(Acao->Sessao(), sessao) << "a plain system keeps its session";

    Acao->Executa(TOrigemConexao::ocSistema);
    EXPECT_EQ(Vista.Fim(), AbriuHub);
    EXPECT_EQ(SessoesCriadas, 1);
}

// No package is listed, and the script is already on the device. After closing, the session is
// dropped and "Desconectando" is shown.
TEST_F(AcaoDiagnosticoTest, V4SystemOverSerialEndsWithANewSessionNextTime) {
    Cria();
    Selecao.SistemaID = 700; // the generic entry runs on the device's newer scripts
    Lista.FItens.clear();
    Sim->Armazenamento().Grava(QStringLiteral("00700.flx"), "generico");
    Acao->Executa(TOrigemConexao::ocGenericoAuto);
    ASSERT_TRUE(Vista.HubAberto) << Vista.Linhas.join(u'\n');

    Acao->DiagnosticoFechado();
    Roda();

    EXPECT_EQ(Acao->Sessao(), nullptr);
    EXPECT_TRUE(Vista.Linhas.contains(QStringLiteral("Status Desconectando")));
    EXPECT_EQ(Vista.Fim(), NaoEsquecaScanner);
}

// After ErroFatal the hub is closed, the session is gone and the loss message is shown, yet the
// history and its scan were saved. Roda(5000) gives the device time to restart, and the next run
// needs a second session.
TEST_F(AcaoDiagnosticoTest, FatalErrorKeepsTheHistoryTearsDownAndTheNextRunConnectsAgain) {
    Cria();
    Acao->Executa(TOrigemConexao::ocSistema);
    ASSERT_TRUE(Vista.HubAberto);
    UmaVarredura();

    Acao->ErroFatal();
    Roda();

    EXPECT_FALSE(Vista.HubAberto);
    EXPECT_EQ(Acao->Sessao(), nullptr);
    EXPECT_EQ(Vista.Fim(), PerdaDeComunicacao);
    TListaDiagnosticos lido(TTipoListaDiagnostico::ldUltimosSistemas);
    ASSERT_TRUE(lido.LoadFromFileIni(ArquivoHistorico)) << "the fatal path saves the history";
    EXPECT_EQ(lido.Count(), 1);
    EXPECT_EQ(VarredurasSalvas(lido), 1u) << "and the scans beside it";

    Roda(5000); // the device restarts after the session let it go
    Acao->Executa(TOrigemConexao::ocSistema);
    EXPECT_EQ(Vista.Fim(), AbriuHub);
    EXPECT_EQ(SessoesCriadas, 2);
}

// The hook silences the device the moment the upload status appears. The upload fails, its dialog
// names the script and the device keeps the old one. Then silence is turned off (-1), the dialog
// is dismissed and the retry uploads and opens the hub.
TEST_F(AcaoDiagnosticoTest, CablePulledDuringTheUploadIsToldAndTheNextRunWorksOnceItIsBack) {
    Cria();
    Sim->Armazenamento().Grava(Script, ScriptAnterior);
    Vista.AoStatus = [this](const QString& chave) {
        if (chave == QStringLiteral("GravandoAtualizacao"))
            Sim->Injecao().SilencioAposMs = Sim->Agora();
    };

    Acao->Executa(TOrigemConexao::ocSistema);
    Roda();

    EXPECT_FALSE(Vista.HubAberto);
    EXPECT_EQ(Vista.Dialogos(),
              QStringList{QStringLiteral("Mensagem Falha FalhaAtualizarArquivo ") + Script});
    EXPECT_EQ(NoTarvik(), ScriptAnterior);

    Vista.AoStatus = {};
    Sim->Injecao().SilencioAposMs = -1;
    Vista.ClicaOk();
    Acao->Executa(TOrigemConexao::ocSistema);
    Roda();

    EXPECT_TRUE(Vista.HubAberto) << Vista.Linhas.join(u'\n');
    EXPECT_EQ(NoTarvik(), ScriptAtual);
}

struct TCasoOrigem {
    TOrigemConexao Origem;
    const char* Fim;
};

// Cria runs for each case, so every origin starts on a fresh device. None of these origins opens
// the hub: each ends at its own screen.
TEST_F(AcaoDiagnosticoTest, CheckedDeviceGoesOnByWhatTheConnectionIsFor) {
    const TCasoOrigem casos[] = {
        {TOrigemConexao::ocBuscaAutomCateg, "AbreBuscaAutomatica categorias"},
        {TOrigemConexao::ocBuscaAutomSistemas, "AbreBuscaAutomatica sistemas"},
        {TOrigemConexao::ocMenu, "InformacoesEquipamento"},
        {TOrigemConexao::ocNorvia, "EntradaNorvia"},
    };
    for (const TCasoOrigem& caso : casos) {
        SCOPED_TRACE(caso.Fim);
        Cria();
        Acao->Executa(caso.Origem);
        EXPECT_EQ(Vista.Fim(), QString::fromUtf8(caso.Fim));
        EXPECT_FALSE(Vista.HubAberto);
    }
}

// A TarvikRDS device is refused. After the OK and the timers run, the session is discarded.
TEST_F(AcaoDiagnosticoTest, IncompatibleDeviceIsRefusedAndItsSessionDiscarded) {
    TOpcoesSimulador opcoes;
    opcoes.TipoEquipamento = TarvikRDS;
    Cria(opcoes);

    Acao->Executa(TOrigemConexao::ocSistema);
    EXPECT_EQ(Vista.Fim(), QStringLiteral("Mensagem ScannerIncompativel TipoIncompativel"));
    Vista.ClicaOk();
    Roda();

    EXPECT_EQ(Acao->Sessao(), nullptr);
    EXPECT_FALSE(Vista.HubAberto);
}

struct TCasoServicePack {
    quint16 ServicePack;
    bool Lanca;
};

// The entry's file and the device's copy are both switched to ".v4". Service pack 82 is refused
// with AtualizarEquipamento, and 83 launches.
TEST_F(AcaoDiagnosticoTest, V4ScriptNeedsServicePack83) {
    const TCasoServicePack casos[] = {{82, false}, {83, true}};
    for (const TCasoServicePack& caso : casos) {
        SCOPED_TRACE(caso.ServicePack);
        TOpcoesSimulador opcoes;
        opcoes.ServicePack = caso.ServicePack;
        Cria(opcoes);
        Lista.FItens.front().Farquivo = QStringLiteral("01000.v4");
        Sim->Armazenamento().Grava(QStringLiteral("01000.v4"), ScriptAtual);

        Acao->Executa(TOrigemConexao::ocSistema);

        EXPECT_EQ(Vista.HubAberto, caso.Lanca);
        if (!caso.Lanca) {
            EXPECT_EQ(Vista.Fim(), QStringLiteral("Mensagem Atencao AtualizarEquipamento"));
        }
    }
}

// With the cloud service, the connection goes to the usage history and a TarvikPad2 behind the
// packages gets the service's date after its upload.
TEST_F(AcaoDiagnosticoTest, WithTheCloudTheConnectionIsRecordedAndTheUpdateDated) {
    // A local cloud server is started. The host variable points at it only during Executa and is
    // removed afterwards.
    QTemporaryDir pastaNuvem;
    TServidorNuvem servidor(pastaNuvem.path());
    servidor.Escuta();
    qputenv("TRAVENIX_SERVICE_HOST", servidor.Endereco().toUtf8());
    TClass_RestLib rest;
    // Each REST limit is set to 3000.
    rest.SetLimites(TLimitesRest{3000, 3000, 3000});
    Nuvem.Rest = &rest;
    TOpcoesSimulador opcoes;
    // A TarvikPad2 on service pack 80, with an older script to upload.
    opcoes.TipoEquipamento = static_cast<quint8>(TarvikPad2);
    opcoes.ServicePack = 80;
    Cria(opcoes);
    Sim->Armazenamento().Grava(Script, ScriptAnterior);

    Acao->Executa(TOrigemConexao::ocSistema);
    qunsetenv("TRAVENIX_SERVICE_HOST");

    EXPECT_EQ(Vista.Fim(), AbriuHub);
    EXPECT_EQ(NoTarvik(), ScriptAtual);
    // The device's last update date is today's date.
    EXPECT_EQ(Sim->DataUltAtualizacao(), QDate::currentDate());
    // Exactly one usage row is stored, holding the device's serial number and service pack.
    const auto usos = servidor.Servico()
                          .Banco()
                          .Consulta(QStringLiteral("SELECT serie, service_pack FROM uso"))
                          .Linhas;
    ASSERT_EQ(usos.size(), 1u);
    EXPECT_EQ(usos[0][0].toString(), QStringLiteral("100234"));
    EXPECT_EQ(usos[0][1].toString(), QStringLiteral("80"));
}

} // namespace
