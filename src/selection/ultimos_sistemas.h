#pragma once

#include "diagnosis/session/lista_diagnosticos.h"

#include <QPoint>
#include <QRect>
#include <vector>

namespace travenix {

// The history of tested systems kept in the data folder.
inline const QString ArquivoUltTestados = QStringLiteral("ult_testados.ini");

// Clears the list and loads the file when it exists, with the fault scans kept beside it; a
// file that cannot be read is deleted and leaves the list empty.
void CarregaHistorico(TListaDiagnosticos& historico, const QString& arquivo);
// Writes the history and the fault scans beside it. Raises Falha when the file cannot be
// written.
void SalvaHistorico(const TListaDiagnosticos& historico, const QString& arquivo);
// The record with the id, or nullptr.
TClassDiagnostico* RegistroHistorico(const TListaDiagnosticos& historico, const QString& diagID);

// One entry of the last tested systems, as its lines read.
struct TEntradaUltimo {
    QString DiagID;
    QString DataHora; // "Data/Hora: " + date + " " + time
    QString Veiculo;  // make + " - " + group + " " + model
    QString Sistema;
    QString Falhas; // "Total de falhas: " + count
};

// The entries, newest first.
std::vector<TEntradaUltimo> EntradasUltimos(const TListaDiagnosticos& historico);

// Where a click on an entry lands: its two buttons sit in the rightmost larguraBotoes pixels,
// the cloud report one starting topoRelatorio pixels down; the local PDF report's button takes
// the larguraPdf pixels left of them; anywhere else does nothing.
enum class TZonaUltimo { Nenhuma, Recarregar, Relatorio, RelatorioLocal };
TZonaUltimo ZonaUltimo(const QPoint& posicao, const QRect& entrada, int larguraBotoes,
                       int topoRelatorio, int larguraPdf);

} // namespace travenix
