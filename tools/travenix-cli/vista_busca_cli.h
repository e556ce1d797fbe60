#pragma once

#include "autosearch/vista_busca_automatica.h"
#include "vista_diagnostico_cli.h"

#include <QList>
#include <functional>
#include <optional>

namespace travenix {

// One result row of the search as the screen holds it.
struct TLinhaBuscaCli {
    int SistemaID = 0;
    QString Texto;
    QString Status;
    QString Imagem;
    // The faults the session had read when the row got its "icon_ok"; none when the fault
    // answer did not come.
    std::optional<int> Falhas;
};

// The automatic search's screen on the terminal: every change of a row is a timed line
// "row <system> <text>: <status> [ok|nok]" through the road's view (the status already
// translated by the logic), the footer a line "end <text>".
class TVistaBuscaCli : public TVistaBuscaAutomatica {
public:
    // `falhasLidas` tells how many faults the session read for the system being probed.
    TVistaBuscaCli(TVistaDiagnosticoCli& vista, std::function<std::optional<int>()> falhasLidas);

    // The rows left on the list, in their order.
    const QList<TLinhaBuscaCli>& Linhas() const { return FLinhas; }
    // The footer was appended: the search has ended.
    void SetEvent_Rodape(std::function<void()> e) { FEvent_Rodape = std::move(e); }

    void Cabecalho(const QString& AMontadora, const QString& AModelo) override;
    void LimpaLista() override;
    void ListaHabilitada(bool) override {}
    void AdicionaLinha(int ASistemaID, const QString& ATexto) override;
    void StatusLinha(int ASistemaID, const QString& ATexto) override;
    void ImagemLinha(int ASistemaID, const QString& AImagem) override;
    void RemoveLinha(int ASistemaID) override;
    void Rodape(const QString& ATexto) override;
    void BotaoParar(bool) override {}
    void Status(const QString& AChave) override;
    void EscondeStatus() override {}
    void Mostra() override {}

private:
    TLinhaBuscaCli* Linha(int ASistemaID);
    void Escreve(const TLinhaBuscaCli& ALinha);

    TVistaDiagnosticoCli& FVista;
    std::function<std::optional<int>()> FFalhasLidas;
    QList<TLinhaBuscaCli> FLinhas;
    std::function<void()> FEvent_Rodape;
};

} // namespace travenix
