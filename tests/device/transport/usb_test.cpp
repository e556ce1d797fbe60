/*
 * Tests TClass_USB, the serial transport, in two ways. Against a pseudo-terminal pair, the slave
 * name is opened as a real port and the master plays the device. Against a fake port factory,
 * shared state records opened paths, flushes and configuration, and can be set to refuse settings,
 * cap or fail writes, fail reads or hold bytes to read. Frames go out as hex text through
 * EnviaFrame and come back as hex text through the BytesRecebidos callback that LerFrame fires.
 * The sent-bytes and disconnect events are counted to pin down when each one fires.
 */
#include "common/falha.h"
#include "device/transport/porta_serial_falsa.h"
#include "device/transport/pty_teste.h"
#include "device/transport/usb.h"
#include "support/qt_gtest.h"
#include "support/rastro_teste.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <termios.h>

using namespace travenix;

namespace {

// Reads until the received text holds `qtd` bytes or the deadline passes.
HexaString RecebeAte(TClass_USB& usb, int qtd, int prazoMs = 5000) {
    // Gathers every chunk the received-bytes callback hands over; the callback is replaced on each
    // call, so only this call's reads are collected.
    HexaString recebido;
    usb.SetEvent_BytesRecebidos([&](const HexaString& texto) { AddHexa(recebido, texto); });
    QElapsedTimer relogio;
    relogio.start();
    QString erro;
    // A single LerFrame may deliver only part of the bytes, so reads repeat until the count is
    // reached or the deadline passes; error text is ignored here.
    while (QtdBytes(recebido) < qtd && relogio.elapsed() < prazoMs)
        usb.LerFrame(erro);
    return recebido;
}

class UsbPtyTest : public ::testing::Test {
protected:
    // Stops before any test uses descriptors of a pseudo-terminal that could not be allocated.
    void SetUp() override { ASSERT_TRUE(pty.Valido()); }
    teste::ParPty pty;
};

TEST_F(UsbPtyTest, OpensConfiguresAndTracesThePort) {
    teste::RastroTeste rastro;
    TClass_USB usb;
    usb.Conectar(pty.Escravo());
    EXPECT_TRUE(usb.Conectado());
    EXPECT_EQ(usb.PortaConectada(), pty.Escravo());
    // The trace must hold exactly these lines, in this order and with nothing else.
    EXPECT_EQ(rastro.Linhas(),
              (QStringList{"AbreSerial: " + pty.Escravo(), "Abriu porta - Definir velocidade",
                           "Velocidade definida"}));
}

// The line starts far from the device's settings; after Conectar the port itself holds
// 57600 baud, 8 data bits, no parity, one stop bit and no flow control.
TEST_F(UsbPtyTest, LineSettingsAreAppliedToThePortItself) {
    termios antes{};
    ASSERT_EQ(tcgetattr(pty.Mestre(), &antes), 0);
    cfsetispeed(&antes, B9600);
    cfsetospeed(&antes, B9600);
    // CSIZE is cleared before CS7 is set, so the size bits hold one size rather than two sizes
    // OR-ed together.
    antes.c_cflag = (antes.c_cflag & ~CSIZE) | CS7 | PARENB | CSTOPB | CRTSCTS;
    antes.c_iflag |= IXON | IXOFF;
    ASSERT_EQ(tcsetattr(pty.Mestre(), TCSANOW, &antes), 0);

    TClass_USB usb;
    usb.Conectar(pty.Escravo());
    ASSERT_TRUE(usb.Conectado());
    termios linha{};
    // Reading back through the master shows what the kernel holds for the line, not what the class
    // believes it set.
    ASSERT_EQ(tcgetattr(pty.Mestre(), &linha), 0);
    EXPECT_EQ(cfgetispeed(&linha), speed_t{B57600});
    EXPECT_EQ(cfgetospeed(&linha), speed_t{B57600});
    EXPECT_EQ(linha.c_cflag & CSIZE, tcflag_t{CS8});
    EXPECT_EQ(linha.c_cflag & PARENB, tcflag_t{0});
    EXPECT_EQ(linha.c_cflag & CSTOPB, tcflag_t{0});
    EXPECT_EQ(linha.c_cflag & CRTSCTS, tcflag_t{0});
    EXPECT_EQ(linha.c_iflag & (IXON | IXOFF), tcflag_t{0});
}

TEST_F(UsbPtyTest, TextGoesOutAsBytesAndComesBackAsText) {
    TClass_USB usb;
    usb.Conectar(pty.Escravo());
    ASSERT_TRUE(usb.Conectado());
    QStringList enviados;
    usb.SetEvent_BytesEnviados([&](const HexaString& texto) { enviados.append(texto); });

    // The spaced hex text becomes five raw bytes on the wire, and the sent-bytes event gets the
    // text back exactly as given.
    usb.EnviaFrame("02 55 32 FF 77");
    EXPECT_EQ(pty.Le(5), QByteArray("\x02\x55\x32\xFF\x77", 5));
    EXPECT_EQ(enviados, QStringList{"02 55 32 FF 77"});

    pty.Escreve(QByteArray("\x02\x55\x32\xFF\x77", 5));
    EXPECT_EQ(RecebeAte(usb, 5), "02 55 32 FF 77");
}

TEST_F(UsbPtyTest, EmptyTextWritesNothingAndStillNotifies) {
    TClass_USB usb;
    usb.Conectar(pty.Escravo());
    int enviados = 0;
    usb.SetEvent_BytesEnviados([&](const HexaString& texto) {
        EXPECT_EQ(texto, "");
        ++enviados;
    });
    usb.EnviaFrame("");
    EXPECT_EQ(enviados, 1);
    // A short 50 ms wait on the master confirms that the empty frame put no byte on the line.
    EXPECT_TRUE(pty.Le(1, 50).isEmpty());
}

TEST_F(UsbPtyTest, ReadThatFindsNothingFiresNothingAndReturnsQuickly) {
    TClass_USB usb;
    usb.Conectar(pty.Escravo());
    int recebidos = 0;
    usb.SetEvent_BytesRecebidos([&](const HexaString&) { ++recebidos; });
    // Starts with a stale value to show that a read which finds nothing clears the error text.
    QString erro = "antigo";
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(usb.LerFrame(erro));
    // Twenty reads in under a second means an empty read waits only briefly instead of blocking.
    EXPECT_LT(relogio.elapsed(), 1000); // about 1 ms each
    EXPECT_EQ(erro, "");
    EXPECT_EQ(recebidos, 0);
}

// The device end vanishes while the port is open: reads end, the port is closed and the
// loss is reported once; nothing hangs.
TEST_F(UsbPtyTest, VanishedPortEndsReadsAndReportsTheLoss) {
    TClass_USB usb;
    usb.Conectar(pty.Escravo());
    int desconexoes = 0;
    usb.SetEvent_Desconectado([&] { ++desconexoes; });
    int enviados = 0;
    usb.SetEvent_BytesEnviados([&](const HexaString&) { ++enviados; });
    // Closing the master hangs up the slave side, and the open port sees this on its next write
    // and read.
    pty.FechaMestre();
    QElapsedTimer relogio;
    relogio.start();
    usb.EnviaFrame("01 DA FF 25"); // the write finds the port gone: no notice, no hang
    EXPECT_EQ(enviados, 0);
    EXPECT_LT(relogio.elapsed(), 1000);
    QString erro;
    // The loss may not show on the first read, so reads repeat until the class reports itself
    // disconnected, bounded at 5 s.
    while (usb.Conectado() && relogio.elapsed() < 5000)
        EXPECT_FALSE(usb.LerFrame(erro));
    EXPECT_FALSE(usb.Conectado());
    // Several reads after the loss still produce exactly one disconnect event.
    EXPECT_EQ(desconexoes, 1);
    EXPECT_FALSE(usb.LerFrame(erro));
    usb.EnviaFrame("01 DA FF 25"); // no port: nothing written, nothing raised
}

TEST_F(UsbPtyTest, APortOpenElsewhereCannotBeOpened) {
    TClass_USB primeira;
    primeira.Conectar(pty.Escravo());
    ASSERT_TRUE(primeira.Conectado());
    TClass_USB segunda;
    // The second instance cannot open the port the first one holds; it stays unconnected without
    // raising.
    segunda.Conectar(pty.Escravo());
    EXPECT_FALSE(segunda.Conectado());
}

class UsbFalsaTest : public ::testing::Test {
protected:
    // Only these two paths exist for the fake factory, so opening any other path fails.
    UsbFalsaTest() { estado.Existentes = {"/dev/ttyUSB0", "/dev/ttyACM1"}; }
    teste::EstadoPortasFalsas estado;
    TClass_USB usb{teste::FabricaFalsa(estado)};
};

TEST_F(UsbFalsaTest, BareNamesAreTakenFromDev) {
    // A bare name gets /dev/ put in front while a path is left as given; PortaConectada keeps the
    // name as it was passed to Conectar.
    EXPECT_EQ(TClass_USB::CaminhoPorta("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(TClass_USB::CaminhoPorta("/dev/pts/3"), "/dev/pts/3");
    usb.Conectar("ttyUSB0");
    EXPECT_TRUE(usb.Conectado());
    EXPECT_EQ(usb.PortaConectada(), "ttyUSB0");
    EXPECT_EQ(estado.Abertas, QStringList{"/dev/ttyUSB0"});
}

TEST_F(UsbFalsaTest, MissingPortLeavesItUnconnectedWithoutError) {
    usb.Conectar("/dev/ttyUSB7");
    EXPECT_FALSE(usb.Conectado());
    EXPECT_EQ(usb.PortaConectada(), "");
}

TEST_F(UsbFalsaTest, RefusedSettingsKeepThePortOpenUntilDesconectar) {
    // The fake opens the port but refuses the line settings, so the port stays open while
    // Conectado reports false.
    estado.RecusaConfiguracao = true;
    usb.Conectar("/dev/ttyUSB0");
    EXPECT_FALSE(usb.Conectado());
    EXPECT_EQ(estado.Abertas, QStringList{"/dev/ttyUSB0"});
    int desconexoes = 0;
    usb.SetEvent_Desconectado([&] { ++desconexoes; });
    usb.Desconectar();
    EXPECT_TRUE(estado.Abertas.isEmpty());
    EXPECT_EQ(desconexoes, 1);
    // Desconectar fires its event on every call, even with no port open.
    usb.Desconectar(); // fires even with nothing open
    EXPECT_EQ(desconexoes, 2);
}

TEST_F(UsbFalsaTest, SecondConectarClosesTheFirstPort) {
    usb.Conectar("/dev/ttyUSB0");
    usb.Conectar("/dev/ttyACM1");
    EXPECT_EQ(estado.Abertas, QStringList{"/dev/ttyACM1"});
    EXPECT_EQ(usb.PortaConectada(), "/dev/ttyACM1");
}

TEST_F(UsbFalsaTest, ReadAndWriteFailures) {
    usb.Conectar("/dev/ttyUSB0");
    ASSERT_TRUE(usb.Conectado());
    int enviados = 0;
    usb.SetEvent_BytesEnviados([&](const HexaString&) { ++enviados; });

    // The fake writes only 3 of the 5 bytes; the short write neither raises nor fires the sent
    // event.
    estado.LimiteEscrita = 3; // incomplete write: silently no notification
    usb.EnviaFrame("02 55 32 FF 77");
    EXPECT_EQ(enviados, 0);
    estado.LimiteEscrita = -1;

    estado.EscritaLanca = true;
    try {
        usb.EnviaFrame("02 55 32 FF 77");
        ADD_FAILURE() << "no exception";
    } catch (const Falha& falha) {
        // The Falha text is the key for a write failure.
        EXPECT_EQ(falha.Texto(), "EXCP_USB_W_0001");
    }
    estado.EscritaLanca = false;
    // Text that is not hexadecimal raises before anything is written or notified.
    EXPECT_THROW(usb.EnviaFrame("0Z"), Falha);
    EXPECT_EQ(enviados, 0);

    // A read failure is reported through the erro argument rather than thrown.
    estado.LeituraLanca = true;
    QString erro;
    EXPECT_FALSE(usb.LerFrame(erro));
    EXPECT_EQ(erro, "EXCP_USB_R_0001");
}

TEST_F(UsbFalsaTest, ReadTakesAtMost16384BytesAndFlushes) {
    usb.Conectar("/dev/ttyUSB0");
    // With 20000 bytes waiting and a cap of 16384, the first read takes 16384, the second the
    // remaining 3616 and the third finds nothing; the fake counts two flushes over these three
    // reads.
    estado.AReceber = QByteArray(20000, '\x35');
    QList<int> tamanhos;
    usb.SetEvent_BytesRecebidos([&](const HexaString& texto) { tamanhos.append(QtdBytes(texto)); });
    QString erro;
    EXPECT_TRUE(usb.LerFrame(erro));
    EXPECT_TRUE(usb.LerFrame(erro));
    EXPECT_FALSE(usb.LerFrame(erro));
    EXPECT_EQ(tamanhos, (QList<int>{16384, 20000 - 16384}));
    EXPECT_EQ(estado.Descargas, 2);
}

TEST_F(UsbFalsaTest, QueueSizesOfTheDevice) {
    teste::PortaSerialFalsa* porta = nullptr;
    // The factory keeps a raw pointer to the port it creates so the test can inspect what Conectar
    // configured; ownership passes to the USB object through the unique_ptr.
    TClass_USB espiao([&]() -> std::unique_ptr<IPortaSerial> {
        auto nova = std::make_unique<teste::PortaSerialFalsa>(estado);
        porta = nova.get();
        return nova;
    });
    espiao.Conectar("/dev/ttyUSB0");
    ASSERT_NE(porta, nullptr);
    // The device's queues are 65536 bytes in and 4096 bytes out.
    EXPECT_EQ(porta->FConfiguracao.FilaEntrada, 65536);
    EXPECT_EQ(porta->FConfiguracao.FilaSaida, 4096);
}

} // namespace
