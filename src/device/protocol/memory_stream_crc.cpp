#include "device/protocol/memory_stream_crc.h"

#include "common/falha.h"
#include "device/protocol/crc64.h"

#include <QFile>

namespace travenix {

bool TMemoryStreamCrc::LoadFromFile(const QString& caminho) {
    QFile arquivo(caminho);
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

HexaString TMemoryStreamCrc::HexaStringOf(quint32 _StartIndex, quint32 _Count) const {
    const qint64 inicio = _StartIndex;
    if (inicio >= FConteudo.size())
        return {};
    const qint64 qtd = std::min<qint64>(_Count, FConteudo.size() - inicio);
    return BytesToHexa(FConteudo.constData() + inicio, qtd);
}

QStringList TMemoryStreamCrc::GetPacotesHexaString(quint32 _MaxSize) const {
    QStringList pacotes;
    if (_MaxSize == 0)
        return pacotes;
    for (qint64 inicio = 0; inicio < FConteudo.size(); inicio += _MaxSize)
        pacotes.append(HexaStringOf(static_cast<quint32>(inicio), _MaxSize));
    return pacotes;
}

} // namespace travenix
