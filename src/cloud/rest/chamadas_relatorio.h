#pragma once

#include "cloud/nv_relatorio.h"
#include "cloud/rest/rest_lib.h"

#include <QDate>
#include <QString>
#include <optional>

namespace travenix {

// The report calls of the service root. A GET gives nothing when the request fails or the
// answer does not convert; PUT answers "OK" or the answer's JSON text and raises Falha when the
// service cannot be reached.

// Asks the service root to e-mail a stored report to the customer's address (in small
// letters). "OK" when sent; otherwise the answer text, "ERRO" when the request failed.
QString RelatorioPorEmail(const TClass_RestLib& rest, qint64 relatorio, const QString& email);

// The stored report; a new empty one when there is none with the id.
std::optional<TClassNVRelatorio> GetRelatorio(const TClass_RestLib& rest, const QString& id);

// What the text of a report search is compared with.
inline const QString BuscaVeiculo = QStringLiteral("VEICULO");
inline const QString BuscaPlaca = QStringLiteral("PLACA");
inline const QString BuscaCliente = QStringLiteral("CLIENTE");

// The company's reports, newest first; an empty list when none matches.
std::optional<TClassNVListaRelatorios> GetListaRelatoriosPorData(const TClass_RestLib& rest,
                                                                 qint64 empresa, const QDate& de,
                                                                 const QDate& ate);
std::optional<TClassNVListaRelatorios> GetListaRelatorios(const TClass_RestLib& rest,
                                                          qint64 empresa, const QString& texto,
                                                          const QString& busca);
std::optional<TClassNVListaRelatorios> GetUltimosRelatorios(const TClass_RestLib& rest,
                                                            qint64 empresa);

// Stores the report; by e-mail also sends it to the customer. Both trim the report's lists
// first, so that no spare item travels.
QString PutRelatorio(const TClass_RestLib& rest, TClassNVRelatorio& relatorio);
QString PutRelatorioPorEmail(const TClass_RestLib& rest, TClassNVRelatorio& relatorio);

} // namespace travenix
