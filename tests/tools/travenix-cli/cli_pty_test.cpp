// travenix-cli as a user runs it, against tarvik-sim on a pty.
#include "device/protocol/crc64.h"
#include "launch/info_equipamento.h"
#include "sim_pty.h"
#include "support/qt_gtest.h"
#include "support/temp_base.h"

#include <QProcess>

using namespace travenix;
using namespace travenix::teste;

namespace {

struct ResultadoCli {
    int Codigo = -1;
    QString Saida;
    QString Erros;
};

// Built on SimPty, which supplies FLink, FPasta and Inicia; every test compares Inicia's result
// with FLink before it runs a command.
class CliPty : public SimPty {
protected:
    // Blocks in waitForFinished for up to 60000 ms, because no server in this process needs to
    // answer; TRAVENIX_EXTRA_PORTS is always set, and it is empty when portasExtras is left out.
    ResultadoCli Roda(const QStringList& argumentos, const QString& portasExtras = {}) {
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("TRAVENIX_EXTRA_PORTS"), portasExtras);
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(TRAVENIX_CLI_EXE), argumentos);
        processo.waitForFinished(60000);
        return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
                QString::fromUtf8(processo.readAllStandardError())};
    }
    // Tests append the subcommand to the returned temporary list with <<.
    QStringList Porta() const { return {QStringLiteral("--port"), FLink}; }
};

TEST_F(CliPty, InfoPrintsWhatTheDeviceIs) {
    ASSERT_EQ(Inicia(), FLink);
    const ResultadoCli r = Roda(Porta() << QStringLiteral("info"));
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_TRUE(r.Saida.contains(QStringLiteral("serial: 100234")));
    EXPECT_TRUE(r.Saida.contains(QStringLiteral("type: TarvikV4")));
    EXPECT_TRUE(r.Saida.contains(QStringLiteral("firmware: 0312")));
    EXPECT_TRUE(r.Saida.contains(QStringLiteral("uuid: 0123456789ABCDEF")));
}

TEST_F(CliPty, SetClockLandsInTheDeviceAndInfoShowsIt) {
    ASSERT_EQ(Inicia(), FLink);
    const ResultadoCli acerto =
        Roda(Porta() << QStringLiteral("set-clock") << QStringLiteral("2026-11-23T14:37:52"));
    EXPECT_EQ(acerto.Codigo, 0) << acerto.Erros;
    // The device's clock runs on in real time between the write and the read back.
    EXPECT_TRUE(acerto.Saida.startsWith(QStringLiteral("clock: 23/11/26 14:37:5"))) << acerto.Saida;
    const ResultadoCli info = Roda(Porta() << QStringLiteral("info"));
    // With the clock set to 14:37:52, the "14:3" prefix still matches a read taken up to about two
    // minutes later.
    EXPECT_TRUE(info.Saida.contains(QStringLiteral("clock: 23/11/26 14:3"))) << info.Saida;
}

TEST_F(CliPty, SetClockWithoutATimeTakesTheComputersAndRefusesOneOutOfReach) {
    ASSERT_EQ(Inicia(), FLink);
    const ResultadoCli agora = Roda(Porta() << QStringLiteral("set-clock"));
    EXPECT_EQ(agora.Codigo, 0) << agora.Erros;
    // Strips the "clock: " label and parses the rest in the device's date format; the result must
    // be within 30 seconds of the computer's clock.
    const QDateTime relogio =
        DataHoraEquipamento(agora.Saida.trimmed().remove(QStringLiteral("clock: ")));
    EXPECT_LE(std::abs(relogio.secsTo(QDateTime::currentDateTime())), 30) << agora.Saida;
    const ResultadoCli fora =
        Roda(Porta() << QStringLiteral("set-clock") << QStringLiteral("1999-12-31T23:59:59"));
    EXPECT_EQ(fora.Codigo, 1);
    EXPECT_TRUE(fora.Erros.contains(QStringLiteral("fora do alcance"))) << fora.Erros;
}

TEST_F(CliPty, ScanFindsTheDeviceAmongTheListedPorts) {
    ASSERT_EQ(Inicia(), FLink);
    // A path that does not exist and the real link, joined with ':'; --scan must pass over the
    // first entry and run reset on the device behind the second.
    const QString portas = FPasta.filePath(QStringLiteral("nada")) + u':' + FLink;
    const ResultadoCli r = Roda({QStringLiteral("--scan"), QStringLiteral("reset")}, portas);
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_EQ(r.Saida, QStringLiteral("reset\n"));
}

TEST_F(CliPty, UploadThenCrcAgree) {
    ASSERT_EQ(Inicia(), FLink);
    // 6000 bytes of 'z' with an 'a' at offset 17; the expected CRC is zero-padded to 16 uppercase
    // hex digits, e.g. 0xAB becomes "00000000000000AB".
    QByteArray conteudo(6000, 'z');
    conteudo[17] = 'a';
    const QString origem = FPasta.filePath(QStringLiteral("x.flx"));
    GravaArquivo(origem, conteudo);
    const QString crc =
        QStringLiteral("%1").arg(Crc64(conteudo), 16, 16, QLatin1Char('0')).toUpper();
    const ResultadoCli envio =
        Roda(Porta() << QStringLiteral("upload") << origem << QStringLiteral("00400.FLX"));
    EXPECT_EQ(envio.Codigo, 0) << envio.Erros;
    // Upload progress text goes to stderr, not stdout.
    EXPECT_TRUE(envio.Erros.contains(QStringLiteral("Finalizando atualização")));
    const ResultadoCli leitura =
        Roda(Porta() << QStringLiteral("crc") << QStringLiteral("00400.FLX"));
    EXPECT_EQ(leitura.Codigo, 0) << leitura.Erros;
    EXPECT_EQ(leitura.Saida.trimmed(), crc);
}

TEST_F(CliPty, TraceShowsBothDirections) {
    ASSERT_EQ(Inicia(), FLink);
    // --trace comes before the subcommand; frames sent are logged with "> " and frames received
    // with "< ", both on stderr.
    const ResultadoCli r = Roda(Porta() << QStringLiteral("--trace") << QStringLiteral("reset"));
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_TRUE(r.Erros.contains(QStringLiteral("> 01 74 FF 8B")));
    EXPECT_TRUE(r.Erros.contains(QStringLiteral("< ")));
}

TEST_F(CliPty, ParamsStreamCsvWithATimeColumn) {
    ASSERT_EQ(Inicia(), FLink);
    const ResultadoCli r = Roda(Porta() << QStringLiteral("params") << QStringLiteral("4660")
                                        << QStringLiteral("--system") << QStringLiteral("123")
                                        << QStringLiteral("--model") << QStringLiteral("258")
                                        << QStringLiteral("--info") << QStringLiteral("40:1")
                                        << QStringLiteral("--seconds") << QStringLiteral("1"));
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    const QStringList linhas = r.Saida.split(u'\n', Qt::SkipEmptyParts);
    // Expects the header plus at least four sample rows within the one second requested.
    ASSERT_GE(linhas.size(), 5);
    EXPECT_EQ(linhas[0], QStringLiteral("time_ms,id,format,raw,value"));
    // Row 1 is the first sample; its id and format columns must be 4660 and 12, and its value must
    // be 12.5.
    EXPECT_TRUE(linhas[1].contains(QStringLiteral(",4660,12,")));
    EXPECT_TRUE(linhas[1].endsWith(QStringLiteral(",12.5")));
}

TEST_F(CliPty, FaultsPrintTheRawRecords) {
    ASSERT_EQ(Inicia(), FLink);
    const ResultadoCli r =
        Roda(Porta() << QStringLiteral("faults") << QStringLiteral("--system")
                     << QStringLiteral("123") << QStringLiteral("--model") << QStringLiteral("258")
                     << QStringLiteral("--info") << QStringLiteral("40:1"));
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    // One line per fault data frame: code, then its data (model first).
    EXPECT_TRUE(r.Saida.contains(QStringLiteral("\n32 01 02 "))) << r.Saida;
    EXPECT_TRUE(r.Saida.contains(QStringLiteral("36 01 02 "))) << r.Saida;
}

TEST_F(CliPty, MissingDeviceAndBadLineHaveTheirExitCodes) {
    // A port path that does not exist gives exit code 3 with a no-device message.
    const ResultadoCli semDispositivo =
        Roda({QStringLiteral("--port"), FPasta.filePath(QStringLiteral("nada")),
              QStringLiteral("info")});
    EXPECT_EQ(semDispositivo.Codigo, 3);
    EXPECT_TRUE(semDispositivo.Erros.contains(QStringLiteral("no Tarvik device answered")));
    // info with no --port is a usage error: exit code 2, with the usage text on stderr.
    const ResultadoCli uso = Roda({QStringLiteral("info")});
    EXPECT_EQ(uso.Codigo, 2);
    EXPECT_TRUE(uso.Erros.contains(QStringLiteral("Usage:")));
}

} // namespace
