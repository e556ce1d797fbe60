/*
 * Rows become literals joined into multi-row INSERT statements: the first row of a statement
 * brings the encoded header, each later one a comma, and the 50th row closes the statement as one
 * line of the file buffer. After 2000 statements the buffer is written as a numbered file, with
 * its CRC and byte count recorded. Finaliza must come last: it closes a partial statement before
 * the partial file, so no rows are lost.
 */
#include "escritor_sql.h"

#include "arquivo_demo.h"
#include "codificacao_sql.h"
#include "database/sql_literal.h"
#include "device/protocol/crc64.h"

namespace travenix {

TEscritorSql::TEscritorSql(QString pasta, QString tabela, const QStringList& colunas)
    : FPasta(std::move(pasta)), FTabela(std::move(tabela)) {
    FCabecalho = CodificaSql(QStringLiteral("INSERT INTO [") + FTabela + QStringLiteral("] (") +
                                 colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES "),
                             FTabela);
}

void TEscritorSql::Linha(const QStringList& literais) {
    FInsert += FLinhasInsert == 0 ? FCabecalho : QByteArray(",");
    FInsert += '(' + CodificaSql(literais.join(QStringLiteral(", ")), FTabela) + ')';
    if (++FLinhasInsert == LinhasPorInsert)
        FechaInsert();
}

void TEscritorSql::FechaInsert() {
    if (FLinhasInsert == 0)
        return;
    FConteudo += FInsert + ";\n";
    FInsert.clear();
    FLinhasInsert = 0;
    if (++FLinhasArquivo == LinhasPorArquivo)
        FechaArquivo();
}

void TEscritorSql::FechaArquivo() {
    if (FLinhasArquivo == 0)
        return;
    TArquivoSqlGerado arquivo;
    arquivo.Tabela = FTabela;
    // The number is the count of files already written plus one, padded to three digits: the third
    // file of FALHAS is FALHAS_003.sql.
    arquivo.Nome =
        FTabela + QStringLiteral("_%1.sql").arg(FArquivos.size() + 1, 3, 10, QChar(u'0'));
    arquivo.Crc = Crc64(FConteudo);
    arquivo.Bytes = FConteudo.size();
    GravaArquivo(FPasta + arquivo.Nome, FConteudo);
    FArquivos.push_back(arquivo);
    FConteudo.clear();
    FLinhasArquivo = 0;
}

std::vector<TArquivoSqlGerado> TEscritorSql::Finaliza() {
    FechaInsert();
    FechaArquivo();
    return std::move(FArquivos);
}

QString Texto(const QString& valor) {
    return QuotedStr(valor);
}

QString Numero(qint64 valor) {
    return QString::number(valor);
}

QString Real(double valor) {
    QString texto = QString::number(valor, 'g', 12);
    // An integral value such as 3 becomes "3.0", so the literal reads as a real. "1e+20" already
    // has an 'e' and stays as it is.
    if (!texto.contains(u'.') && !texto.contains(u'e'))
        texto += QStringLiteral(".0");
    return texto;
}

QString Nulo() {
    return QStringLiteral("NULL");
}

} // namespace travenix
