/*
 * Publishes a program build to a program-files folder. The install is copied into a temporary
 * folder, and every stamped file in that copy is rewritten to versao. The copy is zipped as
 * travenix-<versao>.zip with a manifest naming it. The updater executable is then zipped alone,
 * with a second manifest at the updater's own unchanged stamp. CopiaInstalacao brings an install,
 * or a bare bin folder, into install layout, and GravaManifesto writes the two-key JSON that both
 * manifests share.
 */
#include "programa_publicado.h"

#include "arquivo_demo.h"
#include "common/falha.h"
#include "update/atualiza_executavel.h"
#include "versao/versao_arquivo.h"
#include "zip_demo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace travenix {

namespace {

// Both manifests have this shape: fileName is the zip's bare name, which lies in the same folder
// as the manifest, and versao is the version offered.
void GravaManifesto(const QString& arquivo, const QString& nomeZip, const QString& versao) {
    GravaArquivo(arquivo, QJsonDocument(QJsonObject{{QStringLiteral("fileName"), nomeZip},
                                                    {QStringLiteral("versao"), versao}})
                              .toJson());
}

// Copies the install (or the bare bin folder) into destino, as an install folder.
void CopiaInstalacao(const QString& origem, const QString& destino) {
    // With a bin subfolder, the tree is copied as it is. Without one, origem is taken as the bin
    // contents, so origem/x.dll becomes destino/bin/x.dll.
    const bool temBin = QFileInfo(origem + QStringLiteral("/bin")).isDir();
    const QDir raiz(origem);
    QDirIterator arquivos(origem, QDir::Files, QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        const QString arquivo = arquivos.next();
        const QString alvo = destino + (temBin ? QStringLiteral("/") : QStringLiteral("/bin/")) +
                             raiz.relativeFilePath(arquivo);
        // mkpath creates each file's parent folder first. QFile::copy does not overwrite an
        // existing target, so destino must start empty, as a fresh temporary folder does.
        if (!QDir().mkpath(QFileInfo(alvo).path()) || !QFile::copy(arquivo, alvo))
            throw Falha(QStringLiteral("Falha ao copiar ") + arquivo);
    }
}

} // namespace

void PublicaProgramaNovo(const QString& pastaExe, const QString& pastaPrograma,
                         const QString& versao) {
    // The updater is looked for in bin/ when the install has one, the same rule CopiaInstalacao
    // uses to decide which folder holds the binaries.
    const QString atualizador = pastaPrograma +
                                (QFileInfo(pastaPrograma + "/bin").isDir() ? QStringLiteral("/bin/")
                                                                           : QStringLiteral("/")) +
                                NomeAtualizador;
    // This check comes before anything is written to pastaExe, so a build without the updater
    // publishes nothing.
    if (!QFileInfo(atualizador).isFile())
        throw Falha(QStringLiteral("Programa sem o atualizador: ") + atualizador);
    // Only the temporary copy is stamped, so pastaPrograma stays unchanged. QTemporaryDir deletes
    // the copy when the function returns or throws.
    QTemporaryDir copia;
    if (!copia.isValid())
        throw Falha(QStringLiteral("Falha ao criar uma pasta temporária"));
    CopiaInstalacao(pastaPrograma, copia.path());
    QDirIterator arquivos(copia.path(), QDir::Files, QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        const QString arquivo = arquivos.next();
        // Only files with a non-empty stamp are rewritten; all other files go into the zip byte
        // for byte.
        if (!VersaoArquivo(arquivo).isEmpty())
            ReescreveVersaoArquivo(arquivo, versao);
    }
    if (!QDir().mkpath(pastaExe))
        throw Falha(QStringLiteral("Falha ao criar a pasta ") + pastaExe);
    // pastaExe must end in "/", because file names are appended to it directly.
    const QString zipPrograma = QStringLiteral("travenix-") + versao + QStringLiteral(".zip");
    GravaZipPasta(pastaExe + zipPrograma, copia.path());
    GravaManifesto(pastaExe + ArquivoManifestoPrograma, zipPrograma, versao);

    // The updater goes as it was built: the program fetches it when its stamp is newer.
    QTemporaryDir pastaAtualizador;
    // The updater is copied alone into its own temporary folder, so its zip holds just
    // NomeAtualizador at the root.
    if (!pastaAtualizador.isValid() ||
        !QFile::copy(atualizador, pastaAtualizador.filePath(NomeAtualizador)))
        throw Falha(QStringLiteral("Falha ao copiar ") + atualizador);
    GravaZipPasta(pastaExe + ZipAtualizador, pastaAtualizador.path());
    // This version is read from the updater in pastaPrograma, which was never stamped, not from
    // versao.
    GravaManifesto(pastaExe + ArquivoManifestoAtualizador, ZipAtualizador,
                   VersaoArquivo(atualizador));
}

} // namespace travenix
