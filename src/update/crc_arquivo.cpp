/*
 * Computes the file's CRC with TCrc64 over 64 KiB blocks, so a large file is never held whole in
 * memory.
 */
#include "update/crc_arquivo.h"

#include "common/falha.h"
#include "device/protocol/crc64.h"

#include <QFile>
#include <array>

namespace travenix {

QString CrcArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    // A missing file gives empty text without any open being tried.
    if (!arquivo.exists())
        return {};
    auto falha = [&] {
        return Falha(QStringLiteral("Falha ao ler arquivo: \r") + caminho + u'\r' +
                     arquivo.errorString());
    };
    if (!arquivo.open(QIODevice::ReadOnly))
        throw falha();
    TCrc64 crc;
    std::array<char, 64 * 1024> bloco;
    qint64 total = 0;
    for (;;) {
        const qint64 lidos = arquivo.read(bloco.data(), static_cast<qint64>(bloco.size()));
        // A read error midway raises the same Falha as a failed open, carrying the device's error
        // text.
        if (lidos < 0)
            throw falha();
        if (lidos == 0)
            break;
        crc.Adiciona(bloco.data(), lidos);
        total += lidos;
    }
    // A zero-byte file also gives empty text, the same as a missing one.
    return total == 0 ? QString() : QString::number(crc.Valor());
}

} // namespace travenix
