#pragma once

#include "database/catalogo_filtros.h"

#include <optional>
#include <vector>

namespace travenix {

// What the catalogue gives a diagnostic session for its system: plain records, which the
// session turns into its own objects.

struct TUnidadeCatalogo {
    qint64 ID = 0;
    QString Titulo;
};

struct TFalhaCatalogo {
    qint64 GrupoID = 0;
    qint64 FalhaID = 0;
    QString CodHexa;
    QString FalhaPC;
    quint64 ScannerID = 0;
    qint64 TituloID = 0;
    QString Descricao;
};

struct TParametroCatalogo {
    qint64 GrupoID = 0;
    qint64 ID = 0;
    qint64 Indice = 0;
    QString Titulo;
    QString Abreviacao;
    QString CategoriaStr;
    std::optional<TUnidadeCatalogo> Unidade; // when the parameter has a unit
};

// A visual-graph parameter: category "VGC", with its scale limits.
struct TParametroGraficoCatalogo : TParametroCatalogo {
    double LimiteInferior = 0;
    double LimiteSuperior = 0;
};

// An actuator test or an adjustment, with the parameters watched while it runs (ID, Indice,
// Titulo and unit filled).
struct TAcaoCatalogo {
    qint64 ID = -1;
    QString Titulo;
    int IniciaExecutando = 0;
    int EsperaCmdSaida = 0;
    int EntradaDados = 0; // adjustments only
    qint64 ComandoID = 0;
    QString ComandoOn;
    QString ComandoOff;
    QString ComandoAdd;
    std::vector<TParametroCatalogo> Parametros;
};

// Fault descriptions of the two fault groups, ordered by FALHA_PC and ID_SCANNER (old fallback);
// none when the first row has no fault.
std::vector<TFalhaCatalogo> FalhasDoSistema(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                            qint64 grupoFalhas, qint64 grupoFalhasGen);
// The pair's group parameters other than the graph categories, by panel index (old fallback).
std::vector<TParametroCatalogo> ParametrosDoSistema(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                                    qint64 idModelo, qint64 idSistema);
// The pair's visual-graph parameters, by panel index (always the new table).
std::vector<TParametroGraficoCatalogo> ParametrosGraficoDoSistema(TDmTravenix& dm,
                                                                  const TOpcoesCatalogo& opcoes,
                                                                  qint64 idModelo,
                                                                  qint64 idSistema);
// The actuator tests of a group, by INDICE (old fallback); none when the first has no ID.
std::vector<TAcaoCatalogo> AtuadoresDoGrupo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                            qint64 grupoAtuadores);
// The adjustments of a group, the same way.
std::vector<TAcaoCatalogo> AjustesDoGrupo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                          qint64 grupoAjustes);

} // namespace travenix
