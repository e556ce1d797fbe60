/*
 * Whole-file write and read helpers that turn every failure into a Falha naming the file.
 */
#include "arquivo_demo.h"

#include "common/falha.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace travenix {

void GravaArquivo(const QString& arquivo, const QByteArray& conteudo) {
    QFile file(arquivo);
    // A short write also counts as a failure; Truncate empties any old content first.
    if (!QDir().mkpath(QFileInfo(arquivo).absolutePath()) ||
        !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(conteudo) != conteudo.size())
        throw Falha(QStringLiteral("Falha ao gravar ") + arquivo);
}

QByteArray LeArquivo(const QString& arquivo) {
    QFile file(arquivo);
    if (!file.open(QIODevice::ReadOnly))
        throw Falha(QStringLiteral("Falha ao ler ") + arquivo);
    return file.readAll();
}

} // namespace travenix
