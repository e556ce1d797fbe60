#pragma once

#include <QHash>
#include <QString>
#include <utility>

namespace travenix {

class TConexaoSqlite;

// Temporary tables holding the rows of costly reading statements that are run again and again
// with only a cheap filter on top (the search by system composes a name for every published
// pair of the catalogue before it can compare the typed text). A table is filled again only
// when its statement changed or the data moved since it was filled: a row written through this
// connection (the update run refills tables on it) or a commit of another connection.
class TConsultasMaterializadas {
public:
    explicit TConsultasMaterializadas(TConexaoSqlite& conexao) : FConexao(conexao) {}

    // "temp.[nome]", holding the rows of sql as the data stands now. A table filled inside a
    // transaction is filled again on the next call: a rollback could bring back its old rows.
    // Database errors propagate.
    QString Tabela(const QString& nome, const QString& sql);

private:
    struct TCarimbo {
        qint64 Mudancas = -1;
        qint64 VersaoDados = -1;
        bool operator==(const TCarimbo&) const = default;
    };
    struct TPreenchida {
        QString Sql;
        TCarimbo Carimbo;
    };

    // The data's stamp, and whether the temporary table still exists (it is gone after the
    // connection was reopened or a rollback undid its creation).
    std::pair<TCarimbo, bool> Situacao(const QString& nome);

    TConexaoSqlite& FConexao;
    QHash<QString, TPreenchida> FPreenchidas;
};

} // namespace travenix
