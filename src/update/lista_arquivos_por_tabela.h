#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QJsonObject;

namespace travenix {

class TArquivoSql;

// One SQL file of a table in the database file list, with its version stamp and the state
// flags the update keeps between runs.
class TClassFileCRC {
public:
    QString FFileName;
    QString FFileCRC;
    bool FAtualizar = false;
    bool FErro = false;
    bool FInserido = false;

    // The file name with ".zip" / ".sql" in place of its extension.
    QString GetFileNameZip() const;
    QString GetFileNameSql() const;
    // The lines of Path + SQL name, decoded as Windows-1252. Raises Falha
    // "Falha ao ler arquivo: " + CR + FFileName when it cannot be read.
    QStringList GetContent(const QString& Path) const;
    // The same file as raw lines, for the refill (same failure).
    TArquivoSql LeSql(const QString& Path) const;
    void SetAtualizar(bool valor) { FAtualizar = valor; }
    void SetErro(bool valor) { FErro = valor; }
    void SetInserido(bool valor) { FInserido = valor; }

    QJsonObject ToJson() const;
    static TClassFileCRC FromJson(const QJsonObject& objeto);
};

// One database table and the SQL files that together fill it.
class TClassArquivosPorTabela {
public:
    QString FNomeTabela;
    std::vector<TClassFileCRC> FListaFiles;

    QString GetSQLDelete() const { return QStringLiteral("DELETE FROM ") + FNomeTabela; }
    bool TemAtualizacao() const;
    bool TemErro() const;
    // The file with that zip name, or none.
    TClassFileCRC* Arquivo(const QString& zipName);
    const TClassFileCRC* Arquivo(const QString& zipName) const;

    QJsonObject ToJson() const;
    static TClassArquivosPorTabela FromJson(const QJsonObject& objeto);
};

// The database file list ("travenix_lista_filecrc.json" and its installed copy).
class TListaArquivosPorTabela {
public:
    std::vector<TClassArquivosPorTabela> FItens;

    // Raises Falha "Arquivo não encontrado: " + CR + path for a missing file, and Falha with
    // the parser's text for one that is not a list.
    static std::unique_ptr<TListaArquivosPorTabela> LoadFromFile(const QString& FileName);
    // Writes the list form to a temporary file and renames it over FileName, so a crash never
    // leaves a half-written list. Raises Falha.
    void SaveToFile(const QString& FileName) const;

    QString GetFileCRC(const QString& tabela, const QString& zipName) const;
    bool GetFileInserido(const QString& tabela, const QString& zipName) const;
    bool GetTemAtualizacao() const;
    int GetTotalFiles() const;
    const TClassArquivosPorTabela* Tabela(const QString& nome) const;
};

} // namespace travenix
