#pragma once

#include "i18n/dicionario_base.h"

#include <QString>

namespace travenix {

// The main dictionary's file in the base folder.
inline const QString ArquivoDicionarioMensagens = QStringLiteral("dic_travenix_msgs.ini");

// Program-wide dictionary access: the main dictionary, the form dictionary loaded last, and
// the current language. A key without a text comes back unchanged.
class TDicionario {
public:
    // Replaces the main dictionary when the file exists; the language becomes ChaveIdioma or,
    // when that is empty, the first language the file lists. A missing file changes nothing.
    static void Inicializa(const QString& FileName, const QString& ChaveIdioma);
    // Replaces the form dictionary when the file exists.
    static void InicializaForm(const QString& FileName);
    // With a main dictionary, the current language becomes ChaveIdioma as given.
    static void DefineIdioma(const QString& ChaveIdioma);

    // The form dictionary first (when it has its own text), then the main one. An empty
    // language means the current one.
    static QString Traduz(const QString& ChaveTraducao, const QString& ChaveIdioma = QString());
    static QString TraduzUpper(const QString& ChaveTraducao,
                               const QString& ChaveIdioma = QString());

    static const TDicionarioBase* DicionarioForm();
    static QString IdiomaAtual();
    // Drops both dictionaries and the language (program end).
    static void Finaliza();
};

// The current-language forms the rest of the program uses.
QString Traduz(const QString& ChaveTraducao);
QString TraduzUpper(const QString& ChaveTraducao);

} // namespace travenix
