#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace travenix {

// One SQL file of a table as the file server delivers it.
struct TArquivoSqlGerado {
    QString Tabela;
    QString Nome; // "FALHAS_001.sql"
    quint64 Crc = 0;
    qint64 Bytes = 0;
};

// Writes the rows of one table as SQL files in the form the update import runs: one complete
// INSERT statement per line (several rows each), lines executed in batches without separators,
// a new file every so many lines. Files are named after the table and numbered from 001, and
// hold Windows-1252 text (see codificacao_sql.h).
class TEscritorSql {
public:
    TEscritorSql(QString pasta, QString tabela, const QStringList& colunas);
    TEscritorSql(const TEscritorSql&) = delete;
    TEscritorSql& operator=(const TEscritorSql&) = delete;

    // One row of literals (see Texto/Numero/Nulo), in column order.
    void Linha(const QStringList& literais);
    // Writes what is pending and gives the files written (none for a table without rows).
    std::vector<TArquivoSqlGerado> Finaliza();

    static constexpr int LinhasPorInsert = 50;
    static constexpr int LinhasPorArquivo = 2000;

private:
    void FechaInsert();
    void FechaArquivo();

    QString FPasta;
    QString FTabela;
    QByteArray FCabecalho; // "INSERT INTO [T] (A, B) VALUES "
    QByteArray FInsert;    // the statement being filled
    int FLinhasInsert = 0;
    QByteArray FConteudo; // the file being filled
    int FLinhasArquivo = 0;
    std::vector<TArquivoSqlGerado> FArquivos;
};

// SQL literals of the demo rows.
QString Texto(const QString& valor);
QString Numero(qint64 valor);
QString Real(double valor);
QString Nulo();

} // namespace travenix
