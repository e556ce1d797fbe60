/*
 * A fault web search screen: a top bar with the fault, the option buttons and a query edit, a
 * QWebEngineView in the middle, and a bottom bar with history buttons and a hover status line.
 * Busca, BuscaOpcao and BuscaDigitada all end in Pesquisa. Pesquisa stores the query in FConsulta
 * and loads it, and Inicio and AbreNavegador reuse that stored query. Load start and finish drive
 * the program's wait box and the back and forward buttons. An event filter on the parent keeps the
 * screen covering it.
 */
#include "ui/busca/frm_busca_falhas.h"

#include "cloud/busca/endereco_busca.h"
#include "context/program_context.h"
#include "ui/busca/motor_navegador.h"
#include "ui/images/dm_images.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/widgets_tela.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace travenix {

namespace {

// Logical sizes (360 x 640 design).
constexpr double Margem = 6;
constexpr double Espaco = 6;
constexpr double AlturaBotao = 40;
constexpr double Icone = 24;
constexpr double FonteTitulo = 15;
constexpr double FonteTexto = 14;
constexpr double FonteStatus = 11;

// Indexed by opcao - PrimeiraOpcaoBusca. With four entries, PrimeiraOpcaoBusca..UltimaOpcaoBusca
// may span no more than four values.
const char* const DicaOpcao[] = {"Montadora e código", "Montadora, modelo e código",
                                 "Montadora, modelo e descrição",
                                 "Montadora, modelo, código e descrição"};

QPushButton* BotaoIcone(const QString& nome, const QString& dica, QWidget* pai) {
    QPushButton* botao = CriaBotao(nome, QString(), pai);
    botao->setToolTip(dica);
    return botao;
}

// Without a parent the row is nested later through addLayout. With a parent it becomes that
// widget's layout.
QHBoxLayout* Linha(QWidget* pai = nullptr) {
    auto* linha = new QHBoxLayout(pai);
    linha->setContentsMargins(0, 0, 0, 0);
    return linha;
}

} // namespace

TfrmBuscaFalhas::TfrmBuscaFalhas(QWidget* parent)
    : QWidget(parent), FScale(Contexto().FatorEscala) {
    setObjectName(QStringLiteral("frmBuscaFalhas"));
    setAttribute(Qt::WA_StyledBackground);
    // Runs before the view is made, because the engine must find its environment set before the
    // first browser exists.
    PreparaMotorNavegador();
    wbBusca = new QWebEngineView(this);
    wbBusca->setObjectName(QStringLiteral("wbBusca"));
    // A profile of its own in memory: nothing of the pages stays on disk, and two programs
    // never fight over one profile folder.
    wbBusca->setPage(new QWebEnginePage(new QWebEngineProfile(wbBusca), wbBusca));
    auto* tela = new QVBoxLayout(this);
    tela->setContentsMargins(0, 0, 0, 0);
    tela->setSpacing(0);
    tela->addWidget(CriaTopo());
    tela->addWidget(wbBusca, 1);
    tela->addWidget(CriaRodape());

    connect(wbBusca, &QWebEngineView::loadStarted, this, &TfrmBuscaFalhas::CarregamentoIniciado);
    connect(wbBusca, &QWebEngineView::loadFinished, this, &TfrmBuscaFalhas::CarregamentoTerminado);
    // The hovered link goes straight into the status label, and the empty link sent on leaving
    // clears it.
    connect(wbBusca->page(), &QWebEnginePage::linkHovered, lblStatus, &QLabel::setText);
    // Needs layTopo, layRodape and grpOpcoes, so it can run only after both bars exist.
    AplicaEscala();
    if (parent) {
        // The screen covers the parent from the start and follows its resizes through eventFilter.
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    // Stays hidden until Busca shows it.
    hide();
}

TfrmBuscaFalhas::~TfrmBuscaFalhas() {
    // The page must go before its profile: both are the view's children, the profile the elder.
    delete wbBusca->page();
}

QWidget* TfrmBuscaFalhas::CriaTopo() {
    layTopo = new QWidget(this);
    layTopo->setObjectName(QStringLiteral("layTopo"));
    lblFalha = new QLabel(layTopo);
    lblFalha->setObjectName(QStringLiteral("lblFalha"));
    lblFalha->setWordWrap(true);
    btnFechar = BotaoIcone(QStringLiteral("btnFechar"), QStringLiteral("Fechar"), layTopo);
    // Option ids are the option numbers, so idClicked hands them straight to BuscaOpcao.
    grpOpcoes = new QButtonGroup(this);
    auto* opcoes = Linha();
    for (int opcao = PrimeiraOpcaoBusca; opcao <= UltimaOpcaoBusca; ++opcao) {
        QPushButton* botao =
            CriaBotao(QStringLiteral("btnOpcao%1").arg(opcao), QString::number(opcao), layTopo);
        botao->setCheckable(true);
        botao->setToolTip(QString::fromUtf8(DicaOpcao[opcao - PrimeiraOpcaoBusca]));
        grpOpcoes->addButton(botao, opcao);
        opcoes->addWidget(botao, 1);
    }
    edtBusca = new QLineEdit(layTopo);
    edtBusca->setObjectName(QStringLiteral("edtBusca"));
    edtBusca->setClearButtonEnabled(true);
    btnBuscar = BotaoIcone(QStringLiteral("btnBuscar"), QStringLiteral("Buscar"), layTopo);

    auto* titulo = Linha();
    titulo->addWidget(lblFalha, 1);
    titulo->addWidget(btnFechar);
    auto* busca = Linha();
    busca->addWidget(edtBusca, 1);
    busca->addWidget(btnBuscar);
    auto* itens = new QVBoxLayout(layTopo);
    itens->addLayout(titulo);
    itens->addLayout(opcoes);
    itens->addLayout(busca);

    connect(btnFechar, &QPushButton::clicked, this, [this] {
        // Stops any page still loading before the close event hides the screen.
        wbBusca->stop();
        if (FEventClose)
            FEventClose();
    });
    connect(grpOpcoes, &QButtonGroup::idClicked, this, &TfrmBuscaFalhas::BuscaOpcao);
    connect(edtBusca, &QLineEdit::returnPressed, this, &TfrmBuscaFalhas::BuscaDigitada);
    connect(btnBuscar, &QPushButton::clicked, this, &TfrmBuscaFalhas::BuscaDigitada);
    return layTopo;
}

QWidget* TfrmBuscaFalhas::CriaRodape() {
    layRodape = new QWidget(this);
    layRodape->setObjectName(QStringLiteral("layRodape"));
    btnVoltar = BotaoIcone(QStringLiteral("btnVoltar"), QStringLiteral("Voltar"), layRodape);
    btnAvancar = BotaoIcone(QStringLiteral("btnAvancar"), QStringLiteral("Avançar"), layRodape);
    btnInicio = BotaoIcone(QStringLiteral("btnInicio"), QStringLiteral("Início"), layRodape);
    btnNavegador =
        BotaoIcone(QStringLiteral("btnNavegador"), QStringLiteral("Abrir no navegador"), layRodape);
    lblStatus = new QLabel(layRodape);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setMinimumWidth(0);
    // An ignored horizontal policy lets a long hovered link be cut off instead of widening the
    // footer and pushing the buttons away.
    lblStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* itens = Linha(layRodape);
    for (QPushButton* botao : {btnVoltar, btnAvancar, btnInicio, btnNavegador})
        itens->addWidget(botao);
    itens->addWidget(lblStatus, 1);

    connect(btnVoltar, &QPushButton::clicked, wbBusca, &QWebEngineView::back);
    connect(btnAvancar, &QPushButton::clicked, wbBusca, &QWebEngineView::forward);
    connect(btnInicio, &QPushButton::clicked, this, &TfrmBuscaFalhas::Inicio);
    connect(btnNavegador, &QPushButton::clicked, this, &TfrmBuscaFalhas::AbreNavegador);
    return layRodape;
}

void TfrmBuscaFalhas::SetScale(float Value) {
    // Zero or negative values fall back to 1.
    FScale = Value > 0 ? Value : 1.0f;
    AplicaEscala();
}

// Only the bars scale: the page is the browser's.
void TfrmBuscaFalhas::AplicaEscala() {
    const TEscala e(FScale);
    setStyleSheet(QStringLiteral("#layTopo, #layRodape { background: %1; }"
                                 "QPushButton { background: %2; color: white; border: none;"
                                 " border-radius: %3px; font-size: %4px; font-weight: bold; }"
                                 "QPushButton:checked { background: %5; color: black; }"
                                 "QPushButton:disabled { background: %6; }")
                      .arg(CorCss(Tema::CorBarraTitulo), CorCss(Tema::CorPrimaria))
                      .arg(e(4))
                      .arg(e(FonteTexto))
                      .arg(CorCss(Tema::CorDestaque), CorCss(Tema::CorBarra)));
    for (QWidget* barra : {layTopo, layRodape}) {
        barra->layout()->setContentsMargins(e(Margem), e(Margem), e(Margem), e(Margem));
        barra->layout()->setSpacing(e(Espaco));
    }
    // The top bar's nested rows have no widget of their own, so their spacing is set by walking
    // the bar's child layouts.
    for (QLayout* linha : layTopo->findChildren<QLayout*>())
        linha->setSpacing(e(Espaco));
    e.AplicaEstiloTexto(lblFalha, Tema::CorTextoClaro, FonteTitulo, true);
    e.AplicaEstiloTexto(lblStatus, Tema::CorTextoSecundario, FonteStatus);
    e.AplicaEstiloEdit(edtBusca, FonteTexto);
    edtBusca->setFixedHeight(e(AlturaBotao));
    // Only the option buttons get a fixed height; stretch 1 shares the width among them.
    for (QAbstractButton* botao : grpOpcoes->buttons())
        botao->setFixedHeight(e(AlturaBotao));
    const struct {
        QPushButton* Botao;
        const char* Imagem;
    } icones[] = {{btnFechar, "busca_fechar"}, {btnBuscar, "busca_lupa"},
                  {btnVoltar, "busca_voltar"}, {btnAvancar, "busca_avancar"},
                  {btnInicio, "busca_inicio"}, {btnNavegador, "busca_navegador"}};
    // Icon buttons are squares of the button height. With no picture module they stay without an
    // icon.
    for (const auto& icone : icones) {
        icone.Botao->setFixedSize(e(AlturaBotao), e(AlturaBotao));
        icone.Botao->setIconSize(QSize(e(Icone), e(Icone)));
        if (DmImages())
            icone.Botao->setIcon(DmImages()->Imagem(
                QString::fromLatin1(icone.Imagem), QSize(e(Icone), e(Icone)), devicePixelRatioF()));
    }
}

// ---- searching ------------------------------------------------------------------------------

void TfrmBuscaFalhas::Busca(const QString& Montadora, const QString& Modelo,
                            const QString& Descricao, const QString& Falha) {
    FFalha = TFalhaBusca{Montadora, Modelo, Descricao, Falha};
    // Example: Falha "P0300" and Descricao "Misfire" give "P0300 - Misfire".
    lblFalha->setText(Falha + QStringLiteral(" - ") + Descricao);
    lblStatus->clear();
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    raise();
    // Every new fault starts from the first option, whichever option was used last.
    BuscaOpcao(PrimeiraOpcaoBusca);
}

void TfrmBuscaFalhas::BuscaOpcao(int opcao) {
    // Checked by hand because Busca calls this without any click.
    grpOpcoes->button(opcao)->setChecked(true);
    Pesquisa(ConsultaBusca(FFalha, opcao));
}

void TfrmBuscaFalhas::BuscaDigitada() {
    // Blank or space-only text does nothing, so the current page and option stay as they are.
    if (edtBusca->text().trimmed().isEmpty())
        return;
    // The user's own query belongs to no option.
    grpOpcoes->setExclusive(false);
    // An exclusive group will not uncheck its checked button, so exclusivity is off while the loop
    // runs.
    for (QAbstractButton* botao : grpOpcoes->buttons())
        botao->setChecked(false);
    grpOpcoes->setExclusive(true);
    Pesquisa(ConsultaDigitada(edtBusca->text()));
}

void TfrmBuscaFalhas::Pesquisa(const QString& consulta) {
    FConsulta = consulta;
    // After an option search the edit shows the text of the query that was sent.
    edtBusca->setText(TextoConsulta(consulta));
    Inicio();
}

void TfrmBuscaFalhas::Inicio() {
    // Nothing loads before the first search, while FConsulta is still empty.
    if (!FConsulta.isEmpty())
        wbBusca->load(UrlBusca(FConsulta));
}

void TfrmBuscaFalhas::AbreNavegador() {
    if (!FConsulta.isEmpty())
        QDesktopServices::openUrl(UrlBusca(FConsulta));
}

void TfrmBuscaFalhas::CarregamentoIniciado() {
    // The flag lets a finish hide the wait box only after a start has been seen, so a second
    // finish hides nothing.
    FCarregando = true;
    ControllerStatusShow(QStringLiteral("Aguarde"));
}

void TfrmBuscaFalhas::CarregamentoTerminado() {
    if (FCarregando) {
        FCarregando = false;
        ControllerStatusHide();
    }
    // Refreshed after every load, failed ones included, from the view's history.
    btnVoltar->setEnabled(wbBusca->history()->canGoBack());
    btnAvancar->setEnabled(wbBusca->history()->canGoForward());
}

bool TfrmBuscaFalhas::eventFilter(QObject* objeto, QEvent* evento) {
    // Only the parent's resize is acted on, and the event is still passed on unchanged.
    if (objeto == parentWidget() && evento->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(objeto, evento);
}

} // namespace travenix
