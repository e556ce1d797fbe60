/*
 * Reads what the catalogue holds for one model-system pair: the titles of its actuators,
 * adjustments and faults, its parameters with units, the counts of each, and one fault's title by
 * code. Every statement reaches the pair's group ids through its ASSOCIACAO_MODELO_SISTEMA row,
 * either as a scalar subquery or as a derived table X joined to the item table. Lists go through
 * SearchComOld, so the _OLD tables win whenever they have rows. Titles come from the language
 * column chosen by TOpcoesCatalogo.
 */
#include "database/catalogo_info.h"

#include "database/sql_literal.h"

namespace travenix {

namespace {

// The pair's association row, as a subquery for one of its group columns.
QString GrupoDoPar(const QString& coluna, qint64 idModelo, qint64 idSistema) {
    // This is used as a scalar value. When the pair has no association row it yields NULL, the
    // equality matches nothing, and the caller gets an empty list or a zero count.
    return QStringLiteral("(SELECT X.%1 FROM ASSOCIACAO_MODELO_SISTEMA X WHERE X.ID_MODELO = %2 "
                          "AND X.ID_SISTEMA = %3)")
        .arg(coluna)
        .arg(idModelo)
        .arg(idSistema);
}

QString GruposFalhasDoPar(qint64 idModelo, qint64 idSistema) {
    // The derived table X carries the pair's two fault-group columns; a fault belongs to the pair
    // when its group equals either of them.
    return QStringLiteral("(SELECT X.ID_GRUPO_FALHAS, X.ID_GRUPO_FALHAS_GEN FROM "
                          "ASSOCIACAO_MODELO_SISTEMA X WHERE X.ID_MODELO = %1 AND "
                          "X.ID_SISTEMA = %2) X")
        .arg(idModelo)
        .arg(idSistema);
}

QStringList TitulosEmMaiusculas(TQuery& query, const QString& coluna) {
    QStringList titulos;
    // Starts from the first row whatever the cursor position, and upper-cases every title.
    for (query.First(); !query.Eof(); query.Next())
        titulos << query.FieldByName(coluna).AsString().toUpper();
    return titulos;
}

// Actuators and adjustments share their shape.
struct TTabelasAcao {
    QString Associacao; // ASSOCIACAO_GRUPO_ATUADORES
    QString Itens;      // ATUADORES
    QString Id;         // ID_ATUADOR
    QString Grupo;      // ID_GRUPO_ATUADORES
};

QStringList InfoAcoes(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, const TTabelasAcao& t,
                      qint64 idModelo, qint64 idSistema) {
    const QString titulo = opcoes.Coluna(QStringLiteral("A.titulo_"));
    // Built with surrounding spaces so the same text serves in the statement and as the left side
    // of the _OLD replacement, e.g. " ASSOCIACAO_GRUPO_AJUSTES AGA " becomes "
    // ASSOCIACAO_GRUPO_AJUSTES_OLD AGA ".
    const QString associacao = u' ' + t.Associacao + QStringLiteral(" AGA ");
    // The LEFT JOIN keeps association rows whose item row is missing, so these give an empty title
    // instead of dropping out.
    const auto query = SearchComOld(
        dm, opcoes,
        QStringLiteral("SELECT AGA.%1, %2, %3 FROM")
                .arg(t.Id, titulo, opcoes.Coluna(QStringLiteral("A.abrev_kp_"))) +
            associacao +
            QStringLiteral("LEFT JOIN %1 A ON A.%2 = AGA.%2 WHERE AGA.%3 = ")
                .arg(t.Itens, t.Id, t.Grupo) +
            GrupoDoPar(t.Grupo, idModelo, idSistema) + QStringLiteral(" ORDER BY ") + titulo,
        {{associacao, u' ' + t.Associacao + QStringLiteral("_OLD AGA ")}});
    // An empty result, or a first row without an item id, gives an empty list; only the first row
    // is checked.
    if (query->IsEmpty() || query->FieldByName(t.Id).IsNull())
        return {};
    return TitulosEmMaiusculas(*query, opcoes.Coluna(QStringLiteral("titulo_")));
}

int Contagem(TDmTravenix& dm, const QString& sql) {
    const auto query = dm.Search(sql);
    return static_cast<int>(InteiroOuZero(*query, QStringLiteral("QTD_INFO")));
}

// The count in the _OLD table or, when that is zero, in the new one.
int ContagemComOld(TDmTravenix& dm, const QString& tabela, const QString& alias,
                   const QString& item, const QString& grupo, qint64 idModelo, qint64 idSistema) {
    const auto sql = [&](const QString& nome) {
        return QStringLiteral("SELECT COUNT(%1.%2) AS QTD_INFO FROM %3 %1 WHERE %1.%2 IS NOT NULL "
                              "AND %1.%4 = ")
                   .arg(alias, item, nome, grupo) +
               GrupoDoPar(grupo, idModelo, idSistema);
    };
    // The current table is counted only when the _OLD one has nothing for the pair, the same
    // precedence SearchComOld gives the lists. Example: 12 old and 15 new gives 12; 0 old and 15
    // new gives 15.
    const int antigos = Contagem(dm, sql(tabela + QStringLiteral("_OLD")));
    return antigos != 0 ? antigos : Contagem(dm, sql(tabela));
}

} // namespace

QStringList InfoAtuadores(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                          qint64 idSistema) {
    return InfoAcoes(
        dm, opcoes, {"ASSOCIACAO_GRUPO_ATUADORES", "ATUADORES", "ID_ATUADOR", "ID_GRUPO_ATUADORES"},
        idModelo, idSistema);
}

QStringList InfoAjustes(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                        qint64 idSistema) {
    return InfoAcoes(dm, opcoes,
                     {"ASSOCIACAO_GRUPO_AJUSTES", "AJUSTES", "ID_AJUSTE", "ID_GRUPO_AJUSTES"},
                     idModelo, idSistema);
}

QStringList InfoFalhas(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                       qint64 idSistema) {
    const QString titulo = opcoes.Coluna(QStringLiteral("TITULO_"));
    // The FROM text " FALHAS F , " keeps a space before the comma so the replacement " FALHAS F "
    // matches it. The list stops at 100 faults in id order.
    const auto query = SearchComOld(
        dm, opcoes,
        QStringLiteral("SELECT F.*, TF.") + titulo + QStringLiteral(" FROM FALHAS F , ") +
            GruposFalhasDoPar(idModelo, idSistema) +
            QStringLiteral(" LEFT JOIN TITULOS_FALHAS TF ON TF.ID_TITULO = F.ID_TITULO WHERE "
                           "F.ID_GRUPO_FALHAS IN (X.ID_GRUPO_FALHAS, X.ID_GRUPO_FALHAS_GEN) "
                           "ORDER BY F.ID_FALHA LIMIT 100"),
        {{QStringLiteral(" FALHAS F "), QStringLiteral(" FALHAS_OLD F ")}});
    return TitulosEmMaiusculas(*query, titulo);
}

std::vector<TInfoParametro> InfoParametros(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                           qint64 idModelo, qint64 idSistema) {
    const QString titulo = opcoes.Coluna(QStringLiteral("TITULO_"));
    // %1 is used twice, so both the parameter title and the unit title use the language column. A
    // parameter without a unit gets a NULL TITULO_UNIDADE.
    const QString colunas =
        QStringLiteral("SELECT P.id_parametro, P.%1 AS TITULO, CASE WHEN P.ID_UNIDADE IS NOT "
                       "NULL THEN (SELECT U.%1 FROM UNIDADES U WHERE U.ID_UNIDADE = "
                       "P.ID_UNIDADE) END AS TITULO_UNIDADE, X.INDICE_PAINEL FROM ")
            .arg(titulo);
    const QString par =
        QStringLiteral("A.ID_MODELO = %1 AND A.ID_SISTEMA = %2").arg(idModelo).arg(idSistema);
    // UNION ALL joins the parameters of the pair's visual-graph group with those of its parameter
    // group, leaving out parameter-group rows of category VGC or VGA. A parameter in both halves
    // appears twice.
    const QString sql =
        colunas +
        QStringLiteral("(SELECT V.* FROM ASSOCIACAO_MODELO_SISTEMA A , VISUALGRAPH V WHERE ") +
        par +
        QStringLiteral(" AND V.ID_GRUPO_VISUALGRAPH = A.ID_GRUPO_VISUALGRAPH) X, PARAMETROS P "
                       "WHERE P.ID_PARAMETRO = X.ID_PARAMETRO UNION all ") +
        colunas +
        QStringLiteral("(SELECT PG.* FROM ASSOCIACAO_MODELO_SISTEMA A , PARAMETROS_POR_GRUPO PG "
                       "WHERE ") +
        par +
        QStringLiteral(" AND PG.ID_GRUPO_PARAMETROS = A.ID_GRUPO_PARAMETROS AND "
                       "COALESCE(PG.CATEGORIA_PARAMETRO, '') NOT IN ('VGC', 'VGA')) X, "
                       "PARAMETROS P WHERE P.ID_PARAMETRO = X.ID_PARAMETRO");
    // In normal mode both replacements apply to the one statement, so both halves of the union
    // read their _OLD tables together. The current tables are read only when that combined
    // statement gives no row.
    const auto query = SearchComOld(
        dm, opcoes, sql,
        {{QStringLiteral(" , VISUALGRAPH V "), QStringLiteral(" , VISUALGRAPH_OLD V ")},
         {QStringLiteral(" , PARAMETROS_POR_GRUPO PG "),
          QStringLiteral(" , PARAMETROS_POR_GRUPO_OLD PG ")}});
    std::vector<TInfoParametro> parametros;
    for (; !query->Eof(); query->Next())
        parametros.push_back({query->FieldByName(QStringLiteral("TITULO")).AsString().toUpper(),
                              query->FieldByName(QStringLiteral("TITULO_UNIDADE")).AsString()});
    return parametros;
}

TTotaisInfo TotaisInfo(TDmTravenix& dm, qint64 idModelo, qint64 idSistema) {
    TTotaisInfo totais;
    totais.Ajustes = ContagemComOld(dm, QStringLiteral("ASSOCIACAO_GRUPO_AJUSTES"),
                                    QStringLiteral("AGA"), QStringLiteral("ID_AJUSTE"),
                                    QStringLiteral("ID_GRUPO_AJUSTES"), idModelo, idSistema);
    totais.Atuadores = ContagemComOld(dm, QStringLiteral("ASSOCIACAO_GRUPO_ATUADORES"),
                                      QStringLiteral("AGA"), QStringLiteral("ID_ATUADOR"),
                                      QStringLiteral("ID_GRUPO_ATUADORES"), idModelo, idSistema);
    // Faults are counted directly on FALHAS, with no _OLD step and no limit, so this total can
    // differ from the length of the list InfoFalhas returns.
    totais.Falhas = Contagem(dm, QStringLiteral("SELECT COUNT(F.ID_FALHA) AS QTD_INFO FROM "
                                                "FALHAS F, ") +
                                     GruposFalhasDoPar(idModelo, idSistema) +
                                     QStringLiteral(" WHERE F.ID_GRUPO_FALHAS IN "
                                                    "(X.ID_GRUPO_FALHAS, X.ID_GRUPO_FALHAS_GEN)"));
    // The two sources are counted separately and added, so one may come from _OLD and the other
    // from the current table. The parameter-group count also includes the VGC and VGA rows that
    // InfoParametros leaves out.
    totais.Parametros = ContagemComOld(dm, QStringLiteral("PARAMETROS_POR_GRUPO"),
                                       QStringLiteral("PGO"), QStringLiteral("ID_PARAMETRO"),
                                       QStringLiteral("ID_GRUPO_PARAMETROS"), idModelo, idSistema) +
                        ContagemComOld(dm, QStringLiteral("VISUALGRAPH"), QStringLiteral("VO"),
                                       QStringLiteral("ID_PARAMETRO"),
                                       QStringLiteral("ID_GRUPO_VISUALGRAPH"), idModelo, idSistema);
    return totais;
}

QString FalhaPorCodigo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                       qint64 idSistema, const QString& codigo) {
    const QString titulo = opcoes.Coluna(QStringLiteral("TITULO_"));
    // Unlike InfoFalhas, the title join is an inner join, so a fault without a title row is not
    // found. Both sides are upper-cased, so "ab12" matches "AB12".
    const auto query = SearchComOld(
        dm, opcoes,
        QStringLiteral("SELECT F.*, TF.") + titulo + QStringLiteral(" FROM FALHAS F , ") +
            GruposFalhasDoPar(idModelo, idSistema) +
            QStringLiteral(", TITULOS_FALHAS TF WHERE UPPER(F.COD_HEXA) = ") +
            QuotedStr(codigo.toUpper()) +
            QStringLiteral(" AND F.ID_GRUPO_FALHAS IN (X.ID_GRUPO_FALHAS, "
                           "X.ID_GRUPO_FALHAS_GEN) AND TF.ID_TITULO = F.ID_TITULO "
                           "ORDER BY F.ID_GRUPO_FALHAS, F.FALHA_PC"),
        {{QStringLiteral(" FALHAS F "), QStringLiteral(" FALHAS_OLD F ")}});
    // When several faults match, they are ordered by group and FALHA_PC and only the first is
    // used; no match gives an empty string.
    if (query->IsEmpty())
        return {};
    return query->FieldByName(QStringLiteral("FALHA_PC")).AsString() + QStringLiteral(" - ") +
           query->FieldByName(titulo).AsString();
}

} // namespace travenix
