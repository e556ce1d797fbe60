#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

struct sqlite3;

namespace travenix {

// The rows of one statement, fetched all at once.
struct TResultadoSqlite {
    QStringList Colunas;
    std::vector<std::vector<QVariant>> Linhas;
};

// One SQLite connection (the thin RAII layer over the C API). Every failure raises Falha
// with SQLite's own message.
class TConexaoSqlite {
public:
    TConexaoSqlite();
    ~TConexaoSqlite();
    TConexaoSqlite(const TConexaoSqlite&) = delete;
    TConexaoSqlite& operator=(const TConexaoSqlite&) = delete;

    // Opens (creating when missing) the database file and reads its schema, so a file that
    // is not a database fails here and not at the first statement. The file is never
    // changed when opening fails.
    void Abre(const QString& arquivo);
    void Fecha();
    bool Aberta() const { return FBanco != nullptr; }

    // Runs one statement and returns all its rows (none for statements without a result).
    // Text after the first statement is refused, so nothing can ride along with it.
    TResultadoSqlite Consulta(const QString& sql);
    // Runs any number of statements separated by ";" (imports of whole SQL files).
    void Executa(const QString& sql);

    // True while an explicit transaction is open on the connection.
    bool EmTransacao() const;

private:
    sqlite3* Banco() const;

    sqlite3* FBanco = nullptr;
};

} // namespace travenix
