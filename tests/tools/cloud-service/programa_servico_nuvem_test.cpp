/*
 * Runs the cloud service as its own executable beside the test. Inicia starts it with a temporary
 * data folder and a local-socket control path, then reads the address it prints first. Requests go
 * to that address, and Comando sends control lines over the socket. TearDown kills any process
 * still running. The tests cover start-up options, control commands, the exit code on SIGTERM and
 * on a bad option, and what a SIGKILL in the middle of a database write leaves behind.
 */
#include "cliente_nuvem_teste.h"
#include "database/sqlite_conexao.h"
#include "support/qt_gtest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::EnvelopeTexto;

// The program run beside the test, as a developer or the demo runs it.
class ProgramaServicoNuvemTeste : public ::testing::Test {
protected:
    // Ends any process that a failed assertion left running.
    void TearDown() override { Mata(); }
    // Starts it and returns the first line it printed.
    QString Inicia(const QStringList& extras = {}) {
        FProcesso.start(QStringLiteral(TRAVENIX_CLOUD_SERVICE_EXE),
                        QStringList{"--data", FDados.path(), "--controle", FControle} + extras);
        // Allows 20 s for start-up; an empty string means the program printed no line.
        if (!teste::EsperaAte([this] { return FProcesso.canReadLine(); }, 20000))
            return {};
        return QString::fromLocal8Bit(FProcesso.readLine()).trimmed();
    }
    void Mata() {
        if (FProcesso.state() != QProcess::NotRunning) {
            FProcesso.kill();
            FProcesso.waitForFinished(5000);
        }
    }
    // Opens one connection per command, writes the line with a newline and reads one reply line.
    // Returns empty when it cannot connect or gets no reply within 3 s.
    QString Comando(const QByteArray& linha) {
        QLocalSocket socket;
        socket.connectToServer(FControle);
        if (!socket.waitForConnected(3000))
            return {};
        socket.write(linha + '\n');
        socket.flush();
        if (!teste::EsperaAte([&socket] { return socket.canReadLine(); }, 3000))
            return {};
        return QString::fromUtf8(socket.readLine()).trimmed();
    }

    QTemporaryDir FDados;
    QTemporaryDir FPastaControle;
    // Members initialise in declaration order, so FPastaControle already exists when this path is
    // built from it.
    QString FControle = FPastaControle.filePath(QStringLiteral("controle"));
    QProcess FProcesso;
    QNetworkAccessManager FRede;
};

TEST_F(ProgramaServicoNuvemTeste, ImprimeOEnderecoServeEObedeceAoControle) {
    // The --erro option sets the same switch as the erro command, so LoginAtivo fails from the
    // first call.
    const QString endereco = Inicia({"--erro", "LoginAtivo"});
    ASSERT_TRUE(endereco.startsWith(QStringLiteral("http://127.0.0.1:"))) << endereco;
    const QString ativo = endereco + PrefixoServico + "LoginAtivo/mecanico@demo.travenix";

    EXPECT_EQ(teste::PedidoHttp(FRede, "GET", ativo).Corpo, EnvelopeTexto("ERRO"))
        << "option at start";
    EXPECT_EQ(Comando("limpa"), QStringLiteral("ok"));
    EXPECT_EQ(teste::PedidoHttp(FRede, "GET", ativo).Corpo, EnvelopeTexto("S"));
    EXPECT_EQ(Comando("offline"), QStringLiteral("ok"));
    EXPECT_EQ(teste::PedidoHttp(FRede, "GET", ativo).Erro, QNetworkReply::ConnectionRefusedError);
    // A bad command over the socket gets the same "erro: " reply as in-process.
    EXPECT_TRUE(Comando("voa").startsWith(QStringLiteral("erro: ")));

    ::kill(static_cast<pid_t>(FProcesso.processId()), SIGTERM);
    ASSERT_TRUE(FProcesso.waitForFinished(5000));
    // SIGTERM makes the program exit normally with code 0.
    EXPECT_EQ(FProcesso.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(FProcesso.exitCode(), 0);
}

TEST_F(ProgramaServicoNuvemTeste, OpcaoRuimSaiCom2) {
    // A --lento value that is not a number makes the program exit with code 2 and echo the bad
    // value on stderr.
    FProcesso.start(QStringLiteral(TRAVENIX_CLOUD_SERVICE_EXE),
                    {"--data", FDados.path(), "--lento", "Relatorio:nada"});
    ASSERT_TRUE(FProcesso.waitForFinished(20000));
    EXPECT_EQ(FProcesso.exitCode(), 2);
    EXPECT_TRUE(FProcesso.readAllStandardError().contains("lento Relatorio nada"));
}

// One request learns many fault codes in one transaction; the process is killed with SIGKILL
// while it writes (at several moments). After each restart the database is sound and each
// request's codes are either all there or none.
TEST_F(ProgramaServicoNuvemTeste, MortoNoMeioDeUmaEscritaNaoDeixaNadaPelaMetade) {
    // 3000 codes make one write long enough for a kill to land inside it.
    constexpr int Codigos = 3000;
    // Each round waits a different time before SIGKILL, so the kill falls at different moments of
    // the write.
    const int atrasosMs[] = {0, 30, 120, 400};
    int mortosNoMeio = 0;
    for (int rodada = 0; rodada < 4; ++rodada) {
        const QString endereco = Inicia();
        ASSERT_FALSE(endereco.isEmpty()) << FProcesso.readAllStandardError().constData();
        QJsonArray falhas;
        // Codes are named K<round>-<i>, so each round's rows can be counted on their own.
        for (int i = 0; i < Codigos; ++i)
            falhas.append(QJsonObject{{"fALHA_PC", QStringLiteral("K%1-%2").arg(rodada).arg(i)},
                                      {"fALHA_DESC", QStringLiteral("falha de teste")}});
        QNetworkRequest pedido(QUrl(endereco + PrefixoServicoCore + "v1/Falhas/1/QtdSolucoes"));
        pedido.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        std::unique_ptr<QNetworkReply> resposta(
            FRede.post(pedido, QJsonDocument(falhas).toJson(QJsonDocument::Compact)));
        teste::ProcessaEventos(atrasosMs[rodada]);
        // Counts kills that came before the answer; if none did, no write was interrupted.
        mortosNoMeio += resposta->isFinished() ? 0 : 1;
        ::kill(static_cast<pid_t>(FProcesso.processId()), SIGKILL);
        ASSERT_TRUE(FProcesso.waitForFinished(5000));
        // Lets the dropped reply finish with its error before the next round starts a new process.
        teste::EsperaAte([&] { return resposta->isFinished(); }, 3000);
    }
    EXPECT_GT(mortosNoMeio, 0) << "no kill came before the answer";
    // Started once more, it opens the database (recovering the log) and serves.
    const QString endereco = Inicia();
    ASSERT_FALSE(endereco.isEmpty());
    EXPECT_EQ(teste::PedidoHttp(FRede, "GET",
                                endereco + PrefixoServico + "LoginAtivo/mecanico@demo.travenix")
                  .Corpo,
              EnvelopeTexto("S"));
    ::kill(static_cast<pid_t>(FProcesso.processId()), SIGTERM);
    ASSERT_TRUE(FProcesso.waitForFinished(5000));

    // The service has been stopped with SIGTERM, so the test opens the database file directly.
    TConexaoSqlite banco;
    banco.Abre(QDir(FDados.path()).filePath(QStringLiteral("norvia.db")));
    // integrity_check returns a single row "ok" when the database is sound.
    EXPECT_EQ(banco.Consulta(QStringLiteral("PRAGMA integrity_check")).Linhas.at(0).at(0),
              QStringLiteral("ok"));
    for (int rodada = 0; rodada < 4; ++rodada) {
        const int n = banco
                          .Consulta(QStringLiteral("SELECT count(*) FROM falhas WHERE codigo "
                                                   "LIKE 'K%1-%'")
                                        .arg(rodada))
                          .Linhas.at(0)
                          .at(0)
                          .toInt();
        // Each round is all or nothing: 0 rows or all 3000, never part of them.
        EXPECT_TRUE(n == 0 || n == Codigos) << "round " << rodada << ": " << n;
    }
    // One operator row after five starts shows the demo seed was added only once.
    EXPECT_EQ(banco.Consulta(QStringLiteral("SELECT count(*) FROM operadores")).Linhas.at(0).at(0),
              1)
        << "seeded once";
}

} // namespace
} // namespace travenix
