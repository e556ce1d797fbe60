/*
 * Runs the exit through two one-shot flags. Finaliza's steps run only on the first PodeFechar. If
 * they fail, a message is shown whose acknowledgement calls Fecha, which asks PodeFechar again.
 * That second call skips Finaliza and frees the debug object.
 */
#include "app/startup/saida_programa.h"

#include "app/startup/liberacao_final.h"
#include "app/startup/tela_inicial.h"
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "diagnosis/model/valor_parametro.h"
#include "settings/conf_locais.h"
#include "trace/debug.h"

#include <exception>

namespace travenix {

TSaidaPrograma::TSaidaPrograma(TTelaInicial& tela) : FTela(tela) {}

bool TSaidaPrograma::PodeFechar() {
    if (!FFinalizado) {
        // The flag is set before Finaliza, so a failing exit is not retried on the next close
        // request.
        FFinalizado = true;
        try {
            Finaliza();
        } catch (const std::exception& erro) {
            const QString texto = QString::fromUtf8(erro.what());
            DebugText(texto);
            FTela.MostraMensagem(QStringLiteral("FALHA ONCLOSE"), texto, [this] { FTela.Fecha(); });
            return false;
        }
    }
    if (!FEncerrado) {
        FEncerrado = true;
        // Freed only after Finaliza has succeeded or its failure has been acknowledged, so the
        // steps above can still trace.
        DebugPrograma().LiberaObjetoDebug();
    }
    return true;
}

void TSaidaPrograma::Finaliza() {
    FTela.EscondeDialogos();
    SetConsultaStatusParametro({}); // it reads the database that closes next
    if (TDmTravenix* dm = DmTravenix())
        dm->EncerraDataModule();
    // Settings are saved after the data module is closed and before the program-wide objects are
    // freed.
    SalvaConfLocais(Contexto().PastaBase);
    ExecutaLiberacaoFinal();
    FTela.LiberaSelecao();
}

} // namespace travenix
