#pragma once

#include "database/catalogo_filtros.h"

#include <QStringList>
#include <vector>

namespace travenix {

// The information lists of the selection screen for one model-system pair: upper-case titles.

// Actuator test titles (old fallback); none when the first row has no actuator.
QStringList InfoAtuadores(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                          qint64 idSistema);
// Adjustment titles, the same way.
QStringList InfoAjustes(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                        qint64 idSistema);
// Up to 100 fault titles of both fault groups (old fallback).
QStringList InfoFalhas(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                       qint64 idSistema);
struct TInfoParametro {
    QString Titulo;
    QString Unidade; // empty when the parameter has no unit
};
// Graph parameters, then group parameters other than the graph categories "VGC" and "VGA"
// (old fallback on both tables at once).
std::vector<TInfoParametro> InfoParametros(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                           qint64 idModelo, qint64 idSistema);

// The totals shown beside the lists (independent of test mode).
struct TTotaisInfo {
    int Ajustes = 0;
    int Atuadores = 0;
    int Falhas = 0;
    int Parametros = 0;
};
TTotaisInfo TotaisInfo(TDmTravenix& dm, qint64 idModelo, qint64 idSistema);

// FALHA_PC + " - " + title of the fault with that code in the pair's fault groups (old
// fallback), or "".
QString FalhaPorCodigo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                       qint64 idSistema, const QString& codigo);

} // namespace travenix
