/*
 * Builds the list of serial device paths worth trying. It scans the device folder for four tty
 * name families and keeps only names made of a prefix and digits. Each family is ordered by
 * number, and each name is kept only if the kernel's sysfs description of what stands behind it
 * passes the substring test. DescricaoDispositivoTty builds that description,
 * DispositivoPortaCompativel tests it, and CandidatosPortaSerial joins both, then appends extra
 * paths from the origin or the environment. No port is opened here.
 */
#include "device/transport/portas_serial.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace travenix {

namespace {

// The order of this list is the order of the result: every ttyS candidate comes before any ttyUSB
// one, and so on.
const QStringList PrefixosTty = {QStringLiteral("ttyS"), QStringLiteral("ttyUSB"),
                                 QStringLiteral("ttyACM"), QStringLiteral("rfcomm")};

} // namespace

QString DescricaoDispositivoTty(const QString& pastaSysTty, const QString& nome) {
    // RFCOMM ttys are virtual devices of the Bluetooth stack.
    if (nome.startsWith(QStringLiteral("rfcomm")))
        return QStringLiteral("BTH");
    // The sysfs "device" entry is present only when hardware stands behind the tty;
    // canonicalFilePath resolves that link to the full device path.
    const QFileInfo dispositivo(pastaSysTty + nome + QStringLiteral("/device"));
    if (!dispositivo.exists())
        return {};
    const QFileInfo driver(dispositivo.filePath() + QStringLiteral("/driver"));
    QString descricao = dispositivo.canonicalFilePath();
    // The driver link's last path component is the driver name, appended after one space; without
    // a driver link the description is the path alone.
    if (driver.exists())
        descricao += u' ' + QFileInfo(driver.canonicalFilePath()).fileName();
    // Upper case lets lower-case path parts such as "usb1" match the "USB" test in
    // DispositivoPortaCompativel.
    return descricao.trimmed().toUpper();
}

bool DispositivoPortaCompativel(const QString& descricao) {
    // Plain substring tests: an empty description (no device behind the tty) matches none, so that
    // tty is dropped.
    return descricao.contains(QStringLiteral("SERIAL")) ||
           descricao.contains(QStringLiteral("USB")) || descricao.contains(QStringLiteral("BTH"));
}

QStringList CandidatosPortaSerial(const TOrigemPortas& origem) {
    QStringList candidatos;
    const QDir dev(origem.PastaDev);
    for (const QString& prefixo : PrefixosTty) {
        // QDir::System is needed because device nodes are not regular files.
        QStringList nomes = dev.entryList({prefixo + u'*'}, QDir::System | QDir::Files);
        // ttyS* also matches ttyUSB*: keep exact prefix-and-number names only.
        nomes.removeIf([&](const QString& nome) {
            // Example with prefix "ttyS": "ttyUSB0" leaves "USB0" and is removed, "ttyS" leaves
            // nothing and is removed, and "ttyS12" leaves "12" and stays.
            const QStringView numero = QStringView(nome).mid(prefixo.size());
            return numero.isEmpty() ||
                   !std::all_of(numero.begin(), numero.end(), [](QChar c) { return c.isDigit(); });
        });
        // Comparing the numeric suffix as a number, not as text, puts ttyS2 before ttyS10.
        std::sort(nomes.begin(), nomes.end(), [&](const QString& a, const QString& b) {
            return QStringView(a).mid(prefixo.size()).toInt() <
                   QStringView(b).mid(prefixo.size()).toInt();
        });
        for (const QString& nome : nomes)
            if (DispositivoPortaCompativel(DescricaoDispositivoTty(origem.PastaSysTty, nome)))
                candidatos.append(dev.filePath(nome));
    }
    // A null Extras reads the environment at call time; an empty but non-null Extras means no
    // extras at all.
    const QString extras =
        origem.Extras.isNull() ? qEnvironmentVariable("TRAVENIX_EXTRA_PORTS") : origem.Extras;
    // Empty fields from "::" or a trailing colon are skipped, and a path the scan already found
    // keeps its scan position instead of being added twice.
    for (const QString& extra : extras.split(u':', Qt::SkipEmptyParts))
        if (!candidatos.contains(extra))
            candidatos.append(extra);
    return candidatos;
}

} // namespace travenix
