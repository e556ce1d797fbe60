#include "ui/selection/frm_selecao.h"

#include "common/falha.h"
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "database/catalogo_info.h"
#include "database/catalogo_nomes.h"
#include "database/catalogo_sistema.h"
#include "database/catalogo_textos.h"
#include "diagnosis/session/lista_diagnosticos_json.h"
#include "i18n/dicionario.h"
#include "selection/opcoes_catalogo.h"
#include "settings/conf_locais.h"
#include "trace/debug.h"
#include "ui/images/dm_images.h"
#include "ui/selection/candidatos_busca.h"
#include "ui/selection/selecao_atual.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace travenix {

namespace {

constexpr int PapelTag = Qt::UserRole;
constexpr int PapelDados = Qt::UserRole + 1;
const QString TagBuscaAutomatica = QStringLiteral("BUSCAAUTOMATICA");
const QString ArquivoUltTestados = QStringLiteral("ult_testados.ini");

constexpr double AlturaTitulo = 56;
constexpr double AlturaBreadcrumb = 28;
constexpr double AlturaBusca = 44;
constexpr double AlturaOpcoes = 76;
constexpr double LarguraMenu = 260;
// The two buttons of a last-tested entry sit in its rightmost 60 pixels; the lower one
// (the report) starts 48 pixels down.
constexpr double LarguraBotoesUltimo = 60;
constexpr double TopoBotaoRelatorio = 48;

enum TipoInfo { TipoFalhas = 1, TipoAtuadores, TipoAjustes, TipoParametros };

QString Cor(std::uint32_t argb) {
    return QStringLiteral("#%1").arg(argb & 0xFFFFFF, 6, 16, QChar(u'0'));
}

QIcon Icone(const QString& nome, int lado) {
    if (!DmImages() || nome.isEmpty())
        return {};
    return QIcon(DmImages()->Imagem(nome, QSize(lado, lado)));
}

// The search button's magnifier, drawn so that it needs no font glyph.
QIcon IconeLupa() {
    QPixmap lupa(64, 64);
    lupa.fill(Qt::transparent);
    QPainter pintor(&lupa);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    pintor.drawEllipse(QRectF(10, 10, 30, 30));
    pintor.drawLine(QPointF(37, 37), QPointF(54, 54));
    return QIcon(lupa);
}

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

QWidget* CriaTab(const QString& nome, QStackedWidget* pai) {
    auto* tab = new QWidget(pai);
    tab->setObjectName(nome);
    pai->addWidget(tab);
    return tab;
}

QPushButton* CriaBotao(const QString& nome, const QString& texto, QWidget* pai) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setFocusPolicy(Qt::NoFocus);
    return botao;
}

QListWidgetItem* NovoItem(QListWidget& lista, const QString& texto, const QVariant& tag) {
    auto* item = new QListWidgetItem(texto, &lista);
    item->setData(PapelTag, tag);
    return item;
}

QString Texto(const TQuery& query, const QString& coluna) {
    return query.FieldByName(coluna).AsString();
}

qint64 Inteiro(const TQuery& query, const QString& coluna) {
    return query.FieldByName(coluna).AsInteger();
}

} // namespace

TfrmSelecao::TfrmSelecao(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmSelecao"));
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::StrongFocus);
    layScale = new QWidget(this);
    layScale->setObjectName(QStringLiteral("layScale"));
    CriaCabecalho();
    CriaTabs();
    CriaOpcoes();
    CriaMenuLateral();
    tmrNorvia = new QTimer(this);
    tmrNorvia->setObjectName(QStringLiteral("tmrNorvia"));
    tmrNorvia->setInterval(1000);
    connect(tmrNorvia, &QTimer::timeout, this, &TfrmSelecao::AtualizaIconeNorvia);
    hide();
}

TfrmSelecao::~TfrmSelecao() = default;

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
    connect(btnSair, &QPushButton::clicked, this, &TfrmSelecao::ConfirmaSaida);
    connect(btnMenu, &QPushButton::clicked, this, &TfrmSelecao::AbreMenu);
}

void TfrmSelecao::CriaTabs() {
    tbcPrincipal = new QStackedWidget(layScale);
    tbcPrincipal->setObjectName(QStringLiteral("tbcPrincipal"));
    tbiModalidades = CriaTab(QStringLiteral("tbiModalidades"), tbcPrincipal);
    lstModalidades = CriaLista(QStringLiteral("lstModalidades"), tbiModalidades);
    pnlModoTeste = new QWidget(tbiModalidades);
    pnlModoTeste->setObjectName(QStringLiteral("pnlModoTeste"));
    auto* layTeste = new QVBoxLayout(pnlModoTeste);
    swtHomologacao = new QCheckBox(QStringLiteral("HOMOLOGAÇÃO"), pnlModoTeste);
    swtHomologacao->setObjectName(QStringLiteral("swtHomologacao"));
    lblVersaoLocal = new QLabel(pnlModoTeste);
    lblVersaoLocal->setObjectName(QStringLiteral("lblVersaoLocal"));
    lblVersaoHost = new QLabel(pnlModoTeste);
    lblVersaoHost->setObjectName(QStringLiteral("lblVersaoHost"));
    // The host's catalogue date comes from the cloud service, which this build does not
    // reach yet.
    lblVersaoHost->hide();
    layTeste->addWidget(swtHomologacao);
    layTeste->addWidget(lblVersaoLocal);
    layTeste->addWidget(lblVersaoHost);
    tbiModalidades->layout()->addWidget(pnlModoTeste);
    pnlModoTeste->hide();
    connect(swtHomologacao, &QCheckBox::toggled, this,
            [this](bool ligada) { FChaveModoTeste = ligada; });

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
    CriaSistemaSelecionado();
    CriaInfo();
    tbiUltSistemas = CriaTab(QStringLiteral("tbiUltSistemas"), tbcPrincipal);
    lstUltSistemas = CriaLista(QStringLiteral("lstUltSistemas"), tbiUltSistemas);
    lstUltSistemas->viewport()->installEventFilter(this);
    tbiBuscaAutomatica = CriaTab(QStringLiteral("tbiBuscaAutomatica"), tbcPrincipal);

    connect(lstModalidades, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ModalidadeClicada(item->data(PapelTag).toString()); });
    connect(lstMontadoras, &QListWidget::itemClicked, this, &TfrmSelecao::MontadoraClicada);
    connect(lstGrupos, &QListWidget::itemClicked, this, &TfrmSelecao::GrupoClicado);
    connect(lstModelos, &QListWidget::itemClicked, this, &TfrmSelecao::ModeloClicado);
    connect(lstGrupoComModelo, &QListWidget::itemClicked, this,
            &TfrmSelecao::ResultadoModeloClicado);
    connect(lstCategorias, &QListWidget::itemClicked, this, &TfrmSelecao::CategoriaClicada);
    connect(lstSistemas, &QListWidget::itemClicked, this, &TfrmSelecao::SistemaClicado);
    connect(lstInfo, &QListWidget::itemClicked, this, &TfrmSelecao::InfoClicada);
    // Enter on a list acts as a click, so the lists work from the keyboard.
    for (QListWidget* lista : {lstModalidades, lstMontadoras, lstGrupos, lstModelos,
                               lstGrupoComModelo, lstCategorias, lstSistemas, lstInfo})
        lista->installEventFilter(this);
}

void TfrmSelecao::CriaSistemaSelecionado() {
    tbiSistemaSelecionado = CriaTab(QStringLiteral("tbiSistemaSelecionado"), tbcPrincipal);
    auto* layout = new QVBoxLayout(tbiSistemaSelecionado);
    btnExecutarDiagnostico =
        CriaBotao(QStringLiteral("btnExecutarDiagnostico"), QStringLiteral("Executar Diagnóstico"),
                  tbiSistemaSelecionado);
    tbcSistema = new QTabWidget(tbiSistemaSelecionado);
    tbcSistema->setObjectName(QStringLiteral("tbcSistema"));
    tbcSistema->setDocumentMode(true);
    const auto cria = [this](const QString& nome, QLabel*& imagem, QLabel*& texto) {
        auto* tab = new QWidget(tbcSistema);
        tab->setObjectName(nome);
        auto* lay = new QVBoxLayout(tab);
        imagem = new QLabel(tab);
        imagem->setAlignment(Qt::AlignCenter);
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
    tbcSistema->addTab(tbiAdaptador1, Traduz(QStringLiteral("Adaptador")));
    tbcSistema->addTab(tbiAdaptador2, Traduz(QStringLiteral("Adaptador")));
    layout->addWidget(tbcSistema, 1);
    layout->addWidget(btnExecutarDiagnostico);
    connect(btnExecutarDiagnostico, &QPushButton::clicked, this, [this] {
        FOrigemConexao = TOrigemConexao::ocSistema;
        acnDiagnostico();
    });
}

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
    connect(btnFalhas, &QPushButton::clicked, this, [this] { MostraInfo(TipoFalhas); });
    connect(btnAtuadores, &QPushButton::clicked, this, [this] { MostraInfo(TipoAtuadores); });
    connect(btnAjustes, &QPushButton::clicked, this, [this] { MostraInfo(TipoAjustes); });
    connect(btnParametros, &QPushButton::clicked, this, [this] { MostraInfo(TipoParametros); });
    retOpcoes->hide();
}

void TfrmSelecao::CriaMenuLateral() {
    pnlMenu = new QWidget(this);
    pnlMenu->setObjectName(QStringLiteral("pnlMenu"));
    pnlMenu->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(pnlMenu);
    const auto item = [&](const QString& nome, const QString& texto, void (TfrmSelecao::*acao)()) {
        QPushButton* botao = CriaBotao(nome, texto, pnlMenu);
        layout->addWidget(botao);
        connect(botao, &QPushButton::clicked, this, [this, acao] {
            pnlMenu->hide();
            (this->*acao)();
        });
    };
    item(QStringLiteral("btnMeuTarvik"), QStringLiteral("Meu Tarvik"), &TfrmSelecao::acnMeuTarvik);
    item(QStringLiteral("btnNorvia"), QStringLiteral("Norvia"), &TfrmSelecao::acnNorvia);
    item(QStringLiteral("btnLogoutNorvia"), QStringLiteral("Logout Norvia"),
         &TfrmSelecao::acnLogoutNorvia);
    item(QStringLiteral("btnConferirArquivos"), QStringLiteral("Conferir Arquivos"),
         &TfrmSelecao::acnConferirArquivos);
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
    connect(swtTutorialNorvia, &QCheckBox::clicked, this, [](bool ligada) {
        AddBoolean(QStringLiteral("TUTORIAL_NORVIA"), QStringLiteral("MOSTRAR_DICAS_FALHA"),
                   ligada);
        try {
            SalvaConfLocais(Contexto().PastaBase);
        } catch (const std::exception& e) {
            DebugText(QStringLiteral("ERRO: ") + QString::fromUtf8(e.what()));
        }
    });
    pnlMenu->hide();
}

void TfrmSelecao::AbreMenu() {
    if (pnlMenu->isVisible()) {
        pnlMenu->hide();
        return;
    }
    const auto le = [](QCheckBox* chave, const QString& categoria, const QString& nome) {
        try {
            chave->setChecked(ReadBoolean(categoria, nome, true));
        } catch (const std::exception& e) {
            chave->setChecked(false);
            DebugText(QStringLiteral("ERRO: ") + QString::fromUtf8(e.what()));
        }
    };
    le(swtTutorialNorvia, QStringLiteral("TUTORIAL_NORVIA"), QStringLiteral("MOSTRAR_DICAS_FALHA"));
    le(swtBarraNavegacao, QStringLiteral("NAVBAR"), QStringLiteral("VISIVEL"));
    pnlMenu->raise();
    pnlMenu->show();
}

// ---- showing the screen -------------------------------------------------------------------

void TfrmSelecao::ShowModalidades() {
    CarregaHistorico();
    MontaModalidades();
    ResetaCabecalho();
    retOpcoes->hide();
    lblCaracteristicas->setText(TraduzUpper(QStringLiteral("CaracteristicasDoSistema")));
    lblVersao->setText(QStringLiteral("Versão ") + QCoreApplication::applicationVersion());
    pnlModoTeste->setVisible(Contexto().ModoTeste);
    if (Contexto().ModoTeste && DmTravenix()) {
        lblVersaoLocal->setText(DmTravenix()->TableExists(QStringLiteral("registroDeCriacao"))
                                    ? QStringLiteral("Versão Local: ") +
                                          VersaoBancoDados(*DmTravenix())
                                    : QStringLiteral("Versão Local: <indefinida>"));
    }
    const QString logo =
        Contexto().EdicaoParceiro ? QStringLiteral("logo_velmora") : QStringLiteral("logo_tarvik");
    if (DmImages())
        imgLogo->setPixmap(DmImages()->Imagem(logo, QSize(120, 38)));
    AtualizaIconeNorvia();
    tmrNorvia->start();
    MostraTab(tbiModalidades);
    Posiciona();
    show();
    raise();
    lstModalidades->setFocus();
}

void TfrmSelecao::CarregaHistorico() {
    if (!FUltimosTestados)
        FUltimosTestados =
            std::make_unique<TListaDiagnosticos>(TTipoListaDiagnostico::ldUltimosSistemas);
    const QString arquivo = Contexto().PastaDados + ArquivoUltTestados;
    if (!QFile::exists(arquivo))
        return;
    FUltimosTestados->Clear();
    if (!FUltimosTestados->LoadFromFileIni(arquivo)) {
        DebugText(QStringLiteral("Histórico ilegível, apagado: ") + arquivo);
        FUltimosTestados->Clear();
        QFile::remove(arquivo);
    }
}

void TfrmSelecao::MontaModalidades() {
    ControllerStatusShow(QStringLiteral("MontandoMenu"));
    lstModalidades->clear();
    const TEscala escala(Contexto().FatorEscala);
    const QList<QPair<QString, QString>> entradas = {
        {QStringLiteral("VeiculosLeves"), QStringLiteral("icon_auto")},
        {QStringLiteral("VeiculosPesados"), QStringLiteral("icon_diesel")},
        {QStringLiteral("UltimosSistemasTestados"), QStringLiteral("icon_testados")},
        {QStringLiteral("UltimaBuscaAutom"), QStringLiteral("icon_last_buscaautom")},
        {QStringLiteral("DiagnosticoGenerico"), QStringLiteral("icon_generico")},
        // The external oscilloscope application's launcher.
        {QStringLiteral("Osciloscópio"), QStringLiteral("icon_osciloscopio")},
    };
    for (const auto& [chave, imagem] : entradas) {
        QListWidgetItem* item = NovoItem(*lstModalidades, TraduzUpper(chave), imagem);
        item->setIcon(Icone(imagem, 64));
        item->setSizeHint(QSize(0, escala(72)));
    }
    lstModalidades->setIconSize(QSize(escala(48), escala(48)));
    ControllerStatusHide();
}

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

void TfrmSelecao::MostraTab(QWidget* tab) {
    tbcPrincipal->setCurrentWidget(tab);
}

QWidget* TfrmSelecao::TabAtual() const {
    return tbcPrincipal->currentWidget();
}

void TfrmSelecao::MostraLista(QWidget* tab, const QString& titulo, const QString& breadcrumb) {
    lblTitulo->setText(titulo);
    lblTitulo->setContentsMargins(0, 0, 0, 0);
    lblTitulo->show();
    btnVoltar->show();
    btnHome->show();
    laySearch->show();
    btnSair->hide();
    imgLogo->hide();
    // Without a breadcrumb the bar would name the company logged in to the cloud service;
    // no one is logged in until that service is in the program.
    lblBreadcrumb->setText(breadcrumb);
    lblBreadcrumb->show();
    retOpcoes->hide();
    MostraTab(tab);
    Posiciona();
}

// ---- lists ---------------------------------------------------------------------------------

bool TfrmSelecao::CarregaLista(QListWidget* lista, const QString& status,
                               const std::function<void(QListWidget&)>& preenche) {
    ControllerStatusShow(status);
    // Filled aside first: a failing statement leaves the list as it was.
    QListWidget nova;
    try {
        preenche(nova);
    } catch (const std::exception& e) {
        DebugText(QString::fromUtf8(e.what()));
        ControllerStatusHide();
        return false;
    }
    lista->setUpdatesEnabled(false);
    lista->clear();
    while (nova.count() > 0)
        lista->addItem(nova.takeItem(0));
    lista->setUpdatesEnabled(true);
    lista->scrollToTop();
    lista->setCurrentRow(-1);
    ControllerStatusHide();
    return true;
}

bool TfrmSelecao::CarregaMontadoras() {
    const QString busca = edtBusca->text();
    return CarregaLista(
        lstMontadoras, QStringLiteral("ListandoMontadoras"), [&](QListWidget& lista) {
            TSelecaoAtual& s = SelecaoAtual();
            const auto opcoes = OpcoesCatalogo(Contexto(), FChaveModoTeste, s.IconeCategoria);
            auto q = ListaMontadoras(*DmTravenix(), opcoes, busca);
            const QString coluna = opcoes.Coluna(QStringLiteral("NOME_MONTADORA_"));
            for (; !q->Eof(); q->Next())
                NovoItem(lista, NomeExibicaoMontadora(Texto(*q, coluna).toUpper()),
                         Inteiro(*q, QStringLiteral("ID_MONTADORA")));
            if (busca.isEmpty())
                s.QtdMontadoras = lista.count();
        });
}

bool TfrmSelecao::CarregaGrupos() {
    const QString busca = edtBusca->text();
    return CarregaLista(lstGrupos, QStringLiteral("ListandoGrupo"), [&](QListWidget& lista) {
        TSelecaoAtual& s = SelecaoAtual();
        const auto opcoes = OpcoesCatalogo(Contexto(), FChaveModoTeste, s.IconeCategoria);
        auto q = ListaGruposModelos(*DmTravenix(), opcoes, s.MontadoraID, busca);
        const QString coluna = opcoes.Coluna(QStringLiteral("NOME_GRUPO_MODELO_"));
        for (; !q->Eof(); q->Next())
            NovoItem(lista, Texto(*q, coluna).toUpper(),
                     Inteiro(*q, QStringLiteral("ID_GRUPO_MODELO")));
        if (busca.isEmpty())
            s.QtdGrupos = lista.count();
    });
}

bool TfrmSelecao::CarregaModelos() {
    const QString busca = edtBusca->text();
    return CarregaLista(lstModelos, QStringLiteral("ListandoModelos"), [&](QListWidget& lista) {
        TSelecaoAtual& s = SelecaoAtual();
        const auto opcoes = OpcoesCatalogo(Contexto(), FChaveModoTeste, s.IconeCategoria);
        auto q = ListaModelos(*DmTravenix(), opcoes, s.GrupoID, busca);
        const QString coluna = opcoes.Coluna(QStringLiteral("NOME_MODELO_"));
        for (; !q->Eof(); q->Next())
            NovoItem(lista, Texto(*q, coluna).toUpper(), Inteiro(*q, QStringLiteral("ID_MODELO")));
        if (busca.isEmpty())
            s.QtdModelos = lista.count();
    });
}

void TfrmSelecao::AdicionaEntradaBuscaAutomatica(QListWidget* lista) {
    const TEscala escala(Contexto().FatorEscala);
    auto* item = new QListWidgetItem(TraduzUpper(QStringLiteral("BuscaAutomatica")));
    item->setData(PapelTag, TagBuscaAutomatica);
    QFont fonte = lista->font();
    fonte.setBold(true);
    fonte.setPixelSize(escala(18));
    item->setFont(fonte);
    item->setIcon(Icone(QStringLiteral("icon_buscaautomatica"), 96));
    item->setSizeHint(QSize(0, escala(84)));
    lista->insertItem(0, item);
}

bool TfrmSelecao::CarregaCategorias() {
    const QString busca = edtBusca->text();
    const bool ok =
        CarregaLista(lstCategorias, QStringLiteral("ListandoCategorias"), [&](QListWidget& lista) {
            TSelecaoAtual& s = SelecaoAtual();
            const auto opcoes = OpcoesCatalogo(Contexto(), FChaveModoTeste, s.IconeCategoria);
            auto q = ListaCategorias(*DmTravenix(), opcoes, s.ModeloID, busca);
            const QString coluna = opcoes.Coluna(QStringLiteral("TITULO_"));
            const int lado = TEscala(Contexto().FatorEscala)(48);
            for (; !q->Eof(); q->Next()) {
                const QString sigla = Texto(*q, QStringLiteral("ID_SIGLA"));
                QListWidgetItem* item = NovoItem(lista, Texto(*q, coluna).toUpper(), sigla);
                item->setIcon(Icone(IconeCategoria(sigla), 64));
                item->setSizeHint(QSize(0, lado + 16));
            }
            if (busca.isEmpty())
                s.QtdCategorias = lista.count();
            auto todos = ListaTodosSistemas(*DmTravenix(), opcoes, s.ModeloID);
            FListaBuscaAutomaticaCategorias = MontaCandidatos(
                *DmTravenix(), s, *todos, TTipoListaDiagnostico::ldBuscaAutomaticaCategoria);
        });
    lstCategorias->setIconSize(
        QSize(TEscala(Contexto().FatorEscala)(48), TEscala(Contexto().FatorEscala)(48)));
    if (ok && busca.isEmpty() && OfereceBuscaAutomatica(FListaBuscaAutomaticaCategorias.get()))
        AdicionaEntradaBuscaAutomatica(lstCategorias);
    return ok;
}

bool TfrmSelecao::CarregaSistemas() {
    const QString busca = edtBusca->text();
    FSistemasDaBusca = false;
    const bool ok =
        CarregaLista(lstSistemas, QStringLiteral("ListandoSistemas"), [&](QListWidget& lista) {
            TSelecaoAtual& s = SelecaoAtual();
            const auto opcoes = OpcoesCatalogo(Contexto(), FChaveModoTeste, s.IconeCategoria);
            auto q = ListaSistemas(*DmTravenix(), opcoes, s.ModeloID, s.SiglaID, busca);
            for (; !q->Eof(); q->Next()) {
                const QString nome = Texto(*q, QStringLiteral("NOME_SISTEMA"));
                const QString categoria = Texto(*q, QStringLiteral("NOME_SIGLA"));
                QVariantMap dados;
                dados[QStringLiteral("SistemaSimplesDesc")] = nome;
                dados[QStringLiteral("De")] = Texto(*q, QStringLiteral("ANO_DE"));
                dados[QStringLiteral("Ate")] = Texto(*q, QStringLiteral("ANO_ATE"));
                const QString texto = (DescricaoSistema(categoria, nome) +
                                       FaixaAnos(dados[QStringLiteral("De")].toString(),
                                                 dados[QStringLiteral("Ate")].toString()))
                                          .toUpper();
                dados[QStringLiteral("SistemaDesc")] = texto;
                QListWidgetItem* item =
                    NovoItem(lista,
                             s.MontadoraDesc + u'\n' + s.GrupoDesc + u' ' + s.ModeloDesc + u'\n' +
                                 categoria.toUpper() + u'\n' + texto,
                             Inteiro(*q, QStringLiteral("ID_SISTEMA")));
                item->setData(PapelDados, dados);
                item->setIcon(Icone(QStringLiteral("icon_diag"), 64));
            }
            if (busca.isEmpty())
                s.QtdSistemas = lista.count();
            q->First();
            FListaBuscaAutomaticaSistemas = MontaCandidatos(
                *DmTravenix(), s, *q, TTipoListaDiagnostico::ldBuscaAutomaticaSistema);
        });
    if (ok && busca.isEmpty() && OfereceBuscaAutomatica(FListaBuscaAutomaticaSistemas.get()))
        AdicionaEntradaBuscaAutomatica(lstSistemas);
    return ok;
}

// ---- clicks --------------------------------------------------------------------------------

void TfrmSelecao::ModalidadeClicada(const QString& nome) {
    TSelecaoAtual& s = SelecaoAtual();
    if (nome == QStringLiteral("icon_auto") || nome == QStringLiteral("icon_diesel")) {
        s.IconeCategoria = nome;
        edtBusca->clear();
        CarregaMontadoras();
        MostraLista(tbiMontadora, Traduz(QStringLiteral("MONTADORAS")), QString());
        edtBusca->setFocus();
    } else if (nome == QStringLiteral("icon_last_buscaautom")) {
        const QString arquivo = Contexto().PastaDados + ArquivoBuscaAutomatica;
        if (!QFile::exists(arquivo)) {
            ControllerMensagemShow(QStringLiteral("Atencao"),
                                   QStringLiteral("NenhumaBuscaAutomatica"));
            return;
        }
        FListaBuscaAutomaticaUltima = CarregaListaDiagnosticosJson(arquivo);
        if (!FListaBuscaAutomaticaUltima || FListaBuscaAutomaticaUltima->QtdSistemasOk() == 0) {
            ControllerMensagemShow(QStringLiteral("Atencao"),
                                   QStringLiteral("NenhumSisOKBuscaAutom"));
            return;
        }
        FOrigemConexao = TOrigemConexao::ocBuscaAutomLista;
        AbreBuscaAutomaticaUltima();
    } else if (nome == QStringLiteral("icon_testados")) {
        MostraUltimosSistemas();
    } else if (nome == QStringLiteral("icon_generico")) {
        s.DefineGenerico(QDate::currentDate());
        try {
            s.CarregaGruposAssociacao(*DmTravenix(),
                                      OpcoesCatalogo(Contexto(), FChaveModoTeste, {}));
        } catch (const std::exception& e) {
            DebugText(QString::fromUtf8(e.what()));
        }
        FOrigemConexao = TOrigemConexao::ocGenericoAuto;
        acnDiagnostico();
    } else {
        acnOsciloscopio();
    }
}

void TfrmSelecao::MontadoraClicada(QListWidgetItem* item) {
    TSelecaoAtual& s = SelecaoAtual();
    s.MontadoraID = item->data(PapelTag).toLongLong();
    s.MontadoraDesc = item->text();
    edtBusca->clear();
    CarregaGrupos();
    MostraLista(tbiGrupo, Traduz(QStringLiteral("GRUPOMODELOS")),
                s.Breadcrumb(false, false, false));
    edtBusca->setFocus();
}

void TfrmSelecao::GrupoClicado(QListWidgetItem* item) {
    TSelecaoAtual& s = SelecaoAtual();
    s.GrupoID = item->data(PapelTag).toLongLong();
    s.GrupoDesc = item->text();
    edtBusca->clear();
    CarregaModelos();
    MostraLista(tbiModelo, Traduz(QStringLiteral("MODELOS")), s.Breadcrumb(true, false, false));
    edtBusca->setFocus();
}

void TfrmSelecao::ModeloClicado(QListWidgetItem* item) {
    TSelecaoAtual& s = SelecaoAtual();
    FUltTab = tbiModelo;
    s.ModeloID = item->data(PapelTag).toLongLong();
    s.ModeloDesc = item->text();
    AbreCategoriasDoModelo();
}

void TfrmSelecao::ResultadoModeloClicado(QListWidgetItem* item) {
    TSelecaoAtual& s = SelecaoAtual();
    FUltTab = tbiGrupoComModelo;
    const QVariantMap dados = item->data(PapelDados).toMap();
    s.MontadoraID = dados.value(QStringLiteral("MontadoraID")).toLongLong();
    s.MontadoraDesc = dados.value(QStringLiteral("MontadoraDesc")).toString();
    s.GrupoID = dados.value(QStringLiteral("GrupoID")).toLongLong();
    s.GrupoDesc = dados.value(QStringLiteral("GrupoDesc")).toString();
    s.ModeloID = dados.value(QStringLiteral("ModeloID")).toLongLong();
    s.ModeloDesc = dados.value(QStringLiteral("ModeloDesc")).toString();
    AbreCategoriasDoModelo();
}

void TfrmSelecao::AbreCategoriasDoModelo() {
    edtBusca->clear();
    CarregaCategorias();
    MostraLista(tbiCategoria, Traduz(QStringLiteral("CATEGORIAS")),
                SelecaoAtual().Breadcrumb(true, true, false));
    lstCategorias->setFocus();
}

void TfrmSelecao::CategoriaClicada(QListWidgetItem* item) {
    const QString tag = item->data(PapelTag).toString();
    if (tag == TagBuscaAutomatica) {
        FOrigemConexao = TOrigemConexao::ocBuscaAutomCateg;
        acnDiagnostico();
        return;
    }
    TSelecaoAtual& s = SelecaoAtual();
    s.SiglaID = tag;
    s.SiglaDesc = item->text();
    edtBusca->clear();
    CarregaSistemas();
    MostraLista(tbiSistema, Traduz(QStringLiteral("SISTEMAS")), s.Breadcrumb(true, true, true));
    lstSistemas->setFocus();
}

void TfrmSelecao::SistemaClicado(QListWidgetItem* item) {
    if (item->data(PapelTag).toString() == TagBuscaAutomatica) {
        FOrigemConexao = TOrigemConexao::ocBuscaAutomSistemas;
        acnDiagnostico();
        return;
    }
    TSelecaoAtual& s = SelecaoAtual();
    const QVariantMap dados = item->data(PapelDados).toMap();
    if (dados.contains(QStringLiteral("ModeloID"))) {
        s.MontadoraID = dados.value(QStringLiteral("MontadoraID")).toLongLong();
        s.MontadoraDesc = dados.value(QStringLiteral("MontadoraDesc")).toString();
        s.GrupoID = dados.value(QStringLiteral("GrupoID")).toLongLong();
        s.GrupoDesc = dados.value(QStringLiteral("GrupoDesc")).toString();
        s.ModeloID = dados.value(QStringLiteral("ModeloID")).toLongLong();
        s.ModeloDesc = dados.value(QStringLiteral("ModeloDesc")).toString();
        s.SiglaID = dados.value(QStringLiteral("SiglaID")).toString();
        s.SiglaDesc = dados.value(QStringLiteral("SiglaDesc")).toString();
    }
    s.SistemaID = item->data(PapelTag).toLongLong();
    s.SistemaSimplesDesc = dados.value(QStringLiteral("SistemaSimplesDesc")).toString();
    s.SistemaDesc = dados.value(QStringLiteral("SistemaDesc")).toString();
    s.De = dados.value(QStringLiteral("De")).toString();
    s.Ate = dados.value(QStringLiteral("Ate")).toString();
    MostraSistemaSelecionado();
}

void TfrmSelecao::ItemAtivado(QListWidget* lista, QListWidgetItem* item) {
    if (item)
        emit lista->itemClicked(item);
}

// ---- the chosen system ---------------------------------------------------------------------

void TfrmSelecao::MostraSistemaSelecionado() {
    TSelecaoAtual& s = SelecaoAtual();
    try {
        s.CarregaGruposAssociacao(*DmTravenix(),
                                  OpcoesCatalogo(Contexto(), FChaveModoTeste, s.IconeCategoria));
        MostraConector();
        MostraAdaptadores();
    } catch (const std::exception& e) {
        DebugText(QString::fromUtf8(e.what()));
    }
    HabilitaOpcoes();
    MostraLista(tbiSistemaSelecionado, s.SistemaDesc, s.Breadcrumb(true, true, true));
    laySearch->hide();
    retOpcoes->show();
    tbcSistema->setCurrentWidget(tbcSistema->isTabVisible(0) ? tbiLocalizacao : tbiAdaptador1);
    Posiciona();
    btnExecutarDiagnostico->setFocus();
}

void TfrmSelecao::MostraConector() {
    const TSelecaoAtual& s = SelecaoAtual();
    auto q = LocalConector(*DmTravenix(), s.ModeloID, s.SistemaID);
    const QVariant valor = q->IsEmpty() ? QVariant() : q->Fields(0).Value();
    const QString local = valor.toString();
    imgLocalizacao->clear();
    lblLocalizacao->clear();
    if (valor.isNull() || local == QStringLiteral("--")) {
        tbcSistema->setTabVisible(0, false);
        return;
    }
    tbcSistema->setTabVisible(0, true);
    if (local == QStringLiteral("+")) {
        lblLocalizacao->setText(QStringLiteral("A localização do conector depende da carroceria."));
        imgLocalizacao->hide();
        return;
    }
    const QPixmap imagem(Contexto().PastaDados + QStringLiteral("localizacao/LOC_GEN_") + local +
                         QStringLiteral(".png"));
    // Without a picture the text takes the whole tab.
    imgLocalizacao->setVisible(!imagem.isNull());
    if (!imagem.isNull())
        imgLocalizacao->setPixmap(
            imagem.scaled(QSize(480, 320), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmSelecao::MostraAdaptadores() {
    const TSelecaoAtual& s = SelecaoAtual();
    const auto adaptadores = AdaptadoresSistema(*DmTravenix(), s.ModeloID, s.SistemaID);
    const auto mostra = [](const TAdaptadorCatalogo& adaptador, QLabel* imagem, QLabel* texto) {
        const QString arquivo =
            adaptador.Arquivo.isEmpty() ? QStringLiteral("OBD.png") : adaptador.Arquivo;
        const QPixmap foto(Contexto().PastaDados + QStringLiteral("adaptadores/") + arquivo);
        imagem->clear();
        imagem->setVisible(!foto.isNull());
        if (!foto.isNull())
            imagem->setPixmap(
                foto.scaled(QSize(320, 240), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        texto->setText(adaptador.Nome);
        texto->setProperty("tag", adaptador.Id);
    };
    const QString adaptador = Traduz(QStringLiteral("Adaptador"));
    lblAdaptador1->clear();
    imgAdaptador1->clear();
    if (!adaptadores.empty())
        mostra(adaptadores[0], imgAdaptador1, lblAdaptador1);
    const bool doisAdaptadores = adaptadores.size() > 1 && (!adaptadores[1].Arquivo.isEmpty() ||
                                                            !adaptadores[1].Nome.isEmpty());
    if (doisAdaptadores) {
        mostra(adaptadores[1], imgAdaptador2, lblAdaptador2);
        tbcSistema->setTabText(1, adaptador + QStringLiteral(" 1"));
        tbcSistema->setTabText(2, adaptador + QStringLiteral(" 2"));
    } else {
        tbcSistema->setTabText(1, adaptador);
    }
    tbcSistema->setTabVisible(2, doisAdaptadores);
}

void TfrmSelecao::HabilitaOpcoes() {
    const TSelecaoAtual& s = SelecaoAtual();
    btnFalhas->setEnabled(s.IDGrupoFalhas != 0 || s.IDGrupoFalhasGen != 0);
    btnAtuadores->setEnabled(s.IDGrupoAtuadores != 0);
    btnAjustes->setEnabled(s.IDGrupoAjustes != 0);
    btnParametros->setEnabled(s.IDGrupoParametros != 0 || s.IDGrupoVisualGraph != 0);
}

// ---- information lists ---------------------------------------------------------------------

void TfrmSelecao::MostraInfo(int tipo) {
    struct Textos {
        const char* Status;
        const char* Titulo;
        const char* Total;
    };
    static const Textos textos[] = {
        {"ListandoFalhas", "FalhasSistema", "TotalFalhas"},
        {"ListandoAtuadores", "AtuadoresSistema", "TotalAtuadores"},
        {"ListandoAjustes", "AjustesSistema", "TotalAjustes"},
        {"ListandoParametros", "ParametrosSistema", "TotalParametros"},
    };
    const Textos& t = textos[tipo - 1];
    const TSelecaoAtual& s = SelecaoAtual();
    int total = 0;
    const bool ok = CarregaLista(lstInfo, QString::fromLatin1(t.Status), [&](QListWidget& lista) {
        TDmTravenix& dm = *DmTravenix();
        const auto opcoes = OpcoesCatalogo(Contexto(), FChaveModoTeste, s.IconeCategoria);
        QStringList linhas;
        if (tipo == TipoFalhas)
            linhas = InfoFalhas(dm, opcoes, s.ModeloID, s.SistemaID);
        else if (tipo == TipoAtuadores)
            linhas = InfoAtuadores(dm, opcoes, s.ModeloID, s.SistemaID);
        else if (tipo == TipoAjustes)
            linhas = InfoAjustes(dm, opcoes, s.ModeloID, s.SistemaID);
        else
            for (const TInfoParametro& p : InfoParametros(dm, opcoes, s.ModeloID, s.SistemaID))
                linhas << (p.Unidade.isEmpty()
                               ? p.Titulo
                               : p.Titulo + QStringLiteral(" (") + p.Unidade + u')');
        for (const QString& linha : linhas)
            NovoItem(lista, linha.toUpper(), QVariant());
        const TTotaisInfo totais = TotaisInfo(dm, s.ModeloID, s.SistemaID);
        total = tipo == TipoFalhas      ? totais.Falhas
                : tipo == TipoAtuadores ? totais.Atuadores
                : tipo == TipoAjustes   ? totais.Ajustes
                                        : totais.Parametros;
        if (linhas.isEmpty())
            total = 0;
    });
    if (!ok)
        return;
    FTipoInfo = tipo;
    FTituloInfo = TraduzUpper(QString::fromLatin1(t.Titulo));
    lblInfoTitulo->setText(FTituloInfo);
    lblInfoTotal->setText(TraduzUpper(QString::fromLatin1(t.Total)) + u' ' +
                          QString::number(total));
    MostraTab(tbiInfoSistema);
    retOpcoes->hide();
    edtBusca->clear();
    laySearch->setVisible(tipo == TipoFalhas);
    Posiciona();
    if (tipo == TipoFalhas)
        edtBusca->setFocus();
    else
        lstInfo->setFocus();
}

void TfrmSelecao::InfoClicada(QListWidgetItem* item) {
    ControllerMensagemShow(FTituloInfo, item->text().contains(u' ')
                                            ? item->text()
                                            : item->text() + QStringLiteral(" "));
}

void TfrmSelecao::PesquisaFalha() {
    const TSelecaoAtual& s = SelecaoAtual();
    QString resultado;
    try {
        resultado = FalhaPorCodigo(*DmTravenix(),
                                   OpcoesCatalogo(Contexto(), FChaveModoTeste, s.IconeCategoria),
                                   s.ModeloID, s.SistemaID, edtBusca->text().trimmed());
    } catch (const std::exception& e) {
        DebugText(QString::fromUtf8(e.what()));
    }
    ControllerMensagemShow(QStringLiteral("PesquisaFalhas"),
                           resultado.isEmpty() ? QStringLiteral("NenhumaFalhaEncontrada")
                                               : resultado);
}

// ---- search --------------------------------------------------------------------------------

void TfrmSelecao::Buscar() {
    QWidget* tab = TabAtual();
    if (tab == tbiMontadora)
        BuscaNaLista(
            lstMontadoras, [this] { return CarregaMontadoras(); }, true);
    else if (tab == tbiGrupo)
        BuscaNaLista(
            lstGrupos, [this] { return CarregaGrupos(); }, true);
    else if (tab == tbiModelo)
        BuscaNaLista(
            lstModelos, [this] { return CarregaModelos(); }, true);
    else if (tab == tbiCategoria)
        BuscaNaLista(
            lstCategorias, [this] { return CarregaCategorias(); }, true);
    else if (tab == tbiSistema)
        BuscaNaLista(
            lstSistemas, [this] { return CarregaSistemas(); }, false);
    else if (tab == tbiGrupoComModelo)
        BuscaEntreListas();
    else if (tab == tbiInfoSistema && FTipoInfo == TipoFalhas)
        PesquisaFalha();
}

void TfrmSelecao::BuscaNaLista(QListWidget* lista, const std::function<bool()>& recarrega,
                               bool clica) {
    if (!recarrega())
        return;
    if (lista->count() == 1) {
        lista->setCurrentRow(0);
        if (clica)
            emit lista->itemClicked(lista->item(0));
    } else if (lista->count() == 0) {
        BuscaEntreListas();
    }
}

TPosicaoBusca TfrmSelecao::PosicaoBusca() const {
    const TSelecaoAtual& s = SelecaoAtual();
    TPosicaoBusca posicao;
    posicao.Montadora = s.MontadoraDesc;
    posicao.GrupoModelo = s.GrupoDesc;
    posicao.Modelo = s.ModeloDesc;
    QWidget* tab = TabAtual();
    posicao.Lista = tab == tbiGrupo            ? TListaBusca::Grupos
                    : tab == tbiModelo         ? TListaBusca::Modelos
                    : tab == tbiCategoria      ? TListaBusca::Categorias
                    : tab == tbiSistema        ? TListaBusca::Sistemas
                    : tab == tbiGrupoComModelo ? TListaBusca::Resultados
                                               : TListaBusca::Montadoras;
    return posicao;
}

void TfrmSelecao::BuscaEntreListas() {
    const QString texto = edtBusca->text();
    const TSelecaoAtual& s = SelecaoAtual();
    const auto opcoes = OpcoesCatalogo(Contexto(), FChaveModoTeste, s.IconeCategoria);
    const QString montadora = opcoes.Coluna(QStringLiteral("NOME_MONTADORA_"));
    const QString grupo = opcoes.Coluna(QStringLiteral("NOME_GRUPO_MODELO_"));
    const QString modelo = opcoes.Coluna(QStringLiteral("NOME_MODELO_"));
    const auto dadosVeiculo = [&](const TQuery& q) {
        QVariantMap dados;
        dados[QStringLiteral("MontadoraID")] = Inteiro(q, QStringLiteral("ID_MONTADORA"));
        dados[QStringLiteral("MontadoraDesc")] =
            NomeExibicaoMontadora(Texto(q, montadora).toUpper());
        dados[QStringLiteral("GrupoID")] = Inteiro(q, QStringLiteral("ID_GRUPO_MODELO"));
        dados[QStringLiteral("GrupoDesc")] = Texto(q, grupo).toUpper();
        dados[QStringLiteral("ModeloID")] = Inteiro(q, QStringLiteral("ID_MODELO"));
        dados[QStringLiteral("ModeloDesc")] = Texto(q, modelo).toUpper();
        return dados;
    };
    QWidget* origem = TabAtual();
    const TPosicaoBusca posicao = PosicaoBusca();
    const bool porModelo =
        CarregaLista(lstGrupoComModelo, QStringLiteral("Pesquisando"), [&](QListWidget& lista) {
            auto q = BuscaPorModelo(*DmTravenix(), opcoes, texto);
            for (; !q->Eof(); q->Next()) {
                const QVariantMap dados = dadosVeiculo(*q);
                QListWidgetItem* item =
                    NovoItem(lista,
                             dados[QStringLiteral("GrupoDesc")].toString() + u' ' +
                                 dados[QStringLiteral("ModeloDesc")].toString(),
                             dados[QStringLiteral("ModeloID")]);
                item->setData(PapelDados, dados);
            }
        });
    if (porModelo && lstGrupoComModelo->count() > 0) {
        MostraLista(tbiGrupoComModelo, Traduz(QStringLiteral("GRUPOCOMMODELOS")), QString());
        return;
    }
    const bool porSistema =
        CarregaLista(lstSistemas, QStringLiteral("Pesquisando"), [&](QListWidget& lista) {
            const QString categoria = opcoes.Coluna(QStringLiteral("TITULO_"));
            auto q = BuscaPorSistema(*DmTravenix(), opcoes, texto, posicao);
            for (; !q->Eof(); q->Next()) {
                QVariantMap dados = dadosVeiculo(*q);
                const QString nome = Texto(*q, opcoes.Coluna(QStringLiteral("NOME_SISTEMA_")));
                const QString sigla = Texto(*q, categoria);
                dados[QStringLiteral("SiglaID")] = Texto(*q, QStringLiteral("ID_SIGLA"));
                dados[QStringLiteral("SiglaDesc")] = sigla.toUpper();
                dados[QStringLiteral("SistemaSimplesDesc")] = nome;
                dados[QStringLiteral("De")] = Texto(*q, QStringLiteral("ANO_DE"));
                dados[QStringLiteral("Ate")] = Texto(*q, QStringLiteral("ANO_ATE"));
                const QString desc = (DescricaoSistema(sigla, nome) +
                                      FaixaAnos(dados[QStringLiteral("De")].toString(),
                                                dados[QStringLiteral("Ate")].toString()))
                                         .toUpper();
                dados[QStringLiteral("SistemaDesc")] = desc;
                QListWidgetItem* item =
                    NovoItem(lista,
                             dados[QStringLiteral("MontadoraDesc")].toString() + u'\n' +
                                 dados[QStringLiteral("GrupoDesc")].toString() + u' ' +
                                 dados[QStringLiteral("ModeloDesc")].toString() + u'\n' +
                                 sigla.toUpper() + u'\n' + desc,
                             Inteiro(*q, QStringLiteral("ID_SISTEMA")));
                item->setData(PapelDados, dados);
                item->setIcon(Icone(QStringLiteral("icon_diag"), 64));
            }
        });
    if (porSistema && lstSistemas->count() > 0) {
        FUltTab = origem;
        FSistemasDaBusca = true;
        MostraLista(tbiSistema, Traduz(QStringLiteral("SISTEMAS")), QString());
        return;
    }
    ControllerMensagemShow(QStringLiteral("Pesquisa"), QStringLiteral("NenhumRegistroEncontrado"));
}

// ---- last tested systems -------------------------------------------------------------------

void TfrmSelecao::MostraUltimosSistemas() {
    if (!FUltimosTestados || FUltimosTestados->Count() == 0) {
        ControllerMensagemShow(QStringLiteral("Atencao"), QStringLiteral("NenhumUltSistemas"));
        return;
    }
    const TEscala escala(Contexto().FatorEscala);
    try {
        lstUltSistemas->clear();
        for (int i = FUltimosTestados->Count() - 1; i >= 0; --i) {
            const TClassDiagnostico* d = FUltimosTestados->Items(i);
            auto* item = new QListWidgetItem(lstUltSistemas);
            item->setData(PapelTag, d->DiagID());
            auto* linha = new QWidget;
            auto* lay = new QHBoxLayout(linha);
            auto* texto = new QLabel(QStringLiteral("<b>%1/%2: %3 %4</b><br>%5<br>%6<br>%7: %8")
                                         .arg(Traduz(QStringLiteral("TituloData")).toHtmlEscaped(),
                                              Traduz(QStringLiteral("TituloHora")).toHtmlEscaped(),
                                              d->Data().toHtmlEscaped(), d->Hora().toHtmlEscaped(),
                                              (d->MontadoraDesc() + QStringLiteral(" - ") +
                                               d->GrupoDesc() + u' ' + d->ModeloDesc())
                                                  .toHtmlEscaped(),
                                              d->SistemaDesc().toHtmlEscaped(),
                                              Traduz(QStringLiteral("TotalFalhas")).toHtmlEscaped(),
                                              QString::number(d->ListaFalhas().Count())),
                                     linha);
            texto->setObjectName(QStringLiteral("lblUltimo"));
            auto* botoes = new QVBoxLayout;
            auto* recarrega = new QLabel(linha);
            recarrega->setPixmap(DmImages()
                                     ? DmImages()->Imagem(QStringLiteral("download"), QSize(36, 36))
                                     : QPixmap());
            auto* relatorio = new QLabel(linha);
            relatorio->setPixmap(
                DmImages() ? DmImages()->Imagem(QStringLiteral("NVonPreto"), QSize(36, 36))
                           : QPixmap());
            botoes->addWidget(recarrega);
            botoes->addWidget(relatorio);
            lay->addWidget(texto, 1);
            lay->addLayout(botoes);
            for (QWidget* w : {static_cast<QWidget*>(texto), static_cast<QWidget*>(recarrega),
                               static_cast<QWidget*>(relatorio), linha})
                w->setAttribute(Qt::WA_TransparentForMouseEvents);
            item->setSizeHint(QSize(0, escala(110)));
            lstUltSistemas->setItemWidget(item, linha);
        }
    } catch (const std::exception& e) {
        DebugText(QString::fromUtf8(e.what()));
        QFile::remove(Contexto().PastaDados + ArquivoUltTestados);
        FUltimosTestados->Clear();
        lstUltSistemas->clear();
        ControllerMensagemShow(QStringLiteral("Atencao"), QStringLiteral("NenhumUltSistemas"));
        return;
    }
    lstUltSistemas->scrollToTop();
    MostraLista(tbiUltSistemas, TraduzUpper(QStringLiteral("UltimosSistemas")), QString());
    laySearch->hide();
    Posiciona();
    lstUltSistemas->setFocus();
}

void TfrmSelecao::UltimoSistemaClicado(QListWidgetItem* item, const QPoint& posicao) {
    const TEscala escala(Contexto().FatorEscala);
    const QRect area = lstUltSistemas->visualItemRect(item);
    if (posicao.x() < area.right() - escala(LarguraBotoesUltimo))
        return;
    const QString diagID = item->data(PapelTag).toString();
    if (posicao.y() - area.top() > escala(TopoBotaoRelatorio))
        AbreRelatorioNorvia(diagID);
    else
        RecarregaUltimoSistema(diagID);
}

void TfrmSelecao::RecarregaUltimoSistema(const QString& diagID) {
    const TClassDiagnostico* registro = nullptr;
    for (int i = 0; i < FUltimosTestados->Count() && !registro; ++i)
        if (FUltimosTestados->Items(i)->DiagID() == diagID)
            registro = FUltimosTestados->Items(i);
    if (!registro)
        return;
    TSelecaoAtual& s = SelecaoAtual();
    s.CopiaDe(*registro);
    try {
        s.CarregaGruposAssociacao(*DmTravenix(),
                                  OpcoesCatalogo(Contexto(), FChaveModoTeste, s.IconeCategoria));
    } catch (const std::exception& e) {
        DebugText(QString::fromUtf8(e.what()));
    }
    FOrigemConexao = TOrigemConexao::ocUltSistemas;
    ControllerStatusShow(QStringLiteral("Aguarde"));
    acnDiagnostico();
}

// ---- navigation ----------------------------------------------------------------------------

void TfrmSelecao::VoltaParaLista(QWidget* tab) {
    const TSelecaoAtual& s = SelecaoAtual();
    struct Lista {
        QWidget* Tab;
        QListWidget* Widget;
        int Completa;
        std::function<bool()> Recarrega;
        QString Titulo;
        QString Breadcrumb;
    };
    const Lista listas[] = {
        {tbiMontadora, lstMontadoras, s.QtdMontadoras, [this] { return CarregaMontadoras(); },
         QStringLiteral("MONTADORAS"), QString()},
        {tbiGrupo, lstGrupos, s.QtdGrupos, [this] { return CarregaGrupos(); },
         QStringLiteral("GRUPOMODELOS"), s.Breadcrumb(false, false, false)},
        {tbiModelo, lstModelos, s.QtdModelos, [this] { return CarregaModelos(); },
         QStringLiteral("MODELOS"), s.Breadcrumb(true, false, false)},
        {tbiCategoria, lstCategorias, s.QtdCategorias, [this] { return CarregaCategorias(); },
         QStringLiteral("CATEGORIAS"), s.Breadcrumb(true, true, false)},
        {tbiSistema, lstSistemas, s.QtdSistemas, [this] { return CarregaSistemas(); },
         QStringLiteral("SISTEMAS"), s.Breadcrumb(true, true, true)},
        {tbiGrupoComModelo, lstGrupoComModelo, 0, {}, QStringLiteral("GRUPOCOMMODELOS"), QString()},
    };
    for (const Lista& lista : listas) {
        if (lista.Tab != tab)
            continue;
        // A filtered list comes back whole.
        int mostradas = lista.Widget->count();
        if (mostradas > 0 && lista.Widget->item(0)->data(PapelTag).toString() == TagBuscaAutomatica)
            --mostradas;
        if (lista.Recarrega && mostradas < lista.Completa) {
            edtBusca->clear();
            lista.Recarrega();
        }
        MostraLista(tab, Traduz(lista.Titulo), lista.Breadcrumb);
        lista.Widget->setFocus();
        return;
    }
}

void TfrmSelecao::Voltar() {
    pnlMenu->hide();
    QWidget* tab = TabAtual();
    if (tab == tbiModalidades) {
        ConfirmaSaida();
    } else if (tab == tbiMontadora || tab == tbiBuscaAutomatica || tab == tbiUltSistemas) {
        Home();
    } else if (tab == tbiGrupo || tab == tbiGrupoComModelo) {
        VoltaParaLista(tbiMontadora);
    } else if (tab == tbiModelo) {
        VoltaParaLista(tbiGrupo);
    } else if (tab == tbiCategoria) {
        VoltaParaLista(FUltTab == tbiGrupoComModelo ? tbiGrupoComModelo : tbiModelo);
    } else if (tab == tbiSistema) {
        if (FSistemasDaBusca && !edtBusca->text().isEmpty() && FUltTab) {
            VoltaParaLista(FUltTab);
        } else {
            if (FSistemasDaBusca)
                edtBusca->clear();
            VoltaParaLista(tbiCategoria);
            if (FSistemasDaBusca || !FListaBuscaAutomaticaCategorias)
                CarregaCategorias();
        }
        FSistemasDaBusca = false;
    } else if (tab == tbiSistemaSelecionado) {
        MostraLista(tbiSistema, Traduz(QStringLiteral("SISTEMAS")),
                    FSistemasDaBusca ? QString() : SelecaoAtual().Breadcrumb(true, true, true));
        lstSistemas->setFocus();
    } else if (tab == tbiInfoSistema) {
        edtBusca->clear();
        MostraSistemaSelecionado();
    }
}

void TfrmSelecao::Home() {
    pnlMenu->hide();
    edtBusca->clear();
    ResetaCabecalho();
    retOpcoes->hide();
    MostraTab(tbiModalidades);
    lstModalidades->setFocus();
}

void TfrmSelecao::ConfirmaSaida() {
    ControllerConfirmacaoShow(QStringLiteral("Confirmacao"), QStringLiteral("ConfirmaFecharSW"),
                              [this](QObject*, int resultado) {
                                  if (resultado != ResultadoConfirmado)
                                      return;
                                  btnSair->setEnabled(false);
                                  ControllerStatusShow(QStringLiteral("EncerrandoAplicacao"));
                                  if (FEventClose)
                                      FEventClose();
                              });
}

void TfrmSelecao::AtualizaIconeNorvia() {
    // No company can be logged in before the cloud service is in the program.
    if (DmImages())
        imgNorvia->setPixmap(DmImages()->Imagem(QStringLiteral("NVoff"), QSize(36, 36)));
}

// ---- hand-overs still waiting for their part of the program ---------------------------------

void TfrmSelecao::FuncaoIndisponivel(const QString& funcao) {
    DebugText(QStringLiteral("Função ainda não disponível: ") + funcao);
    ControllerStatusHide();
    ControllerMensagemShow(QStringLiteral("Informacao"),
                           funcao + QStringLiteral(": função ainda não disponível nesta versão."));
}

void TfrmSelecao::acnDiagnostico() {
    FuncaoIndisponivel(QStringLiteral("Diagnóstico"));
}

void TfrmSelecao::AbreBuscaAutomaticaUltima() {
    FuncaoIndisponivel(QStringLiteral("Busca automática"));
}

void TfrmSelecao::AbreRelatorioNorvia(const QString& diagID) {
    FuncaoIndisponivel(QStringLiteral("Relatório Norvia ") + diagID);
}

void TfrmSelecao::acnMeuTarvik() {
    FOrigemConexao = TOrigemConexao::ocMenu;
    FuncaoIndisponivel(QStringLiteral("Meu Tarvik"));
}

void TfrmSelecao::acnNorvia() {
    FuncaoIndisponivel(QStringLiteral("Norvia"));
}

void TfrmSelecao::acnLogoutNorvia() {
    ControllerMensagemShow(QStringLiteral("Atencao"), QStringLiteral("NaoEstaLogadoNorvia"));
}

void TfrmSelecao::acnConferirArquivos() {
    AddString(QStringLiteral("ATUALIZACAO"), QStringLiteral("CRC_FLX"), QString());
    FuncaoIndisponivel(QStringLiteral("Conferir Arquivos"));
}

void TfrmSelecao::acnOsciloscopio() {
    FuncaoIndisponivel(QStringLiteral("Osciloscópio"));
}

// ---- keyboard, mouse and layout ------------------------------------------------------------

void TfrmSelecao::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        if (ControllerMensagemVisivel())
            return;
        Voltar();
        return;
    }
    QWidget::keyPressEvent(evento);
}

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
            ItemAtivado(lista, lista->currentItem());
            return true;
        }
        if (lista && tecla->key() == Qt::Key_Escape) {
            Voltar();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TfrmSelecao::closeEvent(QCloseEvent* evento) {
    tmrNorvia->stop();
    DebugSave(QStringLiteral("OnClose"));
    QWidget::closeEvent(evento);
}

void TfrmSelecao::resizeEvent(QResizeEvent*) {
    Posiciona();
}

void TfrmSelecao::Posiciona() {
    const TEscala escala(Contexto().FatorEscala);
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
    imgNorvia->setGeometry(direita, 0, botao, botao);
    if (!btnHome->isHidden()) {
        direita -= botao;
        btnHome->setGeometry(direita, 0, botao, botao);
    }
    const int margem = std::max(esquerda, w - direita);
    lblTitulo->setGeometry(margem, 0, std::max(0, w - 2 * margem), titulo);
    imgLogo->setGeometry(margem, 0, std::max(0, w - 2 * margem), titulo);
    int y = titulo;
    if (!lblBreadcrumb->isHidden()) {
        lblBreadcrumb->setGeometry(0, y, w, escala(AlturaBreadcrumb));
        y += escala(AlturaBreadcrumb);
    }
    const int lateral = escala.MargemLateral(16, w, 320);
    if (!laySearch->isHidden()) {
        const int h = escala(AlturaBusca);
        laySearch->setGeometry(lateral, y + escala(4), w - 2 * lateral, h);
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
    tbcPrincipal->setGeometry(lateral, y, w - 2 * lateral, std::max(0, baixo - y));
    btnExecutarDiagnostico->setMinimumHeight(escala(48));
    pnlMenu->setGeometry(0, titulo, std::min(w, escala(LarguraMenu)), height() - titulo);
}

} // namespace travenix
