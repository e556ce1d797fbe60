/*
 * Reads column values as typed data and walks the rows of a query. TQuery keeps the statement text
 * and runs it through its connection, using Consulta to read and Executa to write. It holds the
 * whole result with a row cursor. Every run and every new text closes the query first, so rows
 * from an earlier run never mix with new ones. TCampo wraps one value of the current row and
 * converts it, raising Falha on text that does not parse.
 */
#include "database/query.h"

#include "common/falha.h"

namespace travenix {

QString TCampo::AsString() const {
    return FValor.toString();
}

qint64 TCampo::AsInteger() const {
    if (IsNull())
        return 0;
    bool ok = false;
    // Values are parsed from their text form, so a stored "42" or " 42 " reads as 42.
    qint64 valor = FValor.toString().trimmed().toLongLong(&ok);
    // A real is truncated toward zero, so 3.7 gives 3. The bound keeps the cast inside the range
    // of qint64.
    if (FValor.typeId() == QMetaType::Double) {
        const double real = FValor.toDouble();
        ok = real >= -9.2e18 && real <= 9.2e18;
        valor = static_cast<qint64>(real);
    }
    if (!ok)
        throw Falha(QStringLiteral("'%1' is not a valid integer value").arg(FValor.toString()));
    return valor;
}

double TCampo::AsFloat() const {
    if (IsNull())
        return 0;
    bool ok = false;
    const double valor = FValor.toString().trimmed().toDouble(&ok);
    if (!ok)
        throw Falha(
            QStringLiteral("'%1' is not a valid floating point value").arg(FValor.toString()));
    return valor;
}

QDateTime TCampo::AsDateTime() const {
    QString texto = FValor.toString().trimmed();
    // SQLite's space-separated form becomes the ISO "T" form. The form with milliseconds is tried
    // first, then the plain one.
    texto.replace(u' ', u'T');
    QDateTime data = QDateTime::fromString(texto, Qt::ISODateWithMs);
    if (!data.isValid())
        data = QDateTime::fromString(texto, Qt::ISODate);
    if (!data.isValid())
        throw Falha(QStringLiteral("'%1' is not a valid date and time").arg(FValor.toString()));
    return data;
}

void TQuery::SetSQL(const QString& sql) {
    Close();
    FSQL = sql;
}

void TQuery::Open() {
    Close();
    FResultado = FConexao.Consulta(FSQL);
    FAtiva = true;
}

void TQuery::ExecSQL() {
    Close();
    FConexao.Executa(FSQL);
}

void TQuery::Close() {
    FResultado = {};
    FAtiva = false;
    FLinha = 0;
}

void TQuery::Next() {
    if (!Eof())
        ++FLinha;
}

TCampo TQuery::Fields(int coluna) const {
    if (coluna < 0 || coluna >= FieldCount())
        throw Falha(QStringLiteral("Coluna %1 fora da consulta").arg(coluna));
    // Past the last row the column index is still checked, but the value is null, so it reads as
    // "", 0 or 0.0.
    const QVariant valor =
        Eof() ? QVariant()
              : FResultado.Linhas[static_cast<size_t>(FLinha)][static_cast<size_t>(coluna)];
    return TCampo(FResultado.Colunas[coluna], valor);
}

bool TQuery::TemCampo(const QString& nome) const {
    return FResultado.Colunas.contains(nome, Qt::CaseInsensitive);
}

TCampo TQuery::FieldByName(const QString& nome) const {
    // An exact match wins; otherwise the first name that matches ignoring case is used.
    const auto coluna = FResultado.Colunas.indexOf(nome);
    if (coluna >= 0)
        return Fields(static_cast<int>(coluna));
    for (int i = 0; i < FieldCount(); ++i)
        if (FResultado.Colunas[i].compare(nome, Qt::CaseInsensitive) == 0)
            return Fields(i);
    throw Falha(QStringLiteral("Campo não encontrado: ") + nome);
}

} // namespace travenix
