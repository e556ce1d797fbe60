/*
 * Reads one system's catalogue data for a diagnostic session into plain structures: faults,
 * ordinary and graph parameters, and actuators and adjustments with their commands and parameters.
 * Each public function builds SQL, runs it, and walks the rows into a vector. Most queries go
 * through SearchComOld together with a text pair that names the matching _OLD table. Shared
 * helpers read columns by name and turn a null ID_UNIDADE into an empty optional. Actuators and
 * adjustments share one code path and differ only in the table and column names held in
 * TTabelasAcao.
 */
#include "database/catalogo_sessao.h"

namespace travenix {

namespace {

qint64 Inteiro(const TQuery& query, const QString& coluna) {
    return query.FieldByName(coluna).AsInteger();
}

QString Texto(const TQuery& query, const QString& coluna) {
    return query.FieldByName(coluna).AsString();
}

// A null ID_UNIDADE means the parameter has no unit. The title column is passed in because the two
// statements name it differently, TITULO_UNIDADE and TIT_UNIDADE.
std::optional<TUnidadeCatalogo> Unidade(const TQuery& query, const QString& colunaTitulo) {
    if (query.FieldByName(QStringLiteral("ID_UNIDADE")).IsNull())
        return std::nullopt;
    return TUnidadeCatalogo{Inteiro(query, QStringLiteral("ID_UNIDADE")),
                            Texto(query, colunaTitulo)};
}

// The pair's rows of one parameter table (alias X), joined to PARAMETROS.
QString SqlParametrosDoPar(const TOpcoesCatalogo& opcoes, const QString& colunas,
                           const QString& tabelaComAlias, const QString& condicao, qint64 idModelo,
                           qint64 idSistema) {
    // The alias is the last blank-separated word, so "PARAMETROS_POR_GRUPO PG" gives "PG". The
    // inner select takes only that table's columns into X. Its "A , " text and the blank before
    // WHERE form the " , PARAMETROS_POR_GRUPO PG " text that ParametrosDoSistema pairs with the
    // _OLD table. The unit title comes from a correlated subquery and is null when there is no
    // unit.
    const QString alias = tabelaComAlias.section(u' ', -1);
    return QStringLiteral("SELECT ") + colunas + QStringLiteral(", P.") +
           opcoes.Coluna(QStringLiteral("TITULO_")) + QStringLiteral(" AS TITULO, P.") +
           opcoes.Coluna(QStringLiteral("ABREV_DIAG_")) +
           QStringLiteral(" AS ABREVIACAO, P.ID_UNIDADE, (SELECT U.") +
           opcoes.Coluna(QStringLiteral("TITULO_")) +
           QStringLiteral(" FROM UNIDADES U WHERE U.ID_UNIDADE = P.ID_UNIDADE) AS "
                          "TITULO_UNIDADE, X.INDICE_PAINEL FROM (SELECT ") +
           alias + QStringLiteral(".* FROM ASSOCIACAO_MODELO_SISTEMA A , ") + tabelaComAlias +
           QStringLiteral(" WHERE A.ID_MODELO = %1 AND A.ID_SISTEMA = %2 AND ")
               .arg(idModelo)
               .arg(idSistema) +
           condicao +
           QStringLiteral(") X, PARAMETROS P WHERE P.ID_PARAMETRO = X.ID_PARAMETRO ORDER BY "
                          "X.INDICE_PAINEL");
}

// Fills the fields both parameter kinds share. colunaGrupo names the group id column,
// ID_GRUPO_PARAMETROS or ID_GRUPO_VISUALGRAPH.
template <class Parametro>
void PreencheParametro(const TQuery& query, const QString& colunaGrupo, Parametro& parametro) {
    parametro.GrupoID = Inteiro(query, colunaGrupo);
    parametro.ID = Inteiro(query, QStringLiteral("ID_PARAMETRO"));
    parametro.Indice = Inteiro(query, QStringLiteral("INDICE_PAINEL"));
    parametro.Titulo = Texto(query, QStringLiteral("TITULO"));
    parametro.Abreviacao = Texto(query, QStringLiteral("ABREVIACAO"));
    parametro.Unidade = Unidade(query, QStringLiteral("TITULO_UNIDADE"));
}

// Actuators and adjustments share their shape.
struct TTabelasAcao {
    QString Associacao; // ASSOCIACAO_GRUPO_ATUADORES
    QString Comandos;   // COMANDO_ATUADOR
    QString Itens;      // ATUADORES
    QString Id;         // ID_ATUADOR
    QString Grupo;      // ID_GRUPO_ATUADORES
    QString Inicia;     // INICIA_ATUANDO
    QString Parametros; // PARAMETRO_POR_ATUADOR
    bool EntradaDados;  // adjustments read ENTRADA_DADOS too
};

// The query holder belongs to the caller: AcoesDoGrupo hands the same pointer to every action. In
// the format, %3 stands for the id column twice, in the filter and the sort. Because the id is
// fixed, rows end up ordered by INDICE_PAINEL.
std::vector<TParametroCatalogo> ParametrosDaAcao(TDmTravenix& dm, std::unique_ptr<TQuery>& query,
                                                 const TOpcoesCatalogo& opcoes,
                                                 const TTabelasAcao& t, qint64 grupo, qint64 id) {
    dm.Search(query,
              QStringLiteral("SELECT PPA.ID_PARAMETRO, PPA.INDICE_PAINEL, P.") +
                  opcoes.Coluna(QStringLiteral("TITULO_")) +
                  QStringLiteral(" AS TITULO, P.ID_UNIDADE, (SELECT U.TITULO_PT  FROM UNIDADES U "
                                 "WHERE U.ID_UNIDADE = P.ID_UNIDADE) AS TIT_UNIDADE FROM ") +
                  t.Parametros +
                  QStringLiteral(" PPA, PARAMETROS P WHERE PPA.%1 = %2 AND PPA.%3 = %4 AND "
                                 "P.ID_PARAMETRO = PPA.ID_PARAMETRO ORDER BY PPA.%3, "
                                 "PPA.INDICE_PAINEL")
                      .arg(t.Grupo, QString::number(grupo), t.Id, QString::number(id)),
              false);
    std::vector<TParametroCatalogo> parametros;
    for (; !query->Eof(); query->Next()) {
        TParametroCatalogo parametro;
        parametro.ID = Inteiro(*query, QStringLiteral("ID_PARAMETRO"));
        parametro.Indice = Inteiro(*query, QStringLiteral("INDICE_PAINEL"));
        parametro.Titulo = Texto(*query, QStringLiteral("TITULO"));
        parametro.Unidade = Unidade(*query, QStringLiteral("TIT_UNIDADE"));
        parametros.push_back(std::move(parametro));
    }
    return parametros;
}

std::vector<TAcaoCatalogo> AcoesDoGrupo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                        const TTabelasAcao& t, qint64 grupo) {
    // Built once with its blanks so the same text serves in FROM and as the key of the _OLD pair.
    // This keeps the two identical.
    const QString associacao = u' ' + t.Associacao + QStringLiteral(" AGA ");
    // Example: comando("COMANDO_ON") gives ", CA." plus the completed COMANDO_ON_ column, then "
    // AS COMANDO_ON". The field name read later stays fixed in every language.
    const auto comando = [&](const QString& nome) {
        return QStringLiteral(", CA.") + opcoes.Coluna(nome + u'_') + QStringLiteral(" AS ") + nome;
    };
    // For actuators %4 is empty, so the ENTRADA_DADOS column is only selected when the loop below
    // reads it. %5 appears twice so the item table joins on the same id column.
    const auto query = SearchComOld(
        dm, opcoes,
        QStringLiteral("SELECT AGA.%1 AS ID, A.%2 AS TITULO, AGA.INDICE, AGA.%3 AS "
                       "INICIA_EXECUTANDO, AGA.ESPERA_CMD_SAIDA%4, AGA.ID_COMANDO")
                .arg(t.Id, opcoes.Coluna(QStringLiteral("TITULO_")), t.Inicia,
                     t.EntradaDados ? QStringLiteral(", AGA.ENTRADA_DADOS") : QString()) +
            comando(QStringLiteral("COMANDO_ON")) + comando(QStringLiteral("COMANDO_OFF")) +
            comando(QStringLiteral("COMANDO_ADD")) + QStringLiteral(" FROM") + associacao +
            QStringLiteral(", %1 CA , %2 A WHERE AGA.%3 = %4 AND CA.ID_COMANDO = AGA.ID_COMANDO "
                           "AND A.%5 = AGA.%5 ORDER BY AGA.INDICE")
                .arg(t.Comandos, t.Itens, t.Grupo, QString::number(grupo), t.Id),
        {{associacao, u' ' + t.Associacao + QStringLiteral("_OLD AGA ")}});
    std::vector<TAcaoCatalogo> acoes;
    // An empty result, or a first row with a null ID, gives no actions.
    if (query->IsEmpty() || query->FieldByName(QStringLiteral("ID")).IsNull())
        return acoes;
    std::unique_ptr<TQuery> queryParametros;
    for (; !query->Eof(); query->Next()) {
        TAcaoCatalogo acao;
        acao.ID = Inteiro(*query, QStringLiteral("ID"));
        acao.Titulo = Texto(*query, QStringLiteral("TITULO"));
        acao.IniciaExecutando =
            static_cast<int>(Inteiro(*query, QStringLiteral("INICIA_EXECUTANDO")));
        acao.EsperaCmdSaida = static_cast<int>(Inteiro(*query, QStringLiteral("ESPERA_CMD_SAIDA")));
        if (t.EntradaDados)
            acao.EntradaDados = static_cast<int>(Inteiro(*query, QStringLiteral("ENTRADA_DADOS")));
        acao.ComandoID = Inteiro(*query, QStringLiteral("ID_COMANDO"));
        acao.ComandoOn = Texto(*query, QStringLiteral("COMANDO_ON"));
        acao.ComandoOff = Texto(*query, QStringLiteral("COMANDO_OFF"));
        acao.ComandoAdd = Texto(*query, QStringLiteral("COMANDO_ADD"));
        // One parameter statement runs per action, keyed by group and action id.
        acao.Parametros = ParametrosDaAcao(dm, queryParametros, opcoes, t, grupo, acao.ID);
        acoes.push_back(std::move(acao));
    }
    return acoes;
}

} // namespace

std::vector<TFalhaCatalogo> FalhasDoSistema(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                            qint64 grupoFalhas, qint64 grupoFalhasGen) {
    // Both fault groups are read in one IN list and sorted by FALHA_PC, then ID_SCANNER. " FALHAS
    // F " appears verbatim in the FROM clause, as the _OLD pair requires.
    const auto query = SearchComOld(
        dm, opcoes,
        QStringLiteral("SELECT F.*, TF.") + opcoes.Coluna(QStringLiteral("TITULO_")) +
            QStringLiteral(" AS DESCRICAO FROM FALHAS F , TITULOS_FALHAS TF WHERE TF.ID_TITULO = "
                           "F.ID_TITULO AND F.ID_GRUPO_FALHAS in (%1, %2) ORDER BY F.FALHA_PC, "
                           "F.ID_SCANNER")
                .arg(grupoFalhas)
                .arg(grupoFalhasGen),
        {{QStringLiteral(" FALHAS F "), QStringLiteral(" FALHAS_OLD F ")}});
    std::vector<TFalhaCatalogo> falhas;
    if (query->IsEmpty() || query->FieldByName(QStringLiteral("ID_FALHA")).IsNull())
        return falhas;
    // The brace list is positional and must follow TFalhaCatalogo's member order. ID_SCANNER is
    // read as an integer and then cast to quint64.
    for (; !query->Eof(); query->Next())
        falhas.push_back({Inteiro(*query, QStringLiteral("ID_GRUPO_FALHAS")),
                          Inteiro(*query, QStringLiteral("ID_FALHA")),
                          Texto(*query, QStringLiteral("COD_HEXA")),
                          Texto(*query, QStringLiteral("FALHA_PC")),
                          static_cast<quint64>(Inteiro(*query, QStringLiteral("ID_SCANNER"))),
                          Inteiro(*query, QStringLiteral("ID_TITULO")),
                          Texto(*query, QStringLiteral("DESCRICAO"))});
    return falhas;
}

std::vector<TParametroCatalogo> ParametrosDoSistema(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                                    qint64 idModelo, qint64 idSistema) {
    // COALESCE keeps rows with a null category: NOT IN on a null gives unknown and would drop
    // them. Graph categories are left out because ParametrosGraficoDoSistema supplies those rows.
    const auto query = SearchComOld(
        dm, opcoes,
        SqlParametrosDoPar(opcoes,
                           QStringLiteral("X.ID_GRUPO_PARAMETROS, X.ID_PARAMETRO, "
                                          "X.CATEGORIA_PARAMETRO"),
                           QStringLiteral("PARAMETROS_POR_GRUPO PG"),
                           QStringLiteral("PG.ID_GRUPO_PARAMETROS = A.ID_GRUPO_PARAMETROS AND "
                                          "COALESCE(PG.CATEGORIA_PARAMETRO, '') NOT IN "
                                          "('VGC', 'VGA')"),
                           idModelo, idSistema),
        {{QStringLiteral(" , PARAMETROS_POR_GRUPO PG "),
          QStringLiteral(" , PARAMETROS_POR_GRUPO_OLD PG ")}});
    std::vector<TParametroCatalogo> parametros;
    for (; !query->Eof(); query->Next()) {
        TParametroCatalogo parametro;
        PreencheParametro(*query, QStringLiteral("ID_GRUPO_PARAMETROS"), parametro);
        parametro.CategoriaStr = Texto(*query, QStringLiteral("CATEGORIA_PARAMETRO"));
        parametros.push_back(std::move(parametro));
    }
    return parametros;
}

std::vector<TParametroGraficoCatalogo> ParametrosGraficoDoSistema(TDmTravenix& dm,
                                                                  const TOpcoesCatalogo& opcoes,
                                                                  qint64 idModelo,
                                                                  qint64 idSistema) {
    // Runs through dm.Search directly, with no _OLD pair. Every row gets category "VGC" and float
    // limits.
    const auto query = dm.Search(SqlParametrosDoPar(
        opcoes,
        QStringLiteral("X.ID_GRUPO_VISUALGRAPH, X.ID_PARAMETRO, X.LIMITE_INFERIOR, "
                       "X.LIMITE_SUPERIOR"),
        QStringLiteral("VISUALGRAPH V"),
        QStringLiteral("V.ID_GRUPO_VISUALGRAPH = A.ID_GRUPO_VISUALGRAPH"), idModelo, idSistema));
    std::vector<TParametroGraficoCatalogo> parametros;
    for (; !query->Eof(); query->Next()) {
        TParametroGraficoCatalogo parametro;
        PreencheParametro(*query, QStringLiteral("ID_GRUPO_VISUALGRAPH"), parametro);
        parametro.CategoriaStr = QStringLiteral("VGC");
        parametro.LimiteInferior = query->FieldByName(QStringLiteral("LIMITE_INFERIOR")).AsFloat();
        parametro.LimiteSuperior = query->FieldByName(QStringLiteral("LIMITE_SUPERIOR")).AsFloat();
        parametros.push_back(std::move(parametro));
    }
    return parametros;
}

// Positional values in TTabelasAcao field order; actuators skip ENTRADA_DADOS.
std::vector<TAcaoCatalogo> AtuadoresDoGrupo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                            qint64 grupoAtuadores) {
    return AcoesDoGrupo(dm, opcoes,
                        {"ASSOCIACAO_GRUPO_ATUADORES", "COMANDO_ATUADOR", "ATUADORES", "ID_ATUADOR",
                         "ID_GRUPO_ATUADORES", "INICIA_ATUANDO", "PARAMETRO_POR_ATUADOR", false},
                        grupoAtuadores);
}

// Same shape as actuators, with the adjustment tables, and ENTRADA_DADOS read.
std::vector<TAcaoCatalogo> AjustesDoGrupo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                          qint64 grupoAjustes) {
    return AcoesDoGrupo(dm, opcoes,
                        {"ASSOCIACAO_GRUPO_AJUSTES", "COMANDO_AJUSTE", "AJUSTES", "ID_AJUSTE",
                         "ID_GRUPO_AJUSTES", "INICIA_AJUSTANDO", "PARAMETRO_POR_AJUSTE", true},
                        grupoAjustes);
}

} // namespace travenix
