/*
 * Gathers static JSON helpers around QJsonDocument. Loading reads the file as UTF-8 text, parses
 * it through ConvertJsonStrToObj and demands an object. Saving writes compact text through
 * QSaveFile. The escape pair runs the Escapes table one entry at a time over a text, or over the
 * listed string members of an object.
 */
#include "json/json_lib.h"

#include "common/falha.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <array>
#include <utility>

namespace travenix {

namespace {

// Separates a message from the file name it reports.
const QChar CR = u'\r';

// Plain character and its escape, in the order both directions apply them.
const std::array<std::pair<QLatin1String, QLatin1String>, 5> Escapes{{
    {QLatin1String(":"), QLatin1String("%3A")},
    {QLatin1String("/"), QLatin1String("%2F")},
    {QLatin1String(" "), QLatin1String("%20")},
    {QLatin1String("."), QLatin1String("%2E")},
    {QLatin1String("\\"), QLatin1String("%5C")},
}};

// Checked before opening, so a missing file gets its own message instead of the open error.
void ExigeArquivo(const QString& FileName) {
    if (!QFile::exists(FileName))
        throw Falha(QStringLiteral("Arquivo não encotrado: ") + CR + FileName);
}

template <class Troca>
void TrocaMembros(QJsonObject& Obj, const QStringList& PropList, Troca troca) {
    for (const QString& nome : PropList) {
        const auto membro = Obj.find(nome);
        // Listed members that are absent or do not hold text are left as they are.
        if (membro != Obj.end() && membro->isString())
            *membro = troca(membro->toString());
    }
}

} // namespace

QString TJsonLib::LoadJsonFileToStr(const QString& FileName) {
    ExigeArquivo(FileName);
    QFile arquivo(FileName);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Falha(QStringLiteral("Falha ao ler ") + FileName + QStringLiteral(": ") +
                    arquivo.errorString());
    return QString::fromUtf8(arquivo.readAll());
}

QJsonObject TJsonLib::LoadFileToJson(const QString& FileName) {
    // A parse failure gives an undefined value, which ends in the same "Arquivo inválido!" error
    // as any value that is not an object.
    const QJsonValue valor = ConvertJsonStrToObj(LoadJsonFileToStr(FileName));
    if (!valor.isObject())
        throw Falha(QStringLiteral("Arquivo inválido!") + CR + FileName);
    return valor.toObject();
}

void TJsonLib::SaveJsonToFile(const QJsonObject& Json, const QString& FileName) {
    QSaveFile arquivo(FileName);
    // The checks short-circuit, so nothing is written after a failed open; commit is what replaces
    // the target file.
    if (!arquivo.open(QIODevice::WriteOnly) ||
        arquivo.write(QJsonDocument(Json).toJson(QJsonDocument::Compact)) < 0 || !arquivo.commit())
        throw Falha(QStringLiteral("Falha ao gravar ") + FileName + QStringLiteral(": ") +
                    arquivo.errorString());
}

QJsonValue TJsonLib::ConvertJsonStrToObj(const QString& JsonStr) {
    if (JsonStr.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QJsonParseError erro{};
    // Wrapped in an array so that bare values (numbers, texts) parse too.
    const QJsonDocument documento = QJsonDocument::fromJson('[' + JsonStr.toUtf8() + ']', &erro);
    // The element count must be exactly one: "1,2" parses as a two-element array and is rejected,
    // while "42" gives the number 42.
    if (erro.error != QJsonParseError::NoError || documento.array().size() != 1)
        return QJsonValue(QJsonValue::Undefined);
    return documento.array().first();
}

QString TJsonLib::ConvertObjToJsonStr(const QJsonObject& Obj) {
    return QString::fromUtf8(QJsonDocument(Obj).toJson(QJsonDocument::Compact));
}

QString TJsonLib::TrocaCharEspecToJson(QString texto) {
    for (const auto& [simples, escape] : Escapes)
        texto.replace(simples, escape);
    return texto;
}

QString TJsonLib::TrocaJsonToCharEspec(QString texto) {
    for (const auto& [simples, escape] : Escapes)
        texto.replace(escape, simples);
    return texto;
}

void TJsonLib::TrocaCharEspecToJson(QJsonObject& Obj, const QStringList& PropList) {
    // A lambda is needed because the name is overloaded; it selects the QString form.
    TrocaMembros(Obj, PropList, [](const QString& t) { return TrocaCharEspecToJson(t); });
}

void TJsonLib::TrocaJsonToCharEspec(QJsonObject& Obj, const QStringList& PropList) {
    TrocaMembros(Obj, PropList, [](const QString& t) { return TrocaJsonToCharEspec(t); });
}

} // namespace travenix
