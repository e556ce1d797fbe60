/*
 * Runs the simulator executable behind a pseudo-terminal and checks it only from outside, through
 * the symbolic link it creates: the greeting on each open, when a hard reset takes effect, unpaced
 * stream throughput, a pulled and a replugged cable, SIGTERM, bad options and the traffic log. The
 * SimPty fixture's Inicia takes extra options and returns the link path, which is asserted equal
 * to FLink before anything is opened. Each PortaTeste is one open of that link, writing command
 * frames with Envia and waiting for hex text with Aguarda.
 */
#include "device/integration/sim_pty.h"
#include "porta_teste.h"
#include "support/qt_gtest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>

namespace travenix {
namespace {

using teste::PortaTeste;

class PtyTeste : public teste::SimPty {
protected:
    QProcess& FProcesso = FSim.Processo();
};

TEST_F(PtyTeste, SaudaACadaAberturaEResponde) {
    ASSERT_EQ(Inicia({}), FLink);
    ASSERT_TRUE(QFileInfo(FLink).isSymLink());
    // A fresh PortaTeste each pass, destroyed at its end, so the second pass proves the greeting
    // comes on every open and not only on the first.
    for (int vez = 0; vez < 2; ++vez) {
        PortaTeste porta(FLink);
        ASSERT_TRUE(porta.Aberta());
        EXPECT_TRUE(porta.Aguarda(QStringLiteral("01 CC FF 33"), 3000))
            << "open number " << vez + 1;
        porta.Envia("80");
        EXPECT_TRUE(porta.Aguarda(QStringLiteral("02 55 80 FF 29"), 3000));
    }
}

// A real device takes the bytes as they arrive: a hard reset sent just before the port closes
// reboots it then, so a port opened after the reboot's second finds it listening.
TEST_F(PtyTeste, HardResetAntesDeFecharReiniciaNaHoraENaoNaProximaAbertura) {
    ASSERT_EQ(Inicia({}), FLink);
    {
        PortaTeste porta(FLink);
        ASSERT_TRUE(porta.Aguarda(QStringLiteral("01 CC FF 33"), 3000));
        // 76h is the hard reset; leaving the scope closes the port right after it is written.
        porta.Envia("76");
    }
    QThread::msleep(1300);
    PortaTeste porta(FLink);
    ASSERT_TRUE(porta.Aberta());
    porta.Envia("80");
    // 500 ms is shorter than the reboot, so a device that acted on the reset only now would still
    // be silent and fail here.
    EXPECT_TRUE(porta.Aguarda(QStringLiteral("02 55 80 FF 29"), 500))
        << "the device is still deaf from a reset it read only now";
}

TEST_F(PtyTeste, ContinuoSemCadenciaPassaDe2000FramesPorSegundo) {
    // Pacing off and one record per frame, so the count below measures raw frames.
    ASSERT_EQ(Inicia({"--taxa-continuo", "0", "--registros-por-frame", "1"}), FLink);
    PortaTeste porta(FLink);
    ASSERT_TRUE(porta.Aguarda(QStringLiteral("CC"), 3000));
    // The load that DadosCarga builds for system 123 (7B 00, low byte first) and script 00123.flx;
    // 01 00 FF FF marks the end of loading.
    porta.Envia("B3", "7B 00 30 30 31 32 33 2E 66 6C 78 00");
    ASSERT_TRUE(porta.Aguarda(QStringLiteral("01 00 FF FF"), 5000));
    // Acknowledge the load, program model 01 02, answer its question and start communication, the
    // same steps as the fixture's PreparaDiagnostico.
    porta.Envia("55", "00");
    porta.Envia("11", "01 02");
    porta.Envia("40", "01 02 00 01");
    porta.Envia("12", "01 02");
    ASSERT_TRUE(porta.Aguarda(QStringLiteral("03 40 01 02"), 5000));
    porta.Envia("35", "01 02");
    porta.Envia("31", "01 02");
    ASSERT_TRUE(porta.Aguarda(QStringLiteral("55 31"), 3000));
    porta.Contagem35 = 0;
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 1000)
        ASSERT_TRUE(porta.Le(10));
    // Divides by the real elapsed time, which overshoots 1000 by up to one read: 2100 frames in
    // 1005 ms give about 2090 a second.
    const double porSegundo = double(porta.Contagem35) * 1000.0 / double(relogio.elapsed());
    std::cout << "[ figure ] data frames per second on the pty: " << qRound(porSegundo)
              << std::endl;
    RecordProperty("frames_por_segundo", qRound(porSegundo));
    EXPECT_GE(porSegundo, 2000.0);
    porta.Envia("32", "01 02");
    EXPECT_TRUE(porta.Aguarda(QStringLiteral("02 55 32 FF 77"), 3000));
}

TEST_F(PtyTeste, CaboPuxadoFechaOPtyERemoveOLink) {
    ASSERT_EQ(Inicia({"--puxa-cabo-apos", "0.3"}), FLink);
    PortaTeste porta(FLink);
    ASSERT_TRUE(porta.Aguarda(QStringLiteral("CC"), 3000));
    QElapsedTimer relogio;
    relogio.start();
    bool desligou = false;
    // Reads until one fails, which the test takes as the cable pulled at 0.3 s, giving up after 5
    // s.
    while (!desligou && relogio.elapsed() < 5000)
        desligou = !porta.Le(50);
    EXPECT_TRUE(desligou) << "reads fail once the cable is out";
    EXPECT_FALSE(QFileInfo(FLink).isSymLink());
}

TEST_F(PtyTeste, CaboReligadoVoltaNoMesmoLink) {
    ASSERT_EQ(Inicia({"--puxa-cabo-apos", "0.2", "--religa-apos", "0.3"}), FLink);
    QElapsedTimer relogio;
    relogio.start();
    // Polls stdout in 50 ms steps until a whole line is there or 5 s pass.
    while (!FProcesso.canReadLine() && relogio.elapsed() < 5000)
        FProcesso.waitForReadyRead(50);
    ASSERT_EQ(QString::fromLocal8Bit(FProcesso.readLine()).trimmed(), FLink)
        << "the path is printed again";
    PortaTeste porta(FLink);
    ASSERT_TRUE(porta.Aberta());
    EXPECT_TRUE(porta.Aguarda(QStringLiteral("01 CC FF 33"), 3000));
}

TEST_F(PtyTeste, TerminaLimpoComSigterm) {
    ASSERT_EQ(Inicia({}), FLink);
    FProcesso.terminate();
    ASSERT_TRUE(FProcesso.waitForFinished(5000));
    EXPECT_EQ(FProcesso.exitCode(), 0);
    EXPECT_FALSE(QFileInfo(FLink).isSymLink());
}

TEST_F(PtyTeste, OpcaoRuimTerminaComMensagem) {
    const QList<QPair<QStringList, QByteArray>> casos = {
        {{"--tipo", "Nenhum"}, "--tipo"},
        {{"--arquivo", "/nao/existe.flx"}, "/nao/existe.flx"},
    };
    for (const auto& [argumentos, trecho] : casos) {
        // Starts the executable directly with only the bad options, bypassing Inicia; each case
        // must exit with code 2 and name the offending value on stderr.
        FProcesso.setProgram(QStringLiteral(TARVIK_SIM_EXE));
        FProcesso.setArguments(argumentos);
        FProcesso.start();
        ASSERT_TRUE(FProcesso.waitForFinished(5000));
        EXPECT_EQ(FProcesso.exitCode(), 2);
        EXPECT_TRUE(FProcesso.readAllStandardError().contains(trecho)) << trecho.toStdString();
    }
}

TEST_F(PtyTeste, LogDoTrafegoNaFormaDoRastro) {
    const QString log = FPasta.filePath(QStringLiteral("trafego.log"));
    ASSERT_EQ(Inicia({"--log", log}), FLink);
    PortaTeste porta(FLink);
    ASSERT_TRUE(porta.Aguarda(QStringLiteral("CC"), 3000));
    porta.Envia("80");
    ASSERT_TRUE(porta.Aguarda(QStringLiteral("02 55 80 FF 29"), 3000));
    const QRegularExpression linha(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d: ([<>] .*)$"));
    QStringList trafego;
    QElapsedTimer relogio;
    relogio.start();
    // The log is written by another process, so it is reread whole every 20 ms and the list
    // rebuilt, until three lines are there or 5 s pass.
    while (trafego.size() < 3 && relogio.elapsed() < 5000) {
        QThread::msleep(20);
        QFile arquivo(log);
        trafego.clear();
        if (arquivo.open(QIODevice::ReadOnly))
            for (const QString& texto : QString::fromUtf8(arquivo.readAll())
                                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QRegularExpressionMatch achado = linha.match(texto);
                EXPECT_TRUE(achado.hasMatch()) << texto;
                trafego.append(achado.captured(1));
            }
    }
    // < is what the device sent and > what the port wrote: the greeting, the 80h frame, then its
    // answer.
    EXPECT_EQ(trafego, (QStringList{"< 01 CC FF 33", "> 01 80 FF 7F", "< 02 55 80 FF 29"}));
}

} // namespace
} // namespace travenix
