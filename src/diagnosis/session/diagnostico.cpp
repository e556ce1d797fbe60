#include "diagnosis/session/diagnostico.h"

#include <QFile>

namespace travenix {

namespace {

constexpr int SistemaNativoFixo = 700;

} // namespace

TClassDiagnostico::TClassDiagnostico(quint32 _NrSerie, quint32 _Indice, quint32 _SP,
                                     const QString& _Firmware, const QDateTime& _Agora)
    : FDiagID(_Agora.toString(QStringLiteral("yyMMddHHmmss")) + QString::number(_NrSerie) +
              QStringLiteral("%1").arg(_Indice, 4, 10, QLatin1Char('0'))),
      FNrSerieDiag(_NrSerie), FSP(_SP), FFirmware(_Firmware),
      FData(_Agora.toString(QStringLiteral("dd/MM/yyyy"))),
      FDataSql(_Agora.toString(QStringLiteral("yyyy-MM-dd"))),
      FHora(_Agora.toString(QStringLiteral("HH:mm:ss"))) {}

bool TClassDiagnostico::SistemaNativo(const QString& _Path) const {
    if (FSistemaID == SistemaNativoFixo)
        return true;
    // Without a folder the name would be looked up in whatever the working folder is.
    if (_Path.isEmpty())
        return false;
    return QFile::exists(_Path + QStringLiteral("%1").arg(FSistemaID, 5, 10, QLatin1Char('0')) +
                         QStringLiteral(".v4"));
}

} // namespace travenix
