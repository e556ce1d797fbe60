/*
 * Applies the table update. Every file marked to refresh is downloaded and unpacked, and the
 * tables are then refilled through TRecargaTabelas. After that, the new list is saved as the
 * installed one and DownloadLocalizacao and DownloadAdaptadores run. A download failure stops the
 * run before any table is touched, while rows that fail only add to ErroTabelas and still give
 * true.
 */
#include "common/falha.h"
#include "database/dm_travenix.h"
#include "trace/debug.h"
#include "update/arquivo_sql.h"
#include "update/atualizacao.h"
#include "update/recarga_tabelas.h"
#include "zip/arquivo_zip.h"

#include <QFile>

namespace travenix {

bool TClassAtualizacao::AtualizaTabelas(QString& ErroTabelas) {
    ErroTabelas.clear();
    // The new table list must already be loaded, which the constructor does when the description
    // file and the list exist.
    if (!FLista)
        throw Falha(QStringLiteral("Lista de arquivos do banco não carregada"));
    if (!BaixaArquivosTabelas(ErroTabelas))
        return false;
    QString erros;
    try {
        // Executa gives the names of the files whose rows failed, and an empty text when every row
        // went in.
        erros = TRecargaTabelas(FDm, FPathUnzip, PastaDados(), FProgresso).Executa(*FLista);
    } catch (...) {
        // The list is rotated even when the refill throws, and then the exception goes on to the
        // caller.
        RotacionaListaTabelas();
        throw;
    }
    if (!erros.isEmpty()) {
        DebugText(erros);
        ErroTabelas = erros;
    }
    // After rotation, the next table check compares against the list that was just applied.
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
            // FErro is tested for every file, marked or not, so an error flag left on any file
            // also stops the run.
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
    // The old zip is deleted first, so the existence check after the transfer reflects only this
    // download.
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
        // On success, FAtualizar stays true and FErro false. An archive without the expected SQL
        // file clears FAtualizar and sets FErro.
        F.SetAtualizar(descompactado);
        F.SetErro(!descompactado);
    } catch (const std::exception& erro) {
        DebugText(QStringLiteral("BaixarEUnzip - Unzip - _FolderZip: ") + PastaDados() +
                  QStringLiteral(" - _FolderSql: ") + FPathUnzip + QStringLiteral(" - _File: ") +
                  zip + QStringLiteral(" Error: ") + QString::fromUtf8(erro.what()));
        F.SetErro(true);
    }
}

void TClassAtualizacao::RotacionaListaTabelas() {
    const QString instalada = PastaDados() + ArquivoListaFileCrcAtual;
    DebugText(QStringLiteral("Verificando se lista atual existe"));
    if (QFile::exists(instalada)) {
        DebugText(QStringLiteral("lista atual existe - apagar"));
        DebugText(QStringLiteral("destruindo FLista_Atual"));
        // FLista_Atual is dropped before its file is deleted, and is reloaded from the freshly
        // saved file further down.
        FLista_Atual.reset();
        DebugText(QStringLiteral("FLista_Atual apagada"));
        QFile::remove(instalada);
        DebugText(QStringLiteral("lista atual existe - apagada"));
    }
    DebugText(QStringLiteral("salvando lista nova"));
    FLista->SaveToFile(instalada);
    DebugText(QStringLiteral("lista nova salva"));
    // If no file exists after the save, FLista_Atual is left as it is: null if it was dropped
    // above.
    if (QFile::exists(instalada)) {
        DebugText(QStringLiteral("lendo lista nova"));
        FLista_Atual = TListaArquivosPorTabela::LoadFromFile(instalada);
        DebugText(QStringLiteral("lista nova lida"));
    }
}

} // namespace travenix
