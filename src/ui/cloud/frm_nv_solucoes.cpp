/*
 * Builds and drives the solution editor that covers its whole parent: a title bar with a back
 * button, a stacked area holding an empty logo page and the editing page, and a save button
 * floating near the bottom right. The constructor builds everything hidden on the empty page.
 * FLogica then drives it through the view methods: MostraEditor fills and shows the editing page,
 * Contador and EscondeBotaoSalvar react to typing, and Resultado ends it. User actions go the
 * other way: back calls Cancelar, save calls Salvar with the memo text, and each memo change
 * passes through MemoAlterado to TextoAlterado. An event filter keeps the editor the size of its
 * parent, and after Resultado it is hidden and queued for deletion.
 */
#include "ui/cloud/frm_nv_solucoes.h"

#include "context/program_context.h"
#include "i18n/dicionario.h"
#include "trace/debug.h"
#include "ui/images/dm_images.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/traduz_form.h"
#include "ui/toolkit/widgets_tela.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace travenix {

namespace {

// Logical sizes (360 x 640 design).
constexpr double AlturaTitulo = 56;
constexpr double LadoBotao = 44;
constexpr double Margem = 16;
constexpr double AlturaMemo = 140;
constexpr double FonteTitulo = 18;
constexpr double FonteTexto = 15;
constexpr double FontePequena = 12;
constexpr double LarguraLogo = 220;
constexpr double AlturaLogo = 70;
// The floating save button, from the bottom right corner.
constexpr double BotaoDaDireita = 205;
constexpr double BotaoDeBaixo = 100;
constexpr double LarguraBotao = 185;
constexpr double AlturaBotao = 52;

// The dictionary file is looked for under Contexto().PastaBase at construction; translation only
// runs when that file exists.
const QString DicionarioForm = QStringLiteral("dic_travenix_frmNVSolucoes.ini");

} // namespace

TfrmNVSolucoes::TfrmNVSolucoes(QWidget* parent, const TClass_RestLib& rest,
                               TSolucoesFalha& solucoes, std::function<bool()> temInternet)
    : QWidget(parent), FLogica(rest, *this, solucoes, std::move(temInternet)) {
    setObjectName(QStringLiteral("frmNVSolucoes"));
    setAttribute(Qt::WA_StyledBackground);
    CriaTitulo();
    tbcPrincipal = new QStackedWidget(this);
    tbcPrincipal->setObjectName(QStringLiteral("tbcPrincipal"));
    tbiVazio = new QLabel(tbcPrincipal);
    tbiVazio->setObjectName(QStringLiteral("tbiVazio"));
    // tbiVazio is held as a QWidget*, so it is cast back to QLabel to centre it here and to set
    // its logo in AplicaEstilo.
    static_cast<QLabel*>(tbiVazio)->setAlignment(Qt::AlignCenter);
    tbcPrincipal->addWidget(tbiVazio);
    CriaSolucao();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(retTitulo);
    layout->addWidget(tbcPrincipal, 1);
    // Floats over the page, placed by PosicionaBotao.
    rorBtnLabel = CriaBotao(QStringLiteral("rorBtnLabel"), {}, this);
    // The label takes no mouse events, so a click anywhere on the button's face, text included,
    // reaches the button and saves.
    lblBtnLabel = new QLabel(rorBtnLabel);
    lblBtnLabel->setObjectName(QStringLiteral("lblBtnLabel"));
    lblBtnLabel->setAlignment(Qt::AlignCenter);
    lblBtnLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QHBoxLayout(rorBtnLabel))->addWidget(lblBtnLabel);
    // The button stays hidden until MostraEditor shows it, and the logic can hide it again through
    // EscondeBotaoSalvar.
    rorBtnLabel->hide();
    // Save sends the memo's whole plain text, which MemoAlterado has already capped at
    // MaxCaracteres.
    connect(rorBtnLabel, &QPushButton::clicked, this,
            [this] { FLogica.Salvar(memSolucao->toPlainText()); });
    // The styling sizes the title, back button, page margins, memo and save button, so it has to
    // run after all of them are built.
    AplicaEstilo();
    const QString dicionario = Contexto().PastaBase + DicionarioForm;
    if (QFileInfo::exists(dicionario)) {
        // A translation failure is logged and swallowed, and the editor keeps the texts it was
        // built with.
        try {
            TDicionario::InicializaForm(dicionario);
            TraduzForm(this);
        } catch (const std::exception& erro) {
            DebugText(QString::fromUtf8(erro.what()));
            DebugSave(QStringLiteral("TfrmNVSolucoesErro - falha na tradução"));
        }
    }
    tbcPrincipal->setCurrentWidget(tbiVazio);
    // Without a parent there is no resize tracking and the geometry stays at its default.
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    // The editor starts hidden on the empty page; only MostraEditor shows it.
    hide();
}

void TfrmNVSolucoes::CriaTitulo() {
    retTitulo = new QWidget(this);
    retTitulo->setObjectName(QStringLiteral("retTitulo"));
    retTitulo->setAttribute(Qt::WA_StyledBackground);
    imgBack = CriaBotao(QStringLiteral("imgBack"), QStringLiteral("←"), retTitulo);
    lblTitulo = new QLabel(retTitulo);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    auto* layout = new QHBoxLayout(retTitulo);
    layout->addWidget(imgBack);
    layout->addWidget(lblTitulo, 1);
    connect(imgBack, &QPushButton::clicked, this, [this] { FLogica.Cancelar(); });
}

void TfrmNVSolucoes::CriaSolucao() {
    tbiSolucao = new QWidget(tbcPrincipal);
    tbiSolucao->setObjectName(QStringLiteral("tbiSolucao"));
    lblDescFalha = new QLabel(tbiSolucao);
    lblDescFalha->setObjectName(QStringLiteral("lblDescFalha"));
    lblDescFalha->setWordWrap(true);
    lblPrompt = new QLabel(QStringLiteral("Digite a solução para a falha:"), tbiSolucao);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    memSolucao = new QPlainTextEdit(tbiSolucao);
    memSolucao->setObjectName(QStringLiteral("memSolucao"));
    lblQtdCharSolucao = new QLabel(tbiSolucao);
    lblQtdCharSolucao->setObjectName(QStringLiteral("lblQtdCharSolucao"));
    lblQtdCharSolucao->setAlignment(Qt::AlignRight);
    auto* layout = new QVBoxLayout(tbiSolucao);
    layout->addWidget(lblDescFalha);
    layout->addWidget(lblPrompt);
    layout->addWidget(memSolucao);
    layout->addWidget(lblQtdCharSolucao);
    layout->addStretch(1);
    tbcPrincipal->addWidget(tbiSolucao);
    // Every text change goes through MemoAlterado, including the ones made by clear() and
    // setPlainText().
    connect(memSolucao, &QPlainTextEdit::textChanged, this, &TfrmNVSolucoes::MemoAlterado);
}

void TfrmNVSolucoes::AplicaEstilo() {
    const TEscala e(Contexto().FatorEscala);
    // The arg chain fills the placeholders in order: %1–%3 take the panel, title-bar and
    // light-text colours, %4 the arrow size (44 × 0.6 = 26.4 logical), %5 the memo border colour,
    // %6 the text size, %7 a 4-unit padding, %8 the button colour and %9 half the button height
    // (26), which rounds the button's ends fully.
    setStyleSheet(QStringLiteral("#frmNVSolucoes { background: %1; }"
                                 "#retTitulo { background: %2; }"
                                 "#imgBack { background: transparent; border: none; color: %3;"
                                 " font-size: %4px; font-weight: bold; }"
                                 "QPlainTextEdit { background: white; border: 1px solid %5;"
                                 " color: black; font-size: %6px; padding: %7px; }"
                                 "#rorBtnLabel { background: %8; border: none;"
                                 " border-radius: %9px; }")
                      .arg(CorCss(Tema::CorPainelFim), CorCss(Tema::CorBarraTitulo),
                           CorCss(Tema::CorTextoClaro))
                      .arg(e(LadoBotao * 0.6))
                      .arg(CorCss(Tema::CorBarra))
                      .arg(e(FonteTexto))
                      .arg(e(4))
                      .arg(CorCss(Tema::CorPrimaria))
                      .arg(e(AlturaBotao / 2)));
    retTitulo->setFixedHeight(e(AlturaTitulo));
    imgBack->setFixedSize(e(LadoBotao), e(LadoBotao));
    tbiSolucao->layout()->setContentsMargins(e(Margem), e(Margem), e(Margem), e(Margem));
    tbiSolucao->layout()->setSpacing(e(Margem / 2));
    memSolucao->setFixedHeight(e(AlturaMemo));
    rorBtnLabel->setFixedSize(e(LarguraBotao), e(AlturaBotao));
    e.AplicaEstiloTexto(lblTitulo, Tema::CorTextoClaro, FonteTitulo, true);
    e.AplicaEstiloTexto(lblDescFalha, Tema::CorTextoEscuro, FonteTexto, true);
    e.AplicaEstiloTexto(lblPrompt, Tema::CorTextoEscuro, FonteTexto);
    e.AplicaEstiloTexto(lblQtdCharSolucao, Tema::CorBarra, FontePequena);
    e.AplicaEstiloTexto(lblBtnLabel, Tema::CorTextoClaro, FonteTexto, true);
    // The logo is only set when the image module exists; otherwise the empty page stays a blank
    // label.
    if (DmImages())
        static_cast<QLabel*>(tbiVazio)->setPixmap(DmImages()->Imagem(
            QStringLiteral("logo_travenix"), QSize(e(LarguraLogo), e(AlturaLogo))));
}

// ---- the view -------------------------------------------------------------------------------

void TfrmNVSolucoes::MostraEditor(const QString& titulo, const QString& falha,
                                  const QString& botaoSalvar) {
    // Clearing first keeps an earlier text from carrying over; it also reaches MemoAlterado with
    // an empty text, so the logic can refresh its counter.
    memSolucao->clear();
    lblTitulo->setText(titulo);
    lblDescFalha->setText(falha);
    lblBtnLabel->setText(botaoSalvar);
    tbcPrincipal->setCurrentWidget(tbiSolucao);
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    raise();
    memSolucao->setFocus();
    // The button is shown and placed after show(), so PosicionaBotao uses the editor's final size.
    rorBtnLabel->show();
    PosicionaBotao();
}

void TfrmNVSolucoes::Contador(const QString& texto) {
    lblQtdCharSolucao->setText(texto);
}

void TfrmNVSolucoes::EscondeBotaoSalvar() {
    rorBtnLabel->hide();
}

void TfrmNVSolucoes::Resultado(int codigo) {
    // The callback is copied out before anything else, and it runs last, when the editor is
    // already hidden and queued for deletion.
    const auto evento = FEvent_Result;
    hide();
    deleteLater();
    if (evento)
        evento(codigo);
}

// The memo keeps at most the maximum; typing past it is undone.
void TfrmNVSolucoes::MemoAlterado() {
    QString texto = memSolucao->toPlainText();
    // Over the limit, the text is cut to its first MaxCaracteres characters and put back, which
    // drops whatever was typed or pasted beyond it. The cursor is then moved to the end, because
    // setPlainText resets it.
    if (texto.size() > TLogicaNovaSolucao::MaxCaracteres) {
        texto.truncate(TLogicaNovaSolucao::MaxCaracteres);
        memSolucao->setPlainText(texto);
        memSolucao->moveCursor(QTextCursor::End);
        return; // setPlainText comes back here
    }
    // Only text within the limit reaches the logic, so the count it reports never goes past
    // MaxCaracteres.
    FLogica.TextoAlterado(texto);
}

// ---- layout ---------------------------------------------------------------------------------

void TfrmNVSolucoes::PosicionaBotao() {
    const TEscala e(Contexto().FatorEscala);
    // The offsets run from the bottom right: the left edge sits 205 logical units from the right
    // and the button is 185 wide, which leaves a 20-unit gap. The top sits 100 up and the button
    // is 52 tall, which leaves 48 below. raise keeps it above the page.
    rorBtnLabel->move(width() - e(BotaoDaDireita), height() - e(BotaoDeBaixo));
    rorBtnLabel->raise();
}

void TfrmNVSolucoes::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    PosicionaBotao();
}

bool TfrmNVSolucoes::eventFilter(QObject* objeto, QEvent* evento) {
    // Each parent resize makes the editor cover the parent again. The filter returns the base
    // result, so the parent still gets the event.
    if (objeto == parentWidget() && evento->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(objeto, evento);
}

} // namespace travenix
