/*
 * Builds the SQL of the selection lists and of the search across lists, runs it through dm.Search
 * and hands the result rows to the caller. The lists follow the chain make, group, model,
 * category, system, and each takes the id picked one level up. Each list keeps only ids returned
 * by a FiltroPublicado subquery, adds CondicaoLike on its name column and orders by that column.
 * Column names ending in "_" are completed by opcoes.Coluna. The two searches match a composed
 * name against a pattern built with NormalizaBusca; the system search reads from a table that dm
 * materialises.
 */
#include "database/catalogo_selecao.h"

#include "database/catalogo_nomes.h"
#include "database/sql_literal.h"

namespace travenix {

namespace {

QString Numero(qint64 valor) {
    return QString::number(valor);
}

// Systems of a model (optionally of one category), with the search on the system name.
QString SqlSistemas(const TOpcoesCatalogo& opcoes, qint64 idModelo, const QString& condicoes) {
    // The completed name column is used twice, as the NOME_SISTEMA alias and as the sort key.
    // condicoes is spliced right after the published filter, so it must be empty or begin with "
    // AND".
    const QString nome = opcoes.Coluna(QStringLiteral("S.NOME_SISTEMA_"));
    // "(1=1)" lets every later piece, including an empty condition, start uniformly with AND.
    return QStringLiteral("SELECT DISTINCT S.ID_SISTEMA, ") + nome +
           QStringLiteral(" AS NOME_SISTEMA, SS.ID_SIGLA, ") +
           opcoes.Coluna(QStringLiteral("SS.TITULO_")) +
           QStringLiteral(" AS NOME_SIGLA, A.ANO_DE, A.ANO_ATE "
                          "FROM ASSOCIACAO_MODELO_SISTEMA A, MODELOS M, SISTEMAS S, "
                          "SIGLAS_SISTEMA SS WHERE (1=1) AND S.ID_SISTEMA IN ") +
           FiltroPublicadoSistemasDoModelo(opcoes, idModelo) + condicoes +
           QStringLiteral(" AND A.ID_MODELO = ") + Numero(idModelo) +
           QStringLiteral(" AND M.ID_MODELO = A.ID_MODELO AND S.ID_SISTEMA = A.ID_SISTEMA "
                          "AND SS.ID_SIGLA = S.ID_SIGLA ORDER BY ") +
           nome;
}

} // namespace

std::unique_ptr<TQuery> ListaMontadoras(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                        const QString& busca) {
    // FiltroClasse on ICONE narrows the makes to the chosen class. The search applies only to the
    // name column.
    const QString nome = opcoes.Coluna(QStringLiteral("NOME_MONTADORA_"));
    return dm.Search(QStringLiteral("SELECT ID_MONTADORA, ") + nome +
                     QStringLiteral(" FROM MONTADORAS WHERE (1=1)  AND ID_MONTADORA IN ") +
                     FiltroPublicado(opcoes, QStringLiteral("MT.id_montadora")) +
                     CondicaoLike(nome, busca) + FiltroClasse(opcoes, QStringLiteral("ICONE")) +
                     QStringLiteral(" ORDER BY ") + nome);
}

std::unique_ptr<TQuery> ListaGruposModelos(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                           qint64 idMontadora, const QString& busca) {
    // The make id is spliced as a number, so it needs no quoting; only the search text goes
    // through CondicaoLike.
    const QString nome = opcoes.Coluna(QStringLiteral("NOME_GRUPO_MODELO_"));
    return dm.Search(QStringLiteral("SELECT ID_GRUPO_MODELO, ") + nome +
                     QStringLiteral(" FROM GRUPO_MODELOS WHERE (1=1) AND ID_MONTADORA = ") +
                     Numero(idMontadora) + QStringLiteral(" AND ID_GRUPO_MODELO IN ") +
                     FiltroPublicado(opcoes, QStringLiteral("G.id_grupo_modelo")) +
                     CondicaoLike(nome, busca) + QStringLiteral(" ORDER BY ") + nome);
}

std::unique_ptr<TQuery> ListaModelos(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                     qint64 idGrupoModelo, const QString& busca) {
    const QString nome = opcoes.Coluna(QStringLiteral("NOME_MODELO_"));
    return dm.Search(QStringLiteral("SELECT ID_MODELO, ") + nome +
                     QStringLiteral(" FROM MODELOS WHERE (1=1) AND ID_GRUPO_MODELO = ") +
                     Numero(idGrupoModelo) + QStringLiteral(" AND ID_MODELO IN ") +
                     FiltroPublicado(opcoes, QStringLiteral("M.id_modelo")) +
                     CondicaoLike(nome, busca) + QStringLiteral(" ORDER BY ") + nome);
}

std::unique_ptr<TQuery> ListaCategorias(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                        qint64 idModelo, const QString& busca) {
    // Categories are reached through the model's systems, so DISTINCT keeps one row per category
    // even when many systems share it. This filter also receives the model id.
    const QString titulo = opcoes.Coluna(QStringLiteral("SS.TITULO_"));
    return dm.Search(QStringLiteral("SELECT DISTINCT SS.ID_SIGLA, ") + titulo +
                     QStringLiteral(" FROM ASSOCIACAO_MODELO_SISTEMA A, MODELOS M, SISTEMAS S, "
                                    "SIGLAS_SISTEMA SS WHERE (1=1) AND SS.ID_SIGLA IN ") +
                     FiltroPublicado(opcoes, QStringLiteral("SS.ID_SIGLA"), idModelo) +
                     CondicaoLike(titulo, busca) + QStringLiteral(" AND A.ID_MODELO = ") +
                     Numero(idModelo) +
                     QStringLiteral(" AND M.ID_MODELO = A.ID_MODELO AND S.ID_SISTEMA = "
                                    "A.ID_SISTEMA AND SS.ID_SIGLA = S.ID_SIGLA ORDER BY ") +
                     titulo);
}

std::unique_ptr<TQuery> ListaSistemas(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                      qint64 idModelo, const QString& idSigla,
                                      const QString& busca) {
    // The category code is text and is therefore quoted with QuotedStr. The search is on the same
    // completed system name column that SqlSistemas selects and sorts by.
    return dm.Search(
        SqlSistemas(opcoes, idModelo,
                    CondicaoLike(opcoes.Coluna(QStringLiteral("S.NOME_SISTEMA_")), busca) +
                        QStringLiteral(" AND S.ID_SIGLA = ") + QuotedStr(idSigla)));
}

std::unique_ptr<TQuery> ListaTodosSistemas(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                           qint64 idModelo) {
    // An empty condition gives the same statement with no category or search filter.
    return dm.Search(SqlSistemas(opcoes, idModelo, QString()));
}

namespace {

// Make, group and model rows of the published models, named in the catalogue's language,
// narrowed by the condition on the composed name or the model.
std::unique_ptr<TQuery> Veiculos(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                 const QString& condicao) {
    // The inner select X computes NOME_COMPOSTO, and the outer WHERE filters on that alias, which
    // the inner WHERE could not reference. DISTINCT is needed because the association holds one
    // row per system, so each model would otherwise repeat.
    const QString montadora = opcoes.Coluna(QStringLiteral("NOME_MONTADORA_"));
    const QString grupo = opcoes.Coluna(QStringLiteral("NOME_GRUPO_MODELO_"));
    const QString modelo = opcoes.Coluna(QStringLiteral("NOME_MODELO_"));
    return dm.Search(
        QStringLiteral("SELECT X.* FROM (SELECT DISTINCT MT.ID_MONTADORA, MT.") + montadora +
        QStringLiteral(", MT.ICONE, GM.ID_GRUPO_MODELO, GM.") + grupo +
        QStringLiteral(", MD.ID_MODELO, MD.") + modelo + QStringLiteral(", GM.") + grupo +
        QStringLiteral(" || ' ' || MD.") + modelo +
        QStringLiteral(" AS NOME_COMPOSTO FROM ASSOCIACAO_MODELO_SISTEMA A, MONTADORAS MT, "
                       "GRUPO_MODELOS GM, MODELOS MD WHERE (1=1) AND MD.ID_MODELO IN ") +
        FiltroPublicado(opcoes, QStringLiteral("M.ID_MODELO")) +
        FiltroClasse(opcoes, QStringLiteral("MT.ICONE")) +
        QStringLiteral(" AND MD.ID_MODELO = A.ID_MODELO AND GM.ID_GRUPO_MODELO = "
                       "MD.ID_GRUPO_MODELO AND MT.ID_MONTADORA = GM.ID_MONTADORA) X "
                       "WHERE ") +
        condicao + QStringLiteral(" ORDER BY X.") + montadora + QStringLiteral(", X.") + grupo +
        QStringLiteral(", X.") + modelo);
}

} // namespace

std::unique_ptr<TQuery> BuscaPorModelo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                       const QString& texto) {
    // Example: "gol 1.6" becomes the pattern '%GOL%1.6%', matching a composed name such as "GOL
    // 1.6 TURBO".
    return Veiculos(dm, opcoes,
                    QStringLiteral("X.NOME_COMPOSTO LIKE ") +
                        QuotedStr(u'%' + NormalizaBusca(texto) + u'%'));
}

std::unique_ptr<TQuery> VeiculoDoModelo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                        qint64 idModelo) {
    // Gives the same columns as BuscaPorModelo for one model id. The set is empty when the model
    // fails the published or class filter.
    return Veiculos(dm, opcoes, QStringLiteral("X.ID_MODELO = ") + QString::number(idModelo));
}

namespace {

// Puts the names already chosen before the typed text, in the composed name's order and separated
// by "%". Example: at Modelos with make "ABC", group "XY" and text "inj", the pattern is
// "%ABC%XY%INJ%". The chosen names are inserted as they stand, not normalised. Montadoras,
// Sistemas and Resultados fall to the default, the text alone.
QString PadraoSistema(const QString& texto, const TPosicaoBusca& posicao) {
    const QString normalizado = NormalizaBusca(texto);
    const QChar p = u'%';
    switch (posicao.Lista) {
    case TListaBusca::Grupos:
        return p + posicao.Montadora + p + normalizado + p;
    case TListaBusca::Modelos:
        return p + posicao.Montadora + p + posicao.GrupoModelo + p + normalizado + p;
    case TListaBusca::Categorias:
        return p + posicao.Montadora + p + posicao.GrupoModelo + p + posicao.Modelo + p +
               normalizado + p;
    default:
        return p + normalizado + p;
    }
}

} // namespace

std::unique_ptr<TQuery> BuscaPorSistema(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                        const QString& texto, const TPosicaoBusca& posicao) {
    const QString montadora = opcoes.Coluna(QStringLiteral("NOME_MONTADORA_"));
    const QString grupo = opcoes.Coluna(QStringLiteral("NOME_GRUPO_MODELO_"));
    const QString modelo = opcoes.Coluna(QStringLiteral("NOME_MODELO_"));
    // These names carry no table alias because they are prefixed with "MT.", "SS." and the other
    // aliases inside the statement, and with "X." outside it.
    const QString categoria = opcoes.Coluna(QStringLiteral("TITULO_"));
    const QString sistema = opcoes.Coluna(QStringLiteral("NOME_SISTEMA_"));
    // Composing the name of every published pair costs tens of milliseconds on a large
    // catalogue, and only the typed text changes from one search to the next: the composed
    // rows are kept in a temporary table until the catalogue or the options change.
    const QString pares = dm.TabelaMaterializada(
        QStringLiteral("BUSCA_POR_SISTEMA"),
        QStringLiteral("SELECT DISTINCT MT.ID_MONTADORA, MT.") + montadora +
            QStringLiteral(", MT.ICONE, GM.ID_GRUPO_MODELO, GM.") + grupo +
            QStringLiteral(", MD.ID_MODELO, MD.") + modelo + QStringLiteral(", SS.ID_SIGLA, SS.") +
            categoria + QStringLiteral(", S.ID_SISTEMA, S.") + sistema +
            QStringLiteral(", A.ANO_DE, A.ANO_ATE, MT.") + montadora +
            QStringLiteral(" || ' ' || GM.") + grupo + QStringLiteral(" || ' ' || MD.") + modelo +
            QStringLiteral(" || ' ' || SS.") + categoria + QStringLiteral(" || ' ' || S.") +
            sistema +
            QStringLiteral(" AS NOME_COMPOSTO FROM ASSOCIACAO_MODELO_SISTEMA A, MONTADORAS MT, "
                           "GRUPO_MODELOS GM, MODELOS MD, SIGLAS_SISTEMA SS, SISTEMAS S "
                           "WHERE (1=1) AND S.ID_SISTEMA IN ") +
            FiltroPublicado(opcoes, QStringLiteral("S.ID_SISTEMA")) +
            FiltroClasse(opcoes, QStringLiteral("MT.ICONE")) +
            QStringLiteral(" AND MD.ID_MODELO = A.ID_MODELO AND GM.ID_GRUPO_MODELO = "
                           "MD.ID_GRUPO_MODELO AND MT.ID_MONTADORA = GM.ID_MONTADORA "
                           "AND S.ID_SISTEMA = A.ID_SISTEMA AND SS.ID_SIGLA = S.ID_SIGLA"));
    // The name returned by TabelaMaterializada is used as the table in FROM. Rows with identical
    // names are finally ordered by end year.
    return dm.Search(QStringLiteral("SELECT X.* FROM ") + pares +
                     QStringLiteral(" X WHERE X.NOME_COMPOSTO LIKE ") +
                     QuotedStr(PadraoSistema(texto, posicao)) + QStringLiteral(" ORDER BY X.") +
                     montadora + QStringLiteral(", X.") + grupo + QStringLiteral(", X.") + modelo +
                     QStringLiteral(", X.") + categoria + QStringLiteral(", X.") + sistema +
                     QStringLiteral(", X.ANO_ATE"));
}

} // namespace travenix
