/*
 * Replaces the installed dictionaries with the files of the archive fetched from the catalogue
 * address. The archive is unpacked into a temporary folder inside the base folder, and then each
 * file is moved to the same relative path under the base folder.
 */
#include "update/atualiza_dicionarios.h"

#include "common/falha.h"
#include "update/downloads_essenciais.h"
#include "zip/arquivo_zip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace travenix {

void AtualizaDicionariosBase(TClassHttpLib& http, const TContextoPrograma& ctx) {
    if (auto falha = BaixaArquivoInicial(http, ctx.EnderecoCatalogo, ArquivoDicionariosZip,
                                         ctx.PastaBase, {}, {}))
        throw Falha(*falha);
    // Inside the base folder, so the files move in by rename.
    QTemporaryDir temporaria(ctx.PastaBase + QStringLiteral("dicionarios-XXXXXX"));
    if (!temporaria.isValid())
        throw Falha(QStringLiteral("Falha ao criar pasta temporária em ") + ctx.PastaBase);
    // The temporary folder is removed when this function leaves, together with anything it still
    // holds, including after a throw.
    const QString pasta = temporaria.path() + u'/';
    TArquivoZip(ctx.PastaBase + ArquivoDicionariosZip).ExtraiTudo(pasta);
    const QDir raiz(pasta);
    QDirIterator arquivos(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        const QString origem = arquivos.next();
        const QString destino = ctx.PastaBase + raiz.relativeFilePath(origem);
        QDir().mkpath(QFileInfo(destino).path());
        // QFile::rename does not overwrite, so the installed copy is removed before the move.
        QFile::remove(destino);
        if (!QFile::rename(origem, destino))
            throw Falha(QStringLiteral("Falha ao gravar ") + destino);
    }
}

} // namespace travenix
