#pragma once

#include <QJsonObject>
#include <QString>

namespace travenix {

class TBancoNuvem;
class TCaixaSaida;
class TRotasNuvem;

// The report calls: PUT /Relatorio and /RelatorioPorEmail store a report (the JSON as it came,
// plus company, date, plate, vehicle and customer columns to search by; the customer and their
// vehicles are kept too), GET Relatorio/ reads one, the three searches list a company's reports
// newest first, and RelatorioPorEmail/ sends a stored one.
void RegistraRelatorios(TRotasNuvem& rotas, TBancoNuvem& banco, TCaixaSaida& caixa);

// Stores a report; false when it has no id or no company.
bool GravaRelatorio(TBancoNuvem& banco, const QJsonObject& relatorio);

// The report as a small HTML page for the e-mail.
QString RelatorioHtml(const QJsonObject& relatorio);

} // namespace travenix
