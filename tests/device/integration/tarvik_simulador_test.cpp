// The command engine against the device simulator in process, on the simulator's clock.
#include "device/protocol/crc64.h"
#include "support/qt_gtest.h"
#include "support/temp_base.h"
#include "tarvik_no_simulador.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Returns the whole scenario file from the source tree as bytes.
QByteArray Cenario(const QString& nome) {
    QFile arquivo(QStringLiteral(TRAVENIX_SOURCE_DIR "/data/scenarios/") + nome);
    arquivo.open(QIODevice::ReadOnly);
    return arquivo.readAll();
}

TOpcoesSimulador Opcoes() {
    TOpcoesSimulador opcoes;
    // The simulator's clock starts at a set date and time, so the date the device reports can be
    // checked exactly.
    opcoes.Relogio = QDateTime(QDate(2026, 3, 7), QTime(14, 25, 36));
    opcoes.TaxaContinuo = 100;
    return opcoes;
}

// Each test owns an in-process simulator and the device object. Inheriting TTarvikNoSimulador
// gives the test direct use of Sim, Tarvik, Link, Eventos and Progresso.
class TarvikSimulado : public ::testing::Test, protected TTarvikNoSimulador {
protected:
    explicit TarvikSimulado(TOpcoesSimulador opcoes = Opcoes())
        : TTarvikNoSimulador(std::move(opcoes)) {
        // Script 123 is put in the simulator's storage before any test runs, so CarregarFLX(123)
        // finds it.
        Sim.Armazenamento().Grava(QStringLiteral("00123.flx"),
                                  Cenario(QStringLiteral("00123.flx")));
        // Setting TARVIK_LOG prints the simulator's log lines while a test runs.
        if (qEnvironmentVariableIsSet("TARVIK_LOG"))
            Sim.SetEvent_Log([](const QString& t) { qInfo().noquote() << t; });
        // Every frame sent is kept, so a test can check the exact bytes the engine wrote.
        Tarvik->SetEvent_BytesEnviados([this](const HexaString& t) { Enviados.append(t); });
    }

    void Localiza() { ASSERT_TRUE(Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0"))); }

    // Script 123 loaded, model 258, the extra question answered, the vehicle link up.
    void PreparaDiagnostico() {
        // This waits up to 5000 ms of simulated time for the protocol to become active. It then
        // reads 50 ms more and clears the events, so a test sees only the events of its own steps.
        Localiza();
        ASSERT_TRUE(Tarvik->Reset());
        ASSERT_TRUE(Tarvik->CarregarFLX(123));
        Tarvik->ProgramarModeloFLX(258);
        Tarvik->RespondeInfoAdicional(QStringLiteral("40"), IntToHexa2(1));
        Tarvik->InicioComunicacao();
        ASSERT_TRUE(LerAte([this] { return Tarvik->ProtocoloAtivo() == protAtivo; }, 5000));
        Ler(50);
        Eventos.clear();
    }

    QStringList Enviados;
};

TEST_F(TarvikSimulado, FindsTheDeviceAndReadsWhatItIs) {
    Localiza();
    // Locating the device must raise only the one Conectado event.
    EXPECT_EQ(Eventos, QStringList{QStringLiteral("Conectado")});
    EXPECT_EQ(Tarvik->NrSerie(), 100234);
    EXPECT_EQ(Tarvik->VersaoFirmware(), QStringLiteral("0312"));
    EXPECT_EQ(Tarvik->TipoEquipamento(), TarvikV4);
    EXPECT_EQ(Tarvik->VersaoServicePack(), 83);
    EXPECT_EQ(Tarvik->Idioma(), QStringLiteral("PT"));
    EXPECT_EQ(Tarvik->EmpresaID(), 1);
    EXPECT_EQ(Tarvik->UUID(), QStringLiteral("0123456789ABCDEF"));
    EXPECT_EQ(Tarvik->DataUltAtualizacao(), QStringLiteral("15/01/26"));
    // Only the date part is compared, since the time depends on how far the simulated clock has
    // run.
    EXPECT_EQ(Tarvik->DataHoraV4().left(9), QStringLiteral("07/03/26 "));
    EXPECT_EQ(Tarvik->QtdDiagnosticos(), 0);
    EXPECT_TRUE(Tarvik->ConexaoAtiva());
    EXPECT_TRUE(Tarvik->DiagnosticoAtivo());
}

TEST_F(TarvikSimulado, LocationRoutinesTryTheListedPorts) {
    // The link connects only to PortaDoDispositivo, so /dev/ttyS0 fails and the search goes on to
    // /dev/ttyUSB0.
    Link->PortasListadas = {QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB0")};
    EXPECT_TRUE(Tarvik->LocalizarTarvikEmTodasPortasUSB());
    EXPECT_EQ(Tarvik->PortaConectada(), QStringLiteral("/dev/ttyUSB0"));
    // Given a port that fails, LocalizarUSBTarvik still ends up connected on the device's port.
    EXPECT_TRUE(Tarvik->LocalizarUSBTarvik(QStringLiteral("/dev/ttyS0"))); // falls back
    EXPECT_EQ(Tarvik->PortaConectada(), QStringLiteral("/dev/ttyUSB0"));
    // An empty port name connects to nothing, so the device object ends unconnected.
    EXPECT_FALSE(Tarvik->LocalizarTarvikNaUSB(QString()));
    EXPECT_FALSE(Tarvik->Conectado());
}

TEST_F(TarvikSimulado, SilentDeviceIsNotFoundAndTheLinkIsClosed) {
    // The simulator ignores command 0x80, so the search gets no answer and the link is closed.
    Sim.Injecao().ComandosSemResposta = {0x80};
    EXPECT_FALSE(Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
    EXPECT_FALSE(Tarvik->Conectado());
}

TEST_F(TarvikSimulado, WholeDiagnosisRoad) {
    PreparaDiagnostico();
    EXPECT_EQ(Tarvik->ProtocoloAtivo(), protAtivo);
    EXPECT_EQ(Tarvik->GetVersaoFLX(), QStringLiteral("INJ-ME7 1.04"));

    Tarvik->SolicitaFalhas();
    ASSERT_TRUE(LerAte([this] { return Eventos.contains(QStringLiteral("FalhaRecebida")); }, 3000));
    EXPECT_TRUE(Tarvik->FalhaRespondida());
    EXPECT_TRUE(Eventos.contains(QStringLiteral("FalhaRecebida")));
    // Keep-alive is either stopped and started again around the fault request, or left alone; one
    // without the other fails.
    EXPECT_TRUE(Eventos.contains(QStringLiteral("StopKeepAlive")) ==
                Eventos.contains(QStringLiteral("StartKeepAlive")));
    Tarvik->ApagaFalhas();
    Ler(500);
    EXPECT_TRUE(Eventos.contains(QStringLiteral("FalhasApagadas")));

    Eventos.clear();
    Tarvik->GetUCE();
    // GetUCE raises its single event before it returns, with no extra reading needed.
    EXPECT_EQ(Eventos, QStringList{QStringLiteral("CodigoUCELido 0261S04521")});

    ASSERT_TRUE(Tarvik->LimpaPIDS());
    Tarvik->ConfiguraPID(4660);
    Tarvik->ConfiguraPID(2);
    Tarvik->ComandoIniciaContinuo();
    ASSERT_TRUE(Tarvik->EmContinuo());
    Eventos.clear();
    Ler(500);
    // 500 ms at the rate set in Opcoes must give at least 20 parameter events.
    EXPECT_GE(Eventos.filter(QStringLiteral("DadosPidsRecebidos")).size(), 20);
    EXPECT_TRUE(Tarvik->ComandoFinalizaContinuo());
    EXPECT_FALSE(Tarvik->EmContinuo());

    Tarvik->FinalizaDiagnostico();
    // Ending the diagnosis returns the protocol state to protNone.
    EXPECT_EQ(Tarvik->ProtocoloAtivo(), protNone);
}

TEST_F(TarvikSimulado, ActuatorDialogueShowsItsMessageOnceAndAcknowledgesIt) {
    PreparaDiagnostico();
    Tarvik->ConfiguraAtuador(7);
    EXPECT_TRUE(Tarvik->EmAtuador());
    ASSERT_TRUE(Tarvik->IniciaAtuador(7));
    Ler(1500);
    EXPECT_TRUE(Eventos.contains(QStringLiteral("MostraStatusUsuario 310")));
    // The user message must appear exactly once, with its arguments as the device sent them.
    EXPECT_EQ(Eventos.count(QStringLiteral("MostraMsgUsuario 311 1 2 ")), 1);
    // The engine must have sent this exact acknowledgement frame to the device.
    EXPECT_TRUE(Enviados.contains(QStringLiteral("> 02 55 52 FF 57")));
    // Answering the extra question 50 with 2 lets the device finish the test and leave actuator
    // mode.
    Tarvik->RespondeInfoAdicional(QStringLiteral("50"), IntToHexa2(2));
    Ler(500);
    EXPECT_TRUE(Eventos.contains(QStringLiteral("AtuadorAjusteFinalizado")));
    EXPECT_FALSE(Tarvik->EmAtuador());
}

TEST_F(TarvikSimulado, AdjustmentAsksForDataAndTakesTheAnswer) {
    PreparaDiagnostico();
    Tarvik->ConfiguraAjuste(21);
    Ler(200);
    EXPECT_TRUE(Eventos.contains(QStringLiteral("EntradaDados 320 4")));
    // The data entry is answered before the adjustment starts, with the four characters the prompt
    // asked for.
    Tarvik->RespondeEntradaDados(QStringLiteral("1234"), 0);
    ASSERT_TRUE(Tarvik->IniciaAjuste(21));
    Ler(1500);
    EXPECT_TRUE(Eventos.contains(QStringLiteral("AtuadorAjusteFinalizado")));
}

TEST_F(TarvikSimulado, UnknownTestIsRefusedByTheDevice) {
    PreparaDiagnostico();
    // The device refuses test 99, which both raises Falha and fires AtuadorAjusteInvalido.
    EXPECT_THROW(Tarvik->ConfiguraAtuador(99), Falha);
    EXPECT_TRUE(Eventos.contains(QStringLiteral("AtuadorAjusteInvalido")));
}

TEST_F(TarvikSimulado, LoadRefusedTwiceFiresFalhaCargaOnTheSecond) {
    // The simulator refuses the first two loads. The first refusal fires nothing, the second fires
    // FalhaCarga, and the third load succeeds.
    Sim.Injecao().RecusasCarga = 2;
    Localiza();
    Tarvik->IniciaNovoDiagnostico();
    EXPECT_FALSE(Tarvik->CarregarFLX(123));
    EXPECT_FALSE(Eventos.contains(QStringLiteral("FalhaCarga")));
    EXPECT_FALSE(Tarvik->CarregarFLX(123));
    EXPECT_TRUE(Eventos.contains(QStringLiteral("FalhaCarga")));
    EXPECT_TRUE(Tarvik->CarregarFLX(123));
}

TEST_F(TarvikSimulado, UnansweredResetStillCleansTheState) {
    PreparaDiagnostico();
    Tarvik->ComandoIniciaContinuo();
    // With 0x74 unanswered, Reset returns false. Even so, continuous mode, the protocol, frame
    // reading and the buffer must all be cleared.
    Sim.Injecao().ComandosSemResposta = {0x74};
    EXPECT_FALSE(Tarvik->Reset());
    EXPECT_FALSE(Tarvik->EmContinuo());
    EXPECT_EQ(Tarvik->ProtocoloAtivo(), protNone);
    EXPECT_FALSE(Tarvik->LendoFrames());
    EXPECT_TRUE(Tarvik->Buffer().isEmpty());
}

// Each case holds the command code the simulator ignores, the call that sends it and the exact
// Falha text expected.
struct CasoSemResposta {
    quint8 Codigo;
    std::function<void(TClass_Tarvik&)> Chama;
    const char* Mensagem;
};
// gtest prints a case by its command code in hex, since the function member has no printable form.
void PrintTo(const CasoSemResposta& caso, std::ostream* os) {
    *os << std::hex << int(caso.Codigo);
}

class SemRespostaSimulado : public TarvikSimulado,
                            public ::testing::WithParamInterface<CasoSemResposta> {};

TEST_P(SemRespostaSimulado, RaisesItsMessageWhenTheDeviceIgnoresTheCommand) {
    PreparaDiagnostico();
    Sim.Injecao().ComandosSemResposta = {GetParam().Codigo};
    try {
        GetParam().Chama(*Tarvik);
        // Reaching this line means the call returned without raising.
        ADD_FAILURE() << "no exception";
    } catch (const Falha& f) {
        EXPECT_EQ(f.Texto(), QString::fromUtf8(GetParam().Mensagem));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, SemRespostaSimulado,
    ::testing::Values(
        CasoSemResposta{0x11, [](TClass_Tarvik& tarvik) { tarvik.ProgramarModeloFLX(258); },
                        "Programação modelo cf não respondida."},
        CasoSemResposta{0x12, [](TClass_Tarvik& tarvik) { tarvik.InicioComunicacao(); },
                        "inicio de comunicação não respondida."},
        CasoSemResposta{0x35, [](TClass_Tarvik& tarvik) { tarvik.SelecionaTodosPids(); },
                        "Falha ao configurar parametros"},
        CasoSemResposta{0x61,
                        [](TClass_Tarvik& tarvik) {
                            tarvik.ProgramarAdaptador(QStringLiteral("V30102030405"));
                        },
                        "Programação adaptador não respondida."},
        CasoSemResposta{
            0x77,
            [](TClass_Tarvik& tarvik) { tarvik.GravaDataHora(QStringLiteral("260307142536")); },
            "Falha ao salvar data/hora: 260307142536"},
        CasoSemResposta{0x22, [](TClass_Tarvik& tarvik) { tarvik.IncAtuador(7); },
                        "Falha ao incrementar atuador: 7"}));

// ---- Upload ----

class UploadSimulado : public TarvikSimulado {
protected:
    // Builds a file of tamanho bytes in a varied pattern, keeps its contents in FConteudo for
    // later comparison, and returns the file's path.
    QString Origem(qsizetype tamanho) {
        QByteArray conteudo(tamanho, '\0');
        for (qsizetype i = 0; i < tamanho; ++i)
            conteudo[i] = static_cast<char>((i * 31) ^ (i >> 8));
        FConteudo = conteudo;
        const QString caminho = FPasta.filePath(QStringLiteral("origem.flx"));
        GravaArquivo(caminho, conteudo);
        return caminho;
    }
    // Each test gets its own temporary folder, which QTemporaryDir removes when the fixture is
    // destroyed.
    QTemporaryDir FPasta;
    QByteArray FConteudo;
};

TEST_F(UploadSimulado, SerialUploadIsStoredWithTheSameCrc) {
    Localiza();
    ASSERT_TRUE(Tarvik->GravaArquivo(Origem(40000), QStringLiteral("00200.FLX")));
    EXPECT_EQ(Sim.Armazenamento().Le(QStringLiteral("00200.FLX")), FConteudo);
    EXPECT_EQ(Tarvik->ReadCRC(QStringLiteral("00200.FLX")), Crc64(FConteudo));
    // 79 packets: a report at every tenth, then the end.
    EXPECT_EQ(Progresso.size(), 7 + 1);
    // The last report carries the finishing text rather than a percentage.
    EXPECT_EQ(Progresso.last(), QStringLiteral("Finalizando atualização|0"));
}

TEST_F(UploadSimulado, BluetoothUploadReportsEveryPacket) {
    // The simulator link accepts any name for a Bluetooth connection and raises the connected
    // event.
    Tarvik->Conectar(QStringLiteral("BT-SIM-0001"), tcBluetooth);
    ASSERT_TRUE(Tarvik->Conectado());
    Ler(100);
    ASSERT_TRUE(Tarvik->GravaArquivo(Origem(1000), QStringLiteral("00201.FLX")));
    EXPECT_EQ(Sim.Armazenamento().Le(QStringLiteral("00201.FLX")), FConteudo);
    // Over Bluetooth every packet is reported: 1000 bytes give eight reports, the eighth at 100%,
    // then one more at the end.
    EXPECT_EQ(Progresso.size(), 8 + 1);
    EXPECT_EQ(Progresso[7], QStringLiteral("Atualizando 00201.FLX 100%|0"));
}

TEST_F(UploadSimulado, CrcOfAnotherFileIsAMismatch) {
    Localiza();
    ASSERT_TRUE(Tarvik->GravaArquivo(Origem(3000), QStringLiteral("A.FLX")));
    // The CRC of script 123 must differ from the uploaded file's, and a file that does not exist
    // reads as CRC 0.
    EXPECT_NE(Tarvik->ReadCRC(QStringLiteral("00123.flx")), Crc64(FConteudo));
    EXPECT_EQ(Tarvik->ReadCRC(QStringLiteral("NADA.FLX")), 0u);
}

} // namespace
