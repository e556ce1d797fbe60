#include "app/startup/etapa_online_programa.h"

#include "app/startup/tela_inicial.h"
#include "context/program_context.h"
#include "trace/debug.h"
#include "trace/execucao_protegida.h"
#include "update/atualizacao.h"
#include "update/downloads_essenciais.h"
#include "update/http_lib.h"

namespace travenix {

void TEtapaOnlinePrograma::VerificaVersao(TNotifyEvent continua, TNotifyEvent encerra) {
    const auto falha = ExecutaProtegido(QStringLiteral("InicializacaoErro"), [] {
        MoveListasInstaladasFaltantes(Contexto().PastaZips);
    });
    falha ? encerra() : continua();
}

void TEtapaOnlinePrograma::DownloadsEssenciais(TNotifyEvent continua, TNotifyEvent encerra) {
    std::optional<QString> arquivoFaltando;
    const auto falha = ExecutaProtegido(QStringLiteral("InicializacaoErro"), [&] {
        FTela.MostraStatus(QStringLiteral("Aguarde"));
        arquivoFaltando = BaixaArquivosEssenciais(
            HttpLibPrograma(), [this](const QString& texto) { FTela.MostraStatus(texto); });
        FTela.EscondeStatus();
    });
    if (falha) {
        encerra();
        return;
    }
    if (arquivoFaltando) {
        DebugText(*arquivoFaltando);
        DebugSave(QStringLiteral("InicializacaoErroTratado"));
        FTela.MostraMensagem(QStringLiteral("Falha"), TextoArquivoEssencial(*arquivoFaltando),
                             std::move(encerra));
        return;
    }
    continua();
}

} // namespace travenix
