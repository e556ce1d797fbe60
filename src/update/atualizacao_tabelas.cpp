#include "common/falha.h"
#include "database/dm_travenix.h"
#include "trace/debug.h"
#include "update/arquivo_sql.h"
#include "update/atualizacao.h"
#include "zip/arquivo_zip.h"

#include <QFile>

namespace travenix {

namespace {

// Lines per execution after the first one, which runs alone.
constexpr int LinhasPorLote = 100;

} // namespace

bool TClassAtualizacao::AtualizaTabelas(QString& ErroTabelas) {
    ErroTabelas.clear();
    if (!FLista)
        throw Falha(QStringLiteral("Lista de arquivos do banco não carregada"));
    if (!BaixaArquivosTabelas(ErroTabelas))
        return false;
    QString erros;
    try {
        erros = InsereTabelas();
    } catch (...) {
        RotacionaListaTabelas();
        throw;
    }
    if (!erros.isEmpty()) {
        DebugText(erros);
        ErroTabelas = erros;
    }
    RotacionaListaTabelas();
    DownloadLocalizacao();
    DownloadAdaptadores();
    DebugText(QStringLiteral("resultado ok atualização de tabelas"));
    return true;
}

bool TClassAtualizacao::BaixaArquivosTabelas(QString& ErroTabelas) {
    for (TClassArquivosPorTabela& tabela : FLista->FItens) {
        for (TClassFileCRC& arquivo : tabela.FListaFiles) {
            if (arquivo.FAtualizar) {
                try {
                    BaixarEUnzip(arquivo);
                } catch (const std::exception& erro) {
                    DebugText(QStringLiteral("Falha ao baixar: ") + arquivo.GetFileNameZip() +
                              u' ' + QString::fromUtf8(erro.what()));
                }
            }
            if (arquivo.FErro) {
                ErroTabelas = arquivo.GetFileNameZip();
                DebugText(QStringLiteral("falha na atualização de tabelas"));
                return false;
            }
        }
    }
    return true;
}

void TClassAtualizacao::BaixarEUnzip(TClassFileCRC& F) {
    const QString zip = F.GetFileNameZip();
    QFile::remove(PastaDados() + zip);
    // A transfer reports failure by its result; anything thrown here is unexpected.
    try {
        BaixarArquivo(QStringLiteral("BaixandoNomeArquivo"), FContexto.EnderecoCatalogo, zip,
                      PastaDados());
    } catch (const std::exception& erro) {
        DebugText(QStringLiteral("BaixarEUnzip - DownloadFile - FPathServidor: ") +
                  FContexto.EnderecoCatalogo + QStringLiteral(" - FPathFiles: ") + PastaDados() +
                  QStringLiteral(" - FileNameZip: ") + zip + QStringLiteral(" Error: ") +
                  QString::fromUtf8(erro.what()));
        F.SetErro(true);
        return;
    }
    if (!QFile::exists(PastaDados() + zip)) {
        F.SetErro(true);
        return;
    }
    try {
        QFile::remove(FPathUnzip + F.FFileName);
        TArquivoZip(PastaDados() + zip).ExtraiTudo(FPathUnzip);
        const bool descompactado = QFile::exists(FPathUnzip + F.GetFileNameSql());
        F.SetAtualizar(descompactado);
        F.SetErro(!descompactado);
    } catch (const std::exception& erro) {
        DebugText(QStringLiteral("BaixarEUnzip - Unzip - _FolderZip: ") + PastaDados() +
                  QStringLiteral(" - _FolderSql: ") + FPathUnzip + QStringLiteral(" - _File: ") +
                  zip + QStringLiteral(" Error: ") + QString::fromUtf8(erro.what()));
        F.SetErro(true);
    }
}

QString TClassAtualizacao::InsereTabelas() {
    QString erros;
    const int total = static_cast<int>(FLista->FItens.size());
    for (int i = 1; i <= total; ++i) {
        TClassArquivosPorTabela& tabela = FLista->FItens[static_cast<size_t>(i - 1)];
        DebugText(QStringLiteral("Verificando tabela: ") + tabela.FNomeTabela);
        if (tabela.TemAtualizacao())
            InsereTabela(tabela, i, total, erros);
    }
    return erros;
}

void TClassAtualizacao::InsereTabela(TClassArquivosPorTabela& tabela, int posicao, int total,
                                     QString& erros) {
    DebugText(QStringLiteral("Tabela tem atualização: ") + tabela.FNomeTabela);
    FDm.StartTransaction();
    DebugText(QStringLiteral("Apagando dados da tabela: ") + tabela.FNomeTabela +
              QStringLiteral(" - ") + tabela.GetSQLDelete());
    std::unique_ptr<TQuery> query;
    FDm.Exec(query, tabela.GetSQLDelete(), true, false);
    const int qtdArquivos = static_cast<int>(tabela.FListaFiles.size());
    bool completa = true;
    for (int j = 1; j <= qtdArquivos && completa; ++j) {
        TClassFileCRC& arquivo = tabela.FListaFiles[static_cast<size_t>(j - 1)];
        DebugText(QStringLiteral("vArquivo.Inserido: ") + arquivo.GetFileNameSql());
        arquivo.SetInserido(true);
        try {
            TArquivoSql sql = arquivo.LeSql(FPathUnzip);
            FProgresso.TituloAtualizacao(QStringLiteral("InserindoTabela"), {posicao, total});
            FProgresso.PorcAtualizacao(posicao, total);
            FProgresso.TituloDownload(QStringLiteral("InserindoArquivo"), {j, qtdArquivos});
            InsereLinhas(sql, query);
        } catch (const Falha&) {
            // A failed execution has already rolled the transaction back; an unreadable file
            // has not, so the rollback below keeps the table's old rows either way.
            DebugText(QStringLiteral("Falha no arquivo: ") + arquivo.FFileName);
            erros += arquivo.FFileName + u'\r';
            QFile::remove(PastaDados() + arquivo.GetFileNameZip());
            arquivo.SetInserido(false);
            FDm.Rollback();
            completa = false;
        }
    }
    FDm.Commit();
}

void TClassAtualizacao::InsereLinhas(TArquivoSql& sql, std::unique_ptr<TQuery>& query) {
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

void TClassAtualizacao::RotacionaListaTabelas() {
    const QString instalada = PastaDados() + ArquivoListaFileCrcAtual;
    DebugText(QStringLiteral("Verificando se lista atual existe"));
    if (QFile::exists(instalada)) {
        DebugText(QStringLiteral("lista atual existe - apagar"));
        DebugText(QStringLiteral("destruindo FLista_Atual"));
        FLista_Atual.reset();
        DebugText(QStringLiteral("FLista_Atual apagada"));
        QFile::remove(instalada);
        DebugText(QStringLiteral("lista atual existe - apagada"));
    }
    DebugText(QStringLiteral("salvando lista nova"));
    FLista->SaveToFile(instalada);
    DebugText(QStringLiteral("lista nova salva"));
    if (QFile::exists(instalada)) {
        DebugText(QStringLiteral("lendo lista nova"));
        FLista_Atual = TListaArquivosPorTabela::LoadFromFile(instalada);
        DebugText(QStringLiteral("lista nova lida"));
    }
}

} // namespace travenix
