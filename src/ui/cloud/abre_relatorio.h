#pragma once

#include "common/eventos.h"

#include <QString>

class QWidget;

namespace travenix {

class TClassDiagnostico;
class TfrmRelatorio;

// The program's one report screen, made over the parent when none is open and freed when it
// closes; aoFechar then runs (the screen is already going). When nothing can be shown no
// screen stays and aoFechar never runs. The service is the program's client.

// A stored report; "Relatório não localizado" when the service does not give it.
bool AbreRelatorioSalvo(QWidget* pai, const QString& id, TNotifyEvent aoFechar);
// The report of a last-tested record: its stored one when it has an id, else one built from
// it, shown and stored; the record gets the new id only once the service has stored it.
bool AbreRelatorioDiagnostico(QWidget* pai, TClassDiagnostico& registro, int servicePack,
                              const QString& firmware, TNotifyEvent aoFechar);
// The open report screen, or nullptr.
TfrmRelatorio* FrmRelatorio();

} // namespace travenix
