#pragma once

#include "database/catalogo_filtros.h"

namespace travenix {

// The selection lists. Each returns the rows of its statement; a search text (used as typed,
// between "%" signs) narrows the list by its name column.

// ID_MONTADORA, NOME_MONTADORA_xx of the published makes of the chosen vehicle class.
std::unique_ptr<TQuery> ListaMontadoras(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                        const QString& busca);
// ID_GRUPO_MODELO, NOME_GRUPO_MODELO_xx of a make.
std::unique_ptr<TQuery> ListaGruposModelos(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                           qint64 idMontadora, const QString& busca);
// ID_MODELO, NOME_MODELO_xx of a model group.
std::unique_ptr<TQuery> ListaModelos(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                     qint64 idGrupoModelo, const QString& busca);
// ID_SIGLA, TITULO_xx of the system categories of a model.
std::unique_ptr<TQuery> ListaCategorias(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                        qint64 idModelo, const QString& busca);
// ID_SISTEMA, NOME_SISTEMA, ID_SIGLA, NOME_SIGLA, ANO_DE, ANO_ATE of a model and category.
std::unique_ptr<TQuery> ListaSistemas(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                      qint64 idModelo, const QString& idSigla,
                                      const QString& busca);
// The same for all categories of the model, without search.
std::unique_ptr<TQuery> ListaTodosSistemas(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                           qint64 idModelo);

// The search across lists: where the user stands decides how the system search pattern is
// built from the names already chosen.
enum class TListaBusca { Montadoras, Grupos, Modelos, Categorias, Sistemas, Resultados };

struct TPosicaoBusca {
    TListaBusca Lista = TListaBusca::Montadoras;
    QString Montadora;
    QString GrupoModelo;
    QString Modelo;
};

// Makes, groups and models whose "group model" name matches the normalised text.
std::unique_ptr<TQuery> BuscaPorModelo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                       const QString& texto);
// The same row for one published model (none when it is not published).
std::unique_ptr<TQuery> VeiculoDoModelo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                        qint64 idModelo);
// Systems whose "make group model category system" name matches the pattern of the position.
std::unique_ptr<TQuery> BuscaPorSistema(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                        const QString& texto, const TPosicaoBusca& posicao);

} // namespace travenix
