// Finding the device on the simulator in process: the serial ports first, then Bluetooth
// with the last device used or a list to pick from. Waits run on the simulator's clock.
#include "common/falha.h"
#include "conexao_simulador_bluetooth.h"
#include "device/protocol/gravador_eventos.h"
#include "device/protocol/tarvik.h"
#include "launch/busca_dispositivo.h"
#include "settings/conf_locais.h"
#include "settings/json_ini.h"
#include "support/rastro_teste.h"
#include "vista_lancamento_gravada.h"

#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Names that the handlers below append to the view. Tests compare the view's last line with them.
const QString Equipamento = QStringLiteral("EQUIPAMENTO");
const QString Conectado = QStringLiteral("Conectado");
const QString ConectadoEPronto = QStringLiteral("ConectadoEPronto");
const QString DescartaSessao = QStringLiteral("DescartaSessao");
const QString FalhaComunicacao = QStringLiteral("FalhaComunicacao");
const QString VoltaLista = QStringLiteral("VoltaLista");

// The device sits on a port no listing shows: the serial search finds nothing.
const QString PortaForaDaLista = QStringLiteral("/dev/ttyUSB9");

// A device on the simulator behind a link with ports and Bluetooth, an empty settings store,
// and the search with a recorded view. The caller's handlers write their names in the view.
struct TBancada {
    // The settings store is replaced with an empty one before the device or the search reads it.
    // The destructor removes it again, so each bench starts with no saved port, type or device
    // name.
    explicit TBancada(bool debugTotal = false, TOpcoesSimulador opcoes = {})
        : Sim(std::move(opcoes)) {
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
        auto conexao = std::make_unique<TConexaoSimuladorBluetooth>(Sim);
        // A raw, non-owning pointer is kept before ownership moves into Tarvik. It stays valid as
        // long as Tarvik lives.
        Link = conexao.get();
        Tarvik = std::make_unique<TClass_Tarvik>(QStringLiteral("/tmp/"), std::move(conexao),
                                                 [this] { return Sim.Agora(); });
        GravaEventosTarvik(*Tarvik, Eventos, Progresso);
        Tarvik->SetEvent_Conectado([this] { Vista.Linhas.append(Conectado); });
        Busca = std::make_unique<TBuscaDispositivo>(
            *Tarvik, Vista,
            [this](int ms) {
                Esperas.append(ms);
                Sim.Avanca(ms);
                Link->AcompanhaConexao();
                if (AoEsperar)
                    AoEsperar();
            },
            [this] { return Sim.Agora(); }, [this] { return SessaoExiste; }, debugTotal);
        // Without this forwarding, a finished Bluetooth discovery would never reach the search,
        // and no list or saved-device connection would follow.
        Tarvik->SetEvent_ListaLida([this] { Busca->OnListasLidas(); });
        Busca->SetEvent_ConectadoEPronto([this] { Vista.Linhas.append(ConectadoEPronto); });
        Busca->SetEvent_DescartaSessao([this] { Vista.Linhas.append(DescartaSessao); });
        Busca->SetEvent_FalhaComunicacao([this] { Vista.Linhas.append(FalhaComunicacao); });
        Busca->SetEvent_VoltaLista([this] { Vista.Linhas.append(VoltaLista); });
    }
    ~TBancada() { DefineConfLocais(nullptr); }

    // Static because the settings store is process-wide. Values go under the EQUIPAMENTO section.
    static void Salva(const QString& chave, const QString& valor) {
        AddString(Equipamento, chave, valor);
    }
    // Bluetooth was the last connection and these devices are in reach.
    void PreparaBluetooth(const QString& ultimo, QList<TClass_BTTarvik> aoAlcance) {
        Salva(QStringLiteral("TIPO_CONEXAO"), QStringLiteral("BLUETOOTH"));
        Salva(QStringLiteral("DEVICE_NAME"), ultimo);
        // The device is on a port no listing shows, so the serial search fails and the Bluetooth
        // path is taken.
        Link->PortaDoDispositivo = PortaForaDaLista;
        Link->AoAlcance = std::move(aoAlcance);
    }

    QString Fim() const { return Vista.Linhas.isEmpty() ? QString() : Vista.Linhas.last(); }

    TarvikSimulator Sim;
    TConexaoSimuladorBluetooth* Link = nullptr;
    std::unique_ptr<TClass_Tarvik> Tarvik;
    QStringList Eventos, Progresso;
    TVistaLancamentoGravada Vista;
    std::unique_ptr<TBuscaDispositivo> Busca;
    // Starts true: an open session exists unless a test clears it.
    bool SessaoExiste = true;
    QList<int> Esperas;
    std::function<void()> AoEsperar;
};

// Only the first device is paired, so only it gets the paired mark in ListaDeDois.
const QList<TClass_BTTarvik> DoisAoAlcance = {{QStringLiteral("BT-TARVIK 1"), true},
                                              {QStringLiteral("BT-TARVIK 2"), false}};
const QString ListaDeDois =
    QStringLiteral("Dispositivos SelecioneDispBT: BT-TARVIK 1 (Pareado) | BT-TARVIK 2");

// One serial-search case: the saved connection type and port, the ports listed, the port the
// device really answers on, and the expected last line.
struct TCasoSerial {
    const char* Caso;
    QString TipoConexao;
    QString PortaSalva;
    QStringList PortasListadas;
    QString PortaDoDispositivo;
    QString Fim; // the view's last line
};

TEST(BuscaDispositivo, SerialSearchStartsAtTheSavedPortAndOffersBluetoothOnlyAfterSerialFails) {
    const QString ttyS0 = QStringLiteral("/dev/ttyS0"), ttyUSB0 = QStringLiteral("/dev/ttyUSB0"),
                  ttyACM0 = QStringLiteral("/dev/ttyACM0");
    // In "no device" the listed ports lack ttyUSB0, so the search fails. With USB as the last type
    // the user is asked about Bluetooth. With BLUETOOTH as the last type the search goes straight
    // to Bluetooth discovery, which is why only that case counts one discovery.
    const TCasoSerial casos[] = {
        {"saved port", "USB", ttyUSB0, {ttyS0, ttyUSB0}, ttyUSB0, Conectado},
        {"saved port wrong, found on another",
         "USB",
         ttyS0,
         {ttyS0, ttyACM0, ttyUSB0},
         ttyUSB0,
         Conectado},
        {"nothing saved", "", "", {ttyS0, ttyUSB0}, ttyUSB0, Conectado},
        {"last over Bluetooth, still serial first", "BLUETOOTH", "", {ttyUSB0}, ttyUSB0, Conectado},
        {"no device",
         "USB",
         ttyS0,
         {ttyS0, ttyACM0},
         ttyUSB0,
         "Pergunta Confirmacao TentarBluetooth"},
        {"no device, last over Bluetooth",
         "BLUETOOTH",
         ttyS0,
         {ttyS0},
         ttyUSB0,
         "Status LocalizandoListaBT"},
    };
    for (const TCasoSerial& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        // A new bench per case gives each case its own empty settings and a fresh simulator.
        TBancada bancada;
        TBancada::Salva(QStringLiteral("TIPO_CONEXAO"), caso.TipoConexao);
        TBancada::Salva(QStringLiteral("PORTA_USB"), caso.PortaSalva);
        bancada.Link->PortasListadas = caso.PortasListadas;
        bancada.Link->PortaDoDispositivo = caso.PortaDoDispositivo;

        bancada.Busca->Executa(100);

        EXPECT_EQ(bancada.Vista.Linhas.first(), "Status LocalizandoEquipamento");
        EXPECT_EQ(bancada.Fim(), caso.Fim);
        // Connected is expected only when the last line is Conectado. The port is then checked
        // against the device's port, not the saved one.
        const bool achou = caso.Fim == Conectado;
        EXPECT_EQ(bancada.Tarvik->Conectado(), achou);
        if (achou) {
            EXPECT_EQ(bancada.Tarvik->PortaConectada(), caso.PortaDoDispositivo);
        }
        EXPECT_EQ(bancada.Link->Buscas, caso.Fim == "Status LocalizandoListaBT" ? 1 : 0);
    }
}

TEST(BuscaDispositivo, AnsweringOpenSessionGoesOnWithoutSearching) {
    TBancada bancada;
    // The device is connected before Executa and the ports are cleared. Reaching ConectadoEPronto
    // therefore shows that the answering session was reused and no search ran.
    ASSERT_TRUE(bancada.Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
    bancada.Vista.Linhas.clear();
    bancada.Link->PortasListadas.clear(); // a search would find nothing

    bancada.Busca->Executa(100);

    EXPECT_EQ(bancada.Vista.Linhas,
              QStringList({"Status LocalizandoEquipamento", ConectadoEPronto}));
    EXPECT_TRUE(bancada.Tarvik->Conectado());
}

TEST(BuscaDispositivo, TheAnswerToTryBluetoothSearchesOrDiscardsTheSession) {
    // The same failed serial search, answered first with yes and then with no.
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim);
        TBancada bancada;
        bancada.Link->PortaDoDispositivo = PortaForaDaLista;
        bancada.Busca->Executa(100);
        ASSERT_EQ(bancada.Fim(), "Pergunta Confirmacao TentarBluetooth");

        if (sim) {
            bancada.Vista.ClicaSim();
            // The first two lines are the first status and the question. Yes starts a new search
            // that reaches Bluetooth discovery.
            EXPECT_EQ(bancada.Vista.Linhas.mid(2),
                      QStringList({"Status LocalizandoEquipamento", "Status LocalizandoListaBT"}));
            EXPECT_EQ(bancada.Link->Buscas, 1);
        } else {
            bancada.Vista.ClicaNao();
            EXPECT_EQ(bancada.Fim(), DescartaSessao);
            EXPECT_EQ(bancada.Link->Buscas, 0);
        }
    }
}

TEST(BuscaDispositivo, RadioOffAsksToSwitchItOn) {
    // Collects the trace lines written during the test.
    RastroTeste rastro;
    TBancada bancada;
    bancada.PreparaBluetooth(QStringLiteral("BT-TARVIK 1"), DoisAoAlcance);
    bancada.Link->RadioLigado = false;

    bancada.Busca->Executa(100);

    EXPECT_EQ(bancada.Vista.Dialogos(), QStringList{"Mensagem BTDesligado AtiveBluetooth"});
    EXPECT_EQ(bancada.Link->Buscas, 0);
    EXPECT_TRUE(rastro.Linhas().contains("TentaConexaoBluetooth"));
    EXPECT_TRUE(rastro.Linhas().contains("BT Desligado"));
}

TEST(BuscaDispositivo, SearchThatFindsNothingSaysSo) {
    RastroTeste rastro;
    TBancada bancada;
    // Nothing in reach: discovery runs once and finishes empty.
    bancada.PreparaBluetooth(QStringLiteral("BT-TARVIK 1"), {});

    bancada.Busca->Executa(100);
    ASSERT_EQ(bancada.Link->Buscas, 1);
    // TerminaBusca ends discovery. The list-read event then calls OnListasLidas, which reports the
    // empty result.
    bancada.Link->TerminaBusca();

    // Only the lines from EscondeBusca on are compared, so the status lines before it may change
    // freely.
    EXPECT_EQ(bancada.Vista.Linhas.mid(bancada.Vista.Linhas.indexOf("EscondeBusca")),
              QStringList({"EscondeBusca", "EscondeStatus", "Mensagem Atencao NenhumDispositivo"}));
    const QStringList linhas = rastro.Linhas();
    for (const char* linha : {"BT ligado", "Qtd de BT: 0", "localizar Lista de dispositivos",
                              "TfrmSelecao.OnListasLidas - BTTarvikList.count: 0"})
        EXPECT_TRUE(linhas.contains(linha)) << linha;
}

TEST(BuscaDispositivo, SavedDeviceFoundIsConnectedAfterTheWait) {
    RastroTeste rastro;
    TBancada bancada;
    bancada.PreparaBluetooth(QStringLiteral("BT-TARVIK 2"), DoisAoAlcance);
    // With a 1500 ms delay and 1000 ms waits, the check at 0 ms fails, the one at 1000 ms fails,
    // and the one at 2000 ms succeeds. That gives two waits and the false, false, true trace
    // below.
    bancada.Link->AtrasoConexaoMs = 1500;

    bancada.Busca->Executa(100);
    bancada.Link->TerminaBusca();

    EXPECT_EQ(bancada.Fim(), Conectado);
    EXPECT_EQ(bancada.Tarvik->NomeConexao(), "BT-TARVIK 2");
    EXPECT_EQ(bancada.Esperas, QList<int>({1000, 1000}));
    const QStringList linhas = rastro.Linhas();
    const QStringList esperado = {"Tentanto conexão com últ testado: BT-TARVIK 2",
                                  "Aguardando conexão: BT-TARVIK 2",
                                  "AguardaConexao: false",
                                  "AguardaConexao: false",
                                  "AguardaConexao: true",
                                  "Verificando se conectou com sucesso: BT-TARVIK 2",
                                  "Conectou com sucesso: BT-TARVIK 2"};
    // The expected lines must appear in this order after the first one. Other trace lines between
    // them are dropped before comparing.
    const qsizetype inicio = linhas.indexOf(esperado.first());
    ASSERT_GE(inicio, 0);
    QStringList seguidas;
    for (const QString& linha : linhas.mid(inicio))
        if (esperado.contains(linha))
            seguidas.append(linha);
    EXPECT_EQ(seguidas, esperado);
}

struct TCasoNomeSalvo {
    const char* Caso;
    QString Nome;
    // With DebugTotal the look-up writes a trace line. Without it the view shows the
    // TentandoConexaoBT status.
    bool DebugTotal; // the look-up is traced instead of shown
};

// An empty name or a name not in reach skips the connection attempt and shows the list at once,
// with no wait.
TEST(BuscaDispositivo, WithoutAKnownSavedDeviceTheListIsShownAtOnce) {
    const TCasoNomeSalvo casos[] = {
        {"nothing saved", "", false},
        {"saved device not in reach", "BT-TARVIK 9", false},
        {"full trace", "BT-TARVIK 9", true},
    };
    for (const TCasoNomeSalvo& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        RastroTeste rastro;
        TBancada bancada(caso.DebugTotal);
        bancada.PreparaBluetooth(caso.Nome, DoisAoAlcance);

        bancada.Busca->Executa(100);
        bancada.Link->TerminaBusca();

        EXPECT_EQ(bancada.Fim(), ListaDeDois);
        EXPECT_EQ(rastro.Linhas().contains("Localizando " + caso.Nome), caso.DebugTotal);
        EXPECT_EQ(bancada.Vista.Linhas.contains("Status TentandoConexaoBT"), !caso.DebugTotal);
        EXPECT_TRUE(bancada.Esperas.isEmpty());
        EXPECT_FALSE(bancada.Tarvik->Conectado());
    }
}

TEST(BuscaDispositivo, ConnectionThatNeverComesUpEndsInTheListAfterFiveSeconds) {
    RastroTeste rastro;
    TBancada bancada;
    bancada.PreparaBluetooth(QStringLiteral("BT-TARVIK 1"), DoisAoAlcance);
    // The connection never comes up, so the search keeps waiting until it gives up and lists the
    // devices.
    bancada.Link->AtrasoConexaoMs = TConexaoSimuladorBluetooth::Nunca;
    bancada.Busca->Executa(100);
    // Time is measured after Executa, so only the waits that follow the end of discovery count:
    // 6000 ms of simulated time and seven failed checks.
    const qint64 inicio = bancada.Sim.Agora();

    bancada.Link->TerminaBusca();

    EXPECT_EQ(bancada.Fim(), ListaDeDois);
    EXPECT_EQ(bancada.Sim.Agora() - inicio, 6000);
    EXPECT_EQ(rastro.Linhas().count("AguardaConexao: false"), 7);
    EXPECT_TRUE(rastro.Linhas().contains("Equip não conectado - listando dispositivos"));
    EXPECT_FALSE(bancada.Vista.Linhas.contains(Conectado));
}

TEST(BuscaDispositivo, SessionDiscardedDuringTheWaitEndsItWithoutTheList) {
    RastroTeste rastro;
    TBancada bancada;
    bancada.PreparaBluetooth(QStringLiteral("BT-TARVIK 1"), DoisAoAlcance);
    bancada.Link->AtrasoConexaoMs = TConexaoSimuladorBluetooth::Nunca;
    // Runs after the first wait, so the search sees the session gone after exactly one wait. It
    // stops there without showing the list.
    bancada.AoEsperar = [&bancada] {
        bancada.SessaoExiste = false;
    };
    bancada.Busca->Executa(100);

    bancada.Link->TerminaBusca();

    EXPECT_EQ(bancada.Esperas.size(), 1);
    const QStringList linhas = rastro.Linhas();
    EXPECT_TRUE(linhas.contains("gDiag destruído"));
    EXPECT_TRUE(linhas.contains("ListarDispositivos e gDiag destruido"));
    EXPECT_FALSE(bancada.Fim().startsWith("Dispositivos"));
}

TEST(BuscaDispositivo, ConnectionThatCannotStartEndsInTheList) {
    RastroTeste rastro;
    TBancada bancada;
    bancada.PreparaBluetooth(QStringLiteral("BT-TARVIK 1"), DoisAoAlcance);
    // Starting the connection fails at once, so there is nothing to wait on and the list follows
    // with no waits.
    bancada.Link->FalhaConexao = true;
    bancada.Busca->Executa(100);

    bancada.Link->TerminaBusca();

    EXPECT_EQ(bancada.Fim(), ListaDeDois);
    EXPECT_TRUE(bancada.Esperas.isEmpty());
    const QStringList linhas = rastro.Linhas();
    EXPECT_TRUE(linhas.contains("TfrmSelecao.ConectarDeviceName: Nenhum serviço encontrado no "
                                "device: BT-TARVIK 1"));
    EXPECT_TRUE(linhas.contains("Equip não conectado 2 - listando dispositivos"));
}

TEST(BuscaDispositivo, ClickOnAListedDeviceConnectsToIt) {
    RastroTeste rastro;
    TBancada bancada;
    bancada.PreparaBluetooth({}, DoisAoAlcance);
    bancada.Busca->Executa(100);
    bancada.Link->TerminaBusca();
    ASSERT_EQ(bancada.Fim(), ListaDeDois);

    // The index follows the list order, so 1 is BT-TARVIK 2.
    bancada.Busca->ClicaDispositivo(1);

    EXPECT_EQ(bancada.Vista.Linhas.mid(bancada.Vista.Linhas.size() - 2),
              QStringList({"Status TentandoConexao", Conectado}));
    EXPECT_EQ(bancada.Tarvik->NomeConexao(), "BT-TARVIK 2");
    EXPECT_TRUE(rastro.Linhas().contains("Clique na lista de dispositivos: BT-TARVIK 2"));
}

TEST(BuscaDispositivo, ClickThatCannotConnectIsACommunicationFailure) {
    TBancada bancada;
    bancada.PreparaBluetooth({}, DoisAoAlcance);
    bancada.Busca->Executa(100);
    bancada.Link->TerminaBusca();
    // Set only after the list is shown, so discovery works and only the click's connection fails.
    bancada.Link->FalhaConexao = true;

    bancada.Busca->ClicaDispositivo(0);

    EXPECT_EQ(bancada.Fim(), FalhaComunicacao);
    EXPECT_FALSE(bancada.Tarvik->Conectado());
}

TEST(BuscaDispositivo, ClickOrBackWithoutSessionGoesBack) {
    TBancada bancada;
    bancada.PreparaBluetooth({}, DoisAoAlcance);
    bancada.Busca->Executa(100);
    bancada.Link->TerminaBusca();
    // With no session, both a click and going back only emit VoltaLista, so it appears twice and
    // nothing connects.
    bancada.SessaoExiste = false;

    bancada.Busca->ClicaDispositivo(0);
    EXPECT_EQ(bancada.Fim(), VoltaLista);
    bancada.Busca->VoltaLista();
    EXPECT_EQ(bancada.Vista.Linhas.count(VoltaLista), 2);
    EXPECT_FALSE(bancada.Tarvik->Conectado());
}

// After the first list, the devices in reach change to two. The reload must clear the device's
// list and start a second discovery, or BT-TARVIK 2 could not be picked.
TEST(BuscaDispositivo, ReloadEmptiesTheListAndSearchesAgain) {
    TBancada bancada;
    bancada.PreparaBluetooth({}, {{QStringLiteral("BT-TARVIK 1"), true}});
    bancada.Busca->Executa(100);
    bancada.Link->TerminaBusca();
    ASSERT_EQ(bancada.Fim(), "Dispositivos SelecioneDispBT: BT-TARVIK 1 (Pareado)");
    bancada.Link->AoAlcance = DoisAoAlcance;
    bancada.Vista.Linhas.clear();

    bancada.Busca->RecarregaLista();
    EXPECT_EQ(bancada.Vista.Linhas,
              QStringList({"Status LocalizandoEquipamento", "LimpaDispositivos"}));
    EXPECT_TRUE(bancada.Tarvik->BTTarvikList().isEmpty());
    EXPECT_EQ(bancada.Link->Buscas, 2);

    bancada.Link->TerminaBusca();
    EXPECT_EQ(bancada.Fim(), ListaDeDois);
    bancada.Busca->ClicaDispositivo(1);
    EXPECT_EQ(bancada.Tarvik->NomeConexao(), "BT-TARVIK 2");
}

// ProntoFalha makes the ready handler throw Falha, to check that the search turns the exception
// into a communication failure.
struct TCasoConhecidos {
    const char* Caso;
    bool Conectado;
    bool ProntoFalha; // going on with the connected device raises Falha
    QString Fim;
};

TEST(BuscaDispositivo, KnownDevicesAreUsedWithoutANewSearch) {
    const TCasoConhecidos casos[] = {
        {"not connected: the list as read", false, false, ListaDeDois},
        {"connected", true, false, ConectadoEPronto},
        {"connected, but it fails", true, true, FalhaComunicacao},
    };
    for (const TCasoConhecidos& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        TBancada bancada;
        bancada.PreparaBluetooth({}, DoisAoAlcance);
        bancada.Busca->Executa(100);
        bancada.Link->TerminaBusca();
        if (caso.Conectado)
            bancada.Busca->ClicaDispositivo(0);
        // Set after the click so only the Bluetooth call below meets the throwing handler.
        if (caso.ProntoFalha)
            bancada.Busca->SetEvent_ConectadoEPronto(
                [] { throw Falha(QStringLiteral("Sem resposta")); });
        bancada.Vista.Linhas.clear();

        bancada.Busca->Bluetooth();

        // Still one discovery: Bluetooth works from the list already read.
        EXPECT_EQ(bancada.Link->Buscas, 1);
        EXPECT_EQ(bancada.Fim(), caso.Fim);
    }
}

struct TCasoSessaoMuda {
    QString TipoConexao;
    QString Fim;
};

TEST(BuscaDispositivo, OpenSessionThatDoesNotAnswerSearchesByTheLastConnectionType) {
    const TCasoSessaoMuda casos[] = {
        {"USB", "Pergunta Confirmacao TentarBluetooth"},
        {"BLUETOOTH", "Status LocalizandoListaBT"},
    };
    for (const TCasoSessaoMuda& caso : casos) {
        SCOPED_TRACE(caso.TipoConexao.toStdString());
        // The simulator goes silent after 0 ms, so the session opened below never answers. The
        // search must then fall back by the last connection type.
        TOpcoesSimulador mudo;
        mudo.Injecao.SilencioAposMs = 0;
        TBancada bancada(false, mudo);
        TBancada::Salva(QStringLiteral("TIPO_CONEXAO"), caso.TipoConexao);
        TBancada::Salva(QStringLiteral("PORTA_USB"), QStringLiteral("/dev/ttyUSB0"));
        bancada.Tarvik->Conectar(QStringLiteral("/dev/ttyUSB0"), tcUSB);

        bancada.Busca->Executa(100);

        EXPECT_EQ(bancada.Fim(), caso.Fim);
        EXPECT_FALSE(bancada.Vista.Linhas.contains(ConectadoEPronto));
        EXPECT_FALSE(bancada.Vista.Linhas.contains(Conectado));
        EXPECT_EQ(bancada.Link->Buscas, caso.TipoConexao == "BLUETOOTH" ? 1 : 0);
    }
}

TEST(BuscaDispositivo, SystemWithoutDeviceOnlyFlashesTheStatus) {
    TBancada bancada;

    // SistemaSemDispositivo shows and hides the status only. No port is opened and no discovery
    // runs.
    bancada.Busca->Executa(TBuscaDispositivo::SistemaSemDispositivo);

    EXPECT_EQ(bancada.Vista.Linhas,
              QStringList({"Status LocalizandoEquipamento", "EscondeStatus"}));
    EXPECT_FALSE(bancada.Sim.Aberta());
    EXPECT_EQ(bancada.Link->Buscas, 0);
}

} // namespace
