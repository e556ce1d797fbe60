/*
 * Builds the automatic-search screen by hand: a title bar with a back button, an information bar
 * showing make and model, and a list with one row per system. FLogica receives the environment and
 * this screen. It drives the screen through Cabecalho, AdicionaLinha, StatusLinha, ImagemLinha,
 * RemoveLinha, Rodape, BotaoParar and Status, and it receives the user's actions as Voltar,
 * ClicaLinha and PararBusca. Rows are found again by the system ID stored in each item's data. All
 * sizes are scaled by Contexto().FatorEscala, in the style sheet and in resizeEvent.
 */
#include "ui/autosearch/frm_busca_automatica.h"

#include "context/program_context.h"
#include "ui/autosearch/linha_busca_automatica.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/frame_float_button.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/widgets_tela.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace travenix {

namespace {

// The item data role that holds a row's system ID. Rows without it, such as the footer, stand for
// no system.
constexpr int PapelSistema = Qt::UserRole;
constexpr std::uint32_t CorFundo = 0xFFFFFFFF;
constexpr std::uint32_t CorSeparador = 0xFFD4D4D4;
// These sizes are in unscaled units; each one passes through a TEscala built from FatorEscala
// before use.
constexpr double AlturaTitulo = 44;
constexpr double LadoBack = 36;
constexpr double MargemBack = 4;
constexpr double FonteTitulo = 18;
constexpr double AlturaInfo = 63;
constexpr double MargemInfo = 10;
constexpr double LarguraLegenda = 90;
constexpr double FonteInfo = 15;
constexpr double MargemLista = 5;

QLabel* CriaRotulo(const QString& nome, const QString& texto, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    rotulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return rotulo;
}

// WA_StyledBackground is what lets a plain QWidget paint the background its style sheet gives it.
QWidget* CriaFaixa(const QString& nome, QWidget* pai) {
    auto* faixa = new QWidget(pai);
    faixa->setObjectName(nome);
    faixa->setAttribute(Qt::WA_StyledBackground);
    return faixa;
}

} // namespace

TfrmBuscaAutomatica::TfrmBuscaAutomatica(TAmbienteBuscaAutomatica AAmbiente, QWidget* parent)
    : QWidget(parent), FLogica(std::move(AAmbiente), *this) {
    // The object names set here and below are the selectors the style sheet in AplicaEstilo
    // matches.
    setObjectName(QStringLiteral("frmBuscaAutomatica"));
    setWindowTitle(QStringLiteral("Travenix - Busca Automática"));
    setAttribute(Qt::WA_StyledBackground);
    CriaTitulo();
    CriaInfo();
    // The list sits inside layScale, which is also the parent of the floating stop button.
    layScale = new QWidget(this);
    layScale->setObjectName(QStringLiteral("layScale"));
    ltvBuscaAutomatica = new QListWidget(layScale);
    ltvBuscaAutomatica->setObjectName(QStringLiteral("ltvBuscaAutomatica"));
    ltvBuscaAutomatica->setFocusPolicy(Qt::NoFocus);
    ltvBuscaAutomatica->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ltvBuscaAutomatica->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(ltvBuscaAutomatica, &QListWidget::itemClicked, this,
            &TfrmBuscaAutomatica::LinhaClicada);
    AplicaEstilo();
    // The screen stays hidden until Mostra.
    hide();
}

TfrmBuscaAutomatica::~TfrmBuscaAutomatica() {
    // FormClose is guarded, so an earlier explicit close is not repeated here.
    FormClose();
}

void TfrmBuscaAutomatica::CriaTitulo() {
    retTitulo = CriaFaixa(QStringLiteral("retTitulo"), this);
    imgBack = CriaBotao(QStringLiteral("imgBack"), QStringLiteral("‹"), retTitulo);
    connect(imgBack, &QPushButton::clicked, this, [this] { FLogica.Voltar(); });
    lblTitulo =
        CriaRotulo(QStringLiteral("lblTitulo"), QStringLiteral("BUSCA AUTOMÁTICA"), retTitulo);
}

void TfrmBuscaAutomatica::CriaInfo() {
    retInfo = CriaFaixa(QStringLiteral("retInfo"), this);
    lblMontadora =
        CriaRotulo(QStringLiteral("lblMontadora"), QStringLiteral("Montadora:"), retInfo);
    lblMontadoraDesc = CriaRotulo(QStringLiteral("lblMontadoraDesc"), QString(), retInfo);
    lblModelo = CriaRotulo(QStringLiteral("lblModelo"), QStringLiteral("Modelo:"), retInfo);
    lblModeloDesc = CriaRotulo(QStringLiteral("lblModeloDesc"), QString(), retInfo);
}

void TfrmBuscaAutomatica::AplicaEstilo() {
    const TEscala e(Contexto().FatorEscala);
    // QString::arg fills the lowest markers first: the four colours fill %1 to %4 (%1 twice), the
    // scaled int fills %5, and the last call fills %6 and %7. A new marker must keep this
    // numbering.
    setStyleSheet(QStringLiteral("#frmBuscaAutomatica, #layScale { background: %1; }"
                                 "#retTitulo { background: %2; }"
                                 "#retInfo { background: %3; }"
                                 "#imgBack { background: transparent; border: none; color: %4; "
                                 "font-size: %5px; }"
                                 "#ltvBuscaAutomatica { background: %1; border: none; }"
                                 // The rows place their own texts.
                                 "#ltvBuscaAutomatica::item { border-bottom: 1px solid %6; "
                                 "padding: 0; margin: 0; }"
                                 "#ltvBuscaAutomatica::item:selected { background: %7; }")
                      .arg(CorCss(CorFundo), CorCss(Tema::CorBarraTitulo),
                           CorCss(Tema::CorPrimariaEscura), CorCss(Tema::CorTextoClaro))
                      .arg(e(LadoBack))
                      .arg(CorCss(CorSeparador), CorCss(Tema::CorPainelFim)));
    e.AplicaEstiloTexto(lblTitulo, Tema::CorTextoClaro, FonteTitulo, true);
    // The last argument is true only for the two captions, which makes them bold; resizeEvent
    // measures that bold text.
    for (QLabel* rotulo : {lblMontadora, lblMontadoraDesc, lblModelo, lblModeloDesc})
        e.AplicaEstiloTexto(rotulo, Tema::CorTextoClaro, FonteInfo,
                            rotulo == lblMontadora || rotulo == lblModelo);
}

// Top to bottom: the title bar, the information bar, and the list with its margins.
void TfrmBuscaAutomatica::resizeEvent(QResizeEvent*) {
    const TEscala e(Contexto().FatorEscala);
    const int w = width();
    const int titulo = e(AlturaTitulo);
    retTitulo->setGeometry(0, 0, w, titulo);
    const int lado = e(LadoBack);
    // At scale 1: the title is 44 high, and the 36-pixel back button sits at x 4 and y (44-36)/2 =
    // 4. The title text then starts at 2*4+36 = 44.
    imgBack->setGeometry(e(MargemBack), (titulo - lado) / 2, lado, lado);
    const int inicioTitulo = 2 * e(MargemBack) + lado;
    lblTitulo->setGeometry(inicioTitulo, 0, std::max(0, w - inicioTitulo), titulo);

    const int info = e(AlturaInfo);
    retInfo->setGeometry(0, titulo, w, info);
    const int margem = e(MargemInfo);
    // The captions take what their bold text needs at this scale.
    const int legenda = std::max({e(LarguraLegenda), lblMontadora->sizeHint().width() + margem,
                                  lblModelo->sizeHint().width() + margem});
    // At scale 1, info is 63, so the top half is 31 and the bottom half gets 63-31 = 32.
    const int meia = info / 2;
    // The value columns take what is left of the width, never less than 0 on a narrow window.
    const int valor = std::max(0, w - 2 * margem - legenda);
    lblMontadora->setGeometry(margem, 0, legenda, meia);
    lblMontadoraDesc->setGeometry(margem + legenda, 0, valor, meia);
    lblModelo->setGeometry(margem, meia, legenda, info - meia);
    lblModeloDesc->setGeometry(margem + legenda, meia, valor, info - meia);

    // The list area takes the height below both bars, clamped to 0, and the list is then inset by
    // the scaled margin on every side.
    layScale->setGeometry(0, titulo + info, w, std::max(0, height() - titulo - info));
    const int margemLista = e(MargemLista);
    ltvBuscaAutomatica->setGeometry(
        layScale->rect().adjusted(margemLista, margemLista, -margemLista, -margemLista));
}

void TfrmBuscaAutomatica::FormClose() {
    // std::exchange returns the old flag, so only the first call closes the logic and frees the
    // stop button.
    if (std::exchange(FFechado, true))
        return;
    FLogica.Fecha();
    BotaoParar(false);
}

// ---- the result list -----------------------------------------------------------------------

TLinhaBuscaAutomatica* TfrmBuscaAutomatica::Linha(int ASistemaID) const {
    // A linear search that returns the first row whose tag matches, or nullptr for an unknown ID.
    // The cast holds because NovaLinha gives every item a TLinhaBuscaAutomatica.
    for (int i = 0; i < ltvBuscaAutomatica->count(); ++i) {
        QListWidgetItem* item = ltvBuscaAutomatica->item(i);
        const QVariant tag = item->data(PapelSistema);
        if (tag.isValid() && tag.toInt() == ASistemaID)
            return static_cast<TLinhaBuscaAutomatica*>(ltvBuscaAutomatica->itemWidget(item));
    }
    return nullptr;
}

// The footer row has no tag: it reaches no candidate.
void TfrmBuscaAutomatica::LinhaClicada(QListWidgetItem* AItem) {
    const QVariant tag = AItem->data(PapelSistema);
    if (tag.isValid())
        FLogica.ClicaLinha(tag.toInt());
}

QListWidgetItem* TfrmBuscaAutomatica::NovaLinha(int ATag, TLinhaBuscaAutomatica* ALinha) {
    const TEscala e(Contexto().FatorEscala);
    auto* item = new QListWidgetItem(ltvBuscaAutomatica);
    // ID 0 is reserved for untagged rows. A row added with ID 0 gets no tag, so Linha, RemoveLinha
    // and clicks never reach it.
    if (ATag != 0)
        item->setData(PapelSistema, ATag);
    // Only the height matters here; the list gives the row its own width.
    item->setSizeHint(QSize(0, e(TLinhaBuscaAutomatica::Altura)));
    ltvBuscaAutomatica->setItemWidget(item, ALinha);
    // Each new row becomes the current item and is scrolled into view, so the latest system stays
    // visible and highlighted.
    ltvBuscaAutomatica->setCurrentItem(item);
    ltvBuscaAutomatica->scrollToItem(item);
    return item;
}

void TfrmBuscaAutomatica::Cabecalho(const QString& AMontadora, const QString& AModelo) {
    lblMontadoraDesc->setText(AMontadora);
    lblModeloDesc->setText(AModelo);
}

// The rows stay painted while probing: each one shows how far its system got.
void TfrmBuscaAutomatica::LimpaLista() {
    ltvBuscaAutomatica->clear();
}

// A disabled list ignores clicks, so ClicaLinha cannot fire while it is off.
void TfrmBuscaAutomatica::ListaHabilitada(bool AHabilitada) {
    ltvBuscaAutomatica->setEnabled(AHabilitada);
}

void TfrmBuscaAutomatica::AdicionaLinha(int ASistemaID, const QString& ATexto) {
    NovaLinha(ASistemaID, new TLinhaBuscaAutomatica(ATexto, ltvBuscaAutomatica));
}

void TfrmBuscaAutomatica::StatusLinha(int ASistemaID, const QString& ATexto) {
    if (TLinhaBuscaAutomatica* linha = Linha(ASistemaID))
        linha->SetStatus(ATexto);
}

void TfrmBuscaAutomatica::ImagemLinha(int ASistemaID, const QString& AImagem) {
    if (TLinhaBuscaAutomatica* linha = Linha(ASistemaID))
        linha->SetImagem(AImagem);
}

void TfrmBuscaAutomatica::RemoveLinha(int ASistemaID) {
    for (int i = 0; i < ltvBuscaAutomatica->count(); ++i) {
        const QVariant tag = ltvBuscaAutomatica->item(i)->data(PapelSistema);
        if (tag.isValid() && tag.toInt() == ASistemaID) {
            // takeItem only detaches the item, so it is deleted here. Only the first row with this
            // ID is removed.
            delete ltvBuscaAutomatica->takeItem(i);
            return;
        }
    }
}

void TfrmBuscaAutomatica::Rodape(const QString& ATexto) {
    NovaLinha(0, new TLinhaBuscaAutomatica(ATexto, ltvBuscaAutomatica));
}

// ---- the stop button, the status box, the screen -------------------------------------------

void TfrmBuscaAutomatica::BotaoParar(bool AVisivel) {
    if (AVisivel) {
        // Keeps the returned frame so that hiding knows whether the frame belongs to this screen.
        // The frame's callback asks the logic to stop the search.
        FBotaoParar = MostraFrameFloatButton(layScale, [this](QObject*) { FLogica.PararBusca(); });
        return;
    }
    // The frame is the program's only one: another screen's is not ours to free.
    if (FBotaoParar)
        LiberaFrameFloatButton();
    FBotaoParar = nullptr;
}

void TfrmBuscaAutomatica::Status(const QString& AChave) {
    // The key is passed unchanged to the program's status box.
    ControllerStatusShow(AChave);
}

void TfrmBuscaAutomatica::EscondeStatus() {
    ControllerStatusHide();
}

void TfrmBuscaAutomatica::Mostra() {
    show();
    // raise puts the screen above its sibling widgets after showing it.
    raise();
}

} // namespace travenix
