/*
 * Builds the data-entry popup: a gradient title bar, a wrapping prompt, the edit, and OK/Cancel
 * icons, all placed by hand from logical sizes scaled by the program's factor. SolicitaInfo sets
 * the kind of value asked for. That kind shapes the edit's keyboard hint, case, length and
 * character filter, and it is kept for the check on OK. OK, Enter, Cancel and Escape all end in
 * the FInputCloseBox callback. A value that fails the check shows a notice instead.
 */
#include "ui/toolkit/frame_entrada_dados.h"

#include "common/falha.h"
#include "context/program_context.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/edit_entrada.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/imagem_icone.h"
#include "ui/toolkit/label_texto.h"
#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/tema.h"

#include <QDate>
#include <QKeyEvent>
#include <QLabel>

namespace travenix {

namespace {

// Logical sizes, in the units TEscala converts.
constexpr double AlturaTitulo = 44;
constexpr double RaioPainel = 6;
constexpr double MargemLateral = 10;
constexpr double EspacoPrompt = 8;
constexpr double EspacoEdit = 6;
constexpr double AlturaEdit = 40;
constexpr double AlturaBotoes = 48;
constexpr double MargemBaseBotoes = 6;
constexpr double EspacoBotoes = 8;
constexpr double MargemDireitaImagem = 15;
constexpr double FonteTitulo = 18;
constexpr double FonteTexto = 16;

// Built from the context on every call, so the factor in effect at each layout is used.
TEscala EscalaPrograma() {
    return TEscala(Contexto().FatorEscala);
}

struct Preparo {
    Qt::InputMethodHints Teclado;
    TEditEntrada::Caixa Caixa;
    int Tamanho;
};

} // namespace

TframeEntradaDados::TframeEntradaDados(QWidget* parent)
    : QWidget(parent), retTitulo(new TRetangulo(QStringLiteral("retTitulo"), this)),
      lblTitulo(CriaLabelTexto(QStringLiteral("lblTitulo"), retTitulo, Qt::AlignCenter, false)),
      lblMensagem(CriaLabelTexto(QStringLiteral("lblMensagem"), this,
                                 Qt::AlignLeft | Qt::AlignVCenter, true)),
      edtValue(new TEditEntrada(this)), layBtn(new QWidget(this)),
      imgCancel(
          new TImagemIcone(QStringLiteral("imgCancel"), TImagemIcone::Desenho::Cancel, layBtn)),
      imgOk(new TImagemIcone(QStringLiteral("imgOk"), TImagemIcone::Desenho::Ok, layBtn)) {
    setObjectName(QStringLiteral("frameEntradaDados"));
    layBtn->setObjectName(QStringLiteral("layBtn"));
    SetCores(Tema::CorPrimariaEscura, Tema::CorPrimaria);
    edtValue->installEventFilter(this);
    connect(imgOk, &TImagemIcone::Clicado, this, &TframeEntradaDados::ImgOkClick);
    connect(imgCancel, &TImagemIcone::Clicado, this, &TframeEntradaDados::ImgCancelClick);
    AplicaEscala();
}

void TframeEntradaDados::SolicitaInfo(TTipoInfo tipo, int Qtd) {
    // Example: Placa gives a plain keyboard, upper case and at most 8 characters. Hexa and Texto
    // take their length from Qtd, and any other kind keeps the current maximum length.
    const auto preparo = [&]() -> Preparo {
        switch (tipo) {
        case TTipoInfo::Placa:
            return {Qt::ImhNone, TEditEntrada::Caixa::Maiuscula, 8};
        case TTipoInfo::CPF_CNPJ:
            return {Qt::ImhDigitsOnly, TEditEntrada::Caixa::Normal, 14};
        case TTipoInfo::Ano:
            return {Qt::ImhDigitsOnly, TEditEntrada::Caixa::Normal, 4};
        case TTipoInfo::Email:
            return {Qt::ImhEmailCharactersOnly, TEditEntrada::Caixa::Minuscula, 150};
        case TTipoInfo::Hexa:
        case TTipoInfo::Texto:
            return {Qt::ImhNone, TEditEntrada::Caixa::Maiuscula, Qtd};
        default:
            return {Qt::ImhNone, TEditEntrada::Caixa::Normal, edtValue->maxLength()};
        }
    }();
    // Kept for ImgOkClick, which checks the entered value against this kind.
    FTipo = tipo;
    edtValue->setInputMethodHints(preparo.Teclado);
    edtValue->SetCaixa(preparo.Caixa);
    edtValue->setMaxLength(preparo.Tamanho);
    // Only Hexa and Texto get a per-key filter; for every other kind any earlier filter is
    // cleared.
    if (tipo == TTipoInfo::Hexa || tipo == TTipoInfo::Texto)
        edtValue->SetPermitido([tipo](QChar c) { return CaracterPermitido(tipo, c); });
    else
        edtValue->SetPermitido({});
    // Each request starts with an empty edit.
    edtValue->clear();
}

void TframeEntradaDados::SetCores(std::uint32_t Cor1, std::uint32_t Cor2) {
    retTitulo->SetGradiente(Cor1, Cor2);
}

void TframeEntradaDados::SetTextos(const QString& titulo, const QString& prompt) {
    lblTitulo->setText(titulo);
    lblMensagem->setText(prompt);
    Posiciona();
}

void TframeEntradaDados::AplicaEscala() {
    const TEscala e = EscalaPrograma();
    retTitulo->SetRaio(e(RaioPainel), TRetangulo::Cantos::Superiores);
    e.AplicaEstiloTexto(lblTitulo, Tema::CorTextoClaro, FonteTitulo, true);
    e.AplicaEstiloTexto(lblMensagem, Tema::CorTextoEscuro, FonteTexto);
    e.AplicaEstiloEdit(edtValue, FonteTexto);
    Posiciona();
}

// Adds the fixed strips to the prompt's height at the same text width Posiciona uses, so a caller
// can size the frame to fit the prompt.
int TframeEntradaDados::AlturaNecessaria(int largura) const {
    const TEscala e = EscalaPrograma();
    const int larguraTexto = std::max(1, largura - 2 * e(MargemLateral));
    return e(AlturaTitulo) + e(EspacoPrompt) + lblMensagem->heightForWidth(larguraTexto) +
           e(EspacoEdit) + e(AlturaEdit) + e(EspacoBotoes) + e(AlturaBotoes) + e(MargemBaseBotoes);
}

void TframeEntradaDados::Posiciona() {
    const TEscala e = EscalaPrograma();
    const int largura = width();
    const int margem = e(MargemLateral);
    const int larguraTexto = std::max(1, largura - 2 * margem);
    retTitulo->setGeometry(0, 0, largura, e(AlturaTitulo));
    lblTitulo->setGeometry(e(6), 0, largura - e(12), e(AlturaTitulo));

    const int alturaBotoes = e(AlturaBotoes);
    // Laid out from the bottom up: buttons first, then the edit. The prompt takes whatever height
    // is left between the title and the edit, never less than zero.
    const int topoBotoes = height() - e(MargemBaseBotoes) - alturaBotoes;
    const int topoEdit = topoBotoes - e(EspacoBotoes) - e(AlturaEdit);
    const int topoPrompt = e(AlturaTitulo) + e(EspacoPrompt);
    lblMensagem->setGeometry(margem, topoPrompt, larguraTexto,
                             std::max(0, topoEdit - e(EspacoEdit) - topoPrompt));
    edtValue->setGeometry(margem, topoEdit, larguraTexto, e(AlturaEdit));

    layBtn->setGeometry(0, topoBotoes, largura, alturaBotoes);
    // OK sits one right margin in from the edge, and Cancel one margin further left. Both are
    // squares as wide as the button strip is high.
    const int xOk = largura - e(MargemDireitaImagem) - alturaBotoes;
    imgOk->setGeometry(xOk, 0, alturaBotoes, alturaBotoes);
    imgCancel->setGeometry(xOk - e(MargemDireitaImagem) - alturaBotoes, 0, alturaBotoes,
                           alturaBotoes);
}

// The base handler runs first, then the layout, so the children follow every size change.
void TframeEntradaDados::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Posiciona();
}

void TframeEntradaDados::ImgOkClick() {
    QString valor;
    try {
        // ValidaEntrada either returns the value to hand back or throws Falha; the current year is
        // passed to it as a parameter.
        valor = ValidaEntrada(FTipo, edtValue->text(), QDate::currentDate().year());
    } catch (const Falha& falha) {
        // On a failed check the notice appears and the callback is not called, so the popup stays
        // up for a correction.
        FMXMessageInfoMainThread(falha.Texto());
        return;
    }
    // With no callback set, OK and Cancel do nothing.
    if (FInputCloseBox)
        FInputCloseBox(this, ResultadoConfirmado, valor);
}

void TframeEntradaDados::ImgCancelClick() {
    if (FInputCloseBox)
        FInputCloseBox(this, ResultadoCancelado, QString());
}

bool TframeEntradaDados::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == edtValue && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Return and keypad Enter both confirm. Returning true stops the edit from also handling
        // the key.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            ImgOkClick();
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            ImgCancelClick();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace travenix
