/*
 * Reloads each table that the file list marks for update. Inside one transaction it deletes all
 * rows, then reads every SQL file from the unzip folder and executes it in batches. A failing file
 * is recorded in the error text, has its zip removed from the data folder, rolls the transaction
 * back and stops that table. The table and file indices drive the progress titles and bars.
 */
#include "update/recarga_tabelas.h"

#include "common/falha.h"
#include "database/dm_travenix.h"
#include "trace/debug.h"
#include "update/arquivo_sql.h"

#include <QFile>

namespace travenix {

namespace {

// Lines per execution after the first one, which runs alone.
constexpr int LinhasPorLote = 100;

} // namespace

TRecargaTabelas::TRecargaTabelas(TDmTravenix& dm, QString pastaUnzip, QString pastaDados,
                                 const TProgressoAtualizacao& progresso)
    : FDm(dm), FPastaUnzip(std::move(pastaUnzip)), FPastaDados(std::move(pastaDados)),
      FProgresso(progresso) {}

// The one-based i serves as the table position in the progress titles. The result lists the failed
// files, each followed by '\r', and is empty when all succeed.
QString TRecargaTabelas::Executa(TListaArquivosPorTabela& lista) {
    QString erros;
    const int total = static_cast<int>(lista.FItens.size());
    for (int i = 1; i <= total; ++i) {
        TClassArquivosPorTabela& tabela = lista.FItens[static_cast<size_t>(i - 1)];
        DebugText(QStringLiteral("Verificando tabela: ") + tabela.FNomeTabela);
        if (tabela.TemAtualizacao())
            InsereTabela(tabela, i, total, erros);
    }
    return erros;
}

void TRecargaTabelas::InsereTabela(TClassArquivosPorTabela& tabela, int posicao, int total,
                                   QString& erros) {
    DebugText(QStringLiteral("Tabela tem atualização: ") + tabela.FNomeTabela);
    FDm.StartTransaction();
    DebugText(QStringLiteral("Apagando dados da tabela: ") + tabela.FNomeTabela +
              QStringLiteral(" - ") + tabela.GetSQLDelete());
    std::unique_ptr<TQuery> query;
    FDm.Exec(query, tabela.GetSQLDelete(), true, false);
    const int qtdArquivos = static_cast<int>(tabela.FListaFiles.size());
    bool completa = true;
    // The loop stops at the first failed file, and the later files keep their flags unchanged.
    for (int j = 1; j <= qtdArquivos && completa; ++j) {
        TClassFileCRC& arquivo = tabela.FListaFiles[static_cast<size_t>(j - 1)];
        DebugText(QStringLiteral("vArquivo.Inserido: ") + arquivo.GetFileNameSql());
        // The flag is set before reading and cleared in the handler, so it ends true only for a
        // file that loaded.
        arquivo.SetInserido(true);
        try {
            TArquivoSql sql = arquivo.LeSql(FPastaUnzip);
            FProgresso.TituloAtualizacao(QStringLiteral("InserindoTabela"), {posicao, total});
            FProgresso.PorcAtualizacao(posicao, total);
            FProgresso.TituloDownload(QStringLiteral("InserindoArquivo"), {j, qtdArquivos});
            InsereLinhas(sql, query);
        } catch (const Falha&) {
            // A failed execution has already rolled the transaction back; an unreadable file
            // has not, so the rollback below keeps the table's old rows either way.
            DebugText(QStringLiteral("Falha no arquivo: ") + arquivo.FFileName);
            erros += arquivo.FFileName + u'\r';
            QFile::remove(FPastaDados + arquivo.GetFileNameZip());
            arquivo.SetInserido(false);
            FDm.Rollback();
            completa = false;
        }
    }
    FDm.Commit();
}

void TRecargaTabelas::InsereLinhas(TArquivoSql& sql, std::unique_ptr<TQuery>& query) {
    // The line count is not limited to 16 bits: longer files are applied whole.
    const int qtdLinhas = sql.QtdLinhas();
    int inicioLote = 0;
    for (int k = 0; k < qtdLinhas; ++k) {
        if (k % LinhasPorLote == 0) {
            FDm.Exec(query, sql.Lote(inicioLote, k + 1), false, false);
            inicioLote = k + 1;
            FProgresso.PorcDownload(k, qtdLinhas);
        }
    }
    if (inicioLote < qtdLinhas) {
        FDm.Exec(query, sql.Lote(inicioLote, qtdLinhas), false, false);
        FProgresso.PorcDownload(100);
    }
}

} // namespace travenix
