#pragma once

#include "database/catalogo_filtros.h"

#include <optional>
#include <vector>

namespace travenix {

// Statements about one model-system pair of the catalogue.

// A.local_conect of the pair (one row, or none).
std::unique_ptr<TQuery> LocalConector(TDmTravenix& dm, qint64 idModelo, qint64 idSistema);

struct TAdaptadorCatalogo {
    qint64 Id = 0;
    QString Nome;
    QString Arquivo;     // picture file name
    QString Programacao; // only in the candidate form
};

// The pair's adapters for the screen: the first, and the second of an adapter pair
// (id_adap 100 or more names a pair in grupo_adaptadores). Empty when nothing matches.
std::vector<TAdaptadorCatalogo> AdaptadoresSistema(TDmTravenix& dm, qint64 idModelo,
                                                   qint64 idSistema);
// The adapter of an automatic-search candidate: only when the pair is reached with the plain
// "OBD" adapter alone.
std::optional<TAdaptadorCatalogo> AdaptadorCandidato(TDmTravenix& dm, qint64 idModelo,
                                                     qint64 idSistema);

struct TProgramacaoAdaptador {
    QString ProgV2;
    QString ProgV3;
};
// Upper-case programming texts of an adapter; raises Falha "Adaptador não encontrado: " + id.
TProgramacaoAdaptador ProgramacaoAdaptador(TDmTravenix& dm, qint64 idAdaptador);

struct TModelosDispositivo {
    qint64 ModeloCF = 0;
    qint64 ModeloFLX = 0;
};
// The device model codes of the pair; system 700 is fixed (CF 0, FLX 1) and reads nothing.
// Raises Falha "Modelo CF não encontrado: " + system id when the pair does not exist.
TModelosDispositivo ModelosDispositivo(TDmTravenix& dm, qint64 idModelo, qint64 idSistema);

struct TGruposAssociacao {
    qint64 IdAssociacao = 0;
    qint64 GrupoFalhas = 0;
    qint64 GrupoFalhasGen = 0;
    qint64 GrupoParametros = 0;
    qint64 GrupoVisualGraph = 0;
    qint64 GrupoAjustes = 0;
    qint64 GrupoAtuadores = 0;
};
// The association row and its six content groups. In normal mode a group counts only when it
// has content (0 otherwise): a row with a non-null item in its _OLD table, or in its new table
// when the group does not occur in the _OLD table at all. False, leaving grupos unchanged,
// when the pair does not exist.
bool GruposAssociacao(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                      qint64 idSistema, TGruposAssociacao& grupos);

} // namespace travenix
