#pragma once

#include <QString>

namespace travenix {

// The fault a web search is about, as the fault frame hands it over.
struct TFalhaBusca {
    QString Montadora;
    QString Modelo;
    QString Descricao;
    QString Codigo; // the fault code
};

// The search options of the screen's buttons "1" to "4", from the narrowest to the widest.
inline constexpr int PrimeiraOpcaoBusca = 1;
inline constexpr int UltimaOpcaoBusca = 4;

// What every query ends with: no app pages, Portuguese results.
inline const QString FimConsultaBusca = QStringLiteral("%20-app&lr=lang_pt");

// The description without the fault state: lower case, " - não presente", " - presente",
// "não presente" and "presente" removed in this order, trimmed.
QString DescricaoLimpa(const QString& descricao);

// The query of search option 1 to 4: a prefix and the option's parts joined by "%20", quoted
// parts in single quotes, then FimConsultaBusca. "%", "&" and "#" inside a part are
// percent-encoded. Throws Falha for another option.
QString ConsultaBusca(const TFalhaBusca& falha, int opcao);

// The text the search edit shows for a query: "%20" as blanks, without the end, the encoded
// "%", "&" and "#" shown as themselves, trimmed.
QString TextoConsulta(const QString& consulta);
// A query typed by the user: trimmed, "%", "&" and "#" encoded, blanks as "%20", then
// FimConsultaBusca.
QString ConsultaDigitada(const QString& texto);

} // namespace travenix
