#pragma once

#include "diagnosis/session/lista_diagnosticos.h"

#include <QJsonObject>
#include <memory>

namespace travenix {

// The last automatic search's candidates, in the data folder.
inline const QString ArquivoBuscaAutomatica = QStringLiteral("busca_automatica.json");

// The JSON object form of a fault description, as the record's fault list holds it.
QJsonObject FalhaParaJson(const TClassFalhaDTB& falha);
// Raises Falha when the value does not describe a fault.
std::unique_ptr<TClassFalhaDTB> FalhaDeJson(const QJsonValue& json);

// The JSON object form of a record: one member per field, the customer and vehicle as nested
// objects (null when absent) and the faults as an owning list.
QJsonObject DiagnosticoParaJson(const TClassDiagnostico& diag);
// Raises Falha when the value does not describe a record.
std::unique_ptr<TClassDiagnostico> DiagnosticoDeJson(const QJsonValue& json);

// A list with its cursor ("index") and kind ("tipo", by its enumeration name) beside the
// owning-list members. Every record is written.
QJsonObject ListaDiagnosticosParaJson(const TListaDiagnosticos& lista);
// The list a JSON object describes. Only the first "listHelper" entries of "items" count
// (writers may leave spare entries behind them). Raises Falha when the value does not
// describe a list.
std::unique_ptr<TListaDiagnosticos> ListaDiagnosticosDeJson(const QJsonValue& json);

// Writes the list file; the previous file stays whole until the new one is complete. False,
// traced, when it cannot be written. Never raises.
bool SalvaListaDiagnosticosJson(const TListaDiagnosticos& lista, const QString& FileName);
// The list of a file; nullptr, traced, when the file is missing or damaged. Never raises.
std::unique_ptr<TListaDiagnosticos> CarregaListaDiagnosticosJson(const QString& FileName);

} // namespace travenix
