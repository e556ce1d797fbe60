/*
 * Shows the actuator / adjustment test screen. A background image switches with the window's
 * orientation. Over it sits a panel with a title bar and close icon, a status band, a list of
 * parameters that each show a title over a value, and a bar of three buttons. The frame is the
 * view of its logic object. Open passes the test ID and type to the logic, and the view methods
 * let the logic build the lines and buttons (Monta), place the panel (Dispoe), update values and
 * status, and open dialogs. Closing runs FormClose once, which tells the logic and clears the
 * shared dialogs and data-entry popup.
 */
#include "ui/diagnosis/frm_atuador_ajuste.h"

#include "context/program_context.h"
#include "ui/images/imagem_lista.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/frame_entrada_dados.h"
#include "ui/toolkit/imagem_icone.h"
#include "ui/toolkit/input_dados.h"
#include "ui/toolkit/popup_entrada_dados.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/widgets_tela.h"

#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace travenix {

namespace {

// Role that holds a line's parameter ID, which ValorParametro reads back to find the line.
constexpr int PapelID = Qt::UserRole;
// ARGB values: the backdrop behind the panel is a partly transparent black, and the panel is
// opaque white.
constexpr std::uint32_t CorFundoTela = 0x78000000;
constexpr std::uint32_t CorPainel = 0xFFFFFFFF;
// Logical sizes and font sizes, which are multiplied by the scale factor when applied.
constexpr double LadoExit = 36;
constexpr double MargemExit = 4;
constexpr double MargemDireitaExit = 8;
constexpr double MargemTitulo = 8;
constexpr double FonteTitulo = 16;
constexpr double FonteStatus = 16;
constexpr double FonteParametro = 14;
constexpr double MargemLinha = 2;
// Separator thickness in pixels, never scaled. The style sheet uses it as it is, and each line's
// height subtracts it.
constexpr int SeparadorLinha = 1;
constexpr double FonteBotao = 15;
constexpr double RaioBotao = 8;
constexpr double MargemPopupDados = 20;

// Background image names, chosen by orientation in PosicionaFundo.
const QString FundoPaisagem = QStringLiteral("FundoCarroWide");
const QString FundoRetrato = QStringLiteral("FundoCarroPortrait");

// The scale factor as a float, used to convert the logic's logical rectangles and the window size.
float Fator() {
    return TEscala(Contexto().FatorEscala).Fator();
}

// Scales both the corner and the size, then rounds to whole pixels. For example, at factor 1.5 the
// rectangle (10, 20, 100×40) becomes (15, 30, 150×60).
QRect Pixels(const QRectF& logico) {
    const float f = Fator();
    return QRectF(logico.topLeft() * f, logico.size() * f).toRect();
}

// Each call creates a new effect parented to the widget, and setGraphicsEffect replaces any
// earlier effect.
void Sombra(QWidget* widget) {
    auto* sombra = new QGraphicsDropShadowEffect(widget);
    sombra->setBlurRadius(8);
    sombra->setOffset(0, 2);
    sombra->setColor(QColor(0, 0, 0, 110));
    widget->setGraphicsEffect(sombra);
}

// The object name is what the style sheet and the findChild lookups for the line labels match on.
QLabel* CriaRotulo(const QString& nome, QWidget* pai) {
    auto* rotulo = new QLabel(pai);
    rotulo->setObjectName(nome);
    return rotulo;
}

} // namespace

// Builds every widget hidden, and the screen appears only when Open succeeds. The panel is a child
// of retFundo, which fills layScale, which fills the window, so panel rectangles use window
// coordinates.
TfrmAtuadorAjuste::TfrmAtuadorAjuste(const TAmbienteDiagnostico& AAmbiente, QWidget* parent)
    : QWidget(parent), FLogica(AAmbiente, *this) {
    setObjectName(QStringLiteral("frmAtuadorAjuste"));
    setWindowTitle(QStringLiteral("Travenix - Atuador / Ajuste"));
    setAttribute(Qt::WA_StyledBackground);
    layScale = new QWidget(this);
    layScale->setObjectName(QStringLiteral("layScale"));
    retFundo = new TImagemLista(QStringLiteral("retFundo"), TImagemLista::Modo::Cobre, layScale);
    CriaPainel();
    CriaBotoes();
    hide();
}

// The destructor also runs FormClose. The FFechado flag keeps the work from running twice when the
// window was already closed.
TfrmAtuadorAjuste::~TfrmAtuadorAjuste() {
    FormClose();
}

void TfrmAtuadorAjuste::CriaPainel() {
    retAtuadorAjuste = new QWidget(retFundo);
    retAtuadorAjuste->setObjectName(QStringLiteral("retAtuadorAjuste"));
    retAtuadorAjuste->setAttribute(Qt::WA_StyledBackground);

    retTitulo = new QWidget(retAtuadorAjuste);
    retTitulo->setObjectName(QStringLiteral("retTitulo"));
    retTitulo->setAttribute(Qt::WA_StyledBackground);
    Sombra(retTitulo);
    lblTitulo = CriaRotulo(QStringLiteral("lblTitulo"), retTitulo);
    lblTitulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A long title takes two lines on a narrow panel rather than being cut.
    lblTitulo->setWordWrap(true);
    imgExit = new TImagemIcone(QStringLiteral("imgExit"), TImagemIcone::Desenho::Cancel, retTitulo);
    connect(imgExit, &TImagemIcone::Clicado, this, [this] { FLogica.Sair(); });

    retStatus = new QWidget(retAtuadorAjuste);
    retStatus->setObjectName(QStringLiteral("retStatus"));
    retStatus->setAttribute(Qt::WA_StyledBackground);
    lblStatus = CriaRotulo(QStringLiteral("lblStatus"), retStatus);
    lblStatus->setAlignment(Qt::AlignCenter);
    // A notice longer than a narrow panel is wide takes a second line rather than being cut.
    lblStatus->setWordWrap(true);

    // No selection and no focus, because the list only shows values and its lines take no clicks.
    ltvParam = new QListWidget(retAtuadorAjuste);
    ltvParam->setObjectName(QStringLiteral("ltvParam"));
    ltvParam->setSelectionMode(QAbstractItemView::NoSelection);
    ltvParam->setFocusPolicy(Qt::NoFocus);
    ltvParam->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ltvParam->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TfrmAtuadorAjuste::CriaBotoes() {
    retBotoes = new QWidget(retAtuadorAjuste);
    retBotoes->setObjectName(QStringLiteral("retBotoes"));
    retBotoes->setAttribute(Qt::WA_StyledBackground);
    layCamadaBtn = new QWidget(retBotoes);
    layCamadaBtn->setObjectName(QStringLiteral("layCamadaBtn"));
    // There are always three buttons, named recBtn01 to recBtn03 through the two-digit zero-padded
    // number. Monta hides the ones a test does not use.
    for (int i = 0; i < 3; ++i) {
        const QString numero = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        QPushButton* botao = CriaBotao(QStringLiteral("recBtn") + numero, QString(), layCamadaBtn);
        Sombra(botao);
        // The caption is a label of its own so that it wraps when the button is narrow; the
        // click goes through it to the button.
        QLabel* rotulo = CriaRotulo(QStringLiteral("lblBtn") + numero, botao);
        rotulo->setAlignment(Qt::AlignCenter);
        rotulo->setWordWrap(true);
        rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* layout = new QVBoxLayout(botao);
        layout->setContentsMargins(4, 0, 4, 0);
        layout->addWidget(rotulo);
        // i is the button's fixed position, so the logic gets 0, 1 or 2 whatever captions Monta
        // set.
        connect(botao, &QPushButton::clicked, this, [this, i] { FLogica.ComandoBotao(i); });
        recBtn.append(botao);
        lblBtn.append(rotulo);
    }
}

// Runs after each Monta and each Dispoe, so newly built lines get styled and all sizes follow the
// current scale factor.
void TfrmAtuadorAjuste::AplicaEstilo() {
    const TEscala e(Contexto().FatorEscala);
    setStyleSheet(
        QStringLiteral(
            "#frmAtuadorAjuste { background: %1; }"
            "#retAtuadorAjuste { background: %2; }"
            "#retTitulo { background: %3; }"
            "#retStatus { background: %4; }"
            "#retBotoes { background: %5; }"
            "#layCamadaBtn QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
            "stop:0 %4, stop:1 %6); border: none; border-radius: %7px; }"
            "#layCamadaBtn QPushButton:pressed { background: %6; }"
            "#layCamadaBtn QPushButton:disabled { background: %8; }"
            "#ltvParam { background: %2; border: none; border-radius: 0; }"
            // The hub's lists pad their lines; these lines place their own texts.
            "#ltvParam::item { border-bottom: %9px solid #C8C8C8; padding: 0; margin: 0; }")
            .arg(CorCss(CorFundoTela), CorCss(CorPainel), CorCss(Tema::CorBarraTitulo),
                 CorCss(Tema::CorDestaque), CorCss(Tema::CorBarra), CorCss(Tema::CorPrimaria))
            .arg(e(RaioBotao))
            .arg(CorCss(Tema::CorPainelInicio))
            .arg(SeparadorLinha));
    // In the style sheet, %1 to %6 come from the first arg call, %7 is the scaled button radius,
    // %8 the disabled-button colour and %9 the unscaled separator width.
    e.AplicaEstiloTexto(lblTitulo, Tema::CorTextoClaro, FonteTitulo, true);
    e.AplicaEstiloTexto(lblStatus, Tema::CorTextoEscuro, FonteStatus, true);
    for (QLabel* rotulo : lblBtn)
        e.AplicaEstiloTexto(rotulo, Tema::CorTextoEscuro, FonteBotao, true);
    // Each line's two texts share its height half and half, the title over the value; the
    // separator under the line counts in its height, so that lines that fit show no scroll bar.
    const int altura = e(AlturaLinhaParametro) - SeparadorLinha;
    // For example, a scaled line height of 49 gives altura 48. With margins of 2, each label is
    // (48 − 4) / 2 = 22 high, and an odd remainder is dropped.
    const int meiaLinha = (altura - 2 * e(MargemLinha)) / 2;
    for (int i = 0; i < ltvParam->count(); ++i) {
        QListWidgetItem* item = ltvParam->item(i);
        // Monta sets an item widget for every item, so each line has a layout and both named
        // labels to find here.
        QWidget* linha = ltvParam->itemWidget(item);
        linha->layout()->setContentsMargins(e(MargemTitulo), e(MargemLinha), e(MargemTitulo),
                                            e(MargemLinha));
        auto* titulo = linha->findChild<QLabel*>(QStringLiteral("txtMain"));
        auto* valor = linha->findChild<QLabel*>(QStringLiteral("txtDetail"));
        e.AplicaEstiloTexto(titulo, Tema::CorTextoEscuro, FonteParametro);
        e.AplicaEstiloTexto(valor, Tema::CorPrimariaEscura, FonteParametro, true);
        titulo->setFixedHeight(meiaLinha);
        valor->setFixedHeight(meiaLinha);
        item->setSizeHint(QSize(0, altura));
    }
}

// ---- showing and closing -------------------------------------------------------------------

bool TfrmAtuadorAjuste::Open(int AID, TTipoTeste ATipo) {
    // Hidden, the screen gets no resize event yet: the logic lays it out on this size.
    PosicionaFundo();
    // When the logic returns false, the screen stays hidden and the false goes back to the caller.
    if (!FLogica.Open(AID, ATipo))
        return false;
    show();
    raise();
    return true;
}

void TfrmAtuadorAjuste::FormClose() {
    // std::exchange sets the flag and returns its old value, so only the first call, from
    // closeEvent or the destructor, does the work.
    if (std::exchange(FFechado, true))
        return;
    FLogica.Fecha();
    // A dialog or the data entry answered after this would reach a screen that is gone.
    ControllerHideMensagens();
    // The popup is shared by every screen: it must not go down with this one.
    if (TClassPopupEntradaDados* popup = PopupEntradaDados(); popup && popup->Parent() == layScale)
        DesanexaPopupEntradaDados();
}

void TfrmAtuadorAjuste::closeEvent(QCloseEvent* evento) {
    FormClose();
    QWidget::closeEvent(evento);
}

// The background follows the window first, then the logic lays out the panel for the new size. The
// base handler is not called.
void TfrmAtuadorAjuste::resizeEvent(QResizeEvent*) {
    PosicionaFundo();
    FLogica.Dispoe();
}

// The landscape image is used only when the window is strictly wider than tall, so a square window
// gets the portrait image.
void TfrmAtuadorAjuste::PosicionaFundo() {
    layScale->setGeometry(rect());
    retFundo->setGeometry(layScale->rect());
    retFundo->SetNome(width() > height() ? FundoPaisagem : FundoRetrato);
}

// ---- building and laying out ---------------------------------------------------------------

QSizeF TfrmAtuadorAjuste::TamanhoTela() const {
    // The window size in logical units. At factor 2, an 800×600 window reports 400×300, the units
    // the logic's rectangles are given in.
    return QSizeF(width(), height()) / Fator();
}

// Clears and rebuilds every line. Each line is a widget with txtMain over txtDetail, and the value
// stays empty until ValorParametro fills it. Buttons beyond the captions given are hidden and
// their labels cleared, and captions beyond the three buttons are ignored.
void TfrmAtuadorAjuste::Monta(const QString& ATitulo, const QList<TLinhaParamTeste>& AParametros,
                              const QStringList& ABotoes) {
    lblTitulo->setText(ATitulo);
    ltvParam->clear();
    for (const TLinhaParamTeste& p : AParametros) {
        auto* item = new QListWidgetItem(ltvParam);
        item->setData(PapelID, p.ID);
        auto* linha = new QWidget(ltvParam);
        auto* layout = new QVBoxLayout(linha);
        layout->setSpacing(0);
        QLabel* titulo = CriaRotulo(QStringLiteral("txtMain"), linha);
        titulo->setText(p.Titulo);
        titulo->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        QLabel* valor = CriaRotulo(QStringLiteral("txtDetail"), linha);
        valor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(titulo);
        layout->addWidget(valor);
        // The item itself has no text; everything the line shows is in this widget.
        ltvParam->setItemWidget(item, linha);
    }
    ltvParam->scrollToTop();
    for (int i = 0; i < recBtn.size(); ++i) {
        lblBtn[i]->setText(i < ABotoes.size() ? ABotoes[i] : QString());
        recBtn[i]->setVisible(i < ABotoes.size());
    }
    // Styles and sizes the lines just built, which did not exist at the last AplicaEstilo.
    AplicaEstilo();
}

// The layout is kept for PosicionaPainel, and styling runs first so the line heights match the
// current scale.
void TfrmAtuadorAjuste::Dispoe(const TDisposicaoAtuador& ADisposicao) {
    FDisposicao = ADisposicao;
    AplicaEstilo();
    PosicionaPainel();
}

// Top to bottom: the title bar, the status band within its margins, the list, and the button
// bar at the foot; the list takes what the panel leaves (it scrolls when the panel was cut).
void TfrmAtuadorAjuste::PosicionaPainel() {
    const TEscala e(Contexto().FatorEscala);
    const QRect painel = Pixels(FDisposicao.Painel);
    retAtuadorAjuste->setGeometry(painel);
    const int w = painel.width();
    const int titulo = e(AlturaTituloAtuador);
    retTitulo->setGeometry(0, 0, w, titulo);
    const int lado = e(LadoExit);
    imgExit->setGeometry(w - e(MargemDireitaExit) - lado, e(MargemExit), lado, lado);
    lblTitulo->setGeometry(e(MargemTitulo), 0,
                           std::max(0, w - e(MargemTitulo) - e(MargemDireitaExit) - lado), titulo);

    const int margemStatus = e(MargemStatusAtuador);
    // The status band is inset by margemStatus on both sides and below the title bar. Its label is
    // inset again horizontally inside it.
    retStatus->setGeometry(margemStatus, titulo + margemStatus, std::max(0, w - 2 * margemStatus),
                           e(AlturaStatusAtuador));
    lblStatus->setGeometry(margemStatus, 0, std::max(0, retStatus->width() - 2 * margemStatus),
                           retStatus->height());

    // The bar's rectangle is placed even when the bar is hidden. A hidden bar leaves its height to
    // the list.
    const int barra = e(FDisposicao.AlturaBarra);
    retBotoes->setVisible(FDisposicao.BarraVisivel);
    retBotoes->setGeometry(0, painel.height() - barra, w, barra);
    layCamadaBtn->setGeometry(retBotoes->rect());
    // Button rectangles are logical units relative to layCamadaBtn, which fills the bar. Extra
    // rectangles or extra buttons are left untouched.
    for (int i = 0; i < FDisposicao.Botoes.size() && i < recBtn.size(); ++i)
        recBtn[i]->setGeometry(Pixels(FDisposicao.Botoes[i]));

    const int margemLista = e(MargemListaAtuador);
    // bottom() is the band's last pixel row, so adding 1 gives the first row below it. For
    // example, a band at y 50 that is 30 high ends at 79, and the list starts at 80 plus the
    // margin.
    const int topoLista = retStatus->geometry().bottom() + 1 + margemStatus;
    const int fimLista = FDisposicao.BarraVisivel ? retBotoes->y() : painel.height();
    // Held at 0, so a panel too short for its parts gives an empty list instead of a negative
    // size.
    ltvParam->setGeometry(margemLista, topoLista, std::max(0, w - 2 * margemLista),
                          std::max(0, fimLista - margemLista - topoLista));
}

// Every line with this ID is updated, and an unknown ID changes nothing.
void TfrmAtuadorAjuste::ValorParametro(quint32 AID, const QString& AValor) {
    for (int i = 0; i < ltvParam->count(); ++i) {
        QListWidgetItem* item = ltvParam->item(i);
        if (item->data(PapelID).toUInt() == AID)
            ltvParam->itemWidget(item)
                ->findChild<QLabel*>(QStringLiteral("txtDetail"))
                ->setText(AValor);
    }
}

void TfrmAtuadorAjuste::LinhaStatus(const QString& ATexto) {
    lblStatus->setText(ATexto);
}

void TfrmAtuadorAjuste::LinhaStatusVisivel(bool AVisivel) {
    lblStatus->setVisible(AVisivel);
}

// Sets each button's own enabled flag. CamadaBotoesHabilitada instead disables their shared
// parent, which disables all the buttons without changing their own flags.
void TfrmAtuadorAjuste::BotoesHabilitados(bool AHabilitados) {
    for (QPushButton* botao : recBtn)
        botao->setEnabled(AHabilitados);
}

void TfrmAtuadorAjuste::CamadaBotoesHabilitada(bool AHabilitada) {
    layCamadaBtn->setEnabled(AHabilitada);
}

// ---- dialogs -------------------------------------------------------------------------------

void TfrmAtuadorAjuste::Status(const QString& AChave) {
    ControllerStatusShow(AChave);
}

void TfrmAtuadorAjuste::FechaStatus() {
    ControllerStatusHide();
}

void TfrmAtuadorAjuste::EscondeMensagemStatus() {
    ControllerHideMensagemStatus();
}

void TfrmAtuadorAjuste::EscondeMensagens() {
    ControllerHideMensagens();
}

void TfrmAtuadorAjuste::Informacao(const QString& ATexto) {
    // Uses the status-message controller, the same one that EscondeMensagemStatus hides.
    ControllerMensagemStatusShow(ATexto);
}

void TfrmAtuadorAjuste::Mensagem(const QString& ATitulo, const QString& AChave,
                                 std::function<void()> AAoConfirmar) {
    // The callback is moved into the handler. The handler's arguments are ignored, and an empty
    // AAoConfirmar is skipped.
    ControllerMensagemShow(ATitulo, AChave, [ok = std::move(AAoConfirmar)](QObject*, int) {
        if (ok)
            ok();
    });
}

void TfrmAtuadorAjuste::PerguntaBotoes(const QString& ATitulo, const QString& ATexto,
                                       const QString& ABotao1, const QString& ATag1,
                                       const QString& ABotao2, const QString& ATag2,
                                       std::function<void(const QString& ATag)> AAoEscolher) {
    // The arguments are reordered for the controller, which takes both captions first and then
    // both tags. The caller gets back the tag string passed with the answer.
    ControllerMensagemBotoesShow(
        ATitulo, ATexto, ABotao1, ABotao2, ATag1, ATag2,
        [escolhe = std::move(AAoEscolher)](QObject*, int, const QString& tag) {
            if (escolhe)
                escolhe(tag);
        });
}

bool TfrmAtuadorAjuste::MensagemVisivel() const {
    return ControllerMensagemVisivel();
}

// OK and Cancel both answer the device; Cancel's value is empty.
void TfrmAtuadorAjuste::PedeDados(const QString& ACaption, const QString& APrompt, int ATipo,
                                  int AQtd,
                                  std::function<void(const QString& AValor)> AAoResponder) {
    // The popup's parent is layScale, which is the parent FormClose checks before it detaches the
    // shared popup.
    InputDados(layScale, ACaption, APrompt, ATipo, AQtd, MargemPopupDados, Tema::CorPrimariaEscura,
               Tema::CorPrimaria,
               [responde = std::move(AAoResponder)](QObject*, int, const QString& valor) {
                   if (responde)
                       responde(valor);
               });
}

void TfrmAtuadorAjuste::FechaPedeDados() {
    // Detaches the shared popup whatever screen holds it, unlike FormClose, which checks the
    // popup's parent first.
    DesanexaPopupEntradaDados();
}

} // namespace travenix
