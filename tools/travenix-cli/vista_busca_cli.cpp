/*
 * Keeps the automatic search's rows in FLinhas, keyed by system id, and writes a row again on
 * every change in Escreve's format. A row that reaches "icon_ok" takes the fault count from the
 * callback at that moment. Rodape prints the footer and then signals the end of the search to
 * whoever set the event.
 */
#include "vista_busca_cli.h"

#include "i18n/dicionario.h"

namespace travenix {

TVistaBuscaCli::TVistaBuscaCli(TVistaDiagnosticoCli& vista,
                               std::function<std::optional<int>()> falhasLidas)
    : FVista(vista), FFalhasLidas(std::move(falhasLidas)) {}

void TVistaBuscaCli::Cabecalho(const QString& AMontadora, const QString& AModelo) {
    FVista.Linha(QStringLiteral("vehicle %1 %2").arg(AMontadora, AModelo));
}

void TVistaBuscaCli::LimpaLista() {
    FLinhas.clear();
}

void TVistaBuscaCli::AdicionaLinha(int ASistemaID, const QString& ATexto) {
    // A new row starts with no status, no image and no fault count, and is printed at once.
    FLinhas.append({ASistemaID, ATexto, {}, {}, {}});
    Escreve(FLinhas.back());
}

void TVistaBuscaCli::StatusLinha(int ASistemaID, const QString& ATexto) {
    // Updates for a system id with no row are ignored.
    if (TLinhaBuscaCli* linha = Linha(ASistemaID)) {
        linha->Status = ATexto;
        Escreve(*linha);
    }
}

void TVistaBuscaCli::ImagemLinha(int ASistemaID, const QString& AImagem) {
    if (TLinhaBuscaCli* linha = Linha(ASistemaID)) {
        linha->Imagem = AImagem;
        // The fault count is read only when the row turns ok; later reads do not change it.
        if (AImagem == QStringLiteral("icon_ok"))
            linha->Falhas = FFalhasLidas();
        Escreve(*linha);
    }
}

void TVistaBuscaCli::RemoveLinha(int ASistemaID) {
    // Every row with the id is removed, and nothing is printed.
    FLinhas.removeIf([ASistemaID](const TLinhaBuscaCli& l) { return l.SistemaID == ASistemaID; });
}

void TVistaBuscaCli::Rodape(const QString& ATexto) {
    FVista.Linha(QStringLiteral("end ") + ATexto);
    // The end event fires only after the footer line is written.
    if (FEvent_Rodape)
        FEvent_Rodape();
}

void TVistaBuscaCli::Status(const QString& AChave) {
    FVista.Linha(QStringLiteral("status ") + Traduz(AChave));
}

TLinhaBuscaCli* TVistaBuscaCli::Linha(int ASistemaID) {
    // The first row with the id is returned; nullptr when there is none.
    for (TLinhaBuscaCli& linha : FLinhas)
        if (linha.SistemaID == ASistemaID)
            return &linha;
    return nullptr;
}

void TVistaBuscaCli::Escreve(const TLinhaBuscaCli& ALinha) {
    QString texto = QStringLiteral("row %1 %2:").arg(ALinha.SistemaID).arg(ALinha.Texto);
    if (!ALinha.Status.isEmpty())
        texto += u' ' + ALinha.Status;
    // Image names other than these two add no tag.
    if (ALinha.Imagem == QStringLiteral("icon_ok"))
        texto += QStringLiteral(" [ok]");
    else if (ALinha.Imagem == QStringLiteral("icon_nok"))
        texto += QStringLiteral(" [nok]");
    FVista.Linha(texto);
}

} // namespace travenix
