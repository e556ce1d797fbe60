/*
 * Keeps the service's data in one SQLite file inside a folder that the constructor creates when it
 * is missing. After opening, the constructor sets write-ahead journaling, full syncs and a busy
 * timeout, then builds the schema. Every statement in Esquema is CREATE ... IF NOT EXISTS, so
 * rerunning the whole text on each start leaves existing tables and rows as they are. Schema
 * creation and the one-time demo seed share a single EmTransacao call, which wraps work in BEGIN
 * IMMEDIATE and COMMIT and rolls back on any exception. Seeding runs only while the info table has
 * no 'semeado' key.
 */
#include "banco_nuvem.h"

#include "semente_nuvem.h"

#include <QDir>

namespace travenix {

namespace {

// Composite keys set the limits the handlers rely on. A company likes a solution at most once
// (likes), holds one answer per term (termos), and a customer cannot repeat a plate (veiculos).
// The defaults on empresas, 'S' for ativo and the data_aceite value, are the same values the
// company writer puts into empty members.
const char* const Esquema = R"(
CREATE TABLE IF NOT EXISTS empresas (id INTEGER PRIMARY KEY, cod_quorvane INTEGER DEFAULT 0,
  cnpj TEXT DEFAULT '', insc_estadual TEXT DEFAULT '', razao_social TEXT DEFAULT '',
  razao_social_quorvane TEXT DEFAULT '', nome_fantasia TEXT DEFAULT '', email TEXT DEFAULT '',
  site TEXT DEFAULT '', endereco_id INTEGER DEFAULT 0, pais TEXT DEFAULT '',
  estado TEXT DEFAULT '', cidade TEXT DEFAULT '', endereco TEXT DEFAULT '',
  bairro TEXT DEFAULT '', cep TEXT DEFAULT '', numero TEXT DEFAULT '',
  complemento TEXT DEFAULT '', data_cadastro TEXT DEFAULT '', ult_alteracao TEXT DEFAULT '',
  data_aceite TEXT DEFAULT '1899-12-30', ativo TEXT DEFAULT 'S');
CREATE INDEX IF NOT EXISTS empresas_email ON empresas (email);
CREATE TABLE IF NOT EXISTS telefones (id INTEGER PRIMARY KEY, empresa_id INTEGER NOT NULL,
  ddi TEXT DEFAULT '', ddd TEXT DEFAULT '', telefone TEXT DEFAULT '',
  ult_alteracao TEXT DEFAULT '', num_lig_ok INTEGER DEFAULT 0, info_extra TEXT DEFAULT '',
  origem TEXT DEFAULT '');
CREATE TABLE IF NOT EXISTS operadores (id INTEGER PRIMARY KEY, empresa_id INTEGER DEFAULT 0,
  cpf TEXT DEFAULT '', nome TEXT DEFAULT '', email TEXT UNIQUE NOT NULL,
  endereco_id INTEGER DEFAULT -1, senha TEXT DEFAULT '', admin TEXT DEFAULT 'N',
  ativo TEXT DEFAULT 'S', login_ativo TEXT DEFAULT 'N', ult_alteracao TEXT DEFAULT '');
CREATE TABLE IF NOT EXISTS equipamentos (serie INTEGER PRIMARY KEY, mac TEXT DEFAULT '',
  empresa_id INTEGER NOT NULL, ativo TEXT DEFAULT 'S', log_habilitado INTEGER DEFAULT 0);
CREATE TABLE IF NOT EXISTS clientes (id INTEGER PRIMARY KEY, email TEXT UNIQUE NOT NULL,
  cpf TEXT DEFAULT '', nome TEXT DEFAULT '');
CREATE TABLE IF NOT EXISTS veiculos (id INTEGER PRIMARY KEY, cliente_id INTEGER NOT NULL,
  placa TEXT NOT NULL, chassi TEXT DEFAULT '', montadora TEXT DEFAULT '',
  grupo_modelo TEXT DEFAULT '', modelo TEXT DEFAULT '', ano INTEGER DEFAULT 0,
  UNIQUE (cliente_id, placa));
CREATE TABLE IF NOT EXISTS relatorios (id TEXT PRIMARY KEY, empresa_id INTEGER NOT NULL,
  data TEXT NOT NULL, placa TEXT DEFAULT '', veiculo TEXT DEFAULT '',
  cliente TEXT DEFAULT '', json TEXT NOT NULL, gravado TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS relatorios_empresa_data ON relatorios (empresa_id, data);
CREATE TABLE IF NOT EXISTS falhas (id INTEGER PRIMARY KEY, codigo TEXT UNIQUE NOT NULL,
  sistema_id INTEGER DEFAULT 0, sistema TEXT DEFAULT '', descricao TEXT DEFAULT '',
  qtd_travenix INTEGER DEFAULT 0);
CREATE TABLE IF NOT EXISTS solucoes (id INTEGER PRIMARY KEY, falha_id INTEGER NOT NULL,
  empresa_id INTEGER NOT NULL, descricao TEXT NOT NULL, bonus INTEGER DEFAULT 0);
CREATE TABLE IF NOT EXISTS likes (solucao_id INTEGER NOT NULL, empresa_id INTEGER NOT NULL,
  PRIMARY KEY (solucao_id, empresa_id));
CREATE TABLE IF NOT EXISTS termos (empresa_id INTEGER NOT NULL, termo TEXT NOT NULL,
  aceito INTEGER NOT NULL, data TEXT NOT NULL, PRIMARY KEY (empresa_id, termo));
CREATE TABLE IF NOT EXISTS acessos (id INTEGER PRIMARY KEY, empresa_id INTEGER, serie INTEGER,
  sistema INTEGER, momento TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS uso (id INTEGER PRIMARY KEY, sw TEXT, serie TEXT, service_pack TEXT,
  firmware TEXT, versao TEXT, qtd TEXT, momento TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS info (chave TEXT PRIMARY KEY, valor TEXT NOT NULL);
)";

} // namespace

TBancoNuvem::TBancoNuvem(const QString& pasta) {
    // The folder must exist before the open below can create the file in it.
    QDir().mkpath(pasta);
    FConexao.Abre(QDir(pasta).filePath(QStringLiteral("norvia.db")));
    // WAL with full syncs: a commit is on disk before the answer leaves.
    FConexao.Consulta(QStringLiteral("PRAGMA journal_mode = WAL"));
    FConexao.Executa(QStringLiteral("PRAGMA synchronous = FULL; PRAGMA busy_timeout = 5000"));
    CriaEsquema();
}

void TBancoNuvem::CriaEsquema() {
    // DDL in SQLite is transactional. A start that fails during seeding leaves neither the tables
    // nor half of the demo data, and the next start tries again from the beginning.
    EmTransacao([this] {
        FConexao.Executa(QString::fromUtf8(Esquema));
        // The 'semeado' row decides whether seeding runs: when it is present, a restart skips
        // SemeiaDemo.
        if (FConexao.Consulta(QStringLiteral("SELECT 1 FROM info WHERE chave = 'semeado'"))
                .Linhas.empty())
            SemeiaDemo(*this);
    });
}

// last_insert_rowid belongs to this connection. Call it right after the INSERT you need, before
// another INSERT changes it.
qint64 TBancoNuvem::UltimoId() {
    return FConexao.Consulta(QStringLiteral("SELECT last_insert_rowid()"))
        .Linhas.at(0)
        .at(0)
        .toLongLong();
}

void TBancoNuvem::EmTransacao(const std::function<void()>& trabalho) {
    // IMMEDIATE takes the write lock at the start. A competing writer waits here under
    // busy_timeout rather than failing partway through the work. EmTransacao cannot be nested,
    // because SQLite refuses a BEGIN while a transaction is open.
    FConexao.Executa(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        trabalho();
    } catch (...) {
        // The rollback runs before the rethrow, so the caller gets the original exception with the
        // database unchanged.
        FConexao.Executa(QStringLiteral("ROLLBACK"));
        throw;
    }
    FConexao.Executa(QStringLiteral("COMMIT"));
}

} // namespace travenix
