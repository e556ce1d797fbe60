#pragma once

#include "report/entrega_relatorio.h"

namespace travenix {

// Writes the report on A4 pages with page numbers and opens it with the desktop's viewer.
class TDestinoRelatorioPdf : public IDestinoRelatorio {
public:
    bool GravaPdf(const QString& AHtml, const QString& ATitulo, const QString& AArquivo) override;
    bool Abre(const QString& AArquivo) override;
};

} // namespace travenix
