/*
 * Converts the SQL files' text to and from Windows-1252 bytes, and refuses text that code page
 * cannot hold.
 */
#include "codificacao_sql.h"

#include "common/falha.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace travenix {

namespace {

constexpr const char* CodePageSql = "windows-1252";

} // namespace

QByteArray CodificaSql(const QString& texto, const QString& tabela) {
    QStringEncoder codificador(CodePageSql);
    QByteArray bytes = codificador.encode(texto);
    // isValid is false when the codec is not available; hasError is set when some character had no
    // mapping. Either one is refused.
    if (!codificador.isValid() || codificador.hasError())
        throw Falha(QStringLiteral("Texto da tabela ") + tabela +
                    QStringLiteral(" com caractere fora de Windows-1252"));
    return bytes;
}

QString DecodificaSql(const QByteArray& bytes) {
    QStringDecoder decodificador(CodePageSql);
    return decodificador.decode(bytes);
}

} // namespace travenix
