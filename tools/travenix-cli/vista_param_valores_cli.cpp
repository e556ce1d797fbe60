/*
 * Drives the live parameter grid as one page and prints a line only when a tile's displayed text
 * changes.
 */
#include "vista_param_valores_cli.h"

#include "diagnosis/display/layout_grade.h"

#include <utility>

namespace travenix {

namespace {

// A row of tiles one tile high holds them all: the terminal has no pages.
constexpr double AlturaLinha = 160;

} // namespace

TVistaParamValoresCli::TVistaParamValoresCli(TClassDiagTarvik& diag, TVistaDiagnosticoCli& vista,
                                             int qtdParametros, QString arquivoCsv)
    : FDiag(diag), FVista(vista), FQtdParametros(qtdParametros),
      FArquivoCsv(std::move(arquivoCsv)) {}

QSizeF TVistaParamValoresCli::TamanhoTela() const {
    // One tile width per parameter plus one, so three parameters give four times FWidthMin on a
    // single row.
    return {FWidthMin * (FQtdParametros + 1), AlturaLinha};
}

void TVistaParamValoresCli::CriaGrid(double ALargura, double AAltura) {
    FGrade = std::make_unique<TGradeParametros>(FDiag, static_cast<float>(ALargura),
                                                static_cast<float>(AAltura), 1.0F);
    // Clearing both caches makes the next update print every parameter whose drawn text is
    // non-empty.
    FRedesenhos.clear();
    FTextos.clear();
}

void TVistaParamValoresCli::AtualizaValores() {
    for (const TItemPagina& item : FGrade->Pagina()) {
        const TClassParametro& param = *item.Param;
        // operator[] creates the redraw state on a parameter's first update.
        const auto desenho = FRedesenhos[param.ID()].AtualizaValor(param);
        // A new raw value may still read the same on the tile.
        if (!desenho || std::exchange(FTextos[param.ID()], desenho->Texto) == desenho->Texto)
            continue;
        FVista.Linha(QStringLiteral("%1 %2 = %3")
                         .arg(param.ID())
                         .arg(TituloComUnidade(param), desenho->Texto));
    }
}

void TVistaParamValoresCli::Botoes(bool AHabilitados, bool, bool) {
    // FLendo makes the reading event fire only on the first enabling; later calls with the buttons
    // on do nothing.
    if (!AHabilitados || FLendo)
        return;
    FLendo = true;
    if (FEvent_Lendo)
        FEvent_Lendo();
}

void TVistaParamValoresCli::Aviso(const QString& ATitulo, const QString& AChave,
                                  std::function<void()> AAoConfirmar) {
    FVista.Mensagem(ATitulo, AChave, {});
    // Confirmed right after logging, with no terminal input read.
    if (AAoConfirmar)
        AAoConfirmar();
}

} // namespace travenix
