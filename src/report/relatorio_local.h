#pragma once

#include <QDateTime>
#include <QString>

namespace travenix {

class TClassDiagnostico;

// What the report says besides the diagnosis itself.
struct TDadosRelatorioLocal {
    QString Oficina; // empty when the workshop is not known
    QDateTime Emitido;
};

// The report of one diagnosis in the program's language, as a rich-text document: the
// workshop, the vehicle, the system, the device, each reading of the faults and, after an
// erase, which faults are still there, which are new and which are gone.
QString HtmlRelatorioLocal(const TClassDiagnostico& ADiagnostico,
                           const TDadosRelatorioLocal& ADados);

// The document's title (the PDF's title and the viewer's window).
QString TituloRelatorioLocal();

} // namespace travenix
