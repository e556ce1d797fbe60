#pragma once

#include "database/dm_travenix.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace travenix {

// What the catalogue statements depend on besides their own inputs.
struct TOpcoesCatalogo {
    // Language code of the translatable columns (TITULO_ + "PT").
    QString Idioma = QStringLiteral("PT");
    bool ModoTeste = false;
    // The start list's test-mode switch (only meaningful in test mode).
    bool ChaveModoTeste = false;
    // Vehicle class chosen on the start list: "icon_auto", "icon_diesel" or none.
    QString IconeCategoria;

    // The language column of a stem ending in "_": "TITULO_" -> "TITULO_PT".
    QString Coluna(const QString& stem) const { return stem + Idioma; }
};

// " AND ((col = 0) OR (col = 3)) " for light vehicles, the 1/2 form for heavy ones, "" else.
QString FiltroClasse(const TOpcoesCatalogo& opcoes, const QString& coluna);
// The parenthesised subquery of the identifiers (makes, groups, models, systems or categories,
// by the column asked for) that have at least one published model-system pair; with a model,
// only that model's pairs count.
QString FiltroPublicado(const TOpcoesCatalogo& opcoes, const QString& coluna,
                        std::optional<qint64> modelo = std::nullopt);
// The published filter on S.ID_SISTEMA narrowed to the systems paired with a model. Inside a
// statement that joins that model's pairs it yields the same rows as the plain filter, without
// walking every published pair of the catalogue (a large catalogue has tens of thousands).
QString FiltroPublicadoSistemasDoModelo(const TOpcoesCatalogo& opcoes, qint64 idModelo);
// " LIKE '%texto%'" with the typed text quoted, or "" for an empty text.
QString CondicaoLike(const QString& coluna, const QString& texto);

// A replacement of one group table reference (with its alias) by its _OLD twin.
using TTrocaOld = std::pair<QString, QString>;
// Runs the statement on the _OLD tables first (normal mode) and, when that gives no row, as
// written; in test mode only as written. An error in the first run propagates.
std::unique_ptr<TQuery> SearchComOld(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                     const QString& sql, std::initializer_list<TTrocaOld> trocas);

// The first row's column as an integer, 0 when there is no row or the value is null.
qint64 InteiroOuZero(const TQuery& query, const QString& coluna);

} // namespace travenix
