/*
 * Builds the device information screen: a title bar with a back image, and a body whose rows are
 * made from the lines the logic hands over, followed by the clock button. TLogicaInfoEquipamento
 * drives the screen through the view methods (MostraLinhas, Status, EscondeStatus, Mensagem). The
 * screen itself only forwards the clock click and the request to show. Mostra scales and shows the
 * screen before it asks the logic to read the device, so the rows it fills are already laid out.
 * Escape and the back image both go through Fecha, which hides the screen and then raises the
 * close event.
 */
#include "ui/diagnosis/frm_info_equipamento.h"

#include "context/program_context.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/imagem_icone.h"
#include "ui/toolkit/label_texto.h"
#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/tema.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace travenix {

namespace {

// Sizes in unscaled units; each use passes through TEscala with the program's scale factor.
constexpr double AlturaTitulo = 56;
constexpr double AlturaLinha = 44;
constexpr double AlturaBotao = 48;
constexpr double MargemLateral = 16;
// On wide screens the lines keep a readable width, centred.
constexpr double LarguraMaximaCorpo = 560;
// The caption colour of the row labels, kept apart from the values' theme colour.
constexpr std::uint32_t CorRotulo = 0xFF555555;

} // namespace

// FLogica is built from FInfo, so FInfo must stay declared before FLogica in the class. The layout
// is built and scaled while hidden; the screen appears only through Mostra.
TfrmInfoEquipamento::TfrmInfoEquipamento(TClass_Tarvik& ATarvik, QWidget* parent,
                                         TLogicaInfoEquipamento::TRelogioComputador AAgora)
    : QWidget(parent), FInfo(ATarvik), FLogica(FInfo, *this, std::move(AAgora)) {
    setObjectName(QStringLiteral("frmInfoEquipamento"));
    // Without keyboard focus, keyPressEvent would never see Escape.
    setFocusPolicy(Qt::StrongFocus);
    CriaCabecalho();
    CriaCorpo();
    AplicaEscala();
    hide();
}

TfrmInfoEquipamento::~TfrmInfoEquipamento() = default;

void TfrmInfoEquipamento::CriaCabecalho() {
    retTitulo = new TRetangulo(QStringLiteral("retTitulo"), this);
    retTitulo->SetCor(Tema::CorBarraTitulo);
    lblTitulo = CriaLabelTexto(QStringLiteral("lblTitulo"), retTitulo, Qt::AlignCenter, false);
    lblTitulo->setText(QStringLiteral("Meu Tarvik"));
    imgVoltar =
        new TImagemIcone(QStringLiteral("imgVoltar"), TImagemIcone::Desenho::Cancel, retTitulo);
    // The back image and Escape share Fecha, so both raise the close event.
    connect(imgVoltar, &TAreaClicavel::Clicado, this, &TfrmInfoEquipamento::Fecha);
}

void TfrmInfoEquipamento::CriaCorpo() {
    retCorpo = new TRetangulo(QStringLiteral("retCorpo"), this);
    retCorpo->SetGradiente(Tema::CorPainelFim, Tema::CorPainelInicio);
    auto* corpo = new QVBoxLayout(retCorpo);
    layLinhas = new QWidget(retCorpo);
    layLinhas->setObjectName(QStringLiteral("layLinhas"));
    // Rows are added here only by MostraLinhas; until then the body holds just the button.
    FLayoutLinhas = new QVBoxLayout(layLinhas);
    FLayoutLinhas->setContentsMargins(0, 0, 0, 0);
    FLayoutLinhas->setSpacing(0);
    // The button follows the lines: on a tall screen it stays next to the clock it sets.
    corpo->addWidget(layLinhas);
    btnAcertarRelogio = new TRetangulo(QStringLiteral("btnAcertarRelogio"), retCorpo);
    btnAcertarRelogio->SetGradiente(Tema::CorDestaque, Tema::CorPrimaria);
    btnAcertarRelogio->setCursor(Qt::PointingHandCursor);
    auto* botao = new QHBoxLayout(btnAcertarRelogio);
    botao->setContentsMargins(0, 0, 0, 0);
    lblAcertarRelogio = CriaLabelTexto(QStringLiteral("lblAcertarRelogio"), btnAcertarRelogio,
                                       Qt::AlignCenter, false);
    lblAcertarRelogio->setText(QStringLiteral("Acertar relógio"));
    botao->addWidget(lblAcertarRelogio);
    corpo->addWidget(btnAcertarRelogio);
    // The stretch takes the spare height, so the lines and the button stay at the top.
    corpo->addStretch(1);
    // The click is only forwarded; the logic reports back through Status, EscondeStatus and
    // Mensagem.
    connect(btnAcertarRelogio, &TAreaClicavel::Clicado, this, [this] { FLogica.AcertaRelogio(); });
}

// The scale is applied again first because the factor may have changed while the screen was
// hidden. The screen is shown, raised and focused before the logic reads the device, and that read
// calls MostraLinhas.
void TfrmInfoEquipamento::Mostra() {
    AplicaEscala();
    show();
    raise();
    setFocus();
    FLogica.Mostra();
}

void TfrmInfoEquipamento::MostraLinhas(const QList<TLinhaInfo>& ALinhas) {
    // The lines are always the same ones: the rows are made once and refilled after.
    if (FLinhas.size() != ALinhas.size()) {
        for (const TLinhaTela& linha : FLinhas)
            delete linha.Linha;
        FLinhas.clear();
        for (const TLinhaInfo& info : ALinhas) {
            auto* linha = new QWidget(layLinhas);
            linha->setObjectName(QStringLiteral("lay") + info.Nome);
            linha->setAttribute(Qt::WA_StyledBackground);
            // The selector names this row's object, so the bottom border applies to the row and
            // not to its labels.
            linha->setStyleSheet(QStringLiteral("#lay%1 { border-bottom: 1px solid "
                                                "rgba(0, 0, 0, 40); }")
                                     .arg(info.Nome));
            auto* fila = new QHBoxLayout(linha);
            fila->setContentsMargins(0, 0, 0, 0);
            QLabel* rotulo =
                CriaLabelTexto(QStringLiteral("lbl") + info.Nome + QStringLiteral("Rotulo"), linha,
                               Qt::AlignLeft | Qt::AlignVCenter, false);
            QLabel* valor = CriaLabelTexto(QStringLiteral("lbl") + info.Nome, linha,
                                           Qt::AlignRight | Qt::AlignVCenter, false);
            fila->addWidget(rotulo);
            // The value gets all the leftover width and sits at the right; the caption keeps its
            // natural width.
            fila->addWidget(valor, 1);
            FLayoutLinhas->addWidget(linha);
            FLinhas.append({linha, rotulo, valor});
        }
        // New rows have no fonts or heights yet.
        AplicaEscala();
    }
    for (qsizetype i = 0; i < ALinhas.size(); ++i) {
        FLinhas[i].Rotulo->setText(ALinhas[i].Rotulo);
        FLinhas[i].Valor->setText(ALinhas[i].Valor);
    }
}

void TfrmInfoEquipamento::Status(const QString& ATexto) {
    ControllerStatusShow(ATexto);
}

void TfrmInfoEquipamento::EscondeStatus() {
    ControllerStatusHide();
}

void TfrmInfoEquipamento::Mensagem(const QString& ATitulo, const QString& ATexto) {
    ControllerMensagemShow(ATitulo, ATexto);
}

void TfrmInfoEquipamento::AplicaEscala() {
    const TEscala escala(Contexto().FatorEscala);
    escala.AplicaEstiloTexto(lblTitulo, Tema::CorTextoClaro, 18, true);
    escala.AplicaEstiloTexto(lblAcertarRelogio, Tema::CorTextoClaro, 16, true);
    // A radius of half the height gives round ends: at scale 1.5 the button is 72 high with radius
    // 36.
    btnAcertarRelogio->SetRaio(escala(AlturaBotao) / 2.0, TRetangulo::Cantos::Pilula);
    btnAcertarRelogio->setFixedHeight(escala(AlturaBotao));
    for (const TLinhaTela& linha : FLinhas) {
        escala.AplicaEstiloTexto(linha.Rotulo, CorRotulo, 14);
        escala.AplicaEstiloTexto(linha.Valor, Tema::CorTextoEscuro, 16, true);
        linha.Linha->setFixedHeight(escala(AlturaLinha));
    }
    Posiciona();
}

void TfrmInfoEquipamento::Posiciona() {
    const TEscala escala(Contexto().FatorEscala);
    const int w = width();
    const int titulo = escala(AlturaTitulo);
    retTitulo->setGeometry(0, 0, w, titulo);
    imgVoltar->setGeometry(0, 0, titulo, titulo);
    imgVoltar->SetMargem(escala(12));
    // The title spans the width minus the back image's square and an equal space on the right, so
    // the text stays centred; max keeps it from going negative on very narrow widths.
    lblTitulo->setGeometry(titulo, 0, std::max(0, w - 2 * titulo), titulo);
    retCorpo->setGeometry(0, titulo, w, std::max(0, height() - titulo));
    // The side margin is the larger of TEscala's margin and half the width beyond the maximum body
    // width. At scale 1 and width 1000 that half is (1000 − 560) / 2 = 220, giving a 560-wide
    // body. On a narrow screen it is negative, so TEscala's margin wins.
    const int lateral =
        std::max(escala.MargemLateral(MargemLateral, w, 320), (w - escala(LarguraMaximaCorpo)) / 2);
    retCorpo->layout()->setContentsMargins(lateral, escala(8), lateral, escala(MargemLateral));
    // Half a line height separates the block of lines from the button.
    retCorpo->layout()->setSpacing(escala(AlturaLinha / 2));
}

// Only the geometry depends on the size; fonts and heights stay as AplicaEscala set them.
void TfrmInfoEquipamento::resizeEvent(QResizeEvent*) {
    Posiciona();
}

void TfrmInfoEquipamento::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape)
        Fecha();
    else
        QWidget::keyPressEvent(evento);
}

// The screen is hidden before the event runs, so the receiver already sees it closed; the event is
// optional.
void TfrmInfoEquipamento::Fecha() {
    hide();
    if (FEvent_Fechar)
        FEvent_Fechar();
}

} // namespace travenix
