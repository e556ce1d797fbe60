/*
 * Runs the tarvik-sim executable as a child process with a control socket, opens its serial link
 * with PortaTeste, and checks that commands on the control socket change what the port receives.
 * Saudacao is the frame the port expects first after opening, and Resposta80 is the answer to
 * request 80h. ContinuaServindo uses that answer to confirm the simulator still works after each
 * scenario. Other tests talk to the socket directly to check line splitting, half-closed clients
 * and a control path that is not a socket.
 */
#include "porta_teste.h"
#include "processo_tarvik_sim.h"
#include "support/qt_gtest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace travenix {
namespace {

using teste::PortaTeste;

const char* const Saudacao = "01 CC FF 33";
const char* const Resposta80 = "02 55 80 FF 29";

// The program with its control socket, driven from a test while a port talks to it.
class ControleTeste : public ::testing::Test {
protected:
    // Adds the control socket path before any extra options; tests expect the returned path to
    // equal FLink.
    QString Inicia(const QStringList& extras = {}) {
        return FSim.Inicia(FLink, QStringList{"--controle", FControle} + extras);
    }
    // The next line the program prints (a path after religa), within the deadline.
    QString LinhaSaida(int limiteMs) {
        // Waits in 20 ms steps until a whole line is buffered or the deadline passes; on timeout,
        // whatever partial text is there, possibly empty, is returned trimmed.
        QElapsedTimer relogio;
        relogio.start();
        while (!FSim.Processo().canReadLine() && relogio.elapsed() < limiteMs)
            FSim.Processo().waitForReadyRead(20);
        return QString::fromLocal8Bit(FSim.Processo().readLine()).trimmed();
    }
    // Still serving: running, and the port gets the answer to 80h.
    void ContinuaServindo(PortaTeste& porta) {
        // A fatal assertion in a void helper only leaves the helper; the calling test keeps
        // running but is marked failed.
        ASSERT_EQ(FSim.Processo().state(), QProcess::Running);
        porta.Envia("80");
        EXPECT_TRUE(porta.Aguarda(QString::fromLatin1(Resposta80), 3000));
    }

    // Members are initialized in declaration order, so FPasta must come before the paths built
    // from it; FSim, declared last, is destroyed first.
    QTemporaryDir FPasta;
    QString FLink = FPasta.filePath(QStringLiteral("tarvik"));
    QString FControle = FPasta.filePath(QStringLiteral("controle"));
    TProcessoTarvikSim FSim{QStringLiteral(TARVIK_SIM_EXE)};
};

TEST_F(ControleTeste, CorrupcaoLigadaEDepoisDesligadaMudaOQueChega) {
    ASSERT_EQ(Inicia(), FLink);
    PortaTeste porta(FLink);
    ASSERT_TRUE(porta.Aguarda(QString::fromLatin1(Saudacao), 3000));

    // With corruption at probability 1, no answer may reach the port intact.
    ASSERT_EQ(FSim.Comando(QStringLiteral("corrompe 1")), QStringLiteral("ok"));
    const qint64 antes = porta.BytesLidos;
    for (int vez = 0; vez < 3; ++vez)
        porta.Envia("80");
    // Each answer to 80h is five bytes, so three answers add 15 to the count.
    ASSERT_TRUE(porta.AguardaBytes(antes + 15, 3000)) << "three answers arrive, altered";
    EXPECT_FALSE(porta.Frames().join(QLatin1Char('|')).contains(QStringLiteral("55 80")))
        << porta.Frames().join(QLatin1Char('|'));

    ASSERT_EQ(FSim.Comando(QStringLiteral("corrompe 0")), QStringLiteral("ok"));
    // Esquece drops the remembered frames, so the check sees only the answer sent after corruption
    // is off.
    porta.Esquece();
    porta.Envia("80");
    EXPECT_TRUE(porta.Aguarda(QString::fromLatin1(Resposta80), 3000));
}

TEST_F(ControleTeste, CaboPuxadoPorComandoVoltaComSaudacao) {
    ASSERT_EQ(Inicia(), FLink);
    {
        PortaTeste porta(FLink);
        ASSERT_TRUE(porta.Aguarda(QString::fromLatin1(Saudacao), 3000));
        ASSERT_EQ(FSim.Comando(QStringLiteral("puxa-cabo")), QStringLiteral("ok"));
        EXPECT_FALSE(QFileInfo(FLink).isSymLink()) << "the link is gone when ok arrives";
        EXPECT_TRUE(porta.AguardaDesligar(3000));
    }
    // Once the cable is out, a second puxa-cabo is an error and estado reports the cable as out.
    EXPECT_TRUE(FSim.Comando(QStringLiteral("puxa-cabo")).startsWith(QStringLiteral("erro: ")));
    EXPECT_TRUE(FSim.Comando(QStringLiteral("estado")).startsWith(QStringLiteral("cabo fora;")));

    ASSERT_EQ(FSim.Comando(QStringLiteral("religa")), QStringLiteral("ok"));
    EXPECT_EQ(LinhaSaida(3000), FLink) << "the path is printed again";
    // A fresh link appears, and a new port on it gets the greeting again, as on the first
    // connection.
    ASSERT_TRUE(QFileInfo(FLink).isSymLink());
    PortaTeste porta(FLink);
    ASSERT_TRUE(porta.Aberta());
    EXPECT_TRUE(porta.Aguarda(QString::fromLatin1(Saudacao), 3000));
    ContinuaServindo(porta);
}

TEST_F(ControleTeste, SilencioLigadoEDesligado) {
    ASSERT_EQ(Inicia(), FLink);
    PortaTeste porta(FLink);
    ASSERT_TRUE(porta.Aguarda(QString::fromLatin1(Saudacao), 3000));
    ASSERT_EQ(FSim.Comando(QStringLiteral("silencio on")), QStringLiteral("ok"));
    const qint64 antes = porta.BytesLidos;
    porta.Envia("80");
    EXPECT_FALSE(porta.AguardaBytes(antes + 1, 300)) << "not a byte while silent";
    ASSERT_EQ(FSim.Comando(QStringLiteral("silencio off")), QStringLiteral("ok"));
    ContinuaServindo(porta);
}

TEST_F(ControleTeste, EstadoAcompanhaAsMudancas) {
    // Startup options seed the same settings that the control commands change.
    ASSERT_EQ(Inicia({"--corrompe", "0.2", "--sem-resposta", "13,72"}), FLink);
    EXPECT_EQ(FSim.Comando(QStringLiteral("estado")),
              QStringLiteral("cabo ligado; divide-blocos off; corrompe 0.2; descarta 0; lixo 0; "
                             "sem-resposta 13,72; recusa-carga 0; silencio off"));
    for (const char* comando : {"divide-blocos on", "corrompe 0", "descarta 0.5", "lixo 0.1",
                                "sem-resposta", "recusa-carga 2", "silencio on"})
        ASSERT_EQ(FSim.Comando(comando), QStringLiteral("ok")) << comando;
    EXPECT_EQ(FSim.Comando(QStringLiteral("estado")),
              QStringLiteral("cabo ligado; divide-blocos on; corrompe 0; descarta 0.5; lixo 0.1; "
                             "sem-resposta; recusa-carga 2; silencio on"));
}

TEST_F(ControleTeste, ComandoRuimRespondeErroESimuladorSegue) {
    ASSERT_EQ(Inicia(), FLink);
    PortaTeste porta(FLink);
    ASSERT_TRUE(porta.Aguarda(QString::fromLatin1(Saudacao), 3000));
    // Even a 1000-character line sent through the command helper gets an error rather than
    // breaking the program.
    for (const QString& linha :
         {QStringLiteral("voa"), QStringLiteral("corrompe 2"), QStringLiteral("silencio talvez"),
          QStringLiteral("sem-resposta XYZ"), QStringLiteral("religa"), QString(1000, 'x')})
        EXPECT_TRUE(FSim.Comando(linha).startsWith(QStringLiteral("erro: "))) << linha;

    // One client, several lines in one write: an overlong line gets one error and is skipped
    // to its end, raw bytes get an error, and the lines after them are still read.
    QLocalSocket cliente;
    cliente.connectToServer(FControle);
    ASSERT_TRUE(cliente.waitForConnected(3000));
    // The raw bytes include a NUL and invalid UTF-8 and end in z and a newline.
    const QByteArray bruto("\x01\xff\xfe\x00z\n", 6);
    // The 5000-byte line comes first, then estado, then the raw bytes, then a CRLF-terminated
    // command that must be accepted despite the carriage return.
    cliente.write(QByteArray(5000, 'y') + "\nestado\n" + bruto + "corrompe 0.5\r\n");
    QStringList respostas;
    QElapsedTimer relogio;
    relogio.start();
    // Reads in 20 ms steps until four answer lines arrive or 3 s pass.
    while (respostas.size() < 4 && relogio.elapsed() < 3000) {
        cliente.waitForReadyRead(20);
        while (cliente.canReadLine())
            respostas.append(QString::fromUtf8(cliente.readLine()).trimmed());
    }
    ASSERT_EQ(respostas.size(), 4) << respostas.join(QLatin1Char('|'));
    EXPECT_EQ(respostas[0], QStringLiteral("erro: linha longa demais"));
    EXPECT_TRUE(respostas[1].startsWith(QStringLiteral("cabo ligado;"))) << respostas[1];
    EXPECT_TRUE(respostas[2].startsWith(QStringLiteral("erro: "))) << respostas[2];
    EXPECT_EQ(respostas[3], QStringLiteral("ok"));
    cliente.abort();

    // The raw client set corruption to 0.5, so it is turned off before the port is checked.
    ASSERT_EQ(FSim.Comando(QStringLiteral("corrompe 0")), QStringLiteral("ok"));
    ContinuaServindo(porta);
}

// As `echo estado | socat - UNIX-CONNECT:PATH` does: the lines, then end of input at once.
TEST_F(ControleTeste, ClienteQueFechaAEscritaRecebeAsRespostas) {
    ASSERT_EQ(Inicia(), FLink);
    // A raw POSIX socket allows shutdown(SHUT_WR), which closes only the sending side.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    const QByteArray caminho = QFile::encodeName(FControle);
    // The strict bound leaves room for the terminating NUL, which the zeroed address already
    // holds.
    ASSERT_LT(size_t(caminho.size()), sizeof endereco.sun_path);
    std::memcpy(endereco.sun_path, caminho.constData(), size_t(caminho.size()));
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco), 0);
    const QByteArray linhas = "lixo 0.5\nestado\n";
    ASSERT_EQ(::write(fd, linhas.constData(), size_t(linhas.size())), linhas.size());
    ::shutdown(fd, SHUT_WR);
    QByteArray respostas;
    QElapsedTimer relogio;
    relogio.start();
    pollfd estado{fd, POLLIN, 0};
    // A poll error ends the loop. A read is tried only when data or hang-up is flagged, and a read
    // of 0 means the program closed its end after answering.
    while (relogio.elapsed() < 3000 && ::poll(&estado, 1, 20) >= 0) {
        char bytes[1024];
        const ssize_t lidos =
            (estado.revents & (POLLIN | POLLHUP)) ? ::read(fd, bytes, sizeof bytes) : -1;
        if (lidos == 0)
            break;
        if (lidos > 0)
            respostas.append(bytes, lidos);
    }
    ::close(fd);
    // Both answers must arrive in order, each ending in a newline, before the program closes the
    // connection.
    EXPECT_EQ(respostas, "ok\ncabo ligado; divide-blocos off; corrompe 0; descarta 0; lixo 0.5; "
                         "sem-resposta; recusa-carga 0; silencio off\n");
}

TEST_F(ControleTeste, CaminhoQueNaoEhSocketFicaIntacto) {
    // A regular file sits at the control path before startup.
    QFile arquivo(FControle);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("dados");
    arquivo.close();
    QProcess& processo = FSim.Processo();
    // The process is started directly with the link and control options, because it is expected to
    // exit instead of serving.
    processo.setProgram(QStringLiteral(TARVIK_SIM_EXE));
    processo.setArguments({"--link", FLink, "--controle", FControle});
    processo.start();
    ASSERT_TRUE(processo.waitForFinished(5000));
    EXPECT_EQ(processo.exitCode(), 2);
    EXPECT_TRUE(processo.readAllStandardError().contains("socket")) << "the reason is given";
    EXPECT_EQ(QFileInfo(FControle).size(), 5) << "the file is left as it was";
    EXPECT_FALSE(QFileInfo(FLink).isSymLink());
}

} // namespace
} // namespace travenix
