/*
 * Shows a report as an overlay over the whole parent: a title bar with close and e-mail buttons
 * above one list. The list's fixed items are a logo and title header, a company block, a client
 * block and a "Falhas / Soluções" heading, followed by one item per fault line. FLogica drives it
 * through the view methods: MostraRelatorio fills and shows it, PedeEmail and
 * IniciaConfirmacaoEmail handle sending by e-mail, and Fecha ends it. The close icon, Escape and
 * the e-mail button go back to FLogica. Each item carries a tag under PapelTag, so fault lines can
 * be swapped out while the fixed items stay. AplicaEscala styles the items and Posiciona lays
 * everything out by hand from logical sizes scaled by the context factor.
 */
#include "ui/cloud/frm_relatorio.h"

#include "context/program_context.h"
#include "trace/debug.h"
#include "ui/images/dm_images.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/frame_entrada_dados.h"
#include "ui/toolkit/imagem_icone.h"
#include "ui/toolkit/input_dados.h"
#include "ui/toolkit/label_texto.h"
#include "ui/toolkit/popup_entrada_dados.h"
#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/widgets_tela.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace travenix {

namespace {

// Logical sizes (360 x 640 design); the fault lines' sizes are the report's own
// (AlturaLinhaRelatorio).
constexpr double AlturaTitulo = 56;
constexpr double LadoEmail = 40;
constexpr double LarguraLogo = 180;
constexpr double AlturaLogo = 48;
// On wide screens the report keeps the width of a page, centred.
constexpr double LarguraMaximaLista = 720;
constexpr double FonteLinha = 10;
constexpr double MargemLinha = 10;
constexpr double TopoLinha = 2;
constexpr double FonteBloco = 13;
constexpr double FonteTituloBloco = 15;
constexpr std::uint32_t CorSeparador = 0xFFD3D3D3;
// The delay between IniciaConfirmacaoEmail and FLogica.ConfirmaEmail.
constexpr int ConfirmaEmailMs = 1000;
// Where a list item keeps its tag ("FALHA" for the fault lines).
constexpr int PapelTag = Qt::UserRole;
// Fixed items are tagged with their own names, so only fault lines carry this tag, and it is how
// every pass over the list tells them apart.
const QString TagFalha = QStringLiteral("FALHA");

// The report's line breaks are carriage returns; a label breaks lines at line feeds.
QString TextoLabel(const QString& texto) {
    // The text is copied and then edited, so "Rua A\rCentro" shows on two lines; only the company
    // info goes through this.
    return QString(texto).replace(u'\r', u'\n');
}

} // namespace

TfrmRelatorio::TfrmRelatorio(QWidget* parent, const TClass_RestLib& rest)
    : QWidget(parent), FLogica(rest, *this) {
    setObjectName(QStringLiteral("frmRelatorio"));
    setAttribute(Qt::WA_StyledBackground);
    // StrongFocus lets MostraRelatorio give the form focus, so Escape reaches keyPressEvent; the
    // list itself takes no focus.
    setFocusPolicy(Qt::StrongFocus);
    // layScale holds every child and is sized to the form in Posiciona; the e-mail popup is also
    // anchored to it.
    layScale = new QWidget(this);
    layScale->setObjectName(QStringLiteral("layScale"));
    CriaCabecalho();
    CriaLista();
    tmrConfimaEmail = new QTimer(this);
    tmrConfimaEmail->setObjectName(QStringLiteral("tmrConfimaEmail"));
    // The timer fires once, and start() restarts a timer that is already running, so ConfirmaEmail
    // runs once, a second after the latest request.
    tmrConfimaEmail->setSingleShot(true);
    tmrConfimaEmail->setInterval(ConfirmaEmailMs);
    connect(tmrConfimaEmail, &QTimer::timeout, this, [this] { FLogica.ConfirmaEmail(); });
    // Styling and layout run once at construction, so the items have sizes before the first
    // MostraRelatorio.
    AplicaEscala();
    FDialogos.EscondeStatus();
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    hide();
}

// The shared popup is detached only when it is anchored to this screen's layScale; a popup shown
// on another screen is left alone.
TfrmRelatorio::~TfrmRelatorio() {
    // The popup is the program's: it outlives the screen it was shown on.
    if (TClassPopupEntradaDados* popup = PopupEntradaDados(); popup && popup->Parent() == layScale)
        DesanexaPopupEntradaDados();
}

void TfrmRelatorio::CriaCabecalho() {
    retTitulo = new TRetangulo(QStringLiteral("retTitulo"), layScale);
    retTitulo->SetCor(Tema::CorBarraTitulo);
    lblTitulo = CriaLabelTexto(QStringLiteral("lblTitulo"), retTitulo, Qt::AlignCenter, false);
    lblTitulo->setText(QStringLiteral("RELATÓRIO"));
    imgCancelaRelatorio = new TImagemIcone(QStringLiteral("imgCancelaRelatorio"),
                                           TImagemIcone::Desenho::Cancel, retTitulo);
    imgEmail = CriaBotao(QStringLiteral("imgEmail"), QString(), retTitulo);
    imgEmail->setFlat(true);
    imgEmail->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // Both buttons only notify FLogica; neither closes or sends anything here.
    connect(imgCancelaRelatorio, &TAreaClicavel::Clicado, this, [this] { FLogica.Fechar(); });
    connect(imgEmail, &QPushButton::clicked, this, [this] { FLogica.EnviarEmail(); });
}

void TfrmRelatorio::CriaLista() {
    tbcRelatorio = new QStackedWidget(layScale);
    tbcRelatorio->setObjectName(QStringLiteral("tbcRelatorio"));
    tbiRelatorio = new QWidget(tbcRelatorio);
    tbiRelatorio->setObjectName(QStringLiteral("tbiRelatorio"));
    tbcRelatorio->addWidget(tbiRelatorio);
    ltbRelatorio = new QListWidget(tbiRelatorio);
    ltbRelatorio->setObjectName(QStringLiteral("ltbRelatorio"));
    // The list is display only: without selection or focus, it leaves the keys to the form.
    ltbRelatorio->setSelectionMode(QAbstractItemView::NoSelection);
    ltbRelatorio->setFocusPolicy(Qt::NoFocus);
    ltbRelatorio->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ltbRelatorio->setStyleSheet(QStringLiteral("QListWidget { background: white; border: none; }"));
    auto* pagina = new QHBoxLayout(tbiRelatorio);
    pagina->setContentsMargins(0, 0, 0, 0);
    pagina->addWidget(ltbRelatorio);

    // The header has no parent yet; setItemWidget hands it to the list.
    auto* cabeca = new QWidget;
    auto* colunaCabeca = new QVBoxLayout(cabeca);
    imgLogo = new QLabel(cabeca);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setAlignment(Qt::AlignCenter);
    lblTituloRelatorio =
        CriaLabelTexto(QStringLiteral("lblTituloRelatorio"), cabeca, Qt::AlignCenter, true);
    colunaCabeca->addWidget(imgLogo);
    colunaCabeca->addWidget(lblTituloRelatorio);
    NovoItem(cabeca, QStringLiteral("lbiLogo"));
    lbiEmpresa =
        NovoItem(NovoBloco(QStringLiteral("Dados da Empresa"), lblNomeEmpresa, lblInfoEmpresa,
                           QStringLiteral("lblNomeEmpresa"), QStringLiteral("lblInfoEmpresa")),
                 QStringLiteral("lbiEmpresa"));
    lbiCliente =
        NovoItem(NovoBloco(QStringLiteral("Dados do Cliente"), lblNomeCliente, lblInfoCliente,
                           QStringLiteral("lblNomeCliente"), QStringLiteral("lblInfoCliente")),
                 QStringLiteral("lbiCliente"));
    // The heading label itself is the item widget. It joins FCabecalhos so it is styled like the
    // block titles, and it is added last, so the fault lines appended later follow it.
    lbiFalhasSolucoes = CriaLabelTexto(QStringLiteral("lbiFalhasSolucoes"), nullptr,
                                       Qt::AlignLeft | Qt::AlignVCenter, false);
    lbiFalhasSolucoes->setText(QStringLiteral("Falhas / Soluções"));
    FCabecalhos << lbiFalhasSolucoes;
    NovoItem(lbiFalhasSolucoes, QStringLiteral("lbiFalhasSolucoes"));
}

// A fixed item's tag is its object name. AdicionaLinha overwrites the tag with TagFalha
// afterwards, while the object name stays "lbiFalha".
QListWidgetItem* TfrmRelatorio::NovoItem(QWidget* conteudo, const QString& nome) {
    auto* item = new QListWidgetItem(ltbRelatorio);
    item->setData(PapelTag, nome);
    conteudo->setObjectName(nome);
    ltbRelatorio->setItemWidget(item, conteudo);
    return item;
}

// The new labels are handed back through nome and info, so the caller keeps pointers to them. The
// title label is named nomeLabel + "Cabecalho" (for example "lblNomeEmpresaCabecalho") and joins
// FCabecalhos for styling.
QWidget* TfrmRelatorio::NovoBloco(const QString& titulo, QLabel*& nome, QLabel*& info,
                                  const QString& nomeLabel, const QString& nomeInfo) {
    auto* bloco = new QWidget;
    auto* coluna = new QVBoxLayout(bloco);
    auto* cabeca = CriaLabelTexto(nomeLabel + QStringLiteral("Cabecalho"), bloco,
                                  Qt::AlignLeft | Qt::AlignVCenter, false);
    cabeca->setText(titulo);
    FCabecalhos << cabeca;
    nome = CriaLabelTexto(nomeLabel, bloco, Qt::AlignLeft | Qt::AlignTop, true);
    info = CriaLabelTexto(nomeInfo, bloco, Qt::AlignLeft | Qt::AlignTop, true);
    coluna->addWidget(cabeca);
    coluna->addWidget(nome);
    coluna->addWidget(info);
    return bloco;
}

// ---- the view -------------------------------------------------------------------------------

void TfrmRelatorio::MostraRelatorio(const TTelaRelatorio& tela) {
    tbcRelatorio->setCurrentWidget(tbiRelatorio);
    lblTituloRelatorio->setText(tela.Titulo);
    lblNomeEmpresa->setText(tela.NomeEmpresa);
    lblInfoEmpresa->setText(TextoLabel(tela.InfoEmpresa));
    lblNomeCliente->setText(tela.NomeCliente);
    lblInfoCliente->setText(tela.InfoCliente);
    // Empty client info hides only its label, while ClienteVisivel hides the whole client row.
    lblInfoCliente->setVisible(!tela.InfoCliente.isEmpty());
    ltbRelatorio->setRowHidden(ltbRelatorio->row(lbiCliente), !tela.ClienteVisivel);

    // Repaints are held off while the fault lines are rebuilt.
    ltbRelatorio->setUpdatesEnabled(false);
    // Removing from the end keeps the rows not yet visited in place: deleting row 5 of 8 moves
    // rows 6 and 7, which were already checked.
    for (int i = ltbRelatorio->count() - 1; i >= 0; --i) {
        QListWidgetItem* item = ltbRelatorio->item(i);
        if (item->data(PapelTag).toString() == TagFalha) {
            ltbRelatorio->removeItemWidget(item);
            delete item;
        }
    }
    // The new lines are appended after the fixed items, in the order of tela.Linhas.
    for (const TLinhaRelatorio& linha : tela.Linhas)
        AdicionaLinha(linha);
    ltbRelatorio->setUpdatesEnabled(true);

    // Styling is applied again so the blocks are measured with their new texts, and Posiciona
    // recomputes their heights.
    AplicaEscala();
    ltbRelatorio->scrollToTop();
    // The form takes the parent's current size, comes to the top and takes focus, so Escape works
    // at once.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    raise();
    setFocus();
}

// A fault line holds the fault label, the solution label only when there is a solution text, a
// stretch and a 1-pixel separator at the bottom.
void TfrmRelatorio::AdicionaLinha(const TLinhaRelatorio& linha) {
    const TEscala e(Contexto().FatorEscala);
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(e(MargemLinha), e(TopoLinha), e(MargemLinha), 0);
    coluna->setSpacing(e(TopoLinha));
    const auto label = [&](const QString& nome, const QString& texto, std::uint32_t cor) {
        QLabel* l = CriaLabelTexto(nome, conteudo, Qt::AlignLeft | Qt::AlignTop, true);
        l->setText(texto);
        // Label and item heights come from AlturaLabelRelatorio and AlturaLinhaRelatorio, not from
        // the list width, so Posiciona leaves fault lines as they are.
        l->setFixedHeight(e(AlturaLabelRelatorio(texto)));
        e.AplicaEstiloTexto(l, cor, FonteLinha);
        coluna->addWidget(l);
    };
    label(QStringLiteral("lblFalha"), linha.Falha, Tema::CorTextoEscuro);
    if (!linha.Solucao.isEmpty())
        label(QStringLiteral("lblSolucao"), linha.Solucao, Tema::CorPrimariaEscura);
    // The stretch pushes the separator to the bottom of the fixed-height item.
    coluna->addStretch(1);
    auto* separador = new QWidget(conteudo);
    separador->setObjectName(QStringLiteral("linSeparador"));
    separador->setAttribute(Qt::WA_StyledBackground);
    separador->setFixedHeight(1);
    separador->setStyleSheet(QStringLiteral("background: %1;").arg(CorCss(CorSeparador)));
    coluna->addWidget(separador);

    QListWidgetItem* item = NovoItem(conteudo, QStringLiteral("lbiFalha"));
    // The retagging lets the next MostraRelatorio remove this line and lets AplicaEscala and
    // Posiciona skip it.
    item->setData(PapelTag, TagFalha);
    const int altura = e(AlturaLinhaRelatorio(linha));
    conteudo->setFixedHeight(altura);
    // Only the height of the size hint matters; the list uses it as the row height.
    item->setSizeHint(QSize(0, altura));
}

void TfrmRelatorio::PedeEmail(const QString& titulo, const QString& texto,
                              std::function<void(const QString&)> aoOk,
                              std::function<void()> aoCancelar) {
    // Any earlier popup is detached before the new one opens, and the callback detaches again
    // before it acts. Only ResultadoConfirmado runs aoOk with the typed value; any other result
    // runs aoCancelar.
    DesanexaPopupEntradaDados();
    InputEmail(layScale, titulo, texto, 20, Tema::CorPrimariaEscura, Tema::CorPrimaria,
               [ok = std::move(aoOk), cancela = std::move(aoCancelar)](QObject*, int resultado,
                                                                       const QString& valor) {
                   DesanexaPopupEntradaDados();
                   if (resultado == ResultadoConfirmado)
                       ok(valor);
                   else
                       cancela();
               });
}

void TfrmRelatorio::IniciaConfirmacaoEmail() {
    tmrConfimaEmail->start();
}

void TfrmRelatorio::Fecha() {
    DebugText(QStringLiteral("Fechando form de relatorio"));
    // Stopping the timer keeps a pending ConfirmaEmail from firing between this call and the
    // deferred deletion.
    tmrConfimaEmail->stop();
    if (TClassPopupEntradaDados* popup = PopupEntradaDados(); popup && popup->Parent() == layScale)
        DesanexaPopupEntradaDados();
    hide();
    // Deletion is deferred, so the object is still alive when FEventClose runs right after.
    deleteLater();
    if (FEventClose)
        FEventClose();
}

// ---- sizes ----------------------------------------------------------------------------------

void TfrmRelatorio::AplicaEscala() {
    const TEscala e(Contexto().FatorEscala);
    setStyleSheet(QStringLiteral("#frmRelatorio { background: white; }"));
    e.AplicaEstiloTexto(lblTitulo, Tema::CorTextoClaro, 18, true);
    e.AplicaEstiloTexto(lblTituloRelatorio, Tema::CorTextoEscuro, FonteBloco);
    for (QLabel* cabeca : FCabecalhos)
        e.AplicaEstiloTexto(cabeca, Tema::CorPrimariaEscura, FonteTituloBloco, true);
    // The heading gets 10-unit side margins, 8 above and 4 below.
    lbiFalhasSolucoes->setContentsMargins(e(MargemLinha), e(8), e(MargemLinha), e(4));
    // Only non-fault items that have a layout get the 10/6 margins: the logo header and the two
    // blocks. The heading is a bare label with no layout, and the fault lines keep the margins
    // from AdicionaLinha.
    for (int i = 0; i < ltbRelatorio->count(); ++i)
        if (QLayout* blocos = ltbRelatorio->itemWidget(ltbRelatorio->item(i))->layout();
            blocos && ltbRelatorio->item(i)->data(PapelTag).toString() != TagFalha)
            blocos->setContentsMargins(e(MargemLinha), e(6), e(MargemLinha), e(6));
    e.AplicaEstiloTexto(lblNomeEmpresa, Tema::CorTextoEscuro, FonteBloco, true);
    e.AplicaEstiloTexto(lblNomeCliente, Tema::CorTextoEscuro, FonteBloco, true);
    e.AplicaEstiloTexto(lblInfoEmpresa, Tema::CorTextoEscuro, FonteBloco);
    e.AplicaEstiloTexto(lblInfoCliente, Tema::CorTextoEscuro, FonteBloco);
    if (DmImages()) {
        imgLogo->setPixmap(DmImages()->Imagem(QStringLiteral("logo_norvia"),
                                              QSize(e(LarguraLogo), e(AlturaLogo))));
        imgEmail->setIcon(
            DmImages()->Imagem(QStringLiteral("email"), QSize(e(LadoEmail), e(LadoEmail))));
    }
    imgEmail->setIconSize(QSize(e(LadoEmail), e(LadoEmail)));
    // Layout comes after styling, because the block heights depend on the fonts just set.
    Posiciona();
}

void TfrmRelatorio::Posiciona() {
    const TEscala e(Contexto().FatorEscala);
    // The form has no layout of its own; every child is placed here.
    layScale->setGeometry(rect());
    const int w = width();
    const int titulo = e(AlturaTitulo);
    retTitulo->setGeometry(0, 0, w, titulo);
    imgCancelaRelatorio->setGeometry(0, 0, titulo, titulo);
    imgCancelaRelatorio->SetMargem(e(12));
    // Both buttons are squares the height of the title, at each end, with the title label between
    // them. At width 360 and factor 1 the e-mail button starts at 304 and the label spans 56 to
    // 304. The max(0, …) calls keep very narrow widths from going negative.
    imgEmail->setGeometry(std::max(0, w - titulo), 0, titulo, titulo);
    lblTitulo->setGeometry(titulo, 0, std::max(0, w - 2 * titulo), titulo);
    tbcRelatorio->setGeometry(0, titulo, w, std::max(0, height() - titulo));
    // At width 1000 and factor 1, the margins are (1000 − 720) / 2 = 140 on each side; at width
    // 360 the result is negative and becomes 0.
    const int lateral = std::max(0, (w - e(LarguraMaximaLista)) / 2);
    tbiRelatorio->layout()->setContentsMargins(lateral, 0, lateral, 0);
    // The blocks wrap their texts: their heights follow the list's width.
    const int largura = std::min(w, e(LarguraMaximaLista));
    // Each block is measured at the list width with heightForWidth when it supports it, so wrapped
    // text gets the right row height; fault lines are skipped because their heights are fixed.
    for (int i = 0; i < ltbRelatorio->count(); ++i) {
        QListWidgetItem* item = ltbRelatorio->item(i);
        if (item->data(PapelTag).toString() == TagFalha)
            continue;
        QWidget* conteudo = ltbRelatorio->itemWidget(item);
        const int altura = conteudo->hasHeightForWidth() ? conteudo->heightForWidth(largura)
                                                         : conteudo->sizeHint().height();
        item->setSizeHint(QSize(0, altura));
    }
}

// ---- events ---------------------------------------------------------------------------------

bool TfrmRelatorio::eventFilter(QObject* objeto, QEvent* evento) {
    // Each parent resize makes the report cover the parent again, and the event still reaches the
    // parent.
    if (objeto == parentWidget() && evento->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(objeto, evento);
}

void TfrmRelatorio::keyPressEvent(QKeyEvent* evento) {
    // Escape asks FLogica to close, and every other key goes to the base class.
    if (evento->key() == Qt::Key_Escape)
        FLogica.Fechar();
    else
        QWidget::keyPressEvent(evento);
}

// A resize only re-lays out; the styles stay as they are.
void TfrmRelatorio::resizeEvent(QResizeEvent*) {
    Posiciona();
}

} // namespace travenix
