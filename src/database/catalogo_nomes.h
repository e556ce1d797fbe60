#pragma once

#include <QString>

namespace travenix {

// Short make name for screen titles ("VOLKSWAGEN" -> "VW"); other names unchanged.
QString AbreviaMontadora(const QString& nome);
// A make name as the lists show it (and the selection keeps it): the heavy-vehicle suffixes
// removed, two names completed. "&" stays single: lists and labels show it as it is, and the
// name is searched in the catalogue as it is.
QString NomeExibicaoMontadora(const QString& nome);
// Short system category name for screen titles; other names unchanged.
QString AbreviaCategoria(const QString& categoria);
// Name of the 64x64 category picture for a category code ("" when the code has none).
QString IconeCategoria(const QString& idSigla);

// The system name without the category's words, for lists under that category.
QString DescricaoSistema(const QString& categoria, const QString& sistema);
// " (todos)", " (2010 >)" or " (2010 > 2015)".
QString FaixaAnos(const QString& anoDe, const QString& anoAte);
// The typed text of the search across lists: trimmed, upper case, letters A-Z, digits and "."
// kept, blank and "+" as "%", anything else as "_".
QString NormalizaBusca(const QString& texto);
// The two-character device code of an information request kind (1 to 8 and 99); any other
// kind raises Falha "Código de Info inválido".
QString CodigoInfoSolicitada(int tipo);

} // namespace travenix
