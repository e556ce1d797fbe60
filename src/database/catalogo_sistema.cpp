/*
 * Reads the data of one model-system pair from associacao_modelo_sistema: the connector location,
 * the adapters, the device model codes and the six content group ids. Par and SqlAdaptadores build
 * the shared WHERE clause and the adapter subquery, so AdaptadoresSistema and AdaptadorCandidato
 * resolve id_adap the same way, and Adaptador reads one adapter by column prefix. GruposAssociacao
 * checks each group with TemConteudo unless test mode is on. Every statement runs through
 * dm.Search, and a missing row gives an empty result, nullopt, false or a Falha, depending on the
 * function.
 */
#include "database/catalogo_sistema.h"

#include "common/falha.h"

namespace travenix {

namespace {

// The ids are formatted as numbers, and the caller's statement must give associacao_modelo_sistema
// the alias A.
QString Par(qint64 idModelo, qint64 idSistema) {
    return QStringLiteral("A.id_modelo = %1 AND A.id_sistema = %2").arg(idModelo).arg(idSistema);
}

// ADAP1_ID and ADAP2_ID of the pair, with the first adapter joined.
QString SqlAdaptadores(const QString& colunas, qint64 idModelo, qint64 idSistema) {
    // The inner select turns id_adap into ADAP1_ID and ADAP2_ID. Below 100 it is the adapter
    // itself and ADAP2_ID is NULL; from 100 on it is looked up in grupo_adaptadores. For example,
    // id_adap 42 gives 42 and NULL, while 150 gives the two adapters of group 150. The inner JOIN
    // drops the row when the first adapter has no ADAPTADORES row, and the LEFT JOIN keeps it when
    // the second is absent, so colunas may only name X, AD1 and AD2.
    return QStringLiteral("SELECT ") + colunas +
           QStringLiteral(" FROM (SELECT CASE WHEN A.id_adap < 100 THEN A.id_adap ELSE "
                          "(SELECT GA.id_adaptador_1 FROM grupo_adaptadores GA WHERE "
                          "GA.id_grupo_adaptador = A.id_adap) END AS ADAP1_ID, "
                          "CASE WHEN A.id_adap < 100 THEN NULL ELSE "
                          "(SELECT GA.id_adaptador_2 FROM grupo_adaptadores GA WHERE "
                          "GA.id_grupo_adaptador = A.id_adap) END AS ADAP2_ID "
                          "FROM associacao_modelo_sistema A WHERE ") +
           Par(idModelo, idSistema) +
           QStringLiteral(") X JOIN ADAPTADORES AD1 ON AD1.id_adaptador = X.ADAP1_ID "
                          "LEFT JOIN ADAPTADORES AD2 ON AD2.id_adaptador = X.ADAP2_ID");
}

// The caller must alias the columns as prefix_ID, prefix_NOME and prefix_ARQ, for example
// ADAP1_ID. Programacao is left empty here.
TAdaptadorCatalogo Adaptador(const TQuery& query, const QString& prefixo) {
    TAdaptadorCatalogo adaptador;
    adaptador.Id = query.FieldByName(prefixo + QStringLiteral("_ID")).AsInteger();
    adaptador.Nome = query.FieldByName(prefixo + QStringLiteral("_NOME")).AsString();
    adaptador.Arquivo = query.FieldByName(prefixo + QStringLiteral("_ARQ")).AsString();
    return adaptador;
}

// Tabela is the new table; TemConteudo derives the old one by appending _OLD.
struct TTabelaGrupo {
    QString Tabela;
    QString ColunaGrupo;
    QString ColunaItem;
};

// Whether a group has content under the old-table rule.
bool TemConteudo(TDmTravenix& dm, const TTabelaGrupo& t, qint64 grupo) {
    // Builds an EXISTS test on the group column, adding an IS NOT NULL check on the item column
    // when itemNaoNulo is set. With FALHAS, group 7 and true it gives "EXISTS (SELECT 1 FROM
    // FALHAS_OLD WHERE ID_GRUPO_FALHAS = 7 AND ID_FALHA IS NOT NULL)".
    const auto existe = [&](const QString& tabela, bool itemNaoNulo) {
        return QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2 = %3%4)")
            .arg(tabela, t.ColunaGrupo, QString::number(grupo),
                 itemNaoNulo
                     ? QStringLiteral(" AND ") + t.ColunaItem + QStringLiteral(" IS NOT NULL")
                     : QString());
    };
    const QString old = t.Tabela + QStringLiteral("_OLD");
    // The new table is consulted only when the group is wholly absent from the _OLD table. So a
    // group whose _OLD rows all have null items counts as empty, even when the new table has items
    // for it.
    const auto query =
        dm.Search(QStringLiteral("SELECT CASE WHEN ") + existe(old, true) +
                  QStringLiteral(" OR (") + existe(t.Tabela, true) + QStringLiteral(" AND NOT ") +
                  existe(old, false) + QStringLiteral(") THEN 1 ELSE 0 END AS TEM"));
    // A SELECT with no FROM yields exactly one row, so TEM can be read without an emptiness check.
    return query->FieldByName(QStringLiteral("TEM")).AsInteger() == 1;
}

} // namespace

// Returns the open query without checking it; the caller must test for an empty result before
// reading local_conect.
std::unique_ptr<TQuery> LocalConector(TDmTravenix& dm, qint64 idModelo, qint64 idSistema) {
    return dm.Search(QStringLiteral("SELECT A.local_conect FROM associacao_modelo_sistema A WHERE "
                                    "A.id_modelo = %1 AND A.id_sistema = %2")
                         .arg(idModelo)
                         .arg(idSistema));
}

std::vector<TAdaptadorCatalogo> AdaptadoresSistema(TDmTravenix& dm, qint64 idModelo,
                                                   qint64 idSistema) {
    const auto query = dm.Search(SqlAdaptadores(
        QStringLiteral(
            "X.ADAP1_ID, AD1.nome_adaptador_v3 AS ADAP1_NOME, "
            "AD1.arquivo_adaptador_v3 AS ADAP1_ARQ, X.ADAP2_ID, "
            "AD2.nome_adaptador_v3 AS ADAP2_NOME, AD2.arquivo_adaptador_v3 AS ADAP2_ARQ"),
        idModelo, idSistema));
    std::vector<TAdaptadorCatalogo> adaptadores;
    // The result is empty both when the pair is missing and when its first adapter has no
    // ADAPTADORES row, because of the inner JOIN.
    if (query->IsEmpty())
        return adaptadores;
    adaptadores.push_back(Adaptador(*query, QStringLiteral("ADAP1")));
    // ADAP2_ID comes from X, not AD2, so it is non-null whenever id_adap names a group, that is,
    // when it is 100 or more.
    if (!query->FieldByName(QStringLiteral("ADAP2_ID")).IsNull())
        adaptadores.push_back(Adaptador(*query, QStringLiteral("ADAP2")));
    return adaptadores;
}

std::optional<TAdaptadorCatalogo> AdaptadorCandidato(TDmTravenix& dm, qint64 idModelo,
                                                     qint64 idSistema) {
    const auto query = dm.Search(SqlAdaptadores(
        QStringLiteral("X.ADAP1_ID, AD1.nome_adaptador_v3 AS ADAP1_NOME, "
                       "AD1.arquivo_adaptador_v3 AS ADAP1_ARQ, AD1.programacao_v3 AS ADAP1_PROG, "
                       "X.ADAP2_ID"),
        idModelo, idSistema));
    // The name must equal "OBD" exactly, with case-sensitive QString comparison, and there must be
    // no second adapter; otherwise there is no candidate.
    if (query->IsEmpty() ||
        query->FieldByName(QStringLiteral("ADAP1_NOME")).AsString() != QStringLiteral("OBD") ||
        !query->FieldByName(QStringLiteral("ADAP2_ID")).IsNull())
        return std::nullopt;
    TAdaptadorCatalogo adaptador = Adaptador(*query, QStringLiteral("ADAP1"));
    // This is the only place Programacao is filled, from programacao_v3.
    adaptador.Programacao = query->FieldByName(QStringLiteral("ADAP1_PROG")).AsString();
    return adaptador;
}

TProgramacaoAdaptador ProgramacaoAdaptador(TDmTravenix& dm, qint64 idAdaptador) {
    // Both texts are upper-cased in SQL, so callers can compare them without folding case.
    const auto query = dm.Search(
        QStringLiteral("SELECT UPPER(PROGRAMACAO_MA) AS PROG_V2, UPPER(PROGRAMACAO_V3) AS "
                       "PROG_V3 FROM ADAPTADORES WHERE (1=1)  AND ID_ADAPTADOR = %1")
            .arg(idAdaptador));
    if (query->IsEmpty())
        throw Falha(QStringLiteral("Adaptador não encontrado: %1").arg(idAdaptador));
    return {query->FieldByName(QStringLiteral("PROG_V2")).AsString(),
            query->FieldByName(QStringLiteral("PROG_V3")).AsString()};
}

TModelosDispositivo ModelosDispositivo(TDmTravenix& dm, qint64 idModelo, qint64 idSistema) {
    // System 700 returns the fixed pair without touching the database, so it works even when the
    // pair has no association row.
    if (idSistema == 700)
        return {0, 1};
    const auto query = dm.Search(
        QStringLiteral("SELECT ID_MODELO_CF, ID_MODELO_FLX FROM ASSOCIACAO_MODELO_SISTEMA "
                       "WHERE (1=1)  AND ID_MODELO = %1 AND ID_SISTEMA = %2")
            .arg(idModelo)
            .arg(idSistema));
    // The message carries the system id, not the model id.
    if (query->IsEmpty())
        throw Falha(QStringLiteral("Modelo CF não encontrado: %1").arg(idSistema));
    return {query->FieldByName(QStringLiteral("ID_MODELO_CF")).AsInteger(),
            query->FieldByName(QStringLiteral("ID_MODELO_FLX")).AsInteger()};
}

bool GruposAssociacao(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                      qint64 idSistema, TGruposAssociacao& grupos) {
    const auto query = dm.Search(
        QStringLiteral("SELECT A.ID_ASSOCIACAO_MODELO_SISTEMA, A.ID_GRUPO_FALHAS, "
                       "A.ID_GRUPO_FALHAS_GEN, A.ID_GRUPO_PARAMETROS, A.ID_GRUPO_VISUALGRAPH, "
                       "A.ID_GRUPO_AJUSTES, A.ID_GRUPO_ATUADORES "
                       "FROM ASSOCIACAO_MODELO_SISTEMA A WHERE ") +
        Par(idModelo, idSistema));
    if (query->IsEmpty())
        return false;
    // In ModoTeste the raw id is returned. Otherwise each group costs one TemConteudo query, so
    // six extra statements run per call, and an empty group becomes 0.
    const auto grupo = [&](const QString& coluna, const TTabelaGrupo& tabela) -> qint64 {
        const qint64 id = query->FieldByName(coluna).AsInteger();
        if (opcoes.ModoTeste)
            return id;
        return TemConteudo(dm, tabela, id) ? id : 0;
    };
    // Both fault columns are tested against the same FALHAS tables.
    const TTabelaGrupo falhas{"FALHAS", "ID_GRUPO_FALHAS", "ID_FALHA"};
    TGruposAssociacao lidos;
    lidos.IdAssociacao =
        query->FieldByName(QStringLiteral("ID_ASSOCIACAO_MODELO_SISTEMA")).AsInteger();
    lidos.GrupoFalhas = grupo(QStringLiteral("ID_GRUPO_FALHAS"), falhas);
    lidos.GrupoFalhasGen = grupo(QStringLiteral("ID_GRUPO_FALHAS_GEN"), falhas);
    lidos.GrupoParametros = grupo(QStringLiteral("ID_GRUPO_PARAMETROS"),
                                  {"PARAMETROS_POR_GRUPO", "ID_GRUPO_PARAMETROS", "ID_PARAMETRO"});
    lidos.GrupoVisualGraph = grupo(QStringLiteral("ID_GRUPO_VISUALGRAPH"),
                                   {"VISUALGRAPH", "ID_GRUPO_VISUALGRAPH", "ID_PARAMETRO"});
    lidos.GrupoAjustes = grupo(QStringLiteral("ID_GRUPO_AJUSTES"),
                               {"ASSOCIACAO_GRUPO_AJUSTES", "ID_GRUPO_AJUSTES", "ID_AJUSTE"});
    lidos.GrupoAtuadores =
        grupo(QStringLiteral("ID_GRUPO_ATUADORES"),
              {"ASSOCIACAO_GRUPO_ATUADORES", "ID_GRUPO_ATUADORES", "ID_ATUADOR"});
    // grupos is written only here, from the local copy, so a false return leaves it unchanged.
    grupos = lidos;
    return true;
}

} // namespace travenix
