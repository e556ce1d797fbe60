/*
 * Wraps one sqlite3 handle. Abre opens it and probes the schema, Consulta runs a single prepared
 * statement into an in-memory result, Executa runs a whole script, and Fecha, also run by the
 * destructor, releases the handle. Every call that needs the handle goes through Banco, which
 * throws when nothing is open. Statements are held by TComando, so they are finalized on every
 * exit, including a throw in the middle of the rows.
 */
#include "database/sqlite_conexao.h"

#include "common/falha.h"

#include <QByteArray>
#include <sqlite3.h>

namespace travenix {

namespace {

struct FinalizaComando {
    void operator()(sqlite3_stmt* comando) const { sqlite3_finalize(comando); }
};
using TComando = std::unique_ptr<sqlite3_stmt, FinalizaComando>;

Falha ErroDe(sqlite3* banco) {
    return Falha(QString::fromUtf8(sqlite3_errmsg(banco)));
}

// Maps each value by its storage class in this row, so one column can give different variant types
// from row to row; SQL NULL gives an invalid QVariant, which ValorNulo counts as null.
QVariant ValorColuna(sqlite3_stmt* comando, int coluna) {
    switch (sqlite3_column_type(comando, coluna)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(comando, coluna)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(comando, coluna));
    case SQLITE_TEXT:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(comando, coluna)),
                              sqlite3_column_bytes(comando, coluna)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(comando, coluna)),
                                   sqlite3_column_bytes(comando, coluna)));
    default:
        return QVariant();
    }
}

// Semicolons count as blank, so a trailing ";" or ";;" after the one statement is accepted.
bool SoEspacos(const char* texto) {
    for (; *texto; ++texto)
        if (*texto != ' ' && *texto != '\t' && *texto != '\r' && *texto != '\n' && *texto != ';')
            return false;
    return true;
}

} // namespace

TConexaoSqlite::TConexaoSqlite() = default;

TConexaoSqlite::~TConexaoSqlite() {
    Fecha();
}

void TConexaoSqlite::Abre(const QString& arquivo) {
    Fecha();
    sqlite3* banco = nullptr;
    const int rc = sqlite3_open_v2(arquivo.toUtf8().constData(), &banco,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Stored before the check because sqlite3_open_v2 can hand back a handle even when it fails,
    // and that handle must still be closed by Fecha.
    FBanco = banco;
    if (rc != SQLITE_OK) {
        const Falha erro = banco ? ErroDe(banco) : Falha(QStringLiteral("out of memory"));
        Fecha();
        throw erro;
    }
    try {
        Consulta(QStringLiteral("PRAGMA schema_version"));
    } catch (...) {
        Fecha();
        throw;
    }
}

void TConexaoSqlite::Fecha() {
    if (FBanco) {
        sqlite3_close_v2(FBanco);
        FBanco = nullptr;
    }
}

sqlite3* TConexaoSqlite::Banco() const {
    if (!FBanco)
        throw Falha(QStringLiteral("Banco de dados não conectado"));
    return FBanco;
}

TResultadoSqlite TConexaoSqlite::Consulta(const QString& sql) {
    sqlite3* banco = Banco();
    const QByteArray texto = sql.toUtf8();
    sqlite3_stmt* bruto = nullptr;
    const char* resto = nullptr;
    if (sqlite3_prepare_v2(banco, texto.constData(), static_cast<int>(texto.size()), &bruto,
                           &resto) != SQLITE_OK)
        throw ErroDe(banco);
    const TComando comando(bruto);
    // resto points just past the first compiled statement; anything there other than blanks and
    // semicolons is refused.
    if (resto && !SoEspacos(resto))
        throw Falha(QStringLiteral("Mais de um comando SQL no texto: ") + sql);

    TResultadoSqlite resultado;
    // An empty or comment-only text compiles to no statement and gives an empty result with no
    // columns.
    if (!comando)
        return resultado;
    const int colunas = sqlite3_column_count(comando.get());
    for (int i = 0; i < colunas; ++i)
        resultado.Colunas << QString::fromUtf8(sqlite3_column_name(comando.get(), i));
    for (;;) {
        const int rc = sqlite3_step(comando.get());
        if (rc == SQLITE_DONE)
            break;
        // Any step result other than a row or done throws, and the rows fetched so far are
        // dropped.
        if (rc != SQLITE_ROW)
            throw ErroDe(banco);
        std::vector<QVariant> linha;
        linha.reserve(static_cast<size_t>(colunas));
        for (int i = 0; i < colunas; ++i)
            linha.push_back(ValorColuna(comando.get(), i));
        resultado.Linhas.push_back(std::move(linha));
    }
    return resultado;
}

void TConexaoSqlite::Executa(const QString& sql) {
    sqlite3* banco = Banco();
    char* mensagem = nullptr;
    if (sqlite3_exec(banco, sql.toUtf8().constData(), nullptr, nullptr, &mensagem) != SQLITE_OK) {
        // sqlite3_exec's own message is used when present; it must be freed with sqlite3_free
        // before the throw.
        const QString texto = mensagem ? QString::fromUtf8(mensagem) : ErroDe(banco).Texto();
        sqlite3_free(mensagem);
        throw Falha(texto);
    }
}

bool TConexaoSqlite::EmTransacao() const {
    // SQLite leaves autocommit mode only while a BEGIN or a savepoint is open; a closed connection
    // reports false.
    return FBanco && sqlite3_get_autocommit(FBanco) == 0;
}

} // namespace travenix
