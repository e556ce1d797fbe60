#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace travenix {

// JSON file and text utilities shared by the table description, the settings store and the
// update manifests. Class-level operations only.
class TJsonLib {
public:
    // The file's JSON object. Raises Falha "Arquivo não encotrado: " + CR + name when the file
    // is missing, "Arquivo inválido!" + CR + name when it does not hold a JSON object.
    static QJsonObject LoadFileToJson(const QString& FileName);
    // The file's text (same existence check).
    static QString LoadJsonFileToStr(const QString& FileName);
    // Writes the object's text. The new text goes to a temporary file that then replaces the
    // old one, so a failure half-way leaves the previous file whole. Raises Falha on failure.
    static void SaveJsonToFile(const QJsonObject& Json, const QString& FileName);

    // Parses a text; empty text (or text that is not JSON) gives an undefined value.
    static QJsonValue ConvertJsonStrToObj(const QString& JsonStr);
    // The compact JSON text of an object in our JSON form.
    static QString ConvertObjToJsonStr(const QJsonObject& Obj);

    // For every listed member holding text, escapes ":", "/", " ", "." and "\" (in this
    // order) as "%3A", "%2F", "%20", "%2E" and "%5C".
    static void TrocaCharEspecToJson(QJsonObject& Obj, const QStringList& PropList);
    // The reverse, in the same order.
    static void TrocaJsonToCharEspec(QJsonObject& Obj, const QStringList& PropList);

    static QString TrocaCharEspecToJson(QString texto);
    static QString TrocaJsonToCharEspec(QString texto);
};

} // namespace travenix
