/*
 * Writes the file server's zip archives with libzip: either one entry from a byte buffer, or every
 * file below a folder. Both functions first remove any old file, then open with create and
 * truncate. Every entry is stamped with HoraEntradaZip so the bytes repeat from run to run. The
 * archive is written out only at zip_close. Any failure discards the half-built archive and throws
 * Falha.
 */
#include "zip_demo.h"

#include "common/falha.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <zip.h>

namespace travenix {

void GravaZip(const QString& arquivoZip, const QString& nomeEntrada, const QByteArray& conteudo) {
    QFile::remove(arquivoZip);
    int erro = 0;
    zip_t* zip =
        zip_open(QFile::encodeName(arquivoZip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!zip)
        throw Falha(QStringLiteral("Falha ao criar ") + arquivoZip);
    // The buffer belongs to the caller until zip_close has written it.
    zip_source_t* fonte =
        zip_source_buffer(zip, conteudo.constData(), static_cast<zip_uint64_t>(conteudo.size()), 0);
    const zip_int64_t indice =
        fonte ? zip_file_add(zip, nomeEntrada.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8) : -1;
    // zip_file_add takes over the source only when it succeeds; after a failed add the source is
    // still ours and must be freed here.
    if (indice < 0) {
        if (fonte)
            zip_source_free(fonte);
        zip_discard(zip);
        throw Falha(QStringLiteral("Falha ao criar ") + arquivoZip);
    }
    // A fixed entry time: the same catalogue gives the same archive bytes on every run.
    if (zip_file_set_mtime(zip, static_cast<zip_uint64_t>(indice), HoraEntradaZip, 0) != 0) {
        zip_discard(zip);
        throw Falha(QStringLiteral("Falha ao criar ") + arquivoZip);
    }
    // On failure zip_close leaves the archive open, so it is still discarded.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw Falha(QStringLiteral("Falha ao gravar ") + arquivoZip);
    }
}

void GravaZipPasta(const QString& arquivoZip, const QString& pasta) {
    QFile::remove(arquivoZip);
    int erro = 0;
    zip_t* zip =
        zip_open(QFile::encodeName(arquivoZip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!zip)
        throw Falha(QStringLiteral("Falha ao criar ") + arquivoZip);
    const QDir raiz(pasta);
    QDirIterator arquivos(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        const QString arquivo = arquivos.next();
        // A length of -1 takes each file through to its end.
        zip_source_t* fonte = zip_source_file(zip, QFile::encodeName(arquivo).constData(), 0, -1);
        const zip_int64_t indice =
            fonte ? zip_file_add(zip, raiz.relativeFilePath(arquivo).toUtf8().constData(), fonte,
                                 ZIP_FL_ENC_UTF_8)
                  : -1;
        if (indice < 0 ||
            zip_file_set_mtime(zip, static_cast<zip_uint64_t>(indice), HoraEntradaZip, 0) != 0) {
            // Once zip_file_add has succeeded the archive owns the source, so only a failed add
            // frees it; zip_discard releases everything else.
            if (fonte && indice < 0)
                zip_source_free(fonte);
            zip_discard(zip);
            throw Falha(QStringLiteral("Falha ao criar ") + arquivoZip);
        }
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw Falha(QStringLiteral("Falha ao gravar ") + arquivoZip);
    }
}

} // namespace travenix
