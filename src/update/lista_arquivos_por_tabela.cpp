/*
 * Models the database file list as one JSON array: for each table, the packaged files with their
 * CRC and update flags. TClassFileCRC maps an entry to its .zip and .sql names and reads its SQL
 * lines. TClassArquivosPorTabela finds entries by zip name and answers whether any is pending or
 * failed. TListaArquivosPorTabela loads and saves the whole list and looks up the CRC and inserted
 * flag by table and zip name. Lookups return the first match. A missing table or file gives empty
 * text or false rather than an error.
 */
#include "update/lista_arquivos_por_tabela.h"

#include "common/falha.h"
#include "update/arquivo_sql.h"
#include "update/nome_arquivo.h"

#include "json/json_form.h"
#include "json/json_lib.h"
#include <QFile>
#include <algorithm>

namespace travenix {

// The result, SemExtensao's text plus ".zip", is the key that Arquivo matches against.
QString TClassFileCRC::GetFileNameZip() const {
    return SemExtensao(FFileName) + QStringLiteral(".zip");
}

QString TClassFileCRC::GetFileNameSql() const {
    return SemExtensao(FFileName) + QStringLiteral(".sql");
}

// Any Falha from reading the SQL file is replaced by one naming the entry's FFileName rather than
// the path that failed.
TArquivoSql TClassFileCRC::LeSql(const QString& Path) const {
    try {
        return TArquivoSql::Le(Path + GetFileNameSql());
    } catch (const Falha&) {
        throw Falha(QStringLiteral("Falha ao ler arquivo: \r") + FFileName);
    }
}

// Copies the lines in order into a list sized in advance.
QStringList TClassFileCRC::GetContent(const QString& Path) const {
    TArquivoSql sql = LeSql(Path);
    QStringList linhas;
    linhas.reserve(sql.QtdLinhas());
    for (int i = 0; i < sql.QtdLinhas(); ++i)
        linhas << sql.Linha(i);
    return linhas;
}

// These keys must match FromJson's, since the saved list file is read back through them.
QJsonObject TClassFileCRC::ToJson() const {
    return TEscritorJson()
        .Campo(u"FFileName", FFileName)
        .Campo(u"FFileCRC", FFileCRC)
        .Campo(u"FAtualizar", FAtualizar)
        .Campo(u"FErro", FErro)
        .Campo(u"FInserido", FInserido)
        .Objeto();
}

TClassFileCRC TClassFileCRC::FromJson(const QJsonObject& objeto) {
    const TLeitorJson leitor(objeto);
    TClassFileCRC arquivo;
    arquivo.FFileName = leitor.Texto(u"FFileName");
    arquivo.FFileCRC = leitor.Texto(u"FFileCRC");
    arquivo.FAtualizar = leitor.Booleano(u"FAtualizar");
    arquivo.FErro = leitor.Booleano(u"FErro");
    arquivo.FInserido = leitor.Booleano(u"FInserido");
    return arquivo;
}

// An empty list has nothing pending and no error.
bool TClassArquivosPorTabela::TemAtualizacao() const {
    return std::any_of(FListaFiles.begin(), FListaFiles.end(),
                       [](const TClassFileCRC& arquivo) { return arquivo.FAtualizar; });
}

bool TClassArquivosPorTabela::TemErro() const {
    return std::any_of(FListaFiles.begin(), FListaFiles.end(),
                       [](const TClassFileCRC& arquivo) { return arquivo.FErro; });
}

TClassFileCRC* TClassArquivosPorTabela::Arquivo(const QString& zipName) {
    for (TClassFileCRC& arquivo : FListaFiles)
        if (arquivo.GetFileNameZip() == zipName)
            return &arquivo;
    return nullptr;
}

const TClassFileCRC* TClassArquivosPorTabela::Arquivo(const QString& zipName) const {
    // Reuses the non-const search; the returned pointer is const again, so nothing is changed
    // through it.
    return const_cast<TClassArquivosPorTabela*>(this)->Arquivo(zipName);
}

QJsonObject TClassArquivosPorTabela::ToJson() const {
    return TEscritorJson()
        .Campo(u"FNomeTabela", FNomeTabela)
        .Campo(u"FListaFiles",
               ListaParaJson(FListaFiles,
                             [](const TClassFileCRC& arquivo) { return arquivo.ToJson(); }))
        .Objeto();
}

TClassArquivosPorTabela TClassArquivosPorTabela::FromJson(const QJsonObject& objeto) {
    const TLeitorJson leitor(objeto);
    TClassArquivosPorTabela tabela;
    tabela.FNomeTabela = leitor.Texto(u"FNomeTabela");
    tabela.FListaFiles =
        ListaDeJson<TClassFileCRC>(leitor.Valor(u"FListaFiles"), [](const QJsonValue& item) {
            return TClassFileCRC::FromJson(ObjetoJson(item));
        });
    return tabela;
}

std::unique_ptr<TListaArquivosPorTabela>
TListaArquivosPorTabela::LoadFromFile(const QString& FileName) {
    // A missing file raises Falha before any parsing, with its path after a CR.
    if (!QFile::exists(FileName))
        throw Falha(QStringLiteral("Arquivo não encontrado: \r") + FileName);
    auto lista = std::make_unique<TListaArquivosPorTabela>();
    // Each array item passes through ObjetoJson and FromJson in turn, so the list keeps the file's
    // order.
    lista->FItens = ListaDeJson<TClassArquivosPorTabela>(
        TJsonLib::LoadFileToJson(FileName),
        [](const QJsonValue& item) { return TClassArquivosPorTabela::FromJson(ObjetoJson(item)); });
    return lista;
}

// Writes the tables in memory order as one JSON array, the form that LoadFromFile reads.
void TListaArquivosPorTabela::SaveToFile(const QString& FileName) const {
    TJsonLib::SaveJsonToFile(
        ListaParaJson(FItens,
                      [](const TClassArquivosPorTabela& tabela) { return tabela.ToJson(); }),
        FileName);
}

// Returns the first table whose name matches exactly. The pointer stays valid only while FItens is
// unchanged.
const TClassArquivosPorTabela* TListaArquivosPorTabela::Tabela(const QString& nome) const {
    for (const TClassArquivosPorTabela& tabela : FItens)
        if (tabela.FNomeTabela == nome)
            return &tabela;
    return nullptr;
}

// A missing table or zip entry gives empty text, the same as an entry whose CRC is empty.
QString TListaArquivosPorTabela::GetFileCRC(const QString& tabela, const QString& zipName) const {
    const TClassArquivosPorTabela* encontrada = Tabela(tabela);
    const TClassFileCRC* arquivo = encontrada ? encontrada->Arquivo(zipName) : nullptr;
    return arquivo ? arquivo->FFileCRC : QString();
}

bool TListaArquivosPorTabela::GetFileInserido(const QString& tabela, const QString& zipName) const {
    const TClassArquivosPorTabela* encontrada = Tabela(tabela);
    const TClassFileCRC* arquivo = encontrada ? encontrada->Arquivo(zipName) : nullptr;
    // Also false for an unknown table or file.
    return arquivo && arquivo->FInserido;
}

bool TListaArquivosPorTabela::GetTemAtualizacao() const {
    return std::any_of(FItens.begin(), FItens.end(), [](const TClassArquivosPorTabela& tabela) {
        return tabela.TemAtualizacao();
    });
}

// Counts the entries across all tables, including those not marked for update.
int TListaArquivosPorTabela::GetTotalFiles() const {
    int total = 0;
    for (const TClassArquivosPorTabela& tabela : FItens)
        total += static_cast<int>(tabela.FListaFiles.size());
    return total;
}

} // namespace travenix
