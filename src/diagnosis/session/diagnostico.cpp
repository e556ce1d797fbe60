/*
 * Builds a diagnosis record stamped with a given moment, and decides whether its system counts as
 * native from a fixed ID or a script file in a folder.
 */
#include "diagnosis/session/diagnostico.h"

#include <QFile>

namespace travenix {

namespace {

constexpr int SistemaNativoFixo = 700;

} // namespace

// The index is zero-padded to at least four digits: index 7 gives "0007" and index 12345 stays
// "12345". The serial number is not padded, so the length of DiagID varies with it.
TClassDiagnostico::TClassDiagnostico(quint32 ANrSerie, quint32 AIndice, quint32 ASP,
                                     const QString& AFirmware, const QDateTime& AAgora)
    : FDiagID(AAgora.toString(QStringLiteral("yyMMddHHmmss")) + QString::number(ANrSerie) +
              QStringLiteral("%1").arg(AIndice, 4, 10, QLatin1Char('0'))),
      FNrSerieDiag(ANrSerie), FSP(ASP), FFirmware(AFirmware),
      FData(AAgora.toString(QStringLiteral("dd/MM/yyyy"))),
      FDataSql(AAgora.toString(QStringLiteral("yyyy-MM-dd"))),
      FHora(AAgora.toString(QStringLiteral("HH:mm:ss"))) {}

bool TClassDiagnostico::SistemaNativo(const QString& APath) const {
    if (FSistemaID == SistemaNativoFixo)
        return true;
    // Without a folder the name would be looked up in whatever the working folder is.
    if (APath.isEmpty())
        return false;
    // The name is appended straight to APath, so APath must end in its separator; system 42 looks
    // for APath + "00042.v4".
    return QFile::exists(APath + QStringLiteral("%1").arg(FSistemaID, 5, 10, QLatin1Char('0')) +
                         QStringLiteral(".v4"));
}

} // namespace travenix
