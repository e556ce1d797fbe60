#include "report/pdf/destino_relatorio_pdf.h"

#include <QDesktopServices>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

namespace travenix {

namespace {

constexpr int ResolucaoDpi = 300;

} // namespace

bool TDestinoRelatorioPdf::GravaPdf(const QString& AHtml, const QString& ATitulo,
                                    const QString& AArquivo) {
    // Written aside and moved in whole: a viewer that still shows the previous report never
    // reads a half-written file.
    QSaveFile arquivo(AArquivo);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter pdf(&arquivo);
        pdf.setTitle(ATitulo);
        pdf.setCreator(QStringLiteral("Travenix"));
        pdf.setResolution(ResolucaoDpi);
        // No margins of the page's own: printing a document without a page size lays it out
        // with margins of about 2 cm and numbers the pages in the bottom one.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                      QPageLayout::Millimeter));
        QTextDocument documento;
        documento.setHtml(AHtml);
        documento.print(&pdf);
    }
    return arquivo.commit();
}

bool TDestinoRelatorioPdf::Abre(const QString& AArquivo) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(AArquivo));
}

} // namespace travenix
