#pragma once

#include "device/protocol/hexa_string.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace travenix {

// A file image in memory with its CRC-64/WE and its cut into packets, for the upload to the
// device and the package check.
class TMemoryStreamCrc {
public:
    TMemoryStreamCrc() = default;
    explicit TMemoryStreamCrc(QByteArray conteudo) : FConteudo(std::move(conteudo)) {}

    // Replaces the content with the file's bytes; false when it cannot be read.
    bool LoadFromFile(const QString& caminho);
    void SetConteudo(QByteArray conteudo) { FConteudo = std::move(conteudo); }
    const QByteArray& Conteudo() const { return FConteudo; }
    qint64 Size() const { return FConteudo.size(); }

    // CRC-64/WE of the whole content. An empty content has no first byte to read: throws
    // Falha.
    quint64 Crc64() const;
    // Bytes AStartIndex to AStartIndex + ACount - 1, clipped at the end.
    HexaString HexaStringOf(quint32 AStartIndex, quint32 ACount) const;
    // The content in consecutive packets of AMaxSize bytes (the last one shorter).
    QStringList GetPacotesHexaString(quint32 AMaxSize) const;

private:
    QByteArray FConteudo;
};

} // namespace travenix
