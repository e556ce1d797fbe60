#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <vector>

namespace travenix {

// An SQL file of the catalogue as its raw bytes cut into lines: a line ends at LF, and a CR
// right before the LF is dropped. The text is 8-bit Windows-1252 (0x80 is "€"); lines are
// decoded only when a run of them is asked for, so a refill does not build a text per line.
class TArquivoSql {
public:
    // Raises Falha with the reason when the file cannot be read.
    static TArquivoSql Le(const QString& caminho);
    explicit TArquivoSql(QByteArray conteudo);

    int QtdLinhas() const { return static_cast<int>(FLinhas.size()); }
    // Lines inicio .. fim - 1 joined with nothing between them, decoded.
    QString Lote(int inicio, int fim);
    QString Linha(int indice) { return Lote(indice, indice + 1); }

private:
    struct TLinha {
        qsizetype Inicio;
        qsizetype Tamanho;
    };

    QByteArray FConteudo;
    std::vector<TLinha> FLinhas;
    QByteArray FBytesLote;
    QStringDecoder FDecodificador{"windows-1252"};
};

} // namespace travenix
