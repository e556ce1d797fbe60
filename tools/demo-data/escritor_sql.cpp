#include "escritor_sql.h"

#include "common/falha.h"
#include "database/sql_literal.h"
#include "device/protocol/crc64.h"

#include <QFile>

namespace travenix {

TEscritorSql::TEscritorSql(QString pasta, QString tabela, const QStringList& colunas)
    : FPasta(std::move(pasta)), FTabela(std::move(tabela)) {
    FCabecalho = (QStringLiteral("INSERT INTO [") + FTabela + QStringLiteral("] (") +
                  colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES "))
                     .toUtf8();
}

void TEscritorSql::Linha(const QStringList& literais) {
    FInsert += FLinhasInsert == 0 ? FCabecalho : QByteArray(",");
    FInsert += '(' + literais.join(QStringLiteral(", ")).toUtf8() + ')';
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
        GravaArquivo();
}

void TEscritorSql::GravaArquivo() {
    if (FLinhasArquivo == 0)
        return;
    TArquivoSql arquivo;
    arquivo.Tabela = FTabela;
    arquivo.Nome =
        FTabela + QStringLiteral("_%1.sql").arg(FArquivos.size() + 1, 3, 10, QChar(u'0'));
    arquivo.Crc = Crc64(FConteudo);
    arquivo.Bytes = FConteudo.size();
    QFile file(FPasta + arquivo.Nome);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(FConteudo) != FConteudo.size())
        throw Falha(QStringLiteral("Falha ao gravar ") + file.fileName());
    FArquivos.push_back(arquivo);
    FConteudo.clear();
    FLinhasArquivo = 0;
}

std::vector<TArquivoSql> TEscritorSql::Finaliza() {
    FechaInsert();
    GravaArquivo();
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
    if (!texto.contains(u'.') && !texto.contains(u'e'))
        texto += QStringLiteral(".0");
    return texto;
}

QString Nulo() {
    return QStringLiteral("NULL");
}

} // namespace travenix
