/*
 * Turns values into SQL literal text for a column type and database kind. LiteralSql is the entry
 * point: it maps null-like values to NULL first, then Literal picks a formatter by field type,
 * with the kind upper-cased so "firebird" and "FIREBIRD" match. The integer and float formatters
 * check the text and throw Falha, which LiteralSql wraps again with the type name, and every
 * quoted form goes through QuotedStr.
 */
#include "database/sql_literal.h"

#include "common/falha.h"

#include <QDateTime>
#include <QRegularExpression>

namespace travenix {

namespace {

// Only integer variant types count here, so the -1 null rule never applies to a double -1.0 or to
// the text "-1".
bool Inteiro(const QVariant& valor) {
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return true;
    default:
        return false;
    }
}

// Returns the text unchanged only when it is an optional minus followed by digits: "-42" passes,
// while "4.0", "+4" and "" throw.
QString LiteralInteiro(const QString& texto) {
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+$"));
    if (!numero.match(texto).hasMatch())
        throw Falha(QStringLiteral("valor não inteiro: ") + QuotedStr(texto));
    return texto;
}

// A comma becomes the decimal point ("1,5" gives "1.5"), a plain whole number gets ".0" ("3" gives
// "3.0"), and exponent forms stay as they are. The result must still parse as a double, so
// "1.000,5" becomes "1.000.5" and throws.
QString LiteralReal(QString texto) {
    if (texto.contains(u','))
        texto.replace(u',', u'.');
    else if (!texto.contains(u'.') && !texto.contains(u'e', Qt::CaseInsensitive))
        texto += QStringLiteral(".0");
    bool ok = false;
    texto.toDouble(&ok);
    if (!ok)
        throw Falha(QStringLiteral("valor não numérico: ") + QuotedStr(texto));
    return texto;
}

// Dates and times: the kind's format when the value converts, the quoted text otherwise.
QString LiteralData(const QVariant& valor, const QString& tipoDTB) {
    if (tipoDTB == QStringLiteral("FIREBIRD"))
        return QuotedStr(valor.toString());
    const QDate data = valor.toDate();
    return QuotedStr(data.isValid() ? data.toString(QStringLiteral("yyyy-MM-dd"))
                                    : valor.toString());
}

QString LiteralHora(const QVariant& valor, const QString& tipoDTB) {
    const QTime hora = valor.toTime();
    if (!hora.isValid())
        return QuotedStr(valor.toString());
    return QuotedStr(hora.toString(tipoDTB == QStringLiteral("FIREBIRD")
                                       ? QStringLiteral("HH:mm:ss")
                                       : QStringLiteral("HH:mm:ss.zzz")));
}

QString Literal(TFieldType tipo, const QVariant& valor, const QString& tipoDTB) {
    switch (tipo) {
    case ftString:
    case ftMemo:
    case ftWideString:
    case ftDateTime:
    case ftTimeStamp:
        return QuotedStr(valor.toString());
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint:
        return LiteralInteiro(valor.toString());
    case ftFloat:
    case ftExtended:
    case ftSingle:
        return LiteralReal(valor.toString());
    case ftDate:
        return LiteralData(valor, tipoDTB);
    case ftTime:
        return LiteralHora(valor, tipoDTB);
    default:
        throw Falha(QStringLiteral("Tipo desconhecido: ") + NomeTipoCampo(tipo));
    }
}

} // namespace

QString QuotedStr(const QString& texto) {
    QString dobrado = texto;
    dobrado.replace(u'\'', QStringLiteral("''"));
    return u'\'' + dobrado + u'\'';
}

bool ValorNulo(const QVariant& valor) {
    // Undefined, null and integer -1 all give NULL before any type check, so even a field of an
    // unsupported type yields NULL for them.
    return !valor.isValid() || valor.isNull() || (Inteiro(valor) && valor.toLongLong() == -1);
}

QString LiteralSql(TFieldType tipo, const QVariant& valor, const QString& tipoDTB) {
    if (ValorNulo(valor))
        return QStringLiteral("NULL");
    try {
        return Literal(tipo, valor, tipoDTB.toUpper());
    } catch (const Falha& erro) {
        throw Falha(QStringLiteral("Tipo desconhecido: ") + NomeTipoCampo(tipo) +
                    QStringLiteral(" - ") + erro.Texto());
    }
}

} // namespace travenix
