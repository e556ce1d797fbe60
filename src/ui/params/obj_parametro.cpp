/*
 * Builds a tile's widget tree and redraws its value part. The outer layout holds the rounded
 * background FFundo, and FLinhas, the vertical layout on FFundo, stacks the rows made by
 * InsereLinha: the value box, the title (the only row with stretch, so it takes the free height)
 * and the hidden row of least and greatest values seen. Subclasses insert more rows by position.
 * RedesenhaValor applies what TRedesenhoParametro reports as changed and shrinks the value font
 * when the text would overflow; AjustaTitulo refits the title on each of its resizes through the
 * event filter. Font sizes are kept in logical units, and FEscala turns them into pixels.
 */
#include "ui/params/obj_parametro.h"

#include "context/program_context.h"
#include "ui/toolkit/label_texto.h"
#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/tema.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace travenix {

namespace {

constexpr double AlturaFundoLabel = 28;
constexpr double AlturaValoresLidos = 48;
constexpr double TamanhoTitulo = 14;
// Below this a title is no longer read at a glance: it is cut instead.
constexpr double TamanhoMinimoTitulo = 9;
constexpr double TamanhoValoresLidos = 12;
// Between the tile's edge and the value text: the tile's, the value box's and the label's.
constexpr double MargensValor = 2 * (2 + 5 + 5);

// The alarm role picks the alarm colour; every other role gets the dark text colour.
std::uint32_t CorDoValor(TPapelCor papel) {
    return papel == TPapelCor::Alarme ? Tema::CorAlarme : Tema::CorTextoEscuro;
}

} // namespace

TClassObjParametro::TClassObjParametro(QWidget* _ObjPai)
    : QWidget(_ObjPai), FEscala(Contexto().FatorEscala),
      FFundo(new TRetangulo(QStringLiteral("retFundo"), this)), FTamanhoTitulo(TamanhoTitulo) {
    FFundo->SetRaio(FEscala(6));
    FFundo->SetCor(Tema::CorFundoParametro);
    FFundo->setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    // The bottom margin is 0; the 2 units on the other sides are the tile's share of MargensValor.
    layout->setContentsMargins(FEscala(2), FEscala(2), FEscala(2), 0);
    layout->addWidget(FFundo);

    FLinhas = new QVBoxLayout(FFundo);
    FLinhas->setContentsMargins(0, 0, 0, 0);
    FLinhas->setSpacing(0);
    // Created first, so the value box is row 0, at the top.
    CriaValor();
    FlblTitulo = CriaLabelTexto(QStringLiteral("lblTitulo"), FFundo, Qt::AlignCenter, true);
    FEscala.AplicaEstiloTexto(FlblTitulo, Tema::CorTextoClaro, FTamanhoTitulo, true);
    // The title takes the height left over, whatever its text would like.
    FlblTitulo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // Lets AjustaTitulo refit the font whenever the title's width or height changes.
    FlblTitulo->installEventFilter(this);
    // Stretch 1 makes the title the only row that grows; the other rows keep fixed heights.
    InsereLinha(-1, FlblTitulo, 5, 0, 5, 1);
    CriaValoresLidos();
}

void TClassObjParametro::CriaValor() {
    FFundoLabel = new TRetangulo(QStringLiteral("retFundoLabel"), FFundo);
    FFundoLabel->SetRaio(FEscala(5));
    FFundoLabel->SetCor(Tema::CorFundoValorParametro);
    FFundoLabel->setFixedHeight(FEscala(AlturaFundoLabel));
    // Clicks pass through the value box to FFundo, so a click on the value still counts as a click
    // on the tile.
    FFundoLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    FlblValor = CriaLabelTexto(QStringLiteral("lblValor"), FFundoLabel, Qt::AlignCenter, false);
    // FTamanhoValor still holds its default of 24 here, until RedesenhaValor fits a size.
    FEscala.AplicaEstiloTexto(FlblValor, CorDoValor(FCorValor), FTamanhoValor, true);
    auto* layout = new QHBoxLayout(FFundoLabel);
    layout->setContentsMargins(FEscala(5), 0, FEscala(5), 0);
    layout->addWidget(FlblValor);
    InsereLinha(-1, FFundoLabel, 5, 0, 5);
}

void TClassObjParametro::CriaValoresLidos() {
    FLayoutValoresLidosFundo =
        CriaArea(QStringLiteral("layoutValoresLidosFundo"), AlturaValoresLidos);
    FlblValoresLidosMin =
        CriaLabelTexto(QStringLiteral("lblValoresLidosMin"), FLayoutValoresLidosFundo,
                       Qt::AlignLeft | Qt::AlignVCenter, false);
    FlblValoresLidosMax =
        CriaLabelTexto(QStringLiteral("lblValoresLidosMax"), FLayoutValoresLidosFundo,
                       Qt::AlignRight | Qt::AlignVCenter, false);
    FlblValoresLidosMin->setText(QStringLiteral("Min: "));
    FlblValoresLidosMax->setText(QStringLiteral("Máx: "));
    for (QLabel* label : {FlblValoresLidosMin, FlblValoresLidosMax}) {
        FEscala.AplicaEstiloTexto(label, Tema::CorTextoSecundario, TamanhoValoresLidos, false);
        // Long numbers may overlap the other half rather than push the tile wider.
        label->setMinimumWidth(0);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    auto* layout = new QHBoxLayout(FLayoutValoresLidosFundo);
    layout->setContentsMargins(FEscala(5), FEscala(5), FEscala(5), FEscala(5));
    // Equal stretch gives each label half the width: min on the left, max on the right.
    layout->addWidget(FlblValoresLidosMin, 1);
    layout->addWidget(FlblValoresLidosMax, 1);
    FLinhas->addWidget(FLayoutValoresLidosFundo);
    // The row stays hidden until RedesenhaValor receives a drawing that asks for it.
    FLayoutValoresLidosFundo->hide();
}

bool TClassObjParametro::ValoresLidosVisiveis() const {
    // isHidden reads only this widget's own flag, so the answer does not depend on whether the
    // tile itself is shown yet.
    return !FLayoutValoresLidosFundo->isHidden();
}

QWidget* TClassObjParametro::CriaArea(const QString& nome, double altura) {
    auto* area = new QWidget(FFundo);
    area->setObjectName(nome);
    // The height is given in logical units and scaled to pixels here.
    area->setFixedHeight(FEscala(altura));
    area->setAttribute(Qt::WA_TransparentForMouseEvents);
    area->setStyleSheet(QStringLiteral("background: transparent;"));
    return area;
}

// A posicao of -1 appends; any other value inserts at that row index, so callers must count the
// rows already there. The bottom margin is always 0, so the gap between rows comes from the next
// row's top margin.
void TClassObjParametro::InsereLinha(int posicao, QWidget* widget, double esquerda, double topo,
                                     double direita, int estica) {
    auto* linha = new QVBoxLayout;
    linha->setContentsMargins(FEscala(esquerda), FEscala(topo), FEscala(direita), 0);
    linha->addWidget(widget);
    FLinhas->insertLayout(posicao, linha, estica);
}

bool TClassObjParametro::RedesenhaValor(const TClassParametro& param) {
    // Returns false without touching any label when FRedesenho reports nothing to redraw.
    const std::optional<TDesenhoValor> desenho = FRedesenho.AtualizaValor(param);
    if (!desenho)
        return false;
    SetTexto(FlblValor, desenho->Texto);
    const double tamanho = TamanhoQueCabe(desenho->Texto, desenho->TamanhoFonte);
    // The label is restyled only when the fitted size differs, since restyling repaints it.
    if (tamanho != FTamanhoValor) {
        FTamanhoValor = tamanho;
        FEscala.AplicaEstiloTexto(FlblValor, CorDoValor(FCorValor), FTamanhoValor, true);
    }
    FLayoutValoresLidosFundo->setHidden(!desenho->MostraValoresLidos);
    // The min and max texts are set only while their row is shown; while it is hidden they keep
    // their previous texts.
    if (desenho->MostraValoresLidos) {
        SetTexto(FlblValoresLidosMin, desenho->TextoMin);
        SetTexto(FlblValoresLidosMax, desenho->TextoMax);
    }
    return true;
}

// Returns the rule's size unchanged when the text fits, or when the tile has no width yet
// (disponivel <= 0, e.g. before the first layout). Otherwise it starts from a proportional guess
// and steps up one pixel at a time while the next size fits, always staying below the rule's pixel
// size. For example, at factor 1 a 24 px text 300 px wide in 200 px gives 24*200/300 = 16, then
// tries 17, 18 and so on. The pixels are divided by the factor to return logical units.
double TClassObjParametro::TamanhoQueCabe(const QString& texto, int tamanho) const {
    const int disponivel = width() - FEscala(MargensValor);
    QFont fonte = FlblValor->font();
    // Bold, because the value label is styled bold.
    fonte.setBold(true);
    const auto largura = [&](int pixels) {
        fonte.setPixelSize(pixels);
        return QFontMetrics(fonte).horizontalAdvance(texto);
    };
    const int pixels = std::max(1, FEscala(tamanho));
    const int larguraTexto = largura(pixels);
    if (disponivel <= 0 || larguraTexto <= disponivel)
        return tamanho;
    // Glyphs do not shrink in proportion: from the proportional guess, grow while it fits.
    int cabe = std::max(1, pixels * disponivel / larguraTexto);
    while (cabe + 1 < pixels && largura(cabe + 1) <= disponivel)
        ++cabe;
    // Whole pixels, so that scaling back cannot round the text over the edge.
    return cabe / static_cast<double>(FEscala.Fator());
}

bool TClassObjParametro::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == FlblTitulo && evento->type() == QEvent::Resize)
        AjustaTitulo();
    // The base filter's answer is returned, so the resize still reaches the label.
    return QWidget::eventFilter(objeto, evento);
}

// Skipped while the label has no area, e.g. before its first layout. Starting at the rule's pixel
// size, it steps down one pixel at a time until the word-wrapped text fits the height or the
// minimum is reached; at the minimum the text may still be taller than the area. For example, at
// factor 2 it tries 28 px down to 18 px.
void TClassObjParametro::AjustaTitulo() {
    const QRect area = FlblTitulo->contentsRect();
    if (area.width() <= 0 || area.height() <= 0)
        return;
    QFont fonte = FlblTitulo->font();
    fonte.setBold(true);
    const auto cabe = [&](int pixels) {
        fonte.setPixelSize(pixels);
        return QFontMetrics(fonte)
                   .boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, FlblTitulo->text())
                   .height() <= area.height();
    };
    int pixels = std::max(1, FEscala(TamanhoTitulo));
    const int menor = std::max(1, FEscala(TamanhoMinimoTitulo));
    while (pixels > menor && !cabe(pixels))
        --pixels;
    const double tamanho = pixels / static_cast<double>(FEscala.Fator());
    // Restyles only when the size changed, so repeated resizes that reach the same fit do nothing.
    if (tamanho == FTamanhoTitulo)
        return;
    FTamanhoTitulo = tamanho;
    FEscala.AplicaEstiloTexto(FlblTitulo, Tema::CorTextoClaro, FTamanhoTitulo, true);
}

void TClassObjParametro::SetCorValor(TPapelCor papel) {
    // Restyles only on a change of role, keeping the current value size.
    if (papel == FCorValor)
        return;
    FCorValor = papel;
    FEscala.AplicaEstiloTexto(FlblValor, CorDoValor(FCorValor), FTamanhoValor, true);
}

void TClassObjParametro::SetCorValoresLidos(TPapelCor minimo, TPapelCor maximo) {
    SetCorValorLido(FlblValoresLidosMin, FCorMin, minimo);
    SetCorValorLido(FlblValoresLidosMax, FCorMax, maximo);
}

// `atual` is the caller's stored role (FCorMin or FCorMax), updated here so that the next call
// with the same role is skipped.
void TClassObjParametro::SetCorValorLido(QLabel* label, TPapelCor& atual, TPapelCor papel) {
    if (papel == atual)
        return;
    atual = papel;
    FEscala.AplicaEstiloTexto(
        label, papel == TPapelCor::Alarme ? Tema::CorAlarme : Tema::CorTextoSecundario,
        TamanhoValoresLidos);
}

void TClassObjParametro::SetCorFundo(std::uint32_t cor) {
    FFundo->SetCor(cor);
}

void TClassObjParametro::SetTexto(QLabel* label, const QString& texto) {
    if (label->text() != texto)
        label->setText(texto);
}

} // namespace travenix
