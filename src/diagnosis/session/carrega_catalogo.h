#pragma once

#include "database/catalogo_sessao.h"
#include "database/catalogo_sistema.h"
#include "diagnosis/model/atuador_ajuste.h"
#include "diagnosis/model/lista_falhas_dtb.h"
#include "diagnosis/model/lista_parametros.h"

namespace travenix {

// Fills the lists of a diagnostic session from the catalogue for the chosen system. Each
// list is emptied first, so a failing statement never leaves another system's content
// behind; the statement's Falha reaches the caller.

// The fault descriptions of the pair's two fault groups.
void CarregaFalhasDTB(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                      const TGruposAssociacao& grupos, TListaFalhasDTB& lista);
// The pair's parameters without visual-graph limits, by panel index, with their units.
void CarregaParametros(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                       qint64 idSistema, TListaParametros& lista);
// The pair's visual-graph parameters ("VGC"), by panel index, with units and limits.
void CarregaParametrosVG(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                         qint64 idSistema, TListaParametrosVG& lista);
// The actuator tests of a group, with their commands and watched parameters.
void CarregaAtuadores(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 grupoAtuadores,
                      TListaAtuadoresAjustes& lista);
// The adjustments of a group, the same way (with the kind of data the user enters).
void CarregaAjustes(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 grupoAjustes,
                    TListaAtuadoresAjustes& lista);

// The lists a session owns, filled together.
struct TListasSessao {
    TListaFalhasDTB& FalhasDTB;
    TListaParametros& ParametrosSVG;
    TListaParametrosVG& ParametrosCVG;
    TListaAtuadoresAjustes& Atuadores;
    TListaAtuadoresAjustes& Ajustes;
};

// Everything of a model-system pair, through its association groups. A pair the catalogue
// does not know leaves every list empty.
void CarregaCatalogoSistema(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                            qint64 idSistema, const TListasSessao& listas);

} // namespace travenix
