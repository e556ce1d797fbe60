#include "database/indices_catalogo.h"

#include "common/falha.h"
#include "database/quorvane_table.h"
#include "database/sqlite_conexao.h"
#include "trace/debug.h"

#include <QStringList>
#include <algorithm>

namespace travenix {

namespace {

struct TIndice {
    const char* Tabela;
    QStringList Colunas;
};

// Upper-case table names, as the reconciliation creates them.
const std::vector<TIndice>& Indices() {
    static const std::vector<TIndice> indices = {
        // The published filter walks make -> group -> model -> pair -> system for every list:
        // these cover the walk without reading table rows.
        {"GRUPO_MODELOS", {"ID_MONTADORA", "ID_GRUPO_MODELO", "liberado"}},
        {"MODELOS", {"ID_GRUPO_MODELO", "ID_MODELO", "liberado"}},
        {"SISTEMAS", {"ID_SISTEMA", "ID_SIGLA", "liberado"}},
        {"ASSOCIACAO_MODELO_SISTEMA", {"ID_MODELO", "ID_SISTEMA"}},
        {"ASSOCIACAO_MODELO_SISTEMA", {"ID_SISTEMA", "ID_MODELO"}},
        {"FALHAS", {"ID_GRUPO_FALHAS"}},
        {"FALHAS_OLD", {"ID_GRUPO_FALHAS"}},
        {"PARAMETROS_POR_GRUPO", {"ID_GRUPO_PARAMETROS"}},
        {"PARAMETROS_POR_GRUPO_OLD", {"ID_GRUPO_PARAMETROS"}},
        {"VISUALGRAPH", {"ID_GRUPO_VISUALGRAPH"}},
        {"VISUALGRAPH_OLD", {"ID_GRUPO_VISUALGRAPH"}},
        {"ASSOCIACAO_GRUPO_ATUADORES", {"ID_GRUPO_ATUADORES"}},
        {"ASSOCIACAO_GRUPO_ATUADORES_OLD", {"ID_GRUPO_ATUADORES"}},
        {"ASSOCIACAO_GRUPO_AJUSTES", {"ID_GRUPO_AJUSTES"}},
        {"ASSOCIACAO_GRUPO_AJUSTES_OLD", {"ID_GRUPO_AJUSTES"}},
        {"PARAMETRO_POR_ATUADOR", {"ID_GRUPO_ATUADORES", "ID_ATUADOR"}},
        {"PARAMETRO_POR_AJUSTE", {"ID_GRUPO_AJUSTES", "ID_AJUSTE"}},
        {"ASSOC_INFO_SOLICITADA", {"ID_MODELO", "ID_SISTEMA"}},
    };
    return indices;
}

bool TemColuna(const TClassQuorvaneTable& tabela, const QString& coluna) {
    return std::any_of(tabela.FieldList().begin(), tabela.FieldList().end(),
                       [&](const auto& campo) {
                           return campo.NomeField().compare(coluna, Qt::CaseInsensitive) == 0;
                       });
}

} // namespace

void CriaIndicesCatalogo(TConexaoSqlite& conexao, const TClassQuorvaneTable& tabela) {
    const QString nome = tabela.TableName().toUpper();
    for (const auto& indice : Indices()) {
        if (nome != QLatin1String(indice.Tabela))
            continue;
        if (!std::all_of(indice.Colunas.begin(), indice.Colunas.end(),
                         [&](const QString& coluna) { return TemColuna(tabela, coluna); }))
            continue;
        conexao.Consulta(
            QStringLiteral("CREATE INDEX IF NOT EXISTS [IDX_%1_%2] ON [%1] (%3)")
                .arg(nome, indice.Colunas.join(u'_').toUpper(), indice.Colunas.join(u',')));
    }
}

void AtualizaEstatisticas(TConexaoSqlite& conexao) {
    // A sampled analysis: a few tens of milliseconds on a catalogue of a million fault rows.
    // Only speed depends on it, so a database that refuses it (read-only, say) still opens.
    try {
        conexao.Consulta(QStringLiteral("PRAGMA analysis_limit = 400"));
        conexao.Consulta(QStringLiteral("ANALYZE"));
    } catch (const Falha& erro) {
        DebugText(QStringLiteral("Estatísticas do banco não atualizadas: ") + erro.Texto());
    }
}

} // namespace travenix
