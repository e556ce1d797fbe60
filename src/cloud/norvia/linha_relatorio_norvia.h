#pragma once

#include "cloud/nv_relatorio.h"

#include <QString>
#include <vector>

namespace travenix {

// One line of the report list: the main text, the three detail texts and the report id (the
// line's tag text).
struct TLinhaRelatorioNorvia {
    QString Texto;
    QString Det1;
    QString Det2;
    QString Det3;
    QString ID;

    bool operator==(const TLinhaRelatorioNorvia&) const = default;
};

// The line of a report. The program stores reports without a customer, and a customer may
// have no vehicle: what is missing leaves its texts empty (the serial number stays).
TLinhaRelatorioNorvia LinhaRelatorioNorvia(const TClassNVRelatorio& ARelatorio);
std::vector<TLinhaRelatorioNorvia> LinhasRelatoriosNorvia(const TClassNVListaRelatorios& ALista);

// The count label under the list.
QString TextoQtdRelatorios(qsizetype AQuantidade);

} // namespace travenix
