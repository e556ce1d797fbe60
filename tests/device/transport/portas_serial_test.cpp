/*
 * Tests serial port discovery. DescricaoDispositivoTty and DispositivoPortaCompativel judge each
 * tty by what its sysfs entry links to. CandidatosPortaSerial orders the candidate paths, and
 * TClass_USB::GetPortList keeps only those that actually open. ArvorePortas builds a fake /dev and
 * /sys/class/tty in a temporary folder, with device and driver symlinks laid out as the kernel
 * lays them out, and TOrigemPortas points the code at it. Extra ports come from a colon-separated
 * string or, when that string is null, from the TRAVENIX_EXTRA_PORTS variable.
 */
#include "device/transport/porta_serial_falsa.h"
#include "device/transport/portas_serial.h"
#include "device/transport/pty_teste.h"
#include "device/transport/usb.h"
#include "support/qt_gtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

// A small /dev and /sys/class/tty as the kernel shows them.
class ArvorePortas {
public:
    ArvorePortas() {
        Tty("ttyS0", "devices/platform/serial8250", "");
        Tty("ttyS1", "devices/pnp0/00:05", "bus/pnp/drivers/serial");
        Tty("ttyS9", "devices/virtual/misc9", ""); // nothing serial behind it
        Tty("ttyS5", "", "");                      // no device at all
        // ttyUSB10 is made before ttyUSB2, so the candidate order has to come from the number and
        // not from creation order.
        Tty("ttyUSB10", "devices/pci0000:00/usb1/1-3/1-3:1.0/ttyUSB10",
            "bus/usb-serial/drivers/cp210x");
        Tty("ttyUSB2", "devices/pci0000:00/usb1/1-1/1-1:1.0/ttyUSB2",
            "bus/usb-serial/drivers/ftdi_sio");
        Tty("ttyACM0", "devices/pci0000:00/usb1/1-2/1-2:1.0", "bus/usb/drivers/cdc_acm");
        // rfcomm0 has no device link at all, yet the tests expect it to be described and listed.
        Tty("rfcomm0", "", "");
        Tty("ttyprintk", "devices/virtual/tty/ttyprintk", "");
        Tty("ttySerialX", "devices/platform/serial8250", ""); // not a numbered port
    }

    // The default is an empty but non-null string, so the environment is not read unless a test
    // passes a null QString.
    TOrigemPortas Origem(const QString& extras = QString("")) const {
        return {Dev(), Sys() + "class/tty/", extras};
    }
    QString Dev() const { return FRaiz.path() + "/dev/"; }
    QString Sys() const { return FRaiz.path() + "/sys/"; }

private:
    // Makes an empty file in dev and a folder in class/tty. When a device is given, the class
    // folder's device link points at it, and the device's driver link points at the driver folder.
    void Tty(const QString& nome, const QString& dispositivo, const QString& driver) {
        QDir().mkpath(Dev());
        QFile(Dev() + nome).open(QIODevice::WriteOnly);
        const QString classe = Sys() + "class/tty/" + nome;
        QDir().mkpath(classe);
        if (dispositivo.isEmpty())
            return;
        QDir().mkpath(Sys() + dispositivo);
        QFile::link(Sys() + dispositivo, classe + "/device");
        if (!driver.isEmpty()) {
            QDir().mkpath(Sys() + driver);
            QFile::link(Sys() + driver, Sys() + dispositivo + "/driver");
        }
    }

    QTemporaryDir FRaiz;
};

TEST(PortasSerialTest, DescriptionNamesWhatStandsBehindTheTty) {
    const ArvorePortas arvore;
    const QString sysTty = arvore.Origem().PastaSysTty;
    struct Caso {
        QString nome;
        bool compativel;
    };
    const Caso casos[] = {{"ttyS0", true},   {"ttyS1", true},     {"ttyS9", false},
                          {"ttyS5", false},  {"ttyUSB2", true},   {"ttyACM0", true},
                          {"rfcomm0", true}, {"ttyprintk", false}};
    for (const Caso& caso : casos)
        EXPECT_EQ(DispositivoPortaCompativel(DescricaoDispositivoTty(sysTty, caso.nome)),
                  caso.compativel)
            << caso.nome << ": " << DescricaoDispositivoTty(sysTty, caso.nome);
    // ttyS1, whose device has a serial driver link, gets a description ending in " SERIAL".
    EXPECT_TRUE(DescricaoDispositivoTty(sysTty, "ttyS1").endsWith(" SERIAL"));
    EXPECT_EQ(DescricaoDispositivoTty(sysTty, "rfcomm0"), "BTH");
    // A tty with no device link gets an empty description.
    EXPECT_EQ(DescricaoDispositivoTty(sysTty, "ttyS5"), "");
}

TEST(PortasSerialTest, CandidatesInKindAndNumberOrderThenExtras) {
    const ArvorePortas arvore;
    const QString dev = arvore.Dev();
    // Expected order: ttyS ports by number, ttyUSB ports by number (2 before 10), then ttyACM,
    // then rfcomm, then the extras in the order given. ttyS9, ttyS5, ttyprintk and ttySerialX are
    // left out.
    EXPECT_EQ(CandidatosPortaSerial(arvore.Origem("/tmp/tarvik-sim:/dev/pts/7")),
              (QStringList{dev + "ttyS0", dev + "ttyS1", dev + "ttyUSB2", dev + "ttyUSB10",
                           dev + "ttyACM0", dev + "rfcomm0", "/tmp/tarvik-sim", "/dev/pts/7"}));
}

TEST(PortasSerialTest, OnlyPortsThatOpenAreListedAndEachFoundIsClosedWithNotice) {
    const ArvorePortas arvore;
    teste::EstadoPortasFalsas estado;
    const QString dev = arvore.Dev();
    estado.Existentes = {dev + "ttyS1", dev + "ttyUSB2", dev + "ttyACM0", dev + "ttyS9",
                         "/extra/porta"};
    // ttyACM0 is already in Abertas, so the fake Abre refuses it just as a port held by another
    // program would be.
    estado.Abertas = {dev + "ttyACM0"}; // busy in another program
    TClass_USB usb(teste::FabricaFalsa(estado), arvore.Origem("/extra/porta:/extra/ausente"));
    int desconexoes = 0;
    usb.SetEvent_Desconectado([&] { ++desconexoes; });
    // ttyS9 opens on the fake ports but is not a candidate, and /extra/ausente is not in
    // Existentes, so neither is listed.
    EXPECT_EQ(usb.GetPortList(), (QStringList{dev + "ttyS1", dev + "ttyUSB2", "/extra/porta"}));
    // Each of the three ports that opened during the listing is closed again, and each close
    // raises Desconectado.
    EXPECT_EQ(desconexoes, 3);
    EXPECT_EQ(estado.Abertas, QStringList{dev + "ttyACM0"});
}

// The connected port stays open and connected, and it is left out of the list.
TEST(PortasSerialTest, ListingLeavesTheConnectedPortOpen) {
    teste::EstadoPortasFalsas estado;
    estado.Existentes = {"/extra/a", "/extra/b"};
    TClass_USB usb(teste::FabricaFalsa(estado),
                   TOrigemPortas{"/nao/existe/", "/nao/existe/", "/extra/a:/extra/b"});
    usb.Conectar("/extra/a");
    EXPECT_EQ(usb.GetPortList(), QStringList{"/extra/b"});
    EXPECT_TRUE(usb.Conectado());
    EXPECT_EQ(estado.Abertas, QStringList{"/extra/a"});
}

TEST(PortasSerialTest, ExtraPortsComeFromTheEnvironmentWhenListing) {
    const ArvorePortas arvore;
    TOrigemPortas origem = arvore.Origem();
    // A null QString, unlike the empty default, makes the listing read TRAVENIX_EXTRA_PORTS. The
    // empty entry between the double colons adds nothing.
    origem.Extras = QString(); // not given: the environment decides
    qputenv("TRAVENIX_EXTRA_PORTS", "/tmp/sim-a::/tmp/sim-b");
    const QStringList candidatos = CandidatosPortaSerial(origem);
    qunsetenv("TRAVENIX_EXTRA_PORTS");
    EXPECT_EQ(candidatos.mid(candidatos.size() - 2), (QStringList{"/tmp/sim-a", "/tmp/sim-b"}));
}

// Uses Qt's real port: the pty slave opens, while the missing path in the folder does not.
TEST(PortasSerialTest, ExtraPtyIsListedOnARealPort) {
    teste::ParPty pty;
    ASSERT_TRUE(pty.Valido());
    QTemporaryDir vazio;
    TClass_USB usb(FabricaPortaSerialQt(),
                   TOrigemPortas{vazio.path() + "/", vazio.path() + "/",
                                 pty.Escravo() + ":" + vazio.path() + "/ausente"});
    EXPECT_EQ(usb.GetPortList(), QStringList{pty.Escravo()});
}

} // namespace
