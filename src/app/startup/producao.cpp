/*
 * Drives the production unpack in timer steps. Inicia opens and validates the archive, then starts
 * a zero-interval timer. Each tick extracts one entry and reports progress, and the tick after the
 * last entry closes the archive and deletes the file. Termina is the single end for success and
 * failure: it stops the timer, records the error, then fires close-status and finished in that
 * order.
 */
#include "app/startup/producao.h"

#include "common/falha.h"
#include "i18n/dicionario.h"
#include "trace/debug.h"
#include "zip/arquivo_zip.h"

#include <QFile>

namespace travenix {

TClassProducao::TClassProducao(QString arquivoZip, QString pastaDestino)
    : FArquivoZip(std::move(arquivoZip)), FPastaDestino(std::move(pastaDestino)) {
    // Interval 0 fires on each pass of the event loop, so the screen can repaint between entries.
    FTimer.setInterval(0);
    connect(&FTimer, &QTimer::timeout, this, &TClassProducao::ExtraiProxima);
}

TClassProducao::~TClassProducao() = default;

void TClassProducao::Inicia() {
    FErro.clear();
    FIndice = 0;
    try {
        Status(Traduz(QStringLiteral("PreparandoProducao")));
        FZip = std::make_unique<TArquivoZip>(FArquivoZip);
        FZip->ValidaEntradas();
        FTimer.start();
    } catch (const Falha& falha) {
        Termina(falha.Texto());
    }
}

void TClassProducao::ExtraiProxima() {
    try {
        if (FIndice >= FZip->Quantidade()) {
            // The archive object is released before the file is removed, so the deletion happens
            // only after it is gone.
            FZip.reset();
            if (!QFile::remove(FArquivoZip))
                throw Falha(QStringLiteral("Não foi possível apagar %1").arg(FArquivoZip));
            Termina({});
            return;
        }
        FZip->ExtraiEntrada(FIndice, FPastaDestino);
        // The counter is incremented before reporting, so after the 3rd entry of 10 the status
        // ends in "(3/10)".
        ++FIndice;
        Status(QStringLiteral("%1 (%2/%3)")
                   .arg(Traduz(QStringLiteral("ExtraindoProducao")))
                   .arg(FIndice)
                   .arg(FZip->Quantidade()));
    } catch (const Falha& falha) {
        Termina(falha.Texto());
    }
}

void TClassProducao::Termina(const QString& erro) {
    FTimer.stop();
    FZip.reset();
    FErro = erro;
    // Only failures are traced and saved; a complete run passes an empty text and leaves no trace
    // file.
    if (!erro.isEmpty()) {
        DebugText(erro);
        DebugSave(QStringLiteral("ProducaoErro"));
    }
    if (FEvent_CloseStatus)
        FEvent_CloseStatus();
    if (FEvent_Finalizado)
        FEvent_Finalizado();
}

void TClassProducao::Status(const QString& texto) {
    if (FEvent_Status)
        FEvent_Status(texto);
}

} // namespace travenix
