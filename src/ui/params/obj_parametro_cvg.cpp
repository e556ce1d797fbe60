/*
 * Extends the tile with the parameter's limits: a row with the lower and upper limit texts and a
 * progress bar, both inserted under the value box. AtualizaValorVG redraws the value through the
 * base class. Only when that redraw happened does it take the drawing from DesenhoLimites, which
 * recolours the value, bar and min/max labels and moves the bar. The limit texts are refreshed on
 * every call.
 */
#include "ui/params/obj_parametro_cvg.h"

#include "ui/params/barra_progresso.h"
#include "ui/toolkit/label_texto.h"
#include "ui/toolkit/tema.h"

#include <QHBoxLayout>
#include <QLabel>

namespace travenix {

namespace {

constexpr double AlturaLimites = 18;
constexpr double TamanhoLimites = 11;
constexpr double AlturaBarra = 14;

std::uint32_t CorDaBarra(TPapelCor papel) {
    return papel == TPapelCor::Alarme ? Tema::CorAlarme : Tema::CorBarraParametro;
}

} // namespace

TClassObjParametroCVG::TClassObjParametroCVG(TClassParametroVG& _Param, QWidget* _ObjPai)
    : TClassObjParametroBase(_Param, _ObjPai), FParamVG(&_Param) {
    CriaLimites();
    // A new tile shows its limits before its first update.
    AtualizaTextosLimites();
}

void TClassObjParametroCVG::CriaLimites() {
    QWidget* limites = CriaArea(QStringLiteral("layLimites"), AlturaLimites);
    FlblLimMin = CriaLabelTexto(QStringLiteral("lblLimMin"), limites,
                                Qt::AlignLeft | Qt::AlignVCenter, false);
    FlblLimMax = CriaLabelTexto(QStringLiteral("lblLimMax"), limites,
                                Qt::AlignRight | Qt::AlignVCenter, false);
    auto* layout = new QHBoxLayout(limites);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QLabel* label : {FlblLimMin, FlblLimMax}) {
        FEscala.AplicaEstiloTexto(label, Tema::CorTextoSecundario, TamanhoLimites);
        layout->addWidget(label, 1);
    }
    // Under the value box: the limits, then the bar.
    InsereLinha(1, limites, 5, 3, 5);

    FRectProgressFundo = new TBarraProgresso(QStringLiteral("rectProgressFundo"), FFundo);
    // A radius of half the height rounds the ends fully, for both the background and the filled
    // part.
    FRectProgressFundo->SetRaio(FEscala(AlturaBarra) / 2.0);
    FRectProgressFundo->SetCor(Tema::CorFundoBarraParametro);
    FRectProgressFundo->SetCorValor(CorDaBarra(FCorBarra));
    FRectProgressFundo->Valor()->SetRaio(FEscala(AlturaBarra) / 2.0);
    FRectProgressFundo->setFixedHeight(FEscala(AlturaBarra));
    // Index 2 places the bar right after the limits row just inserted at 1, and before the title.
    InsereLinha(2, FRectProgressFundo, 5, 5, 5);
}

void TClassObjParametroCVG::AtualizaValorVG() {
    if (RedesenhaValor(*FParamVG))
        if (const std::optional<TDesenhoLimites> desenho = DesenhoLimites(*FParamVG))
            MostraLimites(*desenho);
    // This runs outside the redraw check, so a change of limits shows even when the value has not
    // moved.
    AtualizaTextosLimites();
}

void TClassObjParametroCVG::MostraLimites(const TDesenhoLimites& desenho) {
    SetCorValor(desenho.CorValor);
    FRectProgressFundo->SetPercentual(desenho.Percentual);
    // FCorBarra caches the role, so the bar is recoloured only when the role changes.
    if (desenho.CorBarra != FCorBarra) {
        FCorBarra = desenho.CorBarra;
        FRectProgressFundo->SetCorValor(CorDaBarra(FCorBarra));
    }
    SetCorValoresLidos(desenho.CorMin, desenho.CorMax);
}

void TClassObjParametroCVG::AtualizaTextosLimites() {
    SetTexto(FlblLimMin, FParamVG->LimInfFormatado());
    SetTexto(FlblLimMax, FParamVG->LimSupFormatado());
}

} // namespace travenix
