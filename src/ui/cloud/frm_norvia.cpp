/*
 * The Norvia area screen, shown over its whole parent: a title bar with exit and save, a row of
 * three tab buttons, a stack of company, operator and report-list pages, and a floating next
 * button. TLogicaNorvia makes the decisions and drives the screen through the view methods
 * (MostraPagina, MostraEmpresa, MostraOperador, MostraRelatorios...), while the screen passes
 * clicks and page callbacks on to it. One screen at a time is held in a static QPointer:
 * AbreNorvia creates or reuses it, sets the close callback and calls OpenTab, which shows it and
 * starts a short timer that calls FLogica.Inicializa. A chosen report id is kept in
 * FItemSelecionado, and the next button is shown only while one is chosen.
 */
#include "ui/cloud/frm_norvia.h"

#include "common/falha.h"
#include "context/program_context.h"
#include "i18n/dicionario.h"
#include "trace/debug.h"
#include "trace/execucao_protegida.h"
#include "ui/cloud/abre_relatorio.h"
#include "ui/cloud/campos_norvia.h"
#include "ui/cloud/pagina_empresa_norvia.h"
#include "ui/cloud/pagina_relatorios_norvia.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/grid_lay.h"
#include "ui/toolkit/grid_layout.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/traduz_form.h"
#include "ui/toolkit/widgets_tela.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace travenix {

namespace {

// Logical sizes, scaled through TEscala before use.
constexpr double AlturaTitulo = 52;
constexpr double AlturaBotoes = 44;
constexpr double FonteTitulo = 17;
constexpr double FonteBotao = 14;
constexpr double LadoNext = 60;
// The delay makes Inicializa run from the event loop after OpenTab has returned and the screen is
// shown.
constexpr int InicializaMs = 50;
const QString ArquivoDicionarioForm = QStringLiteral("dic_travenix_frmNorvia.ini");

// MostraPagina uses the TPaginaNorvia value as an index into the page stack, its titles and
// FBotoes, so all of them follow this order.
const char* const NomesBotoes[] = {"EMPRESA", "OPERADOR", "RELATÓRIOS"};

QPointer<TfrmNorvia>& Instancia() {
    static QPointer<TfrmNorvia> frm;
    return frm;
}

} // namespace

// Rest is dereferenced, so it must be set.
TfrmNorvia::TfrmNorvia(const TAmbienteLoginNorvia& AAmbiente, QWidget* parent)
    : QWidget(parent), FAmbiente(AAmbiente),
      FLogica(*this, *AAmbiente.Rest, AAmbiente.TemInternet) {
    setObjectName(QStringLiteral("frmNorvia"));
    setAttribute(Qt::WA_StyledBackground);
    const TEscala e(Contexto().FatorEscala);
    layScale = new QWidget(this);
    layScale->setObjectName(QStringLiteral("layScale"));
    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(layScale);
    auto* itens = new QVBoxLayout(layScale);
    itens->setContentsMargins(0, 0, 0, 0);
    itens->setSpacing(0);
    CriaTitulo();
    CriaBotoes();
    tbcPrincipal = new QStackedWidget(layScale);
    tbcPrincipal->setObjectName(QStringLiteral("tbcPrincipal"));
    tbiEmpresa = new TPaginaEmpresaNorvia(tbcPrincipal);
    tbiOperador = CriaOperador();
    tbiListaRelatorio = new TPaginaRelatoriosNorvia(tbcPrincipal);
    // The insertion order gives the indices 0, 1 and 2 that MostraPagina selects.
    tbcPrincipal->addWidget(tbiEmpresa);
    tbcPrincipal->addWidget(tbiOperador);
    tbcPrincipal->addWidget(tbiListaRelatorio);
    itens->addWidget(retTitulo);
    itens->addWidget(retGrid);
    itens->addWidget(tbcPrincipal, 1);

    // The button is a direct child of the form, outside the layouts, so PosicionaNext places it by
    // hand over the pages.
    circNext = CriaBotaoImagemNorvia(QStringLiteral("circNext"), QStringLiteral("nv_proximo"),
                                     LadoNext, e, this);
    circNext->setIconSize(QSize(e(LadoNext), e(LadoNext)));
    circNext->hide();
    tmrInicializa = new QTimer(this);
    tmrInicializa->setObjectName(QStringLiteral("tmrInicializa"));
    tmrInicializa->setSingleShot(true);
    tmrInicializa->setInterval(InicializaMs);
    connect(tmrInicializa, &QTimer::timeout, this, [this] { FLogica.Inicializa(); });
    LigaPaginas();

    // Texts are loaded after the pages are built, so TraduzForm reaches their widgets too.
    CarregaTextos();
    setStyleSheet(QStringLiteral("#frmNorvia, #tbiOperador { background: %1; }")
                      .arg(CorCss(Tema::CorPainelFim)));
    // The screen starts on the report list until the logic calls MostraPagina.
    tbcPrincipal->setCurrentWidget(tbiListaRelatorio);
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    hide();
}

TfrmNorvia::~TfrmNorvia() = default;

// Each load on its own: one that fails is traced and the screen still opens with the others.
void TfrmNorvia::CarregaTextos() {
    const QString tag = QStringLiteral("TfrmNorviaErro");
    ExecutaProtegido(tag, [this] {
        FLogica.SetTextosProvisorios(
            TTextosProvisorios{Traduz(QStringLiteral("lbl_CadastrarEmpresa")),
                               Traduz(QStringLiteral("lbl_CadastrarOperador")),
                               Traduz(QStringLiteral("lbl_Indefinido"))});
    });
    ExecutaProtegido(tag, [this] { FLogica.LeCompartilhar(); });
    ExecutaProtegido(tag, [this] {
        // The path is PastaBase with the file name appended directly, so PastaBase must end in a
        // separator. A missing file leaves the form untranslated.
        const QString dicionario = Contexto().PastaBase + ArquivoDicionarioForm;
        if (QFileInfo::exists(dicionario)) {
            TDicionario::InicializaForm(dicionario);
            TraduzForm(this);
        }
    });
}

void TfrmNorvia::CriaTitulo() {
    const TEscala e(Contexto().FatorEscala);
    retTitulo = new QWidget(layScale);
    retTitulo->setObjectName(QStringLiteral("retTitulo"));
    retTitulo->setAttribute(Qt::WA_StyledBackground);
    retTitulo->setStyleSheet(
        QStringLiteral("#retTitulo { background: %1; }").arg(CorCss(Tema::CorBarraTitulo)));
    retTitulo->setFixedHeight(e(AlturaTitulo));
    imgExit = CriaBotaoImagemNorvia(QStringLiteral("imgExit"), QStringLiteral("nv_fechar"), 44, e,
                                    retTitulo);
    imgSalva = CriaBotaoImagemNorvia(QStringLiteral("imgSalva"), QStringLiteral("nv_salvar"), 44, e,
                                     retTitulo);
    lblTitulo = new QLabel(retTitulo);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    e.AplicaEstiloTexto(lblTitulo, Tema::CorTextoClaro, FonteTitulo, true);
    auto* linha = new QHBoxLayout(retTitulo);
    linha->setContentsMargins(e(4), 0, e(4), 0);
    linha->addWidget(imgExit);
    linha->addWidget(lblTitulo, 1);
    linha->addWidget(imgSalva);
    // Exit and save only notify the logic, which decides whether to close or what to save.
    connect(imgExit, &QPushButton::clicked, this, [this] { FLogica.Fechar(); });
    connect(imgSalva, &QPushButton::clicked, this, [this] { FLogica.SalvarAlteracoes(); });
}

void TfrmNorvia::CriaBotoes() {
    const TEscala e(Contexto().FatorEscala);
    retGrid = new QWidget(layScale);
    retGrid->setObjectName(QStringLiteral("retGrid"));
    retGrid->setFixedHeight(e(AlturaBotoes));
    gridBotoes = new TGridLayout(QStringLiteral("gridBotoes"), retGrid);
    gridBotoes->SetItemHeight(e(AlturaBotoes));
    auto* linha = new QHBoxLayout(retGrid);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(gridBotoes);
    // Cell and button names use i + 2: i = 0 gives retGridBtn02 and btnGridBtn02. Each button
    // expands to fill its cell, and resizeEvent sets the cell widths.
    for (int i = 0; i < 3; ++i) {
        auto* celula = new QWidget(gridBotoes);
        celula->setObjectName(QStringLiteral("retGridBtn0%1").arg(i + 2));
        FBotoes[i] = CriaBotao(QStringLiteral("btnGridBtn0%1").arg(i + 2),
                               QString::fromUtf8(NomesBotoes[i]), celula);
        FBotoes[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto* dentro = new QHBoxLayout(celula);
        dentro->setContentsMargins(0, 0, 0, 0);
        dentro->addWidget(FBotoes[i]);
    }
    connect(FBotoes[0], &QPushButton::clicked, this, [this] { FLogica.AbreEmpresa(); });
    connect(FBotoes[1], &QPushButton::clicked, this, [this] { FLogica.AbreOperador(); });
    connect(FBotoes[2], &QPushButton::clicked, this, [this] { FLogica.AbreRelatorios(); });
}

QWidget* TfrmNorvia::CriaOperador() {
    const TEscala e(Contexto().FatorEscala);
    auto* pagina = new QWidget(tbcPrincipal);
    pagina->setObjectName(QStringLiteral("tbiOperador"));
    auto* vertUsuario = new QWidget(pagina);
    vertUsuario->setObjectName(QStringLiteral("vertUsuario"));
    vertUsuario->setMaximumWidth(e(520));
    auto* centro = new QHBoxLayout(pagina);
    centro->setContentsMargins(e(16), e(16), e(16), e(16));
    centro->addWidget(vertUsuario, 0, Qt::AlignTop);
    auto* itens = new QVBoxLayout(vertUsuario);
    itens->setContentsMargins(0, 0, 0, 0);
    itens->setSpacing(e(6));
    // The limits 14, 150 and 20 are passed to CriaEditNorvia for CPF, name and password.
    edtUsuarioCPF = CriaEditNorvia(QStringLiteral("edtUsuarioCPF"), 14, true, e, vertUsuario);
    edtUsuarioNome = CriaEditNorvia(QStringLiteral("edtUsuarioNome"), 150, false, e, vertUsuario);
    edtUsuarioPass = CriaEditNorvia(QStringLiteral("edtUsuarioPass"), 20, false, e, vertUsuario);
    edtUsuarioPass->setEchoMode(QLineEdit::Password);
    const struct {
        const char* nome;
        const char* texto;
        QLineEdit* edit;
    } campos[] = {{"lblUsuarioCPF", "CPF:", edtUsuarioCPF},
                  {"lblUsuarioNome", "Nome:", edtUsuarioNome},
                  {"lblUsuarioPass", "Senha:", edtUsuarioPass}};
    // Each field is a label stacked above its edit, in the order CPF, name, password.
    for (const auto& campo : campos) {
        itens->addWidget(CriaRotuloNorvia(QString::fromLatin1(campo.nome),
                                          QString::fromUtf8(campo.texto), e, vertUsuario));
        itens->addWidget(campo.edit);
    }
    return pagina;
}

void TfrmNorvia::LigaPaginas() {
    // The company page's callbacks map straight onto calls to the logic.
    tbiEmpresa->AoBuscarCEP = [this](const QString& cep) {
        FLogica.BuscaCEP(cep);
    };
    tbiEmpresa->AoAdicionarTelefone = [this] {
        FLogica.AdicionaTelefone();
    };
    tbiEmpresa->AoCompartilhar = [this](bool ligado) {
        FLogica.AlteraCompartilhar(ligado);
    };
    tbiListaRelatorio->AoEscolherBusca = [this](TBuscaNorvia busca) {
        // Every new search hides next, because a report chosen from the old list no longer
        // applies.
        MostraNext(false);
        FLogica.EscolheBusca(busca);
    };
    tbiListaRelatorio->AoBuscarTexto = [this](const QString& texto) {
        MostraNext(false);
        FLogica.BuscaTexto(texto);
    };
    tbiListaRelatorio->AoBuscarData = [this](const QDate& inicial, const QDate& final) {
        MostraNext(false);
        FLogica.BuscaData(inicial, final);
    };
    // Choosing a report only records its id and shows next; opening waits for the next click.
    tbiListaRelatorio->AoEscolherRelatorio = [this](const QString& id) {
        FItemSelecionado = id;
        MostraNext(true);
    };
    connect(circNext, &QPushButton::clicked, this, [this] {
        // A click with no chosen report does nothing.
        if (!FItemSelecionado.isEmpty())
            FLogica.AbreRelatorio(FItemSelecionado);
    });
}

// ---- opening and closing --------------------------------------------------------------------

void TfrmNorvia::OpenTab(TTypeTab ATab, const QString& AEmail) {
    // The logic is told first. The serial and MAC are updated only when an Equipamento callback
    // exists, otherwise the previous values stay.
    FLogica.OpenTab(ATab, AEmail);
    if (FAmbiente.Equipamento) {
        const TEquipamentoNorvia equipamento = FAmbiente.Equipamento();
        FNrSerie = equipamento.NrSerie;
        FMacAddress = equipamento.MacAddress;
    }
    // The tab columns are shown here and hidden again in Fecha.
    GridLayMostraColunas(gridBotoes, true);
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    raise();
    tmrInicializa->start();
}

void TfrmNorvia::Fecha() {
    try {
        // A Falha while hiding the columns is traced, and closing goes on.
        GridLayMostraColunas(gridBotoes, false);
    } catch (const Falha& falha) {
        DebugText(QStringLiteral("Falha ao colocar visible false Grid Norvia: ") + falha.Texto());
    }
    tmrInicializa->stop();
    hide();
    // The callback runs while the screen still exists; it is freed once control returns to the
    // event loop.
    deleteLater();
    if (FEvent_Close)
        FEvent_Close();
}

bool TfrmNorvia::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == parentWidget() && evento->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(objeto, evento);
}

void TfrmNorvia::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    // Each tab cell gets a third of the width, never less than 1: 360 gives 120, while a width of
    // 2 gives 0 and is raised to 1.
    gridBotoes->SetItemWidth(std::max(1, width() / 3));
    // The company page gets a landscape flag, true when the screen is wider than it is tall.
    tbiEmpresa->AjustaCompartilhar(width() > height());
    PosicionaNext();
}

void TfrmNorvia::PosicionaNext() {
    const TEscala e(Contexto().FatorEscala);
    // The button is anchored to the bottom-right corner. At scale 1 on a 360 x 640 screen it sits
    // at (280, 540) with side 60, leaving 20 to the right and 40 below.
    circNext->setGeometry(width() - e(80), height() - e(100), e(LadoNext), e(LadoNext));
}

void TfrmNorvia::MostraNext(bool visivel) {
    PosicionaNext();
    circNext->setVisible(visivel);
    // raise keeps it above layScale, the sibling that holds the pages.
    circNext->raise();
}

// ---- the view -------------------------------------------------------------------------------

void TfrmNorvia::MostraPagina(TPaginaNorvia APagina) {
    // Example: Operador gives index 1, title DadosOperador in upper case, page tbiOperador and
    // FBotoes[1] highlighted.
    static const char* const Titulos[] = {"DadosEmpresa", "DadosOperador", "ListaRelatorios"};
    const int indice = static_cast<int>(APagina);
    MostraNext(false);
    // Save is hidden only on the report list.
    imgSalva->setVisible(APagina != TPaginaNorvia::Relatorios);
    lblTitulo->setText(TraduzUpper(QString::fromLatin1(Titulos[indice])));
    tbcPrincipal->setCurrentIndex(indice);
    const TEscala e(Contexto().FatorEscala);
    // The selected button takes the highlight colours, and the other two take the bar colours.
    for (int i = 0; i < 3; ++i)
        FBotoes[i]->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                           "font-size: %3px; font-weight: bold; }")
                .arg(CorCss(i == indice ? Tema::CorDestaque : Tema::CorBarra),
                     CorCss(i == indice ? Tema::CorBarraTitulo : Tema::CorTextoClaro))
                .arg(e(FonteBotao)));
}

void TfrmNorvia::MostraEmpresa(const TTelaEmpresa& ATela) {
    tbiEmpresa->Mostra(ATela);
}

TTelaEmpresa TfrmNorvia::LeEmpresa() const {
    return tbiEmpresa->Le();
}

void TfrmNorvia::NovoTelefone() {
    tbiEmpresa->NovoTelefone();
}

void TfrmNorvia::MostraCEP(const QString& ACep) {
    tbiEmpresa->MostraCEP(ACep);
}

void TfrmNorvia::MostraEndereco(const TClassWSCEP& AEndereco) {
    tbiEmpresa->MostraEndereco(AEndereco);
}

void TfrmNorvia::MostraCompartilhar(bool ALigado) {
    tbiEmpresa->MostraCompartilhar(ALigado);
}

void TfrmNorvia::MostraOperador(const TTelaOperador& ATela) {
    edtUsuarioCPF->setText(ATela.CPF);
    // The provisional name is shown as the placeholder and kept in the TagString property, which
    // LeOperador reads back.
    edtUsuarioNome->setText(ATela.Nome.Texto);
    edtUsuarioNome->setPlaceholderText(ATela.Nome.Provisorio);
    edtUsuarioNome->setProperty("TagString", ATela.Nome.Provisorio);
    edtUsuarioPass->setText(ATela.Senha);
}

TTelaOperador TfrmNorvia::LeOperador() const {
    return TTelaOperador{
        edtUsuarioCPF->text(),
        TCampoNorvia{edtUsuarioNome->text(), edtUsuarioNome->property("TagString").toString()},
        edtUsuarioPass->text()};
}

void TfrmNorvia::FocoSenha() {
    edtUsuarioPass->setFocus();
}

void TfrmNorvia::MostraBusca(TBuscaNorvia ABusca, const QDate& AInicial, const QDate& AFinal) {
    tbiListaRelatorio->MostraBusca(ABusca, AInicial, AFinal);
}

void TfrmNorvia::MostraDataInicial(const QDate& AData) {
    tbiListaRelatorio->MostraDataInicial(AData);
}

void TfrmNorvia::MostraRelatorios(const std::vector<TLinhaRelatorioNorvia>& ALinhas,
                                  const QString& AQuantidade) {
    // A new list drops the previous choice, so next cannot open an id from the old list.
    FItemSelecionado.clear();
    MostraNext(false);
    tbiListaRelatorio->MostraRelatorios(ALinhas, AQuantidade);
}

// The report screen goes over this one; closing it only closes it.
void TfrmNorvia::AbreRelatorio(const QString& AId) {
    // Empty braces are passed as the third argument of AbreRelatorioSalvo.
    AbreRelatorioSalvo(this, AId, {});
}

// ---- the program's one screen ----------------------------------------------------------------

TfrmNorvia* AbreNorvia(QWidget* parent, const TAmbienteLoginNorvia& ambiente, TTypeTab tab,
                       const QString& email, TNotifyEvent aoFechar) {
    // A screen that already exists is reused, and the environment given here is then ignored. The
    // close callback is replaced on every call.
    if (!Instancia())
        Instancia() = new TfrmNorvia(ambiente, parent);
    Instancia()->SetEvent_Close(std::move(aoFechar));
    Instancia()->OpenTab(tab, email);
    return Instancia();
}

TfrmNorvia* FrmNorvia() {
    // Null when no screen is open or after the last one has been deleted.
    return Instancia();
}

} // namespace travenix
