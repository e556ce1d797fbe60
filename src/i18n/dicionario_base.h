#pragma once

#include "i18n/ini_memoria.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace travenix {

// One dictionary file: section "_conf_idiomas" lists the languages (code = description);
// every other section is a key whose lines are language code = text.
class TDicionarioBase {
public:
    // Reads the file; throws Falha when it cannot be read.
    explicit TDicionarioBase(const QString& FileName);

    // The text of the language's line in the key's section; the key itself when the line is
    // missing or empty.
    QString Traduz(const QString& ChaveTraducao, const QString& ChaveIdioma) const;

    bool ExisteChave(const QString& ChaveTraducao) const;
    const QList<QPair<QString, QString>>& Idiomas() const { return FIdiomas; }
    const QStringList& ChavesTrad() const { return FChavesTrad; }

private:
    TIniMemoria FIni;
    QList<QPair<QString, QString>> FIdiomas;
    QStringList FChavesTrad;
};

} // namespace travenix
