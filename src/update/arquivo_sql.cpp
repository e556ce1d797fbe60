/*
 * Reads a catalogue SQL file whole and indexes its lines as byte offsets and lengths into the kept
 * buffer. Lote copies a run of those lines into one reused byte buffer and decodes it with the
 * member decoder in a single call, so no text is built per line.
 */
#include "update/arquivo_sql.h"

#include "common/falha.h"

#include <QFile>

namespace travenix {

TArquivoSql TArquivoSql::Le(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Falha(arquivo.errorString());
    QByteArray conteudo = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError)
        throw Falha(arquivo.errorString());
    return TArquivoSql(std::move(conteudo));
}

TArquivoSql::TArquivoSql(QByteArray conteudo) : FConteudo(std::move(conteudo)) {
    const char* const dados = FConteudo.constData();
    const qsizetype total = FConteudo.size();
    qsizetype inicio = 0;
    while (inicio < total) {
        const char* fimLinha = static_cast<const char*>(
            memchr(dados + inicio, '\n', static_cast<size_t>(total - inicio)));
        // A last line without an LF runs to the end of the buffer. For example, "a\r\nb" gives the
        // lines {0,1} and {3,1}, and the CR is dropped only because an LF follows it.
        const qsizetype fim = fimLinha ? fimLinha - dados : total;
        qsizetype tamanho = fim - inicio;
        if (fimLinha && tamanho > 0 && dados[fim - 1] == '\r')
            --tamanho;
        FLinhas.push_back({inicio, tamanho});
        // A file that ends in an LF adds no empty last line, because inicio then equals total and
        // the loop stops.
        inicio = fim + 1;
    }
}

// Indices are not checked here, so callers keep 0 <= inicio <= fim <= QtdLinhas(). When inicio
// equals fim the result is an empty text.
QString TArquivoSql::Lote(int inicio, int fim) {
    FBytesLote.clear();
    for (int i = inicio; i < fim; ++i)
        FBytesLote.append(FConteudo.constData() + FLinhas[static_cast<size_t>(i)].Inicio,
                          FLinhas[static_cast<size_t>(i)].Tamanho);
    return FDecodificador.decode(FBytesLote);
}

} // namespace travenix
