// The checks of a freshly connected device against the simulator in process: what is
// remembered, what the selection learns and where the road goes on.
#include "common/falha.h"
#include "context/program_context.h"
#include "device/integration/tarvik_no_simulador.h"
#include "device/protocol/codigos_tarvik.h"
#include "launch/verificacao_conexao.h"
#include "selection/selecao_atual.h"
#include "settings/conf_locais.h"
#include "settings/json_ini.h"
#include "support/rastro_teste.h"
#include "vista_lancamento_gravada.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Settings section that ReadString reads back to see what the check saved about the device.
const QString Equipamento = QStringLiteral("EQUIPAMENTO");
// Each event handler appends its own marker to the recorded view's lines. Fim then shows which
// event, or which view call, came last.
const QString Pronto = QStringLiteral("Pronto");
const QString FalhaComunicacao = QStringLiteral("FalhaComunicacao");
const QString DescartaSessao = QStringLiteral("DescartaSessao");

// Service pack 84 and serial 100234 are the values the tests later expect in the selection, the
// settings and the saved trace.
TOpcoesSimulador Opcoes(quint8 tipo, quint32 nrSerie = 100234) {
    TOpcoesSimulador opcoes;
    opcoes.TipoEquipamento = tipo;
    opcoes.NrSerie = nrSerie;
    opcoes.ServicePack = 84;
    return opcoes;
}

// A device on the simulator, an empty settings store and the check with a recorded view.
struct TBancada {
    // A fresh JSON settings store is installed before each check is built, so the settings hold
    // only what this check wrote. The destructor removes it again so the next bench starts empty.
    explicit TBancada(TOpcoesSimulador opcoes = Opcoes(TarvikV4), bool internet = true)
        : Dispositivo(std::move(opcoes)) {
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
        // The version "1.0.0" shows up in the saved trace as "*** Travenix: 1.0.0". The last field
        // is the internet flag: with false, GravaAcesso is not called.
        Verificacao = std::make_unique<TVerificacaoConexao>(
            *Dispositivo.Tarvik, Vista, Selecao,
            TDadosConexao{QStringLiteral("1.0.0"), false, internet});
        Verificacao->SetEvent_Pronto([this] { Vista.Linhas.append(Pronto); });
        Verificacao->SetEvent_FalhaComunicacao([this] { Vista.Linhas.append(FalhaComunicacao); });
        Verificacao->SetEvent_DescartaSessao([this] { Vista.Linhas.append(DescartaSessao); });
    }
    ~TBancada() { DefineConfLocais(nullptr); }

    // ASSERT_TRUE inside a helper returns only from this helper, not from the test. A failed
    // search is reported, but the test body still runs on.
    void ConectaUSB() {
        ASSERT_TRUE(Dispositivo.Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
    }

    // Returns an empty string when nothing was recorded.
    QString Fim() const { return Vista.Linhas.isEmpty() ? QString() : Vista.Linhas.last(); }

    // Members are built in declaration order and destroyed in reverse. Verificacao is declared
    // last, so it is destroyed before the device, selection and view it was given.
    TTarvikNoSimulador Dispositivo;
    TSelecaoAtual Selecao;
    TVistaLancamentoGravada Vista;
    std::unique_ptr<TVerificacaoConexao> Verificacao;
};

// One device type and whether the check lets it reach Pronto.
struct TCasoTipo {
    TType_Equipamento Tipo;
    bool Aceito;
};

// Five device types are accepted and two are refused. A refused type shows the
// incompatible-scanner dialog and discards the session, but only once the dialog is acknowledged.
TEST(VerificacaoConexao, OnlyTheDeviceTypesThisProgramDrivesGoOn) {
    const TCasoTipo casos[] = {
        {TarvikV3, true},   {Dunmore2, true},  {TarvikPad, true},  {TarvikV4, true},
        {TarvikPad2, true}, {TarvikV2, false}, {TarvikRDS, false},
    };
    for (const TCasoTipo& caso : casos) {
        // The enum's integer value labels each case in a failure report.
        SCOPED_TRACE(static_cast<int>(caso.Tipo));
        TBancada bancada(Opcoes(static_cast<quint8>(caso.Tipo)));
        bancada.ConectaUSB();

        bancada.Verificacao->OnConectado();

        if (caso.Aceito) {
            EXPECT_EQ(bancada.Fim(), Pronto);
            EXPECT_EQ(bancada.Selecao.NrSerie, 100234u);
            EXPECT_EQ(ReadString(Equipamento, QStringLiteral("NR_SERIE")), "100234");
            // An accepted device reaches Pronto without any dialog, and its serial is in both the
            // selection and the settings.
            EXPECT_TRUE(bancada.Vista.Dialogos().isEmpty());
        } else {
            EXPECT_EQ(bancada.Vista.Dialogos(),
                      QStringList{"Mensagem ScannerIncompativel TipoIncompativel"});
            // Before OK is clicked, the session is not yet discarded.
            EXPECT_FALSE(bancada.Vista.Linhas.contains(DescartaSessao));
            bancada.Vista.ClicaOk();
            EXPECT_EQ(bancada.Fim(), DescartaSessao);
            EXPECT_FALSE(bancada.Vista.Linhas.contains(Pronto));
        }
        // Both outcomes start with the info status and hide it at some point.
        EXPECT_EQ(bancada.Vista.Linhas.first(), "Status VerificandoInfo");
        EXPECT_TRUE(bancada.Vista.Linhas.contains("EscondeStatus"));
    }
}

// A USB connection saves its type and port, and leaves the Bluetooth device name empty.
TEST(VerificacaoConexao, SerialConnectionIsRememberedByPort) {
    TBancada bancada;
    bancada.ConectaUSB();

    bancada.Verificacao->OnConectado();

    EXPECT_EQ(ReadString(Equipamento, QStringLiteral("TIPO_CONEXAO")), "USB");
    EXPECT_EQ(ReadString(Equipamento, QStringLiteral("PORTA_USB")), "/dev/ttyUSB0");
    EXPECT_EQ(ReadString(Equipamento, QStringLiteral("DEVICE_NAME")), "");
}

// Bluetooth is connected directly, not by a USB search. The trace shows the check waiting for the
// ready frame before going on; the name is saved and the port left empty.
TEST(VerificacaoConexao, BluetoothConnectionIsRememberedByNameAfterTheReadyFrame) {
    RastroTeste rastro;
    TBancada bancada;
    bancada.Dispositivo.Tarvik->Conectar(QStringLiteral("BT-TARVIK 1"), tcBluetooth);

    bancada.Verificacao->OnConectado();

    EXPECT_EQ(ReadString(Equipamento, QStringLiteral("TIPO_CONEXAO")), "BLUETOOTH");
    EXPECT_EQ(ReadString(Equipamento, QStringLiteral("DEVICE_NAME")), "BT-TARVIK 1");
    EXPECT_EQ(ReadString(Equipamento, QStringLiteral("PORTA_USB")), "");
    EXPECT_TRUE(rastro.Linhas().contains("Aguardando CC"));
    EXPECT_EQ(bancada.Fim(), Pronto);
}

TEST(VerificacaoConexao, SilentDeviceIsACommunicationFailure) {
    TOpcoesSimulador opcoes = Opcoes(TarvikV4);
    // The simulator ignores the link probe, so the device never answers it.
    opcoes.Injecao.ComandosSemResposta = {ComandoTarvik::ConexaoAtiva};
    TBancada bancada(opcoes);
    // The port opens, but a search would already have probed the link.
    bancada.Dispositivo.Tarvik->Conectar(QStringLiteral("/dev/ttyUSB0"), tcUSB);

    bancada.Verificacao->OnConectado();

    // The road ends in a communication failure, the status is hidden, and the serial is never
    // learned.
    EXPECT_EQ(bancada.Fim(), FalhaComunicacao);
    EXPECT_TRUE(bancada.Vista.Linhas.contains("EscondeStatus"));
    EXPECT_EQ(bancada.Selecao.NrSerie, 0u);
}

// ConectadoEPronto is called directly, skipping the earlier checks. The selection's serial starts
// at 0, so the check reads it from the device and saves it.
TEST(VerificacaoConexao, ReadyDeviceReadsAMissingSerialNumberAndFillsTheSelection) {
    TBancada bancada;
    bancada.ConectaUSB();

    bancada.Verificacao->ConectadoEPronto();

    EXPECT_EQ(bancada.Fim(), Pronto);
    EXPECT_EQ(bancada.Selecao.NrSerie, 100234u);
    EXPECT_EQ(ReadString(Equipamento, QStringLiteral("NR_SERIE")), "100234");
    EXPECT_EQ(bancada.Selecao.ServicePack, 84u);
    EXPECT_EQ(bancada.Selecao.VersaoFirmware, bancada.Dispositivo.Tarvik->VersaoFirmware());
    EXPECT_FALSE(bancada.Selecao.VersaoFirmware.isEmpty());
}

// A device that reports serial 0 fails before its service pack reaches the selection.
TEST(VerificacaoConexao, SerialNumberStillZeroIsACommunicationFailure) {
    TBancada bancada(Opcoes(TarvikV4, 0));
    bancada.ConectaUSB();

    bancada.Verificacao->ConectadoEPronto();

    EXPECT_EQ(bancada.Fim(), FalhaComunicacao);
    EXPECT_EQ(bancada.Selecao.ServicePack, 0u);
}

// DebugSave writes one "*_Teste.dbg" file into the log folder. Build and OS lines are checked only
// up to their label, since their values vary.
TEST(VerificacaoConexao, DescribesTheDeviceInTheSavedTrace) {
    RastroTeste rastro;
    TBancada bancada;
    bancada.ConectaUSB();

    bancada.Verificacao->ConectadoEPronto();
    DebugSave(QStringLiteral("Teste"));

    const QStringList salvos =
        QDir(Contexto().PastaLogs).entryList({QStringLiteral("*_Teste.dbg")}, QDir::Files);
    ASSERT_EQ(salvos.size(), 1);
    QFile arquivo(Contexto().PastaLogs + salvos.first());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(arquivo.readAll());
    for (const QString& linha :
         {QStringLiteral("*** NrSerie: 100234"), QStringLiteral("*** SP: 84"),
          QStringLiteral("*** Firmware: ") + bancada.Selecao.VersaoFirmware,
          QStringLiteral("*** Travenix: 1.0.0"), QStringLiteral("*** Equipamento: TarvikV4"),
          QStringLiteral("*** Tipo Conexão: USB"), QStringLiteral("*** Compilação: "),
          QStringLiteral("*** SO: "), QStringLiteral("*** Rodando: Versão Produção")})
        EXPECT_TRUE(texto.contains(linha)) << linha.toStdString();
}

// The cloud hooks are called in order. GravaAcesso runs, then ForaDaEmpresa gets the device's
// serial. A true answer from it ends the road with the out-of-list message and no Pronto.
TEST(VerificacaoConexao, CloudSeamsRecordTheAccessAndRefuseAnUnlistedDevice) {
    TBancada bancada;
    bancada.ConectaUSB();
    quint32 perguntado = 0;
    bancada.Verificacao->SetEvent_GravaAcesso(
        [&] { bancada.Vista.Linhas.append(QStringLiteral("GravaAcesso")); });
    bancada.Verificacao->SetEvent_ForaDaEmpresa([&](quint32 ANrSerie) {
        perguntado = ANrSerie;
        return true;
    });

    bancada.Verificacao->ConectadoEPronto();

    EXPECT_TRUE(bancada.Vista.Linhas.contains("GravaAcesso"));
    EXPECT_EQ(perguntado, 100234u);
    EXPECT_EQ(bancada.Fim(), "Mensagem Atencao EquipForaListaNorvia");
    EXPECT_FALSE(bancada.Vista.Linhas.contains(Pronto));
}

// With the internet flag false, the access hook is never called and the road still reaches Pronto.
TEST(VerificacaoConexao, OfflineTheAccessIsNotRecorded) {
    TBancada bancada(Opcoes(TarvikV4), false);
    bancada.ConectaUSB();
    bancada.Verificacao->SetEvent_GravaAcesso(
        [&] { bancada.Vista.Linhas.append(QStringLiteral("GravaAcesso")); });

    bancada.Verificacao->ConectadoEPronto();

    EXPECT_FALSE(bancada.Vista.Linhas.contains("GravaAcesso"));
    EXPECT_EQ(bancada.Fim(), Pronto);
}

// The trace is filtered down to these milestones, which must appear once each and in this order.
// Other trace lines are ignored.
TEST(VerificacaoConexao, TracesTheWayFromConnectedToReady) {
    RastroTeste rastro;
    TBancada bancada;
    bancada.ConectaUSB();

    bancada.Verificacao->OnConectado();

    const QStringList esperadas = {"OnConectado",          "Verificando Conexao Ativa",
                                   "Conexao Ativa OK",     "Verificando Tipo Equipamento",
                                   "Verificando Nr Série", "Conectato e Pronto"};
    QStringList vistas;
    for (const QString& linha : rastro.Linhas())
        if (esperadas.contains(linha))
            vistas.append(linha);
    EXPECT_EQ(vistas, esperadas);
}

// A Falha thrown by the access hook is traced with its message, and the device still reaches
// Pronto.
TEST(VerificacaoConexao, UnreachableCloudServiceIsTracedAndTheDeviceGoesOn) {
    RastroTeste rastro;
    TBancada bancada;
    bancada.ConectaUSB();
    bancada.Verificacao->SetEvent_GravaAcesso([] { throw Falha(QStringLiteral("sem rota")); });

    bancada.Verificacao->ConectadoEPronto();

    EXPECT_TRUE(rastro.Linhas().contains("Falha acesso ao servidor: sem rota"));
    EXPECT_EQ(bancada.Fim(), Pronto);
}

// A Falha from the company check stops the road before Pronto and saves the trace as
// "*_ConectadoEProntoErro.dbg".
TEST(VerificacaoConexao, FailureOnTheWaySavesTheTraceAndStops) {
    RastroTeste rastro;
    TBancada bancada;
    bancada.ConectaUSB();
    bancada.Verificacao->SetEvent_ForaDaEmpresa(
        [](quint32) -> bool { throw Falha(QStringLiteral("lista ilegível")); });

    bancada.Verificacao->ConectadoEPronto();

    EXPECT_FALSE(bancada.Vista.Linhas.contains(Pronto));
    EXPECT_EQ(QDir(Contexto().PastaLogs)
                  .entryList({QStringLiteral("*_ConectadoEProntoErro.dbg")}, QDir::Files)
                  .size(),
              1);
}

} // namespace
