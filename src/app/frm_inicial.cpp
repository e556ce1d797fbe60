#include "app/frm_inicial.h"

#include "app/startup/etapa_online.h"
#include "app/startup/inicio_programa.h"
#include "app/startup/liberacao_final.h"
#include "app/startup/producao.h"
#include "common/falha.h"
#include "context/internet_check.h"
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "database/catalogo_filtros.h"
#include "diagnosis/model/valor_parametro.h"
#include "diagnosis/session/consulta_status_catalogo.h"
#include "i18n/dicionario.h"
#include "selection/opcoes_catalogo.h"
#include "settings/conf_locais.h"
#include "trace/debug.h"
#include "ui/images/imagem_lista.h"
#include "ui/selection/frm_selecao.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/execucao_protegida.h"
#include "ui/toolkit/overlay.h"
#include "ui/toolkit/tema.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace travenix {

namespace {

constexpr int IntervaloInicializaMs = 100;
const QSize TamanhoJanela(1280, 800);

// Start picture layout, in logical units scaled by FatorEscala.
constexpr double TopoLogo = 90;
constexpr double LarguraLogo = 300;
constexpr double AlturaLogo = 95;
constexpr double AlturaLogoFabricante = 70;
constexpr double MargemLogoFabricante = 10;
constexpr double MargemInferiorLogoFabricante = 30;
// Side margin of the message dialogs and the status box.
constexpr float MargemMensagens = 20;
constexpr float MargemStatus = 10;

const QString FundoPaisagem = QStringLiteral("FundoCarroWide");
const QString FundoRetrato = QStringLiteral("FundoCarroPortrait");
const QString LogoProduto = QStringLiteral("logo_travenix");
const QString LogoFabricante = QStringLiteral("logo_tarvik");
const QString LogoParceiro = QStringLiteral("logo_velmora");

QString TextoErro(const std::exception& erro) {
    return QString::fromUtf8(erro.what());
}

void ConfiguraDialogos(float escala) {
    ControllerConfiguraMensagens(Tema::CorPrimariaEscura, Tema::CorPrimaria, escala,
                                 MargemMensagens);
    ControllerConfiguraStatus(Tema::CorStatusInicio, Tema::CorStatusFim, escala, MargemStatus);
}

} // namespace

TfrmInicial::TfrmInicial(bool janela)
    : FJanela(janela), retFundoVazio(new TImagemLista(QStringLiteral("retFundoVazio"),
                                                      TImagemLista::Modo::Cobre, this)),
      imgLogo(new TImagemLista(QStringLiteral("imgLogo"), TImagemLista::Modo::Ajusta, this)),
      imgLogoFabricante(
          new TImagemLista(QStringLiteral("imgLogoFabricante"), TImagemLista::Modo::Ajusta, this)),
      layTelas(new QWidget(this)), tmrInicializa(new QTimer(this)),
      FacnFinalizar(new QAction(this)) {
    setObjectName(QStringLiteral("frmInicial"));
    setWindowTitle(QStringLiteral("Travenix"));
    setStyleSheet(QStringLiteral("#frmInicial { background: #04121f; }"));
    setAttribute(Qt::WA_StyledBackground);
    if (!FJanela)
        setWindowFlag(Qt::FramelessWindowHint);
    resize(TamanhoJanela);

    retFundoVazio->SetNome(FundoPaisagem);
    imgLogo->SetNome(LogoProduto);
    imgLogoFabricante->SetNome(LogoFabricante);
    layTelas->setObjectName(QStringLiteral("layTelas"));
    // Every screen fills the whole area; the one raised last is in front.
    auto* grade = new QGridLayout(layTelas);
    grade->setContentsMargins(0, 0, 0, 0);

    tmrInicializa->setObjectName(QStringLiteral("tmrInicializa"));
    tmrInicializa->setInterval(IntervaloInicializaMs);
    tmrInicializa->setSingleShot(true);
    connect(tmrInicializa, &QTimer::timeout, this, &TfrmInicial::tmrInicializaTimer);
    FacnFinalizar->setObjectName(QStringLiteral("acnFinalizar"));
    connect(FacnFinalizar, &QAction::triggered, this, &TfrmInicial::acnFinalizarExecute);

    DefineHospedeOverlays(this);
    FormCreate();
}

TfrmInicial::~TfrmInicial() {
    if (HospedeOverlays() == this)
        DefineHospedeOverlays(nullptr);
}

TfrmSelecao* TfrmInicial::FrmSelecao() const {
    return FFrmSelecao;
}

void TfrmInicial::Exibe() {
    if (FJanela) {
        resize(TamanhoJanela);
        show();
    } else {
        // Without a window manager (kiosk, virtual X server) full screen is only a request.
        if (const QScreen* tela = QGuiApplication::primaryScreen())
            setGeometry(tela->geometry());
        showFullScreen();
    }
}

void TfrmInicial::FormCreate() {
    TContextoPrograma& ctx = Contexto();
    try {
        FFrmSelecao = nullptr;
        ctx.InternetDisponivel = TemInternet();
        if (ctx.InternetDisponivel)
            FEtapaOnline = CriaEtapaOnline();
        PreparaContexto(ctx);
        ConfiguraDialogos(ctx.FatorEscala);
        if (ctx.EdicaoParceiro)
            imgLogoFabricante->SetNome(LogoParceiro);
    } catch (const std::exception& erro) {
        DebugText(TextoErro(erro));
        DebugSave(QStringLiteral("CreateErro"));
        EncerraComMensagem(QStringLiteral("Falha"), TextoErro(erro));
        return;
    }

    CarregaDicionario();
    if (FSequenciaParada)
        return;
    CarregaConfLocais(ctx.PastaBase);
    ctx.DebugTotal = DecideDebugTotal(ctx, NumeroSerieGuardado(), FEtapaOnline.get());
    ctx.DebugAtivo = ctx.DebugTotal;
}

void TfrmInicial::CarregaDicionario() {
    const TContextoPrograma& ctx = Contexto();
    if (FEtapaOnline)
        FEtapaOnline->AtualizaDicionarios();
    const QString arquivo = ctx.PastaBase + ArquivoDicionarioMensagens;
    if (!QFileInfo::exists(arquivo)) {
        EncerraComMensagem(QStringLiteral("Falha"), QStringLiteral("Falha ao acessar Dicionário"));
        return;
    }
    try {
        TDicionario::Inicializa(arquivo, ctx.Idioma);
    } catch (const std::exception& erro) {
        DebugText(TextoErro(erro));
        DebugSave(QStringLiteral("TDicionarioErro"));
        EncerraComMensagem(QStringLiteral("Falha"), TextoErro(erro));
    }
}

void TfrmInicial::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (FMostrado)
        return;
    FMostrado = true;
    FormShow();
}

void TfrmInicial::FormShow() {
    Posiciona();
    if (!FTextoFalha.isEmpty()) {
        ControllerMensagemShow(FTituloFalha, FTextoFalha, [this](QObject*, int) { Encerra(); });
        return;
    }
    ExecutaProtegido(QStringLiteral("InicialShowErro"), [this] {
        const TContextoPrograma& ctx = Contexto();
        if (!ctx.DebugAtivo) {
            ControllerStatusShow(QStringLiteral("Aguarde"));
            if (!LimpaPastaLogs(ctx.PastaLogs))
                DebugText(QStringLiteral("Erro ao apagar logs"));
            ControllerStatusHide();
        }
        FPermissaoGPS = true;
        FPermissaoStorage = true;
        tmrInicializa->start();
    });
}

void TfrmInicial::tmrInicializaTimer() {
    tmrInicializa->stop();
    if (!FPermissaoGPS || !FPermissaoStorage) {
        ControllerMensagemShow(QStringLiteral("AplicativoSeraEncerrado"),
                               QStringLiteral("AplicacaoNecessitaPermissoes"),
                               [this](QObject*, int) { Encerra(); });
        return;
    }
    ExecutaProtegido(QStringLiteral("ResizeFrmInicialErro"), [this] {
        const QSize tela = TamanhoTela();
        CalculaEscala(Contexto(), tela.width(), tela.height());
        ConfiguraDialogos(Contexto().FatorEscala);
        Posiciona();
    });
    if (FEtapaOnline)
        FEtapaOnline->VerificaVersao([this] { InicializaPrincipal(); }, [this] { Encerra(); });
    else
        InicializaPrincipal();
}

void TfrmInicial::InicializaPrincipal() {
    const auto continua = [this] {
        if (QFileInfo::exists(Contexto().PastaComum + ArquivoProducao))
            IniciaProducao();
        else
            AbreBanco();
    };
    if (FEtapaOnline)
        FEtapaOnline->DownloadsEssenciais(continua, [this] { Encerra(); });
    else
        continua();
}

void TfrmInicial::IniciaProducao() {
    ExecutaProtegido(QStringLiteral("ProducaoErro"), [this] {
        const TContextoPrograma& ctx = Contexto();
        FProducao =
            std::make_unique<TClassProducao>(ctx.PastaComum + ArquivoProducao, ctx.PastaBase);
        FProducao->SetEvent_Status([](const QString& texto) { ControllerStatusShow(texto); });
        FProducao->SetEvent_CloseStatus([] { ControllerStatusHide(); });
        FProducao->SetEvent_Finalizado([this] {
            if (FProducao->Erro().isEmpty())
                Encerra();
            else
                EncerraComMensagem(QStringLiteral("Falha"), FProducao->Erro());
        });
        FProducao->Inicia();
    });
}

void TfrmInicial::AbreBanco() {
    bool aberto = false;
    try {
        ControllerStatusShow(QStringLiteral("ConectandoDTB"));
        QString mensagem;
        aberto = AbreBancoDados(Contexto().PastaDados, mensagem) && CatalogoPresente();
        if (!mensagem.isEmpty())
            DebugText(mensagem);
        if (aberto) {
            InstalaConsultaStatusParametro(*DmTravenix(),
                                           OpcoesCatalogo(Contexto(), false, QString()));
            ControllerStatusHide();
            if (!FFrmSelecao) {
                FFrmSelecao = new TfrmSelecao(layTelas);
                layTelas->layout()->addWidget(FFrmSelecao);
            }
            FFrmSelecao->SetEventClose([this] { FacnFinalizar->trigger(); });
            FFrmSelecao->ShowModalidades();
        }
    } catch (const std::exception& erro) {
        DebugText(TextoErro(erro));
        DebugSave(QStringLiteral("InicializacaoTabelasErro"));
        aberto = false;
    }
    if (!aberto)
        EncerraComMensagem(QStringLiteral("AplicativoSeraEncerrado"),
                           QStringLiteral("FalhaBancoDados"));
}

void TfrmInicial::acnFinalizarExecute() {
    close();
}

void TfrmInicial::Finaliza() {
    ControllerHideMensagens();
    SetConsultaStatusParametro({}); // it reads the database that closes next
    if (TDmTravenix* dm = DmTravenix())
        dm->EncerraDataModule();
    SalvaConfLocais(Contexto().PastaBase);
    ExecutaLiberacaoFinal();
    if (FFrmSelecao) {
        FFrmSelecao->close();
        delete FFrmSelecao;
    }
}

void TfrmInicial::closeEvent(QCloseEvent* evento) {
    if (!FFinalizado) {
        FFinalizado = true;
        tmrInicializa->stop();
        try {
            Finaliza();
        } catch (const std::exception& erro) {
            DebugText(TextoErro(erro));
            evento->ignore();
            ControllerMensagemShow(QStringLiteral("FALHA ONCLOSE"), TextoErro(erro),
                                   [this](QObject*, int) { close(); });
            return;
        }
    }
    if (!FEncerrado) {
        FEncerrado = true;
        DebugPrograma().LiberaObjetoDebug();
    }
    evento->accept();
}

void TfrmInicial::EncerraComMensagem(const QString& titulo, const QString& texto) {
    FSequenciaParada = true;
    tmrInicializa->stop();
    if (!FMostrado) {
        FTituloFalha = titulo;
        FTextoFalha = texto;
        return;
    }
    ControllerMensagemShow(titulo, texto, [this](QObject*, int) { Encerra(); });
}

void TfrmInicial::Encerra() {
    // Closing from inside a dialog's answer: let the dialog finish first.
    QTimer::singleShot(0, this, [this] { close(); });
}

void TfrmInicial::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Posiciona();
}

void TfrmInicial::Posiciona() {
    const TEscala escala(Contexto().FatorEscala);
    retFundoVazio->SetNome(width() > height() ? FundoPaisagem : FundoRetrato);
    retFundoVazio->setGeometry(rect());
    const int margem = escala(MargemLogoFabricante);
    const int larguraLogo = qMin(escala(LarguraLogo), width() - 2 * margem);
    imgLogo->setGeometry((width() - larguraLogo) / 2, escala(TopoLogo), larguraLogo,
                         escala(AlturaLogo));
    const int alturaFabricante = escala(AlturaLogoFabricante);
    imgLogoFabricante->setGeometry(
        margem, height() - escala(MargemInferiorLogoFabricante) - alturaFabricante,
        width() - 2 * margem, alturaFabricante);
    // Created after the pictures and before any dialog, so it sits between them.
    layTelas->setGeometry(rect());
}

QSize TfrmInicial::TamanhoTela() const {
    // In a window the window is the program's screen; full screen it is the primary screen.
    if (FJanela || !QGuiApplication::primaryScreen())
        return size();
    return QGuiApplication::primaryScreen()->size();
}

} // namespace travenix
