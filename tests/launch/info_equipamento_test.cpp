// The device information logic against the simulator in process: what it reads, the clock it
// sets, and where its failures go.
#include "common/falha.h"
#include "device/integration/tarvik_no_simulador.h"
#include "device/protocol/tarvik_fixture.h"
#include "launch/info_equipamento.h"
#include "launch/logica_info_equipamento.h"
#include "support/qt_gtest.h"
#include "vista_info_gravada.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// This marker is appended by the logic's communication-failure event. It tells a silent device
// apart from one that answers with a refusal.
const QString FalhaComunicacao = QStringLiteral("FalhaComunicacao");
// Every field differs from the others, so a swapped field shows.
const QDateTime HoraComputador(QDate(2026, 11, 23), QTime(14, 37, 52));

// A device whose every reported value differs from the simulator's defaults.
TOpcoesSimulador OpcoesDistintas() {
    // Every option differs from the simulator's defaults. Firmware 2.7 is expected as "0207",
    // language 2 as "EN" and the update date as "09/08/25", so a default leaking through would
    // fail a check.
    TOpcoesSimulador o;
    o.NrSerie = 4711;
    o.TipoEquipamento = TarvikPad2;
    o.FirmwareMaior = 2;
    o.FirmwareMenor = 7;
    o.ServicePack = 91;
    o.Idioma = 2;
    o.QtdDiagnosticos = 17;
    o.DataUltAtualizacao = QDate(2025, 8, 9);
    o.Relogio = QDateTime(QDate(2024, 3, 4), QTime(5, 6, 7));
    return o;
}

// The logic on a connected simulated device, holding and having loaded the script of system 123.
struct TBancada {
    // The member order matters. Dispositivo is built before Info, which takes its Tarvik, and Info
    // and Vista are built before Logica, which takes both. The logic's computer clock is fixed at
    // HoraComputador.
    explicit TBancada(TOpcoesSimulador opcoes = OpcoesDistintas())
        : Dispositivo(std::move(opcoes)), Info(*Dispositivo.Tarvik),
          Logica(Info, Vista, [] { return HoraComputador; }) {
        // Loads the system 123 scenario from the source tree into the simulator's storage before
        // the device is found and the script loaded. The constructor uses EXPECT because it cannot
        // use ASSERT.
        QFile cenario(QStringLiteral(TRAVENIX_SOURCE_DIR "/data/scenarios/00123.flx"));
        EXPECT_TRUE(cenario.open(QIODevice::ReadOnly));
        Dispositivo.Sim.Armazenamento().Grava(QStringLiteral("00123.flx"), cenario.readAll());
        Logica.SetEvent_FalhaComunicacao([this] { Vista.Chamadas.append(FalhaComunicacao); });
        EXPECT_TRUE(Dispositivo.Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
        EXPECT_TRUE(Dispositivo.Tarvik->CarregarFLX(123));
    }
    // Sets the start of the silence to the simulator's present time, so commands sent from here on
    // go unanswered.
    void Silencia() { Dispositivo.Sim.Injecao().SilencioAposMs = Dispositivo.Sim.Agora(); }
    // Uses the same day/month/two-digit-year format in which the device's DataHora is expected.
    QString RelogioSim() const {
        return Dispositivo.Sim.RelogioDispositivo().toString(QStringLiteral("dd/MM/yy HH:mm:ss"));
    }

    TTarvikNoSimulador Dispositivo;
    TInfoEquipamento Info;
    TVistaInfoGravada Vista;
    TLogicaInfoEquipamento Logica;
};

// The device clock started at 04/03/24 05:06:07 and may have run a little during the reads. The
// exact value is therefore compared with the simulator's clock, and the fixed text only down to
// the minute's tens digit.
TEST(InfoEquipamento, EveryValueIsTheOneTheDeviceReports) {
    TBancada bancada;
    const TDadosEquipamento d = bancada.Info.Le();
    EXPECT_EQ(d.NrSerie, "4711");
    EXPECT_EQ(d.TipoEquipamento, "TarvikPad2");
    EXPECT_EQ(d.VersaoFirmware, "0207");
    EXPECT_EQ(d.VersaoServicePack, "91");
    EXPECT_EQ(d.VersaoScript, "INJ-ME7 1.04");
    EXPECT_EQ(d.Idioma, "EN");
    EXPECT_EQ(d.DataHora, bancada.RelogioSim());
    EXPECT_TRUE(d.DataHora.startsWith(QStringLiteral("04/03/24 05:0"))) << d.DataHora;
    EXPECT_EQ(d.DataUltAtualizacao, "09/08/25");
    EXPECT_EQ(d.QtdDiagnosticos, "17");
}

// Mostra must show its status, one line per value in a fixed order, and then hide the status.
// Every line needs a label, and its value must match the logic's own data.
TEST(InfoEquipamento, TheScreenShowsOneLinePerValue) {
    TBancada bancada;
    bancada.Logica.Mostra();
    EXPECT_EQ(bancada.Vista.Chamadas,
              (QStringList{"Status Lendo informações do Tarvik", "MostraLinhas", "EscondeStatus"}));
    QStringList nomes, valores;
    for (const TLinhaInfo& linha : bancada.Vista.Linhas) {
        EXPECT_FALSE(linha.Rotulo.isEmpty());
        nomes.append(linha.Nome);
        valores.append(linha.Valor);
    }
    EXPECT_EQ(nomes, (QStringList{"NrSerie", "TipoEquipamento", "VersaoFirmware",
                                  "VersaoServicePack", "VersaoScript", "Idioma", "DataHora",
                                  "DataUltAtualizacao", "QtdDiagnosticos"}));
    const TDadosEquipamento& d = bancada.Logica.Dados();
    EXPECT_EQ(valores, (QStringList{d.NrSerie, d.TipoEquipamento, d.VersaoFirmware,
                                    d.VersaoServicePack, d.VersaoScript, d.Idioma, d.DataHora,
                                    d.DataUltAtualizacao, d.QtdDiagnosticos}));
}

// The device clock may tick up to one second after being set. The text read back must still equal
// the computer's time and must parse back to it through DataHoraEquipamento.
TEST(InfoEquipamento, TheClockSetLandsInTheDeviceFieldByField) {
    TBancada bancada;
    const QString lido = bancada.Info.AcertaRelogio(HoraComputador);
    const QDateTime relogio = bancada.Dispositivo.Sim.RelogioDispositivo();
    EXPECT_GE(relogio, HoraComputador);
    EXPECT_LE(relogio, HoraComputador.addSecs(1));
    EXPECT_EQ(lido, "23/11/26 14:37:52");
    EXPECT_EQ(DataHoraEquipamento(lido), HoraComputador);
}

// Clearing the calls after Mostra leaves only those made by the clock set. After it, the screen
// shows the new clock while the other values stay as read.
TEST(InfoEquipamento, TheScreenSetsTheComputersTimeAndShowsTheNewClock) {
    TBancada bancada;
    bancada.Logica.Mostra();
    bancada.Vista.Chamadas.clear();
    bancada.Logica.AcertaRelogio();
    EXPECT_EQ(bancada.Vista.Valor(QStringLiteral("DataHora")), "23/11/26 14:37:52");
    EXPECT_EQ(bancada.Vista.Valor(QStringLiteral("NrSerie")), "4711");
    EXPECT_EQ(bancada.Vista.Chamadas,
              (QStringList{"Status Acertando o relógio do Tarvik", "MostraLinhas", "EscondeStatus",
                           "Mensagem Informacao Relógio do Tarvik acertado: 23/11/26 14:37:52"}));
}

// The cases are one second before 2000, the first instant of 2100, and a null time. Each must be
// refused with the range message, and the device clock may have moved by at most one second, its
// own running.
TEST(InfoEquipamento, ATimeTheDeviceCannotHoldIsRefusedBeforeSending) {
    const QDateTime casos[] = {
        QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)),
        QDateTime(QDate(2100, 1, 1), QTime(0, 0, 0)),
        QDateTime(),
    };
    for (const QDateTime& caso : casos) {
        SCOPED_TRACE(caso.toString(Qt::ISODate).toStdString());
        TBancada bancada;
        const QDateTime antes = bancada.Dispositivo.Sim.RelogioDispositivo();
        try {
            bancada.Info.AcertaRelogio(caso);
            ADD_FAILURE() << "accepted";
        } catch (const Falha& falha) {
            EXPECT_TRUE(falha.Texto().startsWith(
                QStringLiteral("Data/hora fora do alcance do relógio do Tarvik")));
        }
        EXPECT_LE(antes.secsTo(bancada.Dispositivo.Sim.RelogioDispositivo()), 1);
    }
}

// Names a logic action that runs against a silent device.
struct TCasoSilencio {
    const char* Acao;
    std::function<void(TLogicaInfoEquipamento&)> Executa;
};

// With no answers at all, each action must end with the communication-failure event after hiding
// its status. It must show no lines and no message.
TEST(InfoEquipamento, ASilentDeviceIsACommunicationFailureNotAMessage) {
    const TCasoSilencio casos[] = {
        {"Mostra",
         [](TLogicaInfoEquipamento& l) {
             l.Mostra();
         }},
        {"AcertaRelogio",
         [](TLogicaInfoEquipamento& l) {
             l.AcertaRelogio();
         }},
    };
    for (const TCasoSilencio& caso : casos) {
        SCOPED_TRACE(caso.Acao);
        TBancada bancada;
        bancada.Silencia();
        caso.Executa(bancada.Logica);
        ASSERT_FALSE(bancada.Vista.Chamadas.isEmpty());
        EXPECT_EQ(bancada.Vista.Chamadas.last(), FalhaComunicacao);
        EXPECT_TRUE(bancada.Vista.Chamadas.contains(QStringLiteral("EscondeStatus")));
        EXPECT_FALSE(bancada.Vista.Chamadas.contains(QStringLiteral("MostraLinhas")));
        EXPECT_TRUE(bancada.Vista.Chamadas.filter(QStringLiteral("Mensagem")).isEmpty());
    }
}

// Ignorado is the one command code the simulator leaves unanswered while it answers the rest.
// Mensagem is the exact last call expected for it.
struct TCasoRecusa {
    quint8 Ignorado;
    std::function<void(TLogicaInfoEquipamento&)> Executa;
    const char* Mensagem;
};

// 0x0F goes unanswered during Mostra and 0x77 during AcertaRelogio. The clock message carries
// 261123143752, which is HoraComputador as year of century, month, day, hour, minute and second.
// Neither case counts as a communication failure.
TEST(InfoEquipamento, ADeviceThatStillAnswersButRefusesOneThingGivesAMessageNamingIt) {
    const TCasoRecusa casos[] = {
        {0x0F, [](TLogicaInfoEquipamento& l) { l.Mostra(); },
         "Mensagem Atencao O Tarvik não respondeu à leitura de versão do script."},
        {0x77, [](TLogicaInfoEquipamento& l) { l.AcertaRelogio(); },
         "Mensagem Atencao Falha ao salvar data/hora: 261123143752"},
    };
    for (const TCasoRecusa& caso : casos) {
        SCOPED_TRACE(caso.Mensagem);
        TOpcoesSimulador opcoes = OpcoesDistintas();
        opcoes.Injecao.ComandosSemResposta = {caso.Ignorado};
        TBancada bancada(opcoes);
        caso.Executa(bancada.Logica);
        EXPECT_EQ(bancada.Vista.Chamadas.last(), QString::fromUtf8(caso.Mensagem));
        EXPECT_FALSE(bancada.Vista.Chamadas.contains(FalhaComunicacao));
        EXPECT_FALSE(bancada.Vista.Chamadas.contains(QStringLiteral("MostraLinhas")));
    }
}

// A device that acknowledges the clock but keeps its own: the read back tells.
class RelogioNaoGuardado : public TarvikFixture {};

// The scripted device acknowledges the clock set (77) and the final 80. Its info block (72) is 20
// zero bytes followed by 24 01 01 00 00 00, which the message reads back as 01/01/24 00:00:00.
// That differs from the time sent, so the logic reports the clock the device kept.
TEST_F(RelogioNaoGuardado, IsAMessageWithTheClockTheDeviceKept) {
    const QString blocoInfo = QStringLiteral("72") + QStringLiteral(" 00").repeated(20) +
                              QStringLiteral(" 24 01 01 00 00 00");
    RespondePor({{QStringLiteral("77"), {QStringLiteral("55 77")}},
                 {QStringLiteral("72"), {blocoInfo}},
                 {QStringLiteral("80"), {QStringLiteral("55 80")}}});
    TInfoEquipamento info(*Tarvik);
    TVistaInfoGravada vista;
    TLogicaInfoEquipamento logica(info, vista, [] { return HoraComputador; });

    logica.AcertaRelogio();

    // Year of the century, month, day, hour, minute, second, each in BCD.
    EXPECT_EQ(CorposEnviados().first(), "77 26 11 23 14 37 52");
    EXPECT_EQ(vista.Chamadas.last(),
              "Mensagem Atencao O Tarvik não guardou a data/hora: marca 01/01/24 00:00:00");
}

// An empty text, day 32 and a text without the time all give an invalid QDateTime.
TEST(InfoEquipamento, TheDevicesClockTextReadsBackAsATime) {
    EXPECT_EQ(DataHoraEquipamento(QStringLiteral("23/11/26 14:37:52")), HoraComputador);
    EXPECT_FALSE(DataHoraEquipamento(QStringLiteral("")).isValid());
    EXPECT_FALSE(DataHoraEquipamento(QStringLiteral("32/11/26 14:37:52")).isValid());
    EXPECT_FALSE(DataHoraEquipamento(QStringLiteral("23/11/26")).isValid());
}

} // namespace
