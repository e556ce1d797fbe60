#include "cloud/rest/respostas_rest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace travenix {

namespace {

QString Envelope(const QString& texto) {
    return QStringLiteral("{\"result\":[\"") + texto + QStringLiteral("\"]}");
}

// A JSON object or array, or nothing.
bool LeJson(const QString& texto, QJsonDocument& documento) {
    QJsonParseError erro;
    documento = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    return erro.error == QJsonParseError::NoError;
}

// The JSON text of any value: written inside an array, whose brackets are then cut off.
QString TextoJson(const QJsonValue& valor) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

// The reading of an answer that is a plain text; empty when the text says neither.
QString PalavraDoTexto(const QString& texto) {
    if (texto.contains(TextoErro))
        return TextoErro;
    if (texto.contains(TextoVazio))
        return TextoVazio;
    return {};
}

} // namespace

QString LeituraSimples(const QString& resposta) {
    for (const QString& texto : {QStringLiteral("S"), QStringLiteral("N"), TextoOk,
                                 QStringLiteral("TRUE"), QStringLiteral("FALSE")}) {
        if (resposta == Envelope(texto))
            return texto;
    }
    return resposta;
}

QString LeituraRegistro(const QString& simples) {
    QJsonDocument documento;
    if (!LeJson(simples, documento) || !documento.isObject()) {
        const QString palavra = PalavraDoTexto(simples);
        if (!palavra.isEmpty())
            return palavra;
        // "null" and "NULL" (also with a little before it) say there is nothing.
        const qsizetype nulo = simples.toUpper().indexOf(QStringLiteral("NULL"));
        if (nulo >= 0 && nulo < 5)
            return TextoVazio;
        return TextoErro;
    }
    const QJsonObject envelope = documento.object();
    if (envelope.isEmpty() || !envelope.begin().value().isArray())
        return TextoErro;
    const QJsonArray conteudo = envelope.begin().value().toArray();
    if (conteudo.isEmpty() || conteudo.first().isNull())
        return TextoVazio;
    const QJsonValue registro = conteudo.first();
    if (registro.isString()) {
        const QString palavra = PalavraDoTexto(registro.toString());
        if (!palavra.isEmpty())
            return palavra;
    }
    return TextoJson(registro);
}

QString LeituraNet(const QString& simples) {
    QJsonDocument documento;
    if (LeJson(simples, documento))
        return simples;
    const QString palavra = PalavraDoTexto(simples);
    if (!palavra.isEmpty())
        return palavra;
    if (simples.compare(QStringLiteral("NULL"), Qt::CaseInsensitive) == 0)
        return TextoVazio;
    return simples;
}

} // namespace travenix
