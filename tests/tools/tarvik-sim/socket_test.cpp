/*
 * Starts the simulator executable with --socket-bt and checks that connecting to that local socket
 * behaves like opening the port, with the greeting and then answers, and that a second client is
 * dropped while one is connected.
 */
#include "device/protocol/frame.h"
#include "device/protocol/hexa_string.h"
#include "processo_tarvik_sim.h"
#include "support/qt_gtest.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace travenix {
namespace {

// Reads from the socket until the bytes read so far contain the text or the deadline passes.
bool Aguarda(QLocalSocket& socket, QByteArray& lidos, const char* texto, int limiteMs) {
    // lidos keeps everything read across calls, so a later wait also matches bytes that arrived
    // earlier.
    const QByteArray procurado = HexaToBytes(QString::fromLatin1(texto));
    QElapsedTimer relogio;
    relogio.start();
    while (!lidos.contains(procurado) && relogio.elapsed() < limiteMs) {
        socket.waitForReadyRead(20);
        lidos += socket.readAll();
    }
    return lidos.contains(procurado);
}

TEST(SocketBluetooth, ConexaoEhUmaPortaAbertaComSaudacao) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("bt.sock"));
    TProcessoTarvikSim sim(QStringLiteral(TARVIK_SIM_EXE));
    ASSERT_FALSE(
        sim.Inicia(pasta.filePath(QStringLiteral("tarvik")), {"--socket-bt", caminho}).isEmpty());

    QLocalSocket cliente;
    cliente.connectToServer(caminho);
    ASSERT_TRUE(cliente.waitForConnected(3000));
    QByteArray lidos;
    EXPECT_TRUE(Aguarda(cliente, lidos, "01 CC FF 33", 3000));
    cliente.write(HexaToBytes(MontaFrame(QStringLiteral("80"), {})));
    EXPECT_TRUE(Aguarda(cliente, lidos, "02 55 80 FF 29", 3000));

    // One client at a time: a second one is dropped.
    QLocalSocket outro;
    outro.connectToServer(caminho);
    // The connect result is ignored: the server may accept and then drop the client, and either
    // way the socket must end unconnected within 3 s.
    outro.waitForConnected(3000);
    QElapsedTimer relogio;
    relogio.start();
    while (outro.state() != QLocalSocket::UnconnectedState && relogio.elapsed() < 3000)
        outro.waitForDisconnected(50);
    EXPECT_EQ(outro.state(), QLocalSocket::UnconnectedState);
}

} // namespace
} // namespace travenix
