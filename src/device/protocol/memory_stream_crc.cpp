/*
 * Loads a file image into memory, takes its CRC-64 with the one-shot Crc64, and cuts it into
 * hexadecimal packets by byte offset.
 */
#include "device/protocol/memory_stream_crc.h"

#include "common/falha.h"
#include "device/protocol/crc64.h"

#include <QFile>

namespace travenix {

bool TMemoryStreamCrc::LoadFromFile(const QString& caminho) {
    QFile arquivo(caminho);
    // On failure the previous content stays as it was.
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    FConteudo = arquivo.readAll();
    return true;
}

quint64 TMemoryStreamCrc::Crc64() const {
    if (FConteudo.isEmpty())
        throw Falha(QStringLiteral("Falha ao ler o conteúdo: arquivo vazio"));
    return travenix::Crc64(FConteudo);
}

HexaString TMemoryStreamCrc::HexaStringOf(quint32 AStartIndex, quint32 ACount) const {
    const qint64 inicio = AStartIndex;
    if (inicio >= FConteudo.size())
        return {};
    const qint64 qtd = std::min<qint64>(ACount, FConteudo.size() - inicio);
    return BytesToHexa(FConteudo.constData() + inicio, qtd);
}

QStringList TMemoryStreamCrc::GetPacotesHexaString(quint32 AMaxSize) const {
    QStringList pacotes;
    if (AMaxSize == 0)
        return pacotes;
    // For 10 bytes and AMaxSize 4, the packets start at 0, 4 and 8 and hold 4, 4 and 2 bytes.
    for (qint64 inicio = 0; inicio < FConteudo.size(); inicio += AMaxSize)
        pacotes.append(HexaStringOf(static_cast<quint32>(inicio), AMaxSize));
    return pacotes;
}

} // namespace travenix
