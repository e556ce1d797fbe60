#pragma once

#include "cloud/login/estado_login.h"
#include "cloud/nv_relatorio.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace travenix {

class TClassDiagnostico;

// The report of one diagnosis record, made by the logged company and operator: one section
// for the record's system with the faults the diagnosis ends with (FalhasFinais, as the local
// report), no solutions, no customer. Nothing when nobody is logged in.
std::optional<TClassNVRelatorio>
CriaRelatorioDiagnostico(const TClassDiagnostico& ADiagnostico, int AServicePack,
                         const QString& AFirmware, const TEstadoLoginNorvia& ALogin,
                         const QDateTime& AAgora = QDateTime::currentDateTime());

// The section id: the moment "yyMMddHHmmss", the serial in at least six digits, "001".
QString IdSecaoRelatorio(const QDateTime& AMomento, quint32 ANrSerie);

} // namespace travenix
