/*
 * Implements the start sequence as steps called by the screen. Cria prepares the context, the
 * online stage and the dictionary, and Mostra arms the start timer. The timer's tick chains the
 * version check, the essential downloads, then production or the database open; each online step
 * continues through a success callback and ends through a failure callback that closes the screen.
 * Every failure goes through EncerraComMensagem, which sets FSequenciaParada and either stores the
 * message until the first show or shows it at once.
 */
#include "app/startup/sequencia_inicial.h"

#include "app/startup/etapa_online.h"
#include "app/startup/inicio_programa.h"
#include "app/startup/producao.h"
#include "app/startup/tela_inicial.h"
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "diagnosis/session/consulta_status_catalogo.h"
#include "i18n/dicionario.h"
#include "selection/opcoes_catalogo.h"
#include "settings/conf_locais.h"
#include "trace/debug.h"
#include "trace/execucao_protegida.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace travenix {

TSequenciaInicial::TSequenciaInicial(TTelaInicial& tela, TVerificaInternet temInternet)
    : FTela(tela), FTemInternet(std::move(temInternet)), FSaida(tela) {}

TSequenciaInicial::~TSequenciaInicial() = default;

void TSequenciaInicial::Cria() {
    TContextoPrograma& ctx = Contexto();
    const auto falha = ExecutaProtegido(QStringLiteral("CreateErro"), [&] {
        // InternetDisponivel is set before PreparaContexto, which keeps it. The online stage
        // exists only with internet, so every later use of FEtapaOnline checks for null.
        ctx.InternetDisponivel = FTemInternet();
        if (ctx.InternetDisponivel)
            FEtapaOnline = CriaEtapaOnline(FTela);
        PreparaContexto(ctx);
        FTela.ConfiguraDialogos(ctx.FatorEscala);
        if (ctx.EdicaoParceiro)
            FTela.MostraLogoParceiro();
    });
    // A failure here skips the dictionary, the settings and the tracing decision; Mostra shows the
    // stored message later.
    if (falha) {
        EncerraComMensagem(QStringLiteral("Falha"), *falha);
        return;
    }

    CarregaDicionario();
    // A dictionary failure also stops the sequence here, before the settings are read.
    if (FSequenciaParada)
        return;
    CarregaConfLocais(ctx.PastaBase);
    ctx.DebugTotal = DecideDebugTotal(ctx, NumeroSerieGuardado(), FEtapaOnline.get());
    // DebugAtivo starts equal to DebugTotal; Mostra empties the logs only when it is false.
    ctx.DebugAtivo = ctx.DebugTotal;
}

void TSequenciaInicial::CarregaDicionario() {
    const TContextoPrograma& ctx = Contexto();
    // The copy's result is ignored: only the file's presence after the copy and the online update
    // decides whether loading goes on.
    CopiaDicionarioInstalado(QCoreApplication::applicationDirPath(), ctx.PastaBase);
    if (FEtapaOnline)
        FEtapaOnline->AtualizaDicionarios();
    const QString arquivo = ctx.PastaBase + ArquivoDicionarioMensagens;
    if (!QFileInfo::exists(arquivo)) {
        EncerraComMensagem(QStringLiteral("Falha"), QStringLiteral("Falha ao acessar Dicionário"));
        return;
    }
    const auto falha = ExecutaProtegido(QStringLiteral("TDicionarioErro"),
                                        [&] { TDicionario::Inicializa(arquivo, ctx.Idioma); });
    if (falha)
        EncerraComMensagem(QStringLiteral("Falha"), *falha);
}

void TSequenciaInicial::Mostra() {
    if (FMostrado)
        return;
    FMostrado = true;
    // Laid out before the pending-failure branch, so the message also appears over a positioned
    // screen.
    FTela.Posiciona();
    if (FSequenciaParada) {
        FTela.MostraMensagem(FTituloFalha, FTextoFalha, [this] { FTela.Fecha(); });
        return;
    }
    ExecutaProtegido(QStringLiteral("InicialShowErro"), [this] {
        if (!Contexto().DebugAtivo)
            LimpaLogs();
        // Both permissions are set here before the timer is armed, so the permission check in the
        // tick passes on this path.
        FPermissaoGPS = true;
        FPermissaoStorage = true;
        FTela.ArmaInicializacao();
    });
}

void TSequenciaInicial::LimpaLogs() {
    FTela.MostraStatus(QStringLiteral("Aguarde"));
    if (!LimpaPastaLogs(Contexto().PastaLogs))
        DebugText(QStringLiteral("Erro ao apagar logs"));
    FTela.EscondeStatus();
}

void TSequenciaInicial::tmrInicializaTimer() {
    // Stopped first so that each armed timer gives exactly one tick.
    FTela.ParaInicializacao();
    if (!FPermissaoGPS || !FPermissaoStorage) {
        FTela.MostraMensagem(QStringLiteral("AplicativoSeraEncerrado"),
                             QStringLiteral("AplicacaoNecessitaPermissoes"),
                             [this] { FTela.Fecha(); });
        return;
    }
    // The result is not checked: a scale failure is traced and the start goes on.
    ExecutaProtegido(QStringLiteral("ResizeFrmInicialErro"), [this] { AplicaEscala(); });
    if (FEtapaOnline)
        FEtapaOnline->VerificaVersao([this] { InicializaPrincipal(); }, [this] { FTela.Fecha(); });
    else
        InicializaPrincipal();
}

void TSequenciaInicial::AplicaEscala() {
    const QSize tamanho = FTela.TamanhoTela();
    CalculaEscala(Contexto(), tamanho.width(), tamanho.height());
    FTela.ConfiguraDialogos(Contexto().FatorEscala);
    FTela.Posiciona();
}

void TSequenciaInicial::InicializaPrincipal() {
    const auto continua = [this] {
        // The payload file's presence chooses the branch. A successful production ends with the
        // screen closing rather than the selection screen.
        if (QFileInfo::exists(Contexto().PastaComum + ArquivoProducao))
            IniciaProducao();
        else
            AbreBanco();
    };
    if (FEtapaOnline)
        FEtapaOnline->DownloadsEssenciais(continua, [this] { FTela.Fecha(); });
    else
        continua();
}

void TSequenciaInicial::IniciaProducao() {
    ExecutaProtegido(QStringLiteral("ProducaoErro"), [this] {
        const TContextoPrograma& ctx = Contexto();
        // Owned by the sequence so that the Finalizado callback can still read Erro after Inicia
        // has returned.
        FProducao =
            std::make_unique<TClassProducao>(ctx.PastaComum + ArquivoProducao, ctx.PastaBase);
        FProducao->SetEvent_Status([this](const QString& texto) { FTela.MostraStatus(texto); });
        FProducao->SetEvent_CloseStatus([this] { FTela.EscondeStatus(); });
        FProducao->SetEvent_Finalizado([this] {
            if (FProducao->Erro().isEmpty())
                FTela.Fecha();
            else
                EncerraComMensagem(QStringLiteral("Falha"), FProducao->Erro());
        });
        FProducao->Inicia();
    });
}

void TSequenciaInicial::AbreBanco() {
    bool aberto = false;
    const auto falha = ExecutaProtegido(QStringLiteral("InicializacaoTabelasErro"), [&] {
        FTela.MostraStatus(QStringLiteral("ConectandoDTB"));
        QString mensagem;
        // The && means the catalogue is checked only when the database opened. AbreBancoDados'
        // message is traced even when the open succeeds.
        aberto = AbreBancoDados(Contexto().PastaDados, mensagem) && CatalogoPresente();
        if (!mensagem.isEmpty())
            DebugText(mensagem);
        if (aberto) {
            InstalaConsultaStatusParametro(*DmTravenix(),
                                           OpcoesCatalogo(Contexto(), false, QString()));
            FTela.EscondeStatus();
            FTela.MostraSelecao();
        }
    });
    // A false result without an exception ends the same way as a thrown failure.
    if (falha || !aberto)
        EncerraComMensagem(QStringLiteral("AplicativoSeraEncerrado"),
                           QStringLiteral("FalhaBancoDados"));
}

bool TSequenciaInicial::PodeFechar() {
    // The start timer is stopped first so that a pending tick cannot run during the exit.
    FTela.ParaInicializacao();
    return FSaida.PodeFechar();
}

void TSequenciaInicial::EncerraComMensagem(const QString& titulo, const QString& texto) {
    FSequenciaParada = true;
    FTela.ParaInicializacao();
    // Before the first show the message is only stored, and Mostra presents it; afterwards it is
    // shown at once.
    if (!FMostrado) {
        FTituloFalha = titulo;
        FTextoFalha = texto;
        return;
    }
    FTela.MostraMensagem(titulo, texto, [this] { FTela.Fecha(); });
}

} // namespace travenix
