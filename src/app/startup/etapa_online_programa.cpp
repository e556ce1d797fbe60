/*
 * Implements the four online start points over the program's HTTP library and the cloud service.
 * Each risky call runs under ExecutaProtegido or a catch, so a failure is traced rather than
 * passed on. Each path in the two asynchronous points ends in continua or encerra, either directly
 * or through a dialog's answer. While downloads run, their progress text goes to the start
 * screen's status box.
 */
#include "app/startup/etapa_online_programa.h"

#include "app/startup/tela_inicial.h"
#include "cloud/rest/chamadas_suporte.h"
#include "cloud/rest/rest_lib.h"
#include "common/falha.h"
#include "context/program_context.h"
#include "trace/debug.h"
#include "trace/execucao_protegida.h"
#include "update/atualiza_dicionarios.h"
#include "update/atualiza_executavel.h"
#include "update/atualizacao.h"
#include "update/downloads_essenciais.h"
#include "update/http_lib.h"

#include <QDir>

namespace travenix {

void TEtapaOnlinePrograma::AtualizaDicionarios() {
    // Without the base folder there is nothing to refresh, so the step is skipped silently.
    if (!QDir(Contexto().PastaBase).exists())
        return;
    ExecutaProtegido(QStringLiteral("DicionarioErro"),
                     [] { AtualizaDicionariosBase(HttpLibPrograma()); });
}

bool TEtapaOnlinePrograma::DecideDebug(const QString& numeroSerie) {
    // Stays false when the protected call fails, so a failure leaves tracing off.
    bool habilitado = false;
    ExecutaProtegido(QStringLiteral("LogHabilitadoErro"), [&] {
        habilitado = LogHabilitado(TClass_RestLib::GetInstance(), numeroSerie);
    });
    return habilitado;
}

void TEtapaOnlinePrograma::VerificaVersao(TNotifyEvent continua, TNotifyEvent encerra) {
    const auto falha = ExecutaProtegido(QStringLiteral("InicializacaoErro"), [] {
        MoveListasInstaladasFaltantes(Contexto().PastaZips);
    });
    // A failure while moving the lists ends the program instead of checking the version.
    if (falha) {
        encerra();
        return;
    }
    FTela.MostraStatus(QStringLiteral("Aguarde"));
    // Stays empty when the call returns none or throws Falha; either way the start goes on.
    std::optional<TClassJsonApp> manifesto;
    try {
        manifesto = VersaoNovaPublicada(
            HttpLibPrograma(), [this](const QString& texto) { FTela.MostraStatus(texto); });
    } catch (const Falha& erro) {
        // Without a readable manifest this version simply goes on; the trace tells why.
        DebugText(erro.Texto());
        DebugText(QStringLiteral("****************** FALHA AO VERIFICAR ATUALIZAÇÃO WIN"));
        DebugSave(QStringLiteral("InicializacaoErroTratado"));
    }
    // The status box closes before any dialog, after success and failure alike.
    FTela.EscondeStatus();
    if (manifesto)
        OfereceVersao(*manifesto, std::move(continua), std::move(encerra));
    else
        continua();
}

bool TEtapaOnlinePrograma::GerenciadoPorPacote() const {
    return FCaminhoPrograma.startsWith(QStringLiteral("/usr/"));
}

void TEtapaOnlinePrograma::OfereceVersao(const TClassJsonApp& manifesto, TNotifyEvent continua,
                                         TNotifyEvent encerra) {
    if (GerenciadoPorPacote()) {
        FTela.MostraMensagem(QStringLiteral("Informacao"), QStringLiteral("VersaoNovaPacote"),
                             std::move(continua));
        return;
    }
    // The lambda copies the manifest and both handlers, because the question is answered after
    // this call has returned; a No answer runs continua.
    FTela.Pergunta(
        QStringLiteral("Informacao"), QStringLiteral("AtualizarExecutavel"),
        [this, manifesto, continua, encerra] {
            const bool iniciou =
                AtualizaExecutavel(HttpLibPrograma(), manifesto, FCaminhoPrograma,
                                   [this](const QString& texto) { FTela.MostraStatus(texto); });
            FTela.EscondeStatus();
            // Only an updater that started ends the program; otherwise a failure message is shown
            // and the start goes on after it.
            if (iniciou)
                encerra();
            else
                FTela.MostraMensagem(QStringLiteral("Falha"),
                                     QStringLiteral("AtualizadorNaoIniciado"), continua);
        },
        continua);
}

void TEtapaOnlinePrograma::DownloadsEssenciais(TNotifyEvent continua, TNotifyEvent encerra) {
    // Filled only inside the protected call; after a failure it is never read, because the program
    // ends.
    TDownloadsEssenciais baixados;
    const auto falha = ExecutaProtegido(QStringLiteral("InicializacaoErro"), [&] {
        FTela.MostraStatus(QStringLiteral("Aguarde"));
        baixados = BaixaArquivosEssenciais(
            HttpLibPrograma(), [this](const QString& texto) { FTela.MostraStatus(texto); });
        FTela.EscondeStatus();
    });
    if (falha) {
        encerra();
        return;
    }
    // A missing essential file is traced and shown, and confirming its message ends the program.
    if (baixados.Faltando) {
        DebugText(*baixados.Faltando);
        DebugSave(QStringLiteral("InicializacaoErroTratado"));
        FTela.MostraMensagem(QStringLiteral("Falha"), TextoArquivoEssencial(*baixados.Faltando),
                             std::move(encerra));
        return;
    }
    // Old installed copies in use only warn; the start goes on once the message is confirmed.
    if (!baixados.Antigos.isEmpty()) {
        FTela.MostraMensagem(QStringLiteral("Atencao"), TextoArquivosAntigos(baixados.Antigos),
                             std::move(continua));
        return;
    }
    continua();
}

} // namespace travenix
