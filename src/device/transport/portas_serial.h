#pragma once

#include <QString>
#include <QStringList>

namespace travenix {

// Where serial ports are looked for: the device folder, the kernel's tty descriptions and
// the extra paths (TRAVENIX_EXTRA_PORTS, colon-separated; the simulator's pty link).
struct TOrigemPortas {
    QString PastaDev = QStringLiteral("/dev/");
    QString PastaSysTty = QStringLiteral("/sys/class/tty/");
    // Null: TRAVENIX_EXTRA_PORTS as it is when the ports are listed.
    QString Extras;
};

// What stands behind a tty, in upper case: the sysfs path of its device and its driver
// ("/SYS/DEVICES/.../USB1/1-1/1-1:1.0 FTDI_SIO"); "BTH" for a Bluetooth RFCOMM tty;
// empty when the tty has no device behind it.
QString DescricaoDispositivoTty(const QString& pastaSysTty, const QString& nome);

// A serial port of the device's kinds: the description names a serial, USB or Bluetooth
// device.
bool DispositivoPortaCompativel(const QString& descricao);

// The device paths worth trying, in order: ttyS, ttyUSB, ttyACM, rfcomm (each by number)
// whose description is compatible, then the extra paths. Whether they open is not tested.
QStringList CandidatosPortaSerial(const TOrigemPortas& origem = {});

} // namespace travenix
