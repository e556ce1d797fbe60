/*
 * Builds the SQL fragments the catalogue statements share: the vehicle-class condition, the
 * release or test-status condition, the subquery of identifiers with a published model-system
 * pair, and LIKE searches. SearchComOld runs a statement on the _OLD group tables before the
 * current ones. InteiroOuZero reads a single integer result.
 */
#include "database/catalogo_filtros.h"

#include "database/sql_literal.h"

namespace travenix {

QString FiltroClasse(const TOpcoesCatalogo& opcoes, const QString& coluna) {
    // Example: coluna "MT.ICONE" with icon_auto gives " AND ((MT.ICONE = 0) OR (MT.ICONE = 3)) ".
    // Any other category adds no condition.
    const auto classe = [&](int a, int b) {
        return QStringLiteral(" AND ((%1 = %2) OR (%1 = %3)) ").arg(coluna).arg(a).arg(b);
    };
    if (opcoes.IconeCategoria == QStringLiteral("icon_auto"))
        return classe(0, 3);
    if (opcoes.IconeCategoria == QStringLiteral("icon_diesel"))
        return classe(1, 2);
    return {};
}

namespace {

QString FiltroEstado(const TOpcoesCatalogo& opcoes) {
    // Outside test mode, the joined make, model group, model and system rows must all be released.
    // In test mode with the switch on, only the system status is filtered; with it off, nothing
    // is.
    if (!opcoes.ModoTeste)
        return QStringLiteral("AND M.liberado = 1 AND S.liberado = 1 AND G.liberado = 1 "
                              "AND MT.liberado = 1 ");
    if (opcoes.ChaveModoTeste)
        return QStringLiteral("AND (S.status <> 0) and (S.status <> 6) ");
    return {};
}

} // namespace

namespace {

QString SubconsultaPublicados(const TOpcoesCatalogo& opcoes, const QString& coluna,
                              const QString& condicaoPares) {
    // The (1=1) lets every added condition begin with AND, including when FiltroEstado or
    // FiltroClasse add nothing.
    return QStringLiteral("(SELECT DISTINCT ") + coluna +
           QStringLiteral(" FROM associacao_modelo_sistema A, modelos M, SISTEMAS S, "
                          "grupo_modelos G, MONTADORAS MT, siglas_sistema SS WHERE (1=1) ") +
           FiltroEstado(opcoes) + FiltroClasse(opcoes, QStringLiteral("MT.ICONE")) +
           QStringLiteral("AND MT.id_montadora != 45 AND MT.id_montadora != 47 "
                          "AND MT.id_montadora != 48 ") +
           condicaoPares +
           QStringLiteral("AND M.id_modelo = A.id_modelo AND S.id_sistema = A.id_sistema "
                          "AND G.id_grupo_modelo = M.id_grupo_modelo "
                          "AND MT.id_montadora = G.id_montadora AND SS.id_sigla = S.id_sigla)");
}

} // namespace

QString FiltroPublicado(const TOpcoesCatalogo& opcoes, const QString& coluna,
                        std::optional<qint64> modelo) {
    return SubconsultaPublicados(
        opcoes, coluna, modelo ? QStringLiteral("AND A.id_modelo = %1 ").arg(*modelo) : QString());
}

QString FiltroPublicadoSistemasDoModelo(const TOpcoesCatalogo& opcoes, qint64 idModelo) {
    return SubconsultaPublicados(
        opcoes, QStringLiteral("S.ID_SISTEMA"),
        QStringLiteral("AND A.id_sistema IN (SELECT id_sistema FROM associacao_modelo_sistema "
                       "WHERE id_modelo = %1) ")
            .arg(idModelo));
}

QString CondicaoLike(const QString& coluna, const QString& texto) {
    if (texto.isEmpty())
        return {};
    return QStringLiteral(" AND ") + coluna + QStringLiteral(" LIKE ") +
           QuotedStr(u'%' + texto + u'%');
}

std::unique_ptr<TQuery> SearchComOld(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                     const QString& sql, std::initializer_list<TTrocaOld> trocas) {
    if (!opcoes.ModoTeste) {
        QString sqlOld = sql;
        // This is a plain text replacement. Each pair's left side, with its spaces and alias, must
        // appear exactly so in sql, or that table stays unchanged.
        for (const auto& [nova, antiga] : trocas)
            sqlOld.replace(nova, antiga);
        auto query = dm.Search(sqlOld);
        // Only an empty _OLD result falls through to the statement as written, so the current
        // tables are read only when the old ones have no matching row.
        if (!query->IsEmpty())
            return query;
    }
    return dm.Search(sql);
}

qint64 InteiroOuZero(const TQuery& query, const QString& coluna) {
    return query.IsEmpty() ? 0 : query.FieldByName(coluna).AsInteger();
}

} // namespace travenix
