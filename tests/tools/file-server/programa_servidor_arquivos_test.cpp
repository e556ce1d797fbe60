/*
 * Runs the built file-server program as a child process, the way a developer would. SetUp writes a
 * 5000-byte "a.bin" into a temporary root; Inicia starts the program with that root, a control
 * socket path and any fault options, and returns the address it prints first. Comando then sends
 * one line over the local control socket and reads its one-line answer. TearDown kills a process
 * that is still running so that a failed test leaves none behind.
 */
#include "cliente_http_teste.h"
#include "support/qt_gtest.h"

#include <QLocalSocket>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::Get;

// The program run beside the test, as a developer or the demo runs it.
class ProgramaServidorArquivosTeste : public ::testing::Test {
protected:
    void SetUp() override {
        teste::GravaArquivo(FRaiz.filePath(QStringLiteral("a.bin")), teste::BytesVariados(5000));
    }
    void TearDown() override {
        if (FProcesso.state() != QProcess::NotRunning) {
            FProcesso.kill();
            FProcesso.waitForFinished(3000);
        }
    }
    // Starts it and returns the first line it printed.
    QString Inicia(const QStringList& extras = {}) {
        FProcesso.start(QStringLiteral(TRAVENIX_FILE_SERVER_EXE),
                        QStringList{"--root", FRaiz.path(), "--controle", FControle} + extras);
        // If nothing is printed within 10 s the result is empty, which fails the address check in
        // the test.
        if (!teste::EsperaAte([this] { return FProcesso.canReadLine(); }, 10000))
            return {};
        return QString::fromLocal8Bit(FProcesso.readLine()).trimmed();
    }
    QString Comando(const QByteArray& linha) {
        QLocalSocket socket;
        socket.connectToServer(FControle);
        if (!socket.waitForConnected(3000))
            return {};
        socket.write(linha + '\n');
        socket.flush();
        // An empty answer stands for no connection or no reply within 3 s.
        if (!teste::EsperaAte([&socket] { return socket.canReadLine(); }, 3000))
            return {};
        return QString::fromUtf8(socket.readLine()).trimmed();
    }

    QTemporaryDir FRaiz;
    QTemporaryDir FPastaControle;
    QString FControle = FPastaControle.filePath(QStringLiteral("controle"));
    QProcess FProcesso;
};

TEST_F(ProgramaServidorArquivosTeste, ImprimeOEnderecoServeEObedeceAoControle) {
    const QString endereco = Inicia({"--nao-encontrado", "a.bin"});
    ASSERT_TRUE(endereco.startsWith(QStringLiteral("http://127.0.0.1:"))) << endereco;
    const auto porta = static_cast<quint16>(endereco.section(u':', 2).toUInt());

    EXPECT_EQ(teste::PedidoBruto(porta, Get("/a.bin")).Status, 404) << "option at start";
    EXPECT_EQ(Comando("limpa"), QStringLiteral("ok"));
    EXPECT_EQ(teste::PedidoBruto(porta, Get("/a.bin")).Corpo.size(), 5000);
    EXPECT_EQ(Comando("corta a.bin"), QStringLiteral("ok"));
    // After "corta" the 5000-byte file arrives cut to 2500 bytes, showing that the control command
    // reached the running server.
    EXPECT_EQ(teste::PedidoBruto(porta, Get("/a.bin")).Corpo.size(), 2500);
    EXPECT_TRUE(Comando("voa").startsWith(QStringLiteral("erro: ")));

    ::kill(static_cast<pid_t>(FProcesso.processId()), SIGTERM);
    ASSERT_TRUE(FProcesso.waitForFinished(5000));
    EXPECT_EQ(FProcesso.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(FProcesso.exitCode(), 0);
}

TEST_F(ProgramaServidorArquivosTeste, OpcaoRuimSaiCom2) {
    // A fault name containing a slash is refused at start-up: the program exits with code 2 and
    // repeats the offending option on standard error.
    FProcesso.start(QStringLiteral(TRAVENIX_FILE_SERVER_EXE),
                    {"--root", FRaiz.path(), "--corta", "pasta/a.bin"});
    ASSERT_TRUE(FProcesso.waitForFinished(10000));
    EXPECT_EQ(FProcesso.exitCode(), 2);
    EXPECT_TRUE(FProcesso.readAllStandardError().contains("--corta pasta/a.bin"));
}

} // namespace
} // namespace travenix
