/*
 * Runs the program's self-update through a separate updater program. VersaoNovaPublicada fetches
 * the published manifest into the data folder and compares its version with the running one.
 * AtualizaExecutavel then writes the update description into the autoupdate folder, renews the
 * updater when a newer one is published, and starts it detached. Every download goes through
 * Baixa, which uses the program-files address of the context and passes the status callback along.
 */
#include "update/atualiza_executavel.h"

#include "common/falha.h"
#include "trace/debug.h"
#include "update/downloads_essenciais.h"
#include "versao/compara_versao.h"
#include "versao/versao_arquivo.h"
#include "zip/arquivo_zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace travenix {

namespace {

// The download step of the start from the program-files address: its failure text becomes
// the failure.
void Baixa(TClassHttpLib& http, const QString& nome, const QString& pasta,
           const std::function<void(const QString&)>& status, const TContextoPrograma& ctx) {
    // BaixaArquivoInicial gives an empty optional on success and the failure text otherwise.
    if (auto falha = BaixaArquivoInicial(http, ctx.EnderecoProgramas, nome, pasta, {}, status))
        throw Falha(*falha);
}

// Fetches (when missing) and unpacks the updater's archive over the folder.
void RenovaAtualizador(TClassHttpLib& http, const TClassJsonApp& atualizador, const QString& pasta,
                       const std::function<void(const QString&)>& status,
                       const TContextoPrograma& ctx) {
    // An archive already present in the folder is unpacked as it is, without a new download.
    if (!QFileInfo::exists(pasta + atualizador.FFileName))
        Baixa(http, atualizador.FFileName, pasta, status, ctx);
    TArquivoZip(pasta + atualizador.FFileName).ExtraiTudo(pasta);
    // Zip entries carry no permissions here: the unpacked updater must be runnable.
    QFile::setPermissions(pasta + NomeAtualizador, QFile::permissions(pasta + NomeAtualizador) |
                                                       QFile::ExeOwner | QFile::ExeUser);
}

bool IniciaAtualizador(const QString& pasta) {
    // A missing updater gives false, so the caller learns that nothing was started.
    if (!QFileInfo::exists(pasta + NomeAtualizador)) {
        DebugText(QStringLiteral("Atualizador não encontrado: ") + pasta + NomeAtualizador);
        return false;
    }
    // The updater runs with no arguments and with the autoupdate folder as its working directory,
    // and it keeps running after this program ends.
    const bool iniciou = QProcess::startDetached(pasta + NomeAtualizador, {}, pasta);
    DebugText((iniciou ? QStringLiteral("Atualizador iniciado: ")
                       : QStringLiteral("Falha ao iniciar o atualizador: ")) +
              pasta + NomeAtualizador);
    return iniciou;
}

} // namespace

std::optional<TClassJsonApp> VersaoNovaPublicada(TClassHttpLib& http,
                                                 const std::function<void(const QString&)>& status,
                                                 const TContextoPrograma& ctx) {
    Baixa(http, ArquivoManifestoPrograma, ctx.PastaDados, status, ctx);
    const TClassJsonApp manifesto =
        TClassJsonApp::LeArquivo(ctx.PastaDados + ArquivoManifestoPrograma);
    // The manifest is kept only when ComparaVersao gives back the manifest's version rather than
    // the running program's.
    if (ComparaVersao(manifesto.FVersao, VersaoArquivo()) != manifesto.FVersao)
        return std::nullopt;
    return manifesto;
}

bool AtualizaExecutavel(TClassHttpLib& http, const TClassJsonApp& manifesto,
                        const QString& caminhoPrograma,
                        const std::function<void(const QString&)>& status,
                        const TContextoPrograma& ctx) {
    const QString pasta = ctx.PastaAutoUpdate;
    try {
        QDir().mkpath(pasta);
        // The update description is written before the updater is fetched or started, so it is
        // already in place when the updater runs.
        TClassExeAutoUpdate::Para(manifesto, caminhoPrograma, ctx.EnderecoProgramas)
            .Grava(pasta + ArquivoInfoAutoUpdate);
        Baixa(http, ArquivoManifestoAtualizador, pasta, status, ctx);
        const TClassJsonApp atualizador =
            TClassJsonApp::LeArquivo(pasta + ArquivoManifestoAtualizador);
        // An updater without a stamp counts as the oldest, so a published one replaces it.
        QString local = VersaoArquivo(pasta + NomeAtualizador);
        if (local.isEmpty())
            local = QStringLiteral("0");
        // For example, an updater without a stamp counts as "0" against a published "1.2"; the
        // published version wins, so the updater is renewed.
        if (ComparaVersao(atualizador.FVersao, local) == atualizador.FVersao)
            RenovaAtualizador(http, atualizador, pasta, status, ctx);
        return IniciaAtualizador(pasta);
    } catch (const Falha& falha) {
        DebugText(QStringLiteral("AtualizaExecutavel: ") + falha.Texto());
        return false;
    }
}

} // namespace travenix
