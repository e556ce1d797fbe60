/*
 * Drives the screen where the user picks a modality, maker, group, model, category and system,
 * then sees the chosen system's connector and adapters, its info lists, the last tested systems
 * and the device and adapter tabs. All pages are built once in the constructor and stacked in
 * tbcPrincipal, which shows one page at a time, selected by widget pointer. Every user action goes
 * to FLogica, which is built with a reference to this form. The Mostra* and Preenche* methods fill
 * pages only from the data handed to them. Layout is done by hand in Posiciona, which rebuilds the
 * style sheet and every geometry from the scale factor and from which header parts are hidden, so
 * any method that changes visibility calls it afterwards. One timer redraws the cloud icon every
 * second, and a single-shot timer runs the update check after the screen is shown.
 */
#include "ui/selection/frm_selecao.h"

#include "cloud/login/encerra_sessao.h"
#include "cloud/rest/chamadas_suporte.h"
#include "context/internet_check.h"
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "i18n/dicionario.h"
#include "settings/conf_locais.h"
#include "trace/debug.h"
#include "ui/cloud/entrada_norvia.h"
#include "ui/cloud/icone_norvia.h"
#include "ui/images/dm_images.h"
#include "ui/selection/tab_dispositivos.h"
#include "ui/selection/tab_escolha_adaptador.h"
#include "ui/selection/vista_acao_selecao.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"
#include "ui/update/frm_atualizacao.h"
#include "ui/update/vista_dialogos.h"
#include "update/http_lib.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace travenix {

namespace {

// Each list item keeps its key under Qt::UserRole: the Tag in MostraItens and the DiagID in
// MostraUltimos. This keeps the key apart from the text shown.
constexpr int PapelTag = Qt::UserRole;

// Sizes in unscaled pixels. Posiciona passes each one through a TEscala built from the current
// FatorEscala before using it.
constexpr double AlturaTitulo = 56;
constexpr double AlturaBreadcrumb = 28;
constexpr double AlturaBusca = 44;
constexpr double AlturaOpcoes = 76;
// Width of the side menu. Posiciona caps it at the window width.
constexpr double LarguraMenu = 260;
// The two buttons of a last-tested entry sit in its rightmost 60 pixels; the lower one
// (the report) starts 48 pixels down.
constexpr double LarguraBotoesUltimo = 60;
constexpr double TopoBotaoRelatorio = 48;
// Width kept for the PDF label of a last-tested entry. MostraUltimos makes the label 8 scaled
// pixels narrower than this. UltimoSistemaClicado passes the same scaled width to ZonaUltimo, so
// the click zone matches the drawn label.
constexpr double LarguraBotaoPdf = 90;
// The update check waits this long after the screen is shown, so the screen is painted first.
constexpr int EsperaVerificaAtualizacaoMs = 500;

// Drops the alpha byte and prints the low 24 bits as six zero-padded hex digits, giving a
// style-sheet colour. For example, 0xFF00000F becomes "#00000f".
QString Cor(std::uint32_t argb) {
    return QStringLiteral("#%1").arg(argb & 0xFFFFFF, 6, 16, QChar(u'0'));
}

// Returns an empty icon when the image module is absent or no name is given. Otherwise it returns
// a square pixmap with sides of lado pixels.
QIcon Icone(const QString& nome, int lado) {
    if (!DmImages() || nome.isEmpty())
        return {};
    return QIcon(DmImages()->Imagem(nome, QSize(lado, lado)));
}

// The search button's magnifier, drawn so that it needs no font glyph.
QIcon IconeLupa() {
    // The canvas is filled transparent first because a new QPixmap holds undefined pixels. The
    // ring spans 10 to 40 and the handle runs from (37,37) to (54,54). Posiciona shows it at half
    // the search bar's height.
    QPixmap lupa(64, 64);
    lupa.fill(Qt::transparent);
    QPainter pintor(&lupa);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    pintor.drawEllipse(QRectF(10, 10, 30, 30));
    pintor.drawLine(QPointF(37, 37), QPointF(54, 54));
    return QIcon(lupa);
}

// Gives the tab a zero-margin layout holding the list, so the tab must not have a layout already.
// CriaTabs later adds the test-mode panel to the modalities tab through this same layout.
// Per-pixel scrolling and word wrap suit the mixed item heights that MostraItens sets.
QListWidget* CriaLista(const QString& nome, QWidget* tab) {
    auto* lista = new QListWidget(tab);
    lista->setObjectName(nome);
    lista->setUniformItemSizes(false);
    lista->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lista->setWordWrap(true);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lista);
    return lista;
}

// Pages are appended to the stack in call order. Tab() and MostraTab pick pages by pointer, so
// that order does not decide which page is shown.
QWidget* CriaTab(const QString& nome, QStackedWidget* pai) {
    auto* tab = new QWidget(pai);
    tab->setObjectName(nome);
    pai->addWidget(tab);
    return tab;
}

// Header and option buttons never take focus, so a click leaves keyboard focus on the list or the
// search box. That focus is what makes Enter and Escape reach the event filter.
QPushButton* CriaBotao(const QString& nome, const QString& texto, QWidget* pai) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setFocusPolicy(Qt::NoFocus);
    return botao;
}

} // namespace

// FLoginSalvo is given FCofreNorvia's pointer. This relies on FCofreNorvia being initialised
// first, and members are initialised in their declaration order.
TfrmSelecao::TfrmSelecao(QWidget* parent)
    : QWidget(parent), FLogica(*this), FCofreNorvia(CofreSenhaDoSistema()),
      FLoginSalvo(FCofreNorvia.get()),
      FSessaoNorvia(TClass_RestLib::GetInstance(), FDialogosNorvia) {
    setObjectName(QStringLiteral("frmSelecao"));
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::StrongFocus);
    // layScale always covers the whole form, because Posiciona sets its geometry to rect(). The
    // header, the pages and the options bar live inside it, while pnlMenu is a direct child of the
    // form.
    layScale = new QWidget(this);
    layScale->setObjectName(QStringLiteral("layScale"));
    CriaCabecalho();
    CriaTabs();
    CriaOpcoes();
    // The side menu is created last as a sibling of layScale, so it stacks above the content.
    // AbreMenu raises it as well.
    CriaMenuLateral();
    tmrNorvia = new QTimer(this);
    tmrNorvia->setObjectName(QStringLiteral("tmrNorvia"));
    // The icon is redrawn once a second from the time ShowModalidades starts the timer. closeEvent
    // stops it.
    tmrNorvia->setInterval(1000);
    connect(tmrNorvia, &QTimer::timeout, this, &TfrmSelecao::AtualizaIconeNorvia);
    tmrVerificaAtualizacao = new QTimer(this);
    tmrVerificaAtualizacao->setObjectName(QStringLiteral("tmrVerificaAtualizacao"));
    tmrVerificaAtualizacao->setInterval(EsperaVerificaAtualizacaoMs);
    // Single shot: ShowModalidades starts it, and tmrVerificaAtualizacaoTimer stops it again. A
    // direct call to VerificaAtualizacao therefore cancels a pending run.
    tmrVerificaAtualizacao->setSingleShot(true);
    connect(tmrVerificaAtualizacao, &QTimer::timeout, this,
            &TfrmSelecao::tmrVerificaAtualizacaoTimer);
    // After an update run every list is read again from the new catalogue.
    FVistaAtualizacao = std::make_unique<TVistaDialogos>([this] { Home(); });
    // The form stays hidden until ShowModalidades fills it and shows it.
    hide();
}

TfrmSelecao::~TfrmSelecao() = default;

// Header widgets get no layout. Posiciona places them by hand from which ones are hidden. Both
// Enter in the search box and the magnifier button run Buscar. The exit button only asks the logic
// to confirm.
void TfrmSelecao::CriaCabecalho() {
    retTitulo = new QWidget(layScale);
    retTitulo->setObjectName(QStringLiteral("retTitulo"));
    retTitulo->setAttribute(Qt::WA_StyledBackground);
    btnMenu = CriaBotao(QStringLiteral("btnMenu"), QStringLiteral("☰"), retTitulo);
    btnVoltar = CriaBotao(QStringLiteral("btnVoltar"), QStringLiteral("‹"), retTitulo);
    btnHome = CriaBotao(QStringLiteral("btnHome"), QStringLiteral("⌂"), retTitulo);
    btnSair = CriaBotao(QStringLiteral("btnSair"), QStringLiteral("✕"), retTitulo);
    lblTitulo = new QLabel(retTitulo);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    imgLogo = new QLabel(retTitulo);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setAlignment(Qt::AlignCenter);
    imgNorvia = new QLabel(retTitulo);
    imgNorvia->setObjectName(QStringLiteral("imgNorvia"));
    imgNorvia->setAlignment(Qt::AlignCenter);
    lblBreadcrumb = new QLabel(layScale);
    lblBreadcrumb->setObjectName(QStringLiteral("lblBreadcrumb"));
    lblBreadcrumb->setAlignment(Qt::AlignCenter);
    lblBreadcrumb->setAttribute(Qt::WA_StyledBackground);
    laySearch = new QWidget(layScale);
    laySearch->setObjectName(QStringLiteral("laySearch"));
    edtBusca = new QLineEdit(laySearch);
    edtBusca->setObjectName(QStringLiteral("edtBusca"));
    edtBusca->setClearButtonEnabled(true);
    btnBusca = CriaBotao(QStringLiteral("btnBusca"), QString(), laySearch);
    btnBusca->setIcon(IconeLupa());
    connect(edtBusca, &QLineEdit::returnPressed, this, &TfrmSelecao::Buscar);
    connect(btnBusca, &QPushButton::clicked, this, &TfrmSelecao::Buscar);
    connect(btnVoltar, &QPushButton::clicked, this, &TfrmSelecao::Voltar);
    connect(btnHome, &QPushButton::clicked, this, &TfrmSelecao::Home);
    connect(btnSair, &QPushButton::clicked, this, [this] { FLogica.ConfirmaSaida(); });
    connect(btnMenu, &QPushButton::clicked, this, &TfrmSelecao::AbreMenu);
}

// Builds every page of the stack, including the device and adapter tabs whose callbacks go to the
// diagnostic action view. It also makes all the selection lists answer Enter and Escape.
void TfrmSelecao::CriaTabs() {
    tbcPrincipal = new QStackedWidget(layScale);
    tbcPrincipal->setObjectName(QStringLiteral("tbcPrincipal"));
    tbiModalidades = CriaTab(QStringLiteral("tbiModalidades"), tbcPrincipal);
    lstModalidades = CriaLista(QStringLiteral("lstModalidades"), tbiModalidades);
    pnlModoTeste = new QWidget(tbiModalidades);
    pnlModoTeste->setObjectName(QStringLiteral("pnlModoTeste"));
    auto* layTeste = new QVBoxLayout(pnlModoTeste);
    // Qt's toggled also fires when the box is changed from code, so any setChecked on it reaches
    // SetChaveModoTeste too.
    swtHomologacao = new QCheckBox(QStringLiteral("HOMOLOGAÇÃO"), pnlModoTeste);
    swtHomologacao->setObjectName(QStringLiteral("swtHomologacao"));
    lblVersaoLocal = new QLabel(pnlModoTeste);
    lblVersaoLocal->setObjectName(QStringLiteral("lblVersaoLocal"));
    lblVersaoHost = new QLabel(pnlModoTeste);
    lblVersaoHost->setObjectName(QStringLiteral("lblVersaoHost"));
    layTeste->addWidget(swtHomologacao);
    layTeste->addWidget(lblVersaoLocal);
    layTeste->addWidget(lblVersaoHost);
    // Adds the panel through the layout that CriaLista put on the modalities tab.
    tbiModalidades->layout()->addWidget(pnlModoTeste);
    // Kept hidden until ShowModalidades finds the context in test mode.
    pnlModoTeste->hide();
    connect(swtHomologacao, &QCheckBox::toggled, this,
            [this](bool ligada) { FLogica.SetChaveModoTeste(ligada); });

    tbiMontadora = CriaTab(QStringLiteral("tbiMontadora"), tbcPrincipal);
    lstMontadoras = CriaLista(QStringLiteral("lstMontadoras"), tbiMontadora);
    tbiGrupo = CriaTab(QStringLiteral("tbiGrupo"), tbcPrincipal);
    lstGrupos = CriaLista(QStringLiteral("lstGrupos"), tbiGrupo);
    tbiModelo = CriaTab(QStringLiteral("tbiModelo"), tbcPrincipal);
    lstModelos = CriaLista(QStringLiteral("lstModelos"), tbiModelo);
    tbiCategoria = CriaTab(QStringLiteral("tbiCategoria"), tbcPrincipal);
    lstCategorias = CriaLista(QStringLiteral("lstCategorias"), tbiCategoria);
    tbiSistema = CriaTab(QStringLiteral("tbiSistema"), tbcPrincipal);
    lstSistemas = CriaLista(QStringLiteral("lstSistemas"), tbiSistema);
    tbiGrupoComModelo = CriaTab(QStringLiteral("tbiGrupoComModelo"), tbcPrincipal);
    lstGrupoComModelo = CriaLista(QStringLiteral("lstGrupoComModelo"), tbiGrupoComModelo);
    // Called here so that both pages sit in the stack before the last-tested page, and lstInfo
    // exists before the loop below connects it.
    CriaSistemaSelecionado();
    CriaInfo();
    tbiUltSistemas = CriaTab(QStringLiteral("tbiUltSistemas"), tbcPrincipal);
    lstUltSistemas = CriaLista(QStringLiteral("lstUltSistemas"), tbiUltSistemas);
    // The filter goes on the viewport, because mouse releases arrive there and their positions are
    // in the coordinates that itemAt expects. This list is not in the loop below, so its clicks
    // never reach ListaClicada.
    lstUltSistemas->viewport()->installEventFilter(this);
    tbiBuscaAutomatica = CriaTab(QStringLiteral("tbiBuscaAutomatica"), tbcPrincipal);
    tabDispositivos = new TTabDispositivos(tbcPrincipal);
    tbcPrincipal->addWidget(tabDispositivos);
    // These callbacks go through AcaoDiagnostico(), which creates the action view on its first
    // use.
    tabDispositivos->SetEvent_Clique(
        [this](int indice) { AcaoDiagnostico().Acao().DispositivoClicado(indice); });
    tabDispositivos->SetEvent_Recarrega(
        [this] { AcaoDiagnostico().Acao().RecarregaDispositivos(); });
    tabEscolhaAdaptador = new TTabEscolhaAdaptador(tbcPrincipal);
    tbcPrincipal->addWidget(tabEscolhaAdaptador);
    tabEscolhaAdaptador->SetEvent_Escolhido(
        [this](qint64 id) { AcaoDiagnostico().Acao().AdaptadorEscolhido(id); });

    // Enter on a list acts as a click, so the lists work from the keyboard.
    for (QListWidget* lista : {lstModalidades, lstMontadoras, lstGrupos, lstModelos,
                               lstGrupoComModelo, lstCategorias, lstSistemas, lstInfo}) {
        // Each list's click is mapped back to its screen by ListaClicada.
        connect(lista, &QListWidget::itemClicked, this,
                [this, lista](QListWidgetItem* item) { ListaClicada(lista, item); });
        // The filter sits on the list widget itself, which is where key presses arrive while the
        // list has focus.
        lista->installEventFilter(this);
    }
}

// The three tabs keep a fixed order: 0 is the location, 1 is the first adapter and 2 is the
// second. PreencheSistema and MostraConectorEAdaptadores address them by those indexes.
void TfrmSelecao::CriaSistemaSelecionado() {
    tbiSistemaSelecionado = CriaTab(QStringLiteral("tbiSistemaSelecionado"), tbcPrincipal);
    auto* layout = new QVBoxLayout(tbiSistemaSelecionado);
    btnExecutarDiagnostico =
        CriaBotao(QStringLiteral("btnExecutarDiagnostico"), QStringLiteral("Executar Diagnóstico"),
                  tbiSistemaSelecionado);
    tbcSistema = new QTabWidget(tbiSistemaSelecionado);
    tbcSistema->setObjectName(QStringLiteral("tbcSistema"));
    tbcSistema->setDocumentMode(true);
    // The lambda writes the new image and text labels back through the two pointer references, so
    // the caller's members are set.
    const auto cria = [this](const QString& nome, QLabel*& imagem, QLabel*& texto) {
        auto* tab = new QWidget(tbcSistema);
        tab->setObjectName(nome);
        auto* lay = new QVBoxLayout(tab);
        imagem = new QLabel(tab);
        imagem->setAlignment(Qt::AlignCenter);
        // An ignored size policy keeps a large pixmap from forcing the tab to grow.
        imagem->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        texto = new QLabel(tab);
        texto->setAlignment(Qt::AlignCenter);
        texto->setWordWrap(true);
        lay->addWidget(imagem, 1);
        lay->addWidget(texto);
        return tab;
    };
    tbiLocalizacao = cria(QStringLiteral("tbiLocalizacao"), imgLocalizacao, lblLocalizacao);
    imgLocalizacao->setObjectName(QStringLiteral("imgLocalizacao"));
    lblLocalizacao->setObjectName(QStringLiteral("lblLocalizacao"));
    tbiAdaptador1 = cria(QStringLiteral("tbiAdaptador1"), imgAdaptador1, lblAdaptador1);
    imgAdaptador1->setObjectName(QStringLiteral("imgAdaptador1"));
    lblAdaptador1->setObjectName(QStringLiteral("lblAdaptador1"));
    tbiAdaptador2 = cria(QStringLiteral("tbiAdaptador2"), imgAdaptador2, lblAdaptador2);
    imgAdaptador2->setObjectName(QStringLiteral("imgAdaptador2"));
    lblAdaptador2->setObjectName(QStringLiteral("lblAdaptador2"));
    tbcSistema->addTab(tbiLocalizacao, QStringLiteral("Localização"));
    // Both adapter tabs start with the same caption. MostraConectorEAdaptadores replaces it with
    // TituloAdaptador1 and TituloAdaptador2.
    tbcSistema->addTab(tbiAdaptador1, Traduz(QStringLiteral("Adaptador")));
    tbcSistema->addTab(tbiAdaptador2, Traduz(QStringLiteral("Adaptador")));
    layout->addWidget(tbcSistema, 1);
    layout->addWidget(btnExecutarDiagnostico);
    connect(btnExecutarDiagnostico, &QPushButton::clicked, this,
            [this] { FLogica.ExecutaDiagnostico(); });
}

// The info page is built directly instead of through CriaLista, because its layout also holds a
// title above the list and a total below it.
void TfrmSelecao::CriaInfo() {
    tbiInfoSistema = CriaTab(QStringLiteral("tbiInfoSistema"), tbcPrincipal);
    auto* layout = new QVBoxLayout(tbiInfoSistema);
    layout->setContentsMargins(0, 0, 0, 0);
    lblInfoTitulo = new QLabel(tbiInfoSistema);
    lblInfoTitulo->setObjectName(QStringLiteral("lblInfoTitulo"));
    lblInfoTitulo->setAlignment(Qt::AlignCenter);
    lstInfo = new QListWidget(tbiInfoSistema);
    lstInfo->setObjectName(QStringLiteral("lstInfo"));
    lstInfo->setWordWrap(true);
    lblInfoTotal = new QLabel(tbiInfoSistema);
    lblInfoTotal->setObjectName(QStringLiteral("lblInfoTotal"));
    lblInfoTotal->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblInfoTitulo);
    layout->addWidget(lstInfo, 1);
    layout->addWidget(lblInfoTotal);
}

void TfrmSelecao::CriaOpcoes() {
    retOpcoes = new QWidget(layScale);
    retOpcoes->setObjectName(QStringLiteral("retOpcoes"));
    retOpcoes->setAttribute(Qt::WA_StyledBackground);
    lblCaracteristicas = new QLabel(retOpcoes);
    lblCaracteristicas->setObjectName(QStringLiteral("lblCaracteristicas"));
    lblCaracteristicas->setAlignment(Qt::AlignCenter);
    btnFalhas = CriaBotao(QStringLiteral("btnFalhas"), QStringLiteral("Falhas"), retOpcoes);
    btnAtuadores =
        CriaBotao(QStringLiteral("btnAtuadores"), QStringLiteral("Atuadores"), retOpcoes);
    btnAjustes = CriaBotao(QStringLiteral("btnAjustes"), QStringLiteral("Ajustes"), retOpcoes);
    btnParametros =
        CriaBotao(QStringLiteral("btnParametros"), QStringLiteral("Parâmetros"), retOpcoes);
    // Each button is tied to its TTipoInfo. The init-capture copies the enum value, so each lambda
    // keeps its own type.
    const std::pair<QPushButton*, TTipoInfo> botoes[] = {{btnFalhas, TTipoInfo::Falhas},
                                                         {btnAtuadores, TTipoInfo::Atuadores},
                                                         {btnAjustes, TTipoInfo::Ajustes},
                                                         {btnParametros, TTipoInfo::Parametros}};
    for (const auto& [botao, tipo] : botoes)
        connect(botao, &QPushButton::clicked, this,
                [this, info = tipo] { FLogica.MostraInfo(info); });
    // Hidden until MostraTela receives a header that asks for the options bar.
    retOpcoes->hide();
}

void TfrmSelecao::CriaMenuLateral() {
    pnlMenu = new QWidget(this);
    pnlMenu->setObjectName(QStringLiteral("pnlMenu"));
    pnlMenu->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(pnlMenu);
    // The lambda captures layout by reference and is used only while this function runs. Each
    // entry hides the menu before calling the logic's member function, so the screen the action
    // opens is not covered.
    const auto item = [&](const QString& nome, const QString& texto,
                          void (TLogicaSelecao::*acao)()) {
        QPushButton* botao = CriaBotao(nome, texto, pnlMenu);
        layout->addWidget(botao);
        connect(botao, &QPushButton::clicked, this, [this, acao] {
            pnlMenu->hide();
            (FLogica.*acao)();
        });
    };
    item(QStringLiteral("btnMeuTarvik"), QStringLiteral("Meu Tarvik"), &TLogicaSelecao::MeuTarvik);
    item(QStringLiteral("btnNorvia"), QStringLiteral("Norvia"), &TLogicaSelecao::Norvia);
    item(QStringLiteral("btnLogoutNorvia"), QStringLiteral("Logout Norvia"),
         &TLogicaSelecao::LogoutNorvia);
    item(QStringLiteral("btnConferirArquivos"), QStringLiteral("Conferir Arquivos"),
         &TLogicaSelecao::ConferirArquivos);
    swtTutorialNorvia = new QCheckBox(QStringLiteral("Tutorial Norvia"), pnlMenu);
    swtTutorialNorvia->setObjectName(QStringLiteral("swtTutorialNorvia"));
    swtBarraNavegacao = new QCheckBox(QStringLiteral("Barra Navegação"), pnlMenu);
    swtBarraNavegacao->setObjectName(QStringLiteral("swtBarraNavegacao"));
    lblVersao = new QLabel(pnlMenu);
    lblVersao->setObjectName(QStringLiteral("lblVersao"));
    layout->addWidget(swtTutorialNorvia);
    layout->addWidget(swtBarraNavegacao);
    layout->addStretch(1);
    layout->addWidget(lblVersao);
    // Connected to clicked, not toggled, so AbreMenu's setChecked does not write the stored
    // setting back. Only a user click does.
    connect(swtTutorialNorvia, &QCheckBox::clicked, this,
            [this](bool ligada) { FLogica.GravaTutorialNorvia(ligada); });
    pnlMenu->hide();
}

// Toggles the menu. Each time it opens, both switches are read again from their stored keys, so
// they show the current settings.
void TfrmSelecao::AbreMenu() {
    if (pnlMenu->isVisible()) {
        pnlMenu->hide();
        return;
    }
    swtTutorialNorvia->setChecked(
        FLogica.LeChave(QStringLiteral("TUTORIAL_NORVIA"), QStringLiteral("MOSTRAR_DICAS_FALHA")));
    swtBarraNavegacao->setChecked(
        FLogica.LeChave(QStringLiteral("NAVBAR"), QStringLiteral("VISIVEL")));
    pnlMenu->raise();
    pnlMenu->show();
}

// ---- showing the screen -------------------------------------------------------------------

void TfrmSelecao::ShowModalidades() {
    // The logic is started before anything is drawn. The texts and the test-mode panel below are
    // then set from the context as it stands.
    FLogica.Inicia();
    lblCaracteristicas->setText(TraduzUpper(QStringLiteral("CaracteristicasDoSistema")));
    pnlModoTeste->setVisible(Contexto().ModoTeste);
    // The local version is read only when DmTravenix is present.
    if (Contexto().ModoTeste && DmTravenix())
        lblVersaoLocal->setText(FLogica.VersaoLocal());
    // The host's catalogue date is asked only with internet: the question waits on the service.
    if (Contexto().ModoTeste)
        lblVersaoHost->setText(QStringLiteral("Versão Host: ") +
                               (Contexto().InternetDisponivel
                                    ? LocalDbDate(TClass_RestLib::GetInstance())
                                    : QString()));
    // The logo depends on EdicaoParceiro and needs the image module. Without the module, imgLogo
    // keeps what it had.
    const QString logo =
        Contexto().EdicaoParceiro ? QStringLiteral("logo_velmora") : QStringLiteral("logo_tarvik");
    if (DmImages())
        imgLogo->setPixmap(DmImages()->Imagem(logo, QSize(120, 38)));
    // The icon is drawn once at once, so it does not stay blank for the timer's first second.
    AtualizaIconeNorvia();
    tmrNorvia->start();
    tmrVerificaAtualizacao->start();
    show();
    raise();
    // Focus goes to the modalities list so that Enter and the arrow keys work at once.
    lstModalidades->setFocus();
}

// Only re-runs the layout. Posiciona reads FatorEscala afresh, so both the style sheet and the
// geometries follow a new scale.
void TfrmSelecao::CorrigeScale() {
    Posiciona();
}

void TfrmSelecao::MostraVersao() {
    lblVersao->setText(QStringLiteral("Versão ") + QCoreApplication::applicationVersion());
}

// Puts the header into its home state: logo and exit button shown; title, back, home, search and
// breadcrumb hidden. The title gets a 36-pixel left margin. Posiciona must follow, because it
// reads these hidden states.
void TfrmSelecao::ResetaCabecalho() {
    lblTitulo->hide();
    btnVoltar->hide();
    btnHome->hide();
    laySearch->hide();
    lblBreadcrumb->hide();
    btnSair->show();
    imgLogo->show();
    lblTitulo->setContentsMargins(36, 0, 0, 0);
    Posiciona();
}

void TfrmSelecao::MostraModalidades() {
    ResetaCabecalho();
    retOpcoes->hide();
    MostraTab(tbiModalidades);
    lstModalidades->setFocus();
}

void TfrmSelecao::MostraTab(QWidget* tab) {
    tbcPrincipal->setCurrentWidget(tab);
}

QWidget* TfrmSelecao::TabAtual() const {
    return tbcPrincipal->currentWidget();
}

// BuscaAutomatica, and any value not listed, falls through to the automatic-search page after the
// switch.
QWidget* TfrmSelecao::Tab(TTelaSelecao tela) const {
    switch (tela) {
    case TTelaSelecao::Modalidades:
        return tbiModalidades;
    case TTelaSelecao::Montadoras:
        return tbiMontadora;
    case TTelaSelecao::Grupos:
        return tbiGrupo;
    case TTelaSelecao::Modelos:
        return tbiModelo;
    case TTelaSelecao::Categorias:
        return tbiCategoria;
    case TTelaSelecao::Sistemas:
        return tbiSistema;
    case TTelaSelecao::GrupoComModelo:
        return tbiGrupoComModelo;
    case TTelaSelecao::SistemaSelecionado:
        return tbiSistemaSelecionado;
    case TTelaSelecao::InfoSistema:
        return tbiInfoSistema;
    case TTelaSelecao::UltSistemas:
        return tbiUltSistemas;
    case TTelaSelecao::Dispositivos:
        return tabDispositivos;
    case TTelaSelecao::EscolhaAdaptador:
        return tabEscolhaAdaptador;
    case TTelaSelecao::BuscaAutomatica:
        break;
    }
    return tbiBuscaAutomatica;
}

// Returns nullptr for pages without a QListWidget: the chosen-system, device, adapter and
// automatic-search pages. MostraItens and SelecionaLinha use the result unchecked, so they must be
// given list screens.
QListWidget* TfrmSelecao::Lista(TTelaSelecao tela) const {
    switch (tela) {
    case TTelaSelecao::Modalidades:
        return lstModalidades;
    case TTelaSelecao::Montadoras:
        return lstMontadoras;
    case TTelaSelecao::Grupos:
        return lstGrupos;
    case TTelaSelecao::Modelos:
        return lstModelos;
    case TTelaSelecao::Categorias:
        return lstCategorias;
    case TTelaSelecao::Sistemas:
        return lstSistemas;
    case TTelaSelecao::GrupoComModelo:
        return lstGrupoComModelo;
    case TTelaSelecao::InfoSistema:
        return lstInfo;
    case TTelaSelecao::UltSistemas:
        return lstUltSistemas;
    default:
        return nullptr;
    }
}

// Sets the header for an inner screen: title, back and home shown; exit and logo hidden. The
// breadcrumb is always shown, search and options follow the header, and focus goes where
// cabecalho.Foco asks. Posiciona runs before the focus call because the visible parts have
// changed.
void TfrmSelecao::MostraTela(TTelaSelecao tela, const TCabecalho& cabecalho) {
    lblTitulo->setText(cabecalho.Titulo);
    lblTitulo->setContentsMargins(0, 0, 0, 0);
    lblTitulo->show();
    btnVoltar->show();
    btnHome->show();
    btnSair->hide();
    imgLogo->hide();
    // Without a breadcrumb the bar names the company logged in to the cloud service.
    const TClassNVEmpresa* empresa = EmpresaLogada();
    // A non-empty Breadcrumb always wins. When it is empty and nobody is logged in, the bar is
    // still shown with empty text.
    lblBreadcrumb->setText(!cabecalho.Breadcrumb.isEmpty() || !empresa ? cabecalho.Breadcrumb
                                                                       : empresa->Nome_Fantasia());
    lblBreadcrumb->show();
    laySearch->setVisible(cabecalho.Busca);
    retOpcoes->setVisible(cabecalho.Opcoes);
    MostraTab(Tab(tela));
    Posiciona();
    // With TFoco::Tela, the chosen-system page focuses its run button and list screens focus their
    // list. Other pages and other focus values leave focus where it is.
    if (cabecalho.Foco == TFoco::Busca)
        edtBusca->setFocus();
    else if (cabecalho.Foco == TFoco::Tela && tela == TTelaSelecao::SistemaSelecionado)
        btnExecutarDiagnostico->setFocus();
    else if (cabecalho.Foco == TFoco::Tela && Lista(tela))
        Lista(tela)->setFocus();
}

// ---- lists ---------------------------------------------------------------------------------

void TfrmSelecao::MostraItens(TTelaSelecao tela, const std::vector<TItemLista>& itens) {
    // Rebuilds the list with updates off, so it is painted once. A size hint of width 0 leaves the
    // width to the view. Automatic-search entries get a bold 18-pixel font, a 96-pixel icon and a
    // height of 84, and skip the per-screen rules below. The row is reset to -1 at the end, so
    // Enter does nothing until the user moves onto an item.
    QListWidget* lista = Lista(tela);
    const TEscala escala(Contexto().FatorEscala);
    lista->setUpdatesEnabled(false);
    lista->clear();
    for (const TItemLista& entrada : itens) {
        auto* item = new QListWidgetItem(entrada.Texto, lista);
        item->setData(PapelTag, entrada.Tag);
        if (entrada.BuscaAutomatica) {
            QFont fonte = lista->font();
            fonte.setBold(true);
            fonte.setPixelSize(escala(18));
            item->setFont(fonte);
            item->setIcon(Icone(entrada.Imagem, 96));
            item->setSizeHint(QSize(0, escala(84)));
            continue;
        }
        // Only the lists with pictures get an icon: an empty one still takes room.
        if (tela == TTelaSelecao::Modalidades || tela == TTelaSelecao::Categorias ||
            tela == TTelaSelecao::Sistemas)
            item->setIcon(Icone(entrada.Imagem, 64));
        // Modalities are 72 scaled pixels tall. Categories are 48 scaled plus 16, so at scale 1
        // that is 64. The other lists keep their natural height.
        if (tela == TTelaSelecao::Modalidades)
            item->setSizeHint(QSize(0, escala(72)));
        else if (tela == TTelaSelecao::Categorias)
            item->setSizeHint(QSize(0, escala(48) + 16));
    }
    lista->setUpdatesEnabled(true);
    // A 48-pixel icon size is set only for modalities and categories. Systems keep the view's
    // default icon size.
    if (tela == TTelaSelecao::Modalidades || tela == TTelaSelecao::Categorias)
        lista->setIconSize(QSize(escala(48), escala(48)));
    lista->scrollToTop();
    lista->setCurrentRow(-1);
}

void TfrmSelecao::SelecionaLinha(TTelaSelecao tela, int linha) {
    Lista(tela)->setCurrentRow(linha);
}

// Finds the screen whose list sent the click and hands the logic the row index, not the tag. The
// last-tested list is not in the set, so a click routed here from it would do nothing.
void TfrmSelecao::ListaClicada(QListWidget* lista, QListWidgetItem* item) {
    for (const TTelaSelecao tela :
         {TTelaSelecao::Modalidades, TTelaSelecao::Montadoras, TTelaSelecao::Grupos,
          TTelaSelecao::Modelos, TTelaSelecao::GrupoComModelo, TTelaSelecao::Categorias,
          TTelaSelecao::Sistemas, TTelaSelecao::InfoSistema})
        if (Lista(tela) == lista) {
            FLogica.ItemClicado(tela, lista->row(item));
            return;
        }
}

QString TfrmSelecao::TextoBusca() const {
    return edtBusca->text();
}

void TfrmSelecao::LimpaBusca() {
    edtBusca->clear();
}

// ---- the chosen system ---------------------------------------------------------------------

void TfrmSelecao::PreencheSistema(const TSistemaSelecionado& sistema) {
    // A copy is kept in FSistema. Each option button follows its own flag. Connector and adapters
    // are refreshed only when Lido is set. The location tab opens when visible, otherwise the
    // first adapter.
    FSistema = sistema;
    btnFalhas->setEnabled(sistema.Falhas);
    btnAtuadores->setEnabled(sistema.Atuadores);
    btnAjustes->setEnabled(sistema.Ajustes);
    btnParametros->setEnabled(sistema.Parametros);
    if (sistema.Lido)
        MostraConectorEAdaptadores(sistema);
    tbcSistema->setCurrentWidget(tbcSistema->isTabVisible(0) ? tbiLocalizacao : tbiAdaptador1);
}

void TfrmSelecao::MostraConectorEAdaptadores(const TSistemaSelecionado& sistema) {
    // The location text wins over the picture: when text is present, the image label is hidden.
    // When both are empty, both labels are cleared and the image label keeps its earlier
    // visibility.
    imgLocalizacao->clear();
    lblLocalizacao->clear();
    tbcSistema->setTabVisible(0, sistema.Localizacao);
    if (!sistema.TextoLocalizacao.isEmpty()) {
        lblLocalizacao->setText(sistema.TextoLocalizacao);
        imgLocalizacao->hide();
    } else if (!sistema.ImagemLocalizacao.isEmpty()) {
        // QPixmap loads from the given name and is null when loading fails. The picture is scaled
        // to fit 480×320 with its ratio kept, so 960×480 becomes 480×240.
        const QPixmap imagem(sistema.ImagemLocalizacao);
        // Without a picture the text takes the whole tab.
        imgLocalizacao->setVisible(!imagem.isNull());
        if (!imagem.isNull())
            imgLocalizacao->setPixmap(
                imagem.scaled(QSize(480, 320), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // Shows an adapter's photo fitted into 320×240, or hides the label when the photo will not
    // load. The adapter's id is stored as a "tag" property on its name label.
    const auto mostra = [](const TSistemaSelecionado::TAdaptador& adaptador, QLabel* imagem,
                           QLabel* texto) {
        const QPixmap foto(adaptador.Imagem);
        imagem->clear();
        imagem->setVisible(!foto.isNull());
        if (!foto.isNull())
            imagem->setPixmap(
                foto.scaled(QSize(320, 240), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        texto->setText(adaptador.Nome);
        texto->setProperty("tag", adaptador.Id);
    };
    lblAdaptador1->clear();
    imgAdaptador1->clear();
    if (!sistema.Adaptadores.empty())
        mostra(sistema.Adaptadores[0], imgAdaptador1, lblAdaptador1);
    // The second tab is shown only with two or more adapters. With none, tab 1 stays visible with
    // cleared labels. Adapters past the second are not shown.
    const bool doisAdaptadores = sistema.Adaptadores.size() > 1;
    if (doisAdaptadores) {
        mostra(sistema.Adaptadores[1], imgAdaptador2, lblAdaptador2);
        tbcSistema->setTabText(2, sistema.TituloAdaptador2);
    }
    tbcSistema->setTabText(1, sistema.TituloAdaptador1);
    tbcSistema->setTabVisible(2, doisAdaptadores);
}

// Fills the info page in one repaint and shows it with the options bar hidden. The search bar
// appears only when info.Busca is set, and focus follows it. Posiciona runs again because the
// visible parts have changed.
void TfrmSelecao::MostraInfo(const TInfoSistema& info) {
    lstInfo->setUpdatesEnabled(false);
    lstInfo->clear();
    lstInfo->addItems(info.Linhas);
    lstInfo->setUpdatesEnabled(true);
    lstInfo->scrollToTop();
    lstInfo->setCurrentRow(-1);
    lblInfoTitulo->setText(info.Titulo);
    lblInfoTotal->setText(info.Total);
    MostraTab(tbiInfoSistema);
    retOpcoes->hide();
    laySearch->setVisible(info.Busca);
    Posiciona();
    if (info.Busca)
        edtBusca->setFocus();
    else
        lstInfo->setFocus();
}

// ---- last tested systems -------------------------------------------------------------------

void TfrmSelecao::MostraUltimos(const std::vector<TEntradaUltimo>& entradas) {
    // Each entry is an item carrying its DiagID, with a widget row laid over it holding the text,
    // the PDF label and two stacked icons. All the row's widgets are transparent to the mouse, so
    // clicks reach the list viewport, where eventFilter works out which zone was hit.
    const TEscala escala(Contexto().FatorEscala);
    lstUltSistemas->clear();
    // Returns an empty pixmap when the image module is absent.
    const auto imagem = [](const QString& nome) {
        return DmImages() ? DmImages()->Imagem(nome, QSize(36, 36)) : QPixmap();
    };
    for (const TEntradaUltimo& entrada : entradas) {
        auto* item = new QListWidgetItem(lstUltSistemas);
        item->setData(PapelTag, entrada.DiagID);
        auto* linha = new QWidget;
        auto* lay = new QHBoxLayout(linha);
        auto* texto =
            new QLabel(QStringLiteral("<b>%1</b><br>%2<br>%3<br>%4")
                           .arg(entrada.DataHora.toHtmlEscaped(), entrada.Veiculo.toHtmlEscaped(),
                                entrada.Sistema.toHtmlEscaped(), entrada.Falhas.toHtmlEscaped()),
                       linha);
        texto->setObjectName(QStringLiteral("lblUltimo"));
        auto* botoes = new QVBoxLayout;
        auto* recarrega = new QLabel(linha);
        recarrega->setPixmap(imagem(QStringLiteral("download")));
        auto* relatorio = new QLabel(linha);
        relatorio->setPixmap(imagem(QStringLiteral("NVonPreto")));
        botoes->addWidget(recarrega);
        botoes->addWidget(relatorio);
        // The report made here, apart from the cloud's: a labelled button of its own.
        auto* pdf = new QLabel(Traduz(QStringLiteral("RelatorioPdf")), linha);
        pdf->setObjectName(QStringLiteral("lblRelatorioPdf"));
        pdf->setAlignment(Qt::AlignCenter);
        pdf->setWordWrap(true);
        pdf->setFixedSize(escala(LarguraBotaoPdf) - escala(8), escala(56));
        // The border is 1.5 scaled pixels but never below 1, so it stays visible at small scales.
        pdf->setStyleSheet(QStringLiteral("#lblRelatorioPdf { color: %1; border: %2px solid %1; "
                                          "border-radius: %3px; font-weight: bold; "
                                          "font-size: %4px; }")
                               .arg(QColor::fromRgba(Tema::CorDestaque).name())
                               .arg(std::max(1, escala(1.5)))
                               .arg(escala(6))
                               .arg(escala(13)));
        lay->addWidget(texto, 1);
        lay->addWidget(pdf);
        lay->addLayout(botoes);
        for (QWidget* w : {static_cast<QWidget*>(texto), static_cast<QWidget*>(recarrega),
                           static_cast<QWidget*>(relatorio), static_cast<QWidget*>(pdf), linha})
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Every entry is 110 scaled pixels tall, and the button zones that ZonaUltimo measures are
        // positioned within that height.
        item->setSizeHint(QSize(0, escala(110)));
        lstUltSistemas->setItemWidget(item, linha);
    }
    lstUltSistemas->scrollToTop();
}

// Passes the logic the row and the zone found by ZonaUltimo. That zone comes from the click point,
// the item's rectangle in viewport coordinates and the three scaled widths.
void TfrmSelecao::UltimoSistemaClicado(QListWidgetItem* item, const QPoint& posicao) {
    const TEscala escala(Contexto().FatorEscala);
    FLogica.UltimoSistemaClicado(lstUltSistemas->row(item),
                                 ZonaUltimo(posicao, lstUltSistemas->visualItemRect(item),
                                            escala(LarguraBotoesUltimo), escala(TopoBotaoRelatorio),
                                            escala(LarguraBotaoPdf)));
}

// ---- navigation ----------------------------------------------------------------------------

void TfrmSelecao::Voltar() {
    // The menu is hidden first, so it does not stay over the screen the logic opens.
    pnlMenu->hide();
    FLogica.Voltar();
}

void TfrmSelecao::Home() {
    pnlMenu->hide();
    FLogica.Home();
}

void TfrmSelecao::Buscar() {
    FLogica.Buscar();
}

// Called by the timer every second and after the saved login is restored, so the icon follows the
// login state.
void TfrmSelecao::AtualizaIconeNorvia() {
    imgNorvia->setPixmap(IconeNorvia(QSize(36, 36)));
}

// ---- talking to the user -------------------------------------------------------------------

void TfrmSelecao::Status(const QString& texto) {
    ControllerStatusShow(texto);
}

void TfrmSelecao::EscondeStatus() {
    ControllerStatusHide();
}

void TfrmSelecao::Mensagem(const QString& titulo, const QString& texto) {
    ControllerMensagemShow(titulo, texto);
}

// The callback is moved into the controller's handler and runs only when the result equals
// ResultadoConfirmado. Any other result drops it.
void TfrmSelecao::Confirma(const QString& titulo, const QString& texto,
                           std::function<void()> aoConfirmar) {
    ControllerConfirmacaoShow(titulo, texto,
                              [confirmado = std::move(aoConfirmar)](QObject*, int resultado) {
                                  if (resultado == ResultadoConfirmado)
                                      confirmado();
                              });
}

void TfrmSelecao::Encerra() {
    // The exit button is disabled so that a second press cannot close the screen twice.
    // FEventClose may be unset, and then nothing else happens.
    btnSair->setEnabled(false);
    if (FEventClose)
        FEventClose();
}

// ---- hand-overs still waiting for their part of the program ---------------------------------

void TfrmSelecao::FuncaoIndisponivel(const QString& funcao) {
    DebugText(QStringLiteral("Função ainda não disponível: ") + funcao);
    ControllerStatusHide();
    ControllerMensagemShow(QStringLiteral("Informacao"),
                           funcao + QStringLiteral(": função ainda não disponível nesta versão."));
}

// Creates the action view on first use and keeps it. AmbienteNorvia and resizeEvent test
// FAcaoDiagnostico directly, so they never create it.
TVistaAcaoSelecao& TfrmSelecao::AcaoDiagnostico() {
    if (!FAcaoDiagnostico)
        FAcaoDiagnostico = std::make_unique<TVistaAcaoSelecao>(*this);
    return *FAcaoDiagnostico;
}

void TfrmSelecao::Diagnostico() {
    AcaoDiagnostico().Acao().Executa(FLogica.OrigemConexao());
}

void TfrmSelecao::BuscaAutomaticaUltima() {
    // Opens the last automatic search only when the logic returns a list.
    if (TListaDiagnosticos* lista = FLogica.ListaBuscaAutomaticaUltima())
        AcaoDiagnostico().AbreUltimaBusca(*lista);
}

void TfrmSelecao::MeuTarvik() {
    AcaoDiagnostico().Acao().Executa(FLogica.OrigemConexao());
}

// The :: prefix selects the free function in namespace travenix. Without it, the name would
// resolve to this member and call itself.
void TfrmSelecao::LogoutNorvia() {
    ::travenix::LogoutNorvia(FDialogosNorvia, FSessaoNorvia, FLoginSalvo);
}

// The result holds pointers to the REST singleton and to FLoginSalvo, and lambdas that capture
// this, so it must not outlive the form. Equipamento takes the serial from the current selection
// and adds the MAC only when a session exists. Conectado is false without an action view or a
// session.
TAmbienteLoginNorvia TfrmSelecao::AmbienteNorvia() {
    TAmbienteLoginNorvia ambiente;
    ambiente.Rest = &TClass_RestLib::GetInstance();
    ambiente.Salvo = &FLoginSalvo;
    ambiente.TemInternet = TemInternet;
    ambiente.Equipamento = [this] {
        TEquipamentoNorvia equipamento{static_cast<int>(SelecaoAtual().NrSerie), {}};
        if (TClassDiagTarvik* sessao =
                FAcaoDiagnostico ? FAcaoDiagnostico->Acao().Sessao() : nullptr)
            equipamento.MacAddress = sessao->Tarvik().MacAddress();
        return equipamento;
    };
    ambiente.Conectado = [this] {
        TClassDiagTarvik* sessao = FAcaoDiagnostico ? FAcaoDiagnostico->Acao().Sessao() : nullptr;
        return sessao && sessao->Tarvik().Conectado();
    };
    return ambiente;
}

void TfrmSelecao::Osciloscopio() {
    FuncaoIndisponivel(QStringLiteral("Osciloscópio"));
}

// ---- the update check ----------------------------------------------------------------------

void TfrmSelecao::SetFrmAtualizacao(TfrmAtualizacao* frm) {
    FFrmAtualizacao = frm;
    // The saved login is restored at the update check.
    frm->Logica().SetEvent_AtualizaLoginNuvem([this] {
        LoginAutomaticoNorvia(FSessaoNorvia, FLoginSalvo);
        AtualizaIconeNorvia();
    });
}

// Runs the check at once through the same handler, instead of waiting for the timer.
void TfrmSelecao::VerificaAtualizacao() {
    tmrVerificaAtualizacaoTimer();
}

void TfrmSelecao::tmrVerificaAtualizacaoTimer() {
    // Stopping first makes a direct call and a pending timer run produce a single check. Without
    // an update form, nothing else happens.
    tmrVerificaAtualizacao->stop();
    DebugText(QStringLiteral("Entrou - tmrVerificaAtualizacao"));
    if (!FFrmAtualizacao)
        return;
    // The downloader is handed over again before each check.
    FFrmAtualizacao->UsaDownloader(HttpLibExistente());
    FFrmAtualizacao->VerificaAtualizacao(this, *FVistaAtualizacao);
}

// ---- keyboard, mouse and layout ------------------------------------------------------------

void TfrmSelecao::keyPressEvent(QKeyEvent* evento) {
    // Escape goes back a screen, except while a message is open, so the key does not navigate
    // behind the message.
    if (evento->key() == Qt::Key_Escape) {
        if (ControllerMensagemVisivel())
            return;
        Voltar();
        return;
    }
    QWidget::keyPressEvent(evento);
}

// Mouse releases on the last-tested viewport are routed to UltimoSistemaClicado, with false
// returned so the list still handles the release itself. On a selection list, Enter or Return
// sends the current item as a click and is consumed even without a current item. Escape goes back
// and is consumed, so the list does not handle it as well.
bool TfrmSelecao::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lstUltSistemas->viewport() && evento->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (QListWidgetItem* item = lstUltSistemas->itemAt(mouse->position().toPoint()))
            UltimoSistemaClicado(item, mouse->position().toPoint());
        return false;
    }
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        auto* lista = qobject_cast<QListWidget*>(objeto);
        if (lista && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
            if (QListWidgetItem* item = lista->currentItem())
                emit lista->itemClicked(item);
            return true;
        }
        if (lista && tecla->key() == Qt::Key_Escape) {
            Voltar();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Both timers stop before the close, so neither fires on a closing form.
void TfrmSelecao::closeEvent(QCloseEvent* evento) {
    tmrNorvia->stop();
    tmrVerificaAtualizacao->stop();
    DebugSave(QStringLiteral("OnClose"));
    QWidget::closeEvent(evento);
}

// Re-runs the layout, and resizes the action view only if it has been created.
void TfrmSelecao::resizeEvent(QResizeEvent*) {
    Posiciona();
    if (FAcaoDiagnostico)
        FAcaoDiagnostico->Redimensiona();
}

// Rebuilds the style sheet and all hand-placed geometries. isHidden is used rather than isVisible,
// so the layout comes out right even while the form itself is hidden.
void TfrmSelecao::Posiciona() {
    const TEscala escala(Contexto().FatorEscala);
    // Each .arg fills the lowest-numbered placeholders still open, so the chain fills %1 to %3
    // first, then %4, %5, %6, %7, %8 with %9, %10 and %11. A new placeholder must keep this
    // numbering and its arg must go in the matching place.
    setStyleSheet(
        QStringLiteral("#frmSelecao { background: rgba(4, 18, 31, 215); }"
                       "#retTitulo { background: %1; }"
                       "#lblBreadcrumb { background: %2; color: %3; font-size: %4px; }"
                       "#retOpcoes, #pnlMenu { background: %1; }"
                       "QListWidget { background: rgba(27, 27, 27, 200); color: %3; "
                       "font-size: %6px; border: none; }"
                       "QListWidget::item { border-bottom: 1px solid %2; padding: %7px; }"
                       "QListWidget::item:selected { background: %9; color: %3; }"
                       "QPushButton { color: %3; background: qlineargradient(x1:0, y1:0, x2:0, "
                       "y2:1, stop:0 %8, stop:1 %9); border: none; border-radius: %7px; "
                       "font-size: %6px; padding: %7px; }"
                       "QPushButton:disabled { background: %2; color: #B0B0B0; }"
                       "#retTitulo QPushButton { background: transparent; font-size: %10px; }"
                       "QLabel, QCheckBox { color: %3; font-size: %6px; }"

                       "QLineEdit { background: white; color: %5; font-size: %6px; "
                       "padding: %7px; border-radius: %7px; }"
                       "QTabBar::tab { color: %3; background: %1; padding: %7px %11px; "
                       "font-size: %6px; border-bottom: 3px solid %2; }"
                       "QTabBar::tab:selected { border-bottom: 3px solid %8; }"
                       "QTabWidget::pane { border: none; }")
            .arg(Cor(Tema::CorBarraTitulo), Cor(Tema::CorBarra), Cor(Tema::CorTextoClaro))
            .arg(escala(13))
            .arg(Cor(Tema::CorTextoEscuro))
            .arg(escala(15))
            .arg(escala(6))
            .arg(Cor(Tema::CorDestaque), Cor(Tema::CorPrimaria))
            .arg(escala(24))
            .arg(escala(16)));
    escala.AplicaEstiloTexto(lblTitulo, Tema::CorTextoClaro, 18, true);
    layScale->setGeometry(rect());
    const int w = width();
    const int titulo = escala(AlturaTitulo);
    retTitulo->setGeometry(0, 0, w, titulo);
    // Header buttons are squares as tall as the title bar.
    const int botao = titulo;
    int esquerda = 0;
    btnMenu->setGeometry(esquerda, 0, botao, botao);
    esquerda += botao;
    if (!btnVoltar->isHidden()) {
        btnVoltar->setGeometry(esquerda, 0, botao, botao);
        esquerda += botao;
    }
    int direita = w;
    if (!btnSair->isHidden()) {
        direita -= botao;
        btnSair->setGeometry(direita, 0, botao, botao);
    }
    direita -= botao;
    // The icon slot is always taken, whether or not the exit and home buttons are shown.
    imgNorvia->setGeometry(direita, 0, botao, botao);
    if (!btnHome->isHidden()) {
        direita -= botao;
        btnHome->setGeometry(direita, 0, botao, botao);
    }
    // The title and logo take the wider side's margin on both sides, so they stay centred. With
    // w=800 and 56-pixel squares, the home state has 56 on the left and 112 on the right (exit and
    // icon). The margin is 112 and the title is 576 wide.
    const int margem = std::max(esquerda, w - direita);
    lblTitulo->setGeometry(margem, 0, std::max(0, w - 2 * margem), titulo);
    imgLogo->setGeometry(margem, 0, std::max(0, w - 2 * margem), titulo);
    int y = titulo;
    if (!lblBreadcrumb->isHidden()) {
        lblBreadcrumb->setGeometry(0, y, w, escala(AlturaBreadcrumb));
        y += escala(AlturaBreadcrumb);
    }
    // The search bar and pages share one side margin from MargemLateral.
    const int lateral = escala.MargemLateral(16, w, 320);
    if (!laySearch->isHidden()) {
        const int h = escala(AlturaBusca);
        laySearch->setGeometry(lateral, y + escala(4), w - 2 * lateral, h);
        // The search button is a square on the right, and the edit ends 6 scaled pixels before it.
        btnBusca->setGeometry(laySearch->width() - h, 0, h, h);
        btnBusca->setIconSize(QSize(h / 2, h / 2));
        edtBusca->setGeometry(0, 0, laySearch->width() - h - escala(6), h);
        y += h + escala(8);
    }
    int baixo = height();
    if (!retOpcoes->isHidden()) {
        const int h = escala(AlturaOpcoes);
        baixo -= h;
        retOpcoes->setGeometry(0, baixo, w, h);
        const int legenda = escala(22);
        lblCaracteristicas->setGeometry(0, 0, w, legenda);
        // Four buttons, a quarter of the width each.
        const int largura = w / 4;
        int x = 0;
        for (QPushButton* b : {btnFalhas, btnAtuadores, btnAjustes, btnParametros}) {
            b->setGeometry(x + escala(3), legenda, largura - escala(6), h - legenda - escala(4));
            x += largura;
        }
    }
    // The pages fill what lies between the header parts and the options bar, and the height is
    // clamped at 0 when the window is too short.
    tbcPrincipal->setGeometry(lateral, y, w - 2 * lateral, std::max(0, baixo - y));
    btnExecutarDiagnostico->setMinimumHeight(escala(48));
    // The menu hangs below the title bar, down to the bottom of the form.
    pnlMenu->setGeometry(0, titulo, std::min(w, escala(LarguraMenu)), height() - titulo);
}

} // namespace travenix
