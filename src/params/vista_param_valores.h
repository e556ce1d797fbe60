#pragma once

#include "common/eventos.h"
#include "diagnosis/session/diag_tarvik.h"
#include "params/vista_continuo.h"

#include <QSizeF>

namespace travenix {

class TGravadorAmostras;

// What the live parameter screen's logic needs from its widget (or from a terminal): the grid
// of tiles it creates and pages through, the buttons, the graph screen, and the recording's
// dialogs. Sizes are logical units (pixels divided by the application scale).
class TVistaParamValores : public TVistaContinuo {
public:
    // The whole screen and the column of buttons beside the grid.
    virtual QSizeF TamanhoTela() const = 0;
    virtual double LarguraBotoes() const = 0;

    // The grid of tiles over the selected parameters on a page of this size, at page 0.
    virtual void CriaGrid(double ALargura, double AAltura) = 0;
    virtual int QtdPaginas() const = 0;
    virtual int PaginaAtual() const = 0;
    virtual void Next() = 0;
    virtual void Prior() = 0;
    // The page of graph-limit parameters (true) or of plain ones.
    virtual void SetVisualGraph(bool AVisualGraph) = 0;
    // No tile of the page stays marked for the graph.
    virtual void LimpaSelecaoGrafico() = 0;
    // The tiles show their parameters' current values.
    virtual void AtualizaValores() = 0;
    // The page's parameter identifiers in display order.
    virtual TArrayInteiro IDsPagina() const = 0;

    // Every button enabled or not; "Anterior"/"Próximo" shown only with APaginas, "c/ and
    // s/ Visualgraph" only with AVisualGraph.
    virtual void Botoes(bool AHabilitados, bool APaginas, bool AVisualGraph) = 0;
    // Whether the recording may be started, stopped or exported now, and what is recorded
    // (empty while not recording).
    virtual void Gravacao(bool AGravando, bool AExportavel, const QString& AOque) = 0;

    // A dialog of the screen is open (the wait banner then keeps out of its way).
    virtual bool MensagemVisivel() const = 0;
    // A notice by its dictionary key; AAoConfirmar (if any) runs once it is closed.
    virtual void Aviso(const QString& ATitulo, const QString& AChave,
                       std::function<void()> AAoConfirmar) = 0;
    // A question by its dictionary key; AAoConfirmar runs on OK only.
    virtual void Pergunta(const QString& ATitulo, const QString& AChave,
                          std::function<void()> AAoConfirmar) = 0;
    // Where "Exportar" should write (suggested name given); AAoEscolher gets the path, never
    // called when the user gives up.
    virtual void PedeArquivoExportacao(const QString& ASugestao,
                                       std::function<void(const QString&)> AAoEscolher) = 0;

    // Opens the graph screen for the parameters marked for it; it records into AGravador too
    // (when one runs) and reports its end or a lost link.
    virtual void AbreGrafico(TGravadorAmostras* AGravador, TNotifyEvent AAoTerminar,
                             TNotifyEvent AAoPerder) = 0;
    // Frees the graph screen (it may be inside one of its own calls).
    virtual void FechaGrafico() = 0;
};

} // namespace travenix
