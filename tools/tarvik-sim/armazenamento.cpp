/*
 * Keeps stored files in a map keyed by the upper-cased name, so lookups ignore case. Writes with a
 * bare name are mirrored into an optional folder. The constructor loads every regular file of that
 * folder into the map, and reads never touch the disk afterwards. With an empty folder everything
 * stays in memory.
 */
#include "armazenamento.h"

#include "common/falha.h"
#include "device/protocol/crc64.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace travenix {

TArmazenamentoSim::TArmazenamentoSim(const QString& pasta) : FPasta(pasta) {
    if (FPasta.isEmpty())
        return;
    if (!QDir().mkpath(FPasta))
        throw Falha(QStringLiteral("Pasta de armazenamento inacessível: ") + FPasta);
    for (const QFileInfo& info : QDir(FPasta).entryInfoList(QDir::Files)) {
        QFile arquivo(info.filePath());
        // An unreadable file is skipped instead of failing startup.
        if (arquivo.open(QIODevice::ReadOnly))
            FArquivos[Chave(info.fileName())] = arquivo.readAll();
    }
}

void TArmazenamentoSim::Grava(const QString& nome, const QByteArray& conteudo) {
    // The map is updated first, so the name reads back even when the disk write is skipped or
    // fails.
    FArquivos[Chave(nome)] = conteudo;
    if (FPasta.isEmpty())
        return;
    // Only the bare name reaches the disk: a name with a folder in it stays in memory.
    if (nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) ||
        nome.startsWith(QLatin1Char('.')))
        return;
    // The file is written under the upper-cased key, so it reloads to the same key.
    QFile arquivo(QDir(FPasta).filePath(Chave(nome)));
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.write(conteudo);
}

bool TArmazenamentoSim::Existe(const QString& nome) const {
    return FArquivos.contains(Chave(nome));
}

QByteArray TArmazenamentoSim::Le(const QString& nome) const {
    return FArquivos.value(Chave(nome));
}

quint64 TArmazenamentoSim::Crc(const QString& nome) const {
    const auto it = FArquivos.constFind(Chave(nome));
    return it == FArquivos.constEnd() ? 0 : Crc64(*it);
}

QStringList TArmazenamentoSim::Nomes() const {
    return FArquivos.keys();
}

} // namespace travenix
