/*
 * Fetches, in a fixed order and through one downloader, the start-up files the update check
 * depends on. Each attempt goes through BaixaArquivoInicial, which logs and reports the name
 * through status. It turns a failed GetFile or an absent result file into failure text.
 * BaixaArquivosEssenciais accepts a failure when a copy is already on disk and collects its name
 * in Antigos. It stops at the first file with no copy and returns that file's text in Faltando.
 * The two Texto functions turn these results into user messages.
 */
#include "update/downloads_essenciais.h"

#include "trace/debug.h"
#include "update/atualizacao.h"
#include "update/http_lib.h"
#include "update/texto_titulo.h"

#include <QFileInfo>

namespace travenix {

std::optional<QString> BaixaArquivoInicial(TClassHttpLib& http, const QString& endereco,
                                           const QString& nome, const QString& pasta,
                                           const QString& destino,
                                           const std::function<void(const QString&)>& status) {
    // A non-empty destino renames the saved file, e.g. ArquivoZinfoCrc saved as
    // ArquivoZinfoCrcNew, and the existence check below looks at that name.
    const QString alvo = destino.isEmpty() ? nome : destino;
    DebugText(QString(41, u'*'));
    if (status)
        status(TextoTitulo(QStringLiteral("BaixandoNomeArquivo"), {nome}, 0));
    if (!http.GetFile(endereco, pasta, alvo, nome))
        return QStringLiteral("Falha ao baixar arquivo:") + nome;
    // GetFile returning true is not taken alone as proof that the file is at pasta + alvo.
    if (!QFileInfo::exists(pasta + alvo))
        return QStringLiteral("Falha ao baixar arquivo: ") + nome;
    DebugText(QStringLiteral("Baixou com sucesso: ") + pasta + alvo);
    return std::nullopt;
}

TDownloadsEssenciais BaixaArquivosEssenciais(TClassHttpLib& http,
                                             const std::function<void(const QString&)>& status,
                                             const TContextoPrograma& ctx) {
    struct TArquivoEssencial {
        QString Endereco, Nome, Pasta, Destino;
    };
    const QString zips = ctx.EnderecoCatalogo + QStringLiteral("zips/");
    const TArquivoEssencial arquivos[] = {
        {ctx.EnderecoCatalogo, ArquivoConfJson, ctx.PastaDados, {}},
        {ctx.EnderecoCatalogo, ArquivoListaFileCrc, ctx.PastaDados, {}},
        {zips, ArquivoZinfoCrc, ctx.PastaZips, ArquivoZinfoCrcNew},
        {zips, ArquivoZfirmwareCrc, ctx.PastaZips, ArquivoZfirmwareCrcNew},
        {ctx.EnderecoCatalogo + QStringLiteral("v3/"),
         QStringLiteral("00700_app.zip"),
         ctx.PastaZips,
         {}},
    };
    TDownloadsEssenciais resultado;
    for (const TArquivoEssencial& arquivo : arquivos) {
        const auto falha = BaixaArquivoInicial(http, arquivo.Endereco, arquivo.Nome, arquivo.Pasta,
                                               arquivo.Destino, status);
        if (!falha)
            continue;
        DebugText(*falha);
        // A list still under its installed name serves as well as its "_new" copy.
        const bool instalado =
            QFileInfo::exists(arquivo.Pasta + arquivo.Nome) ||
            (!arquivo.Destino.isEmpty() && QFileInfo::exists(arquivo.Pasta + arquivo.Destino));
        // Files after a missing one are not attempted, so Antigos then lists only the earlier
        // fallbacks.
        if (!instalado) {
            resultado.Faltando = falha;
            break;
        }
        // Records the server name, not the destino name, so the message lists the names as on the
        // server.
        resultado.Antigos.append(arquivo.Nome);
    }
    return resultado;
}

QString TextoArquivosAntigos(const QStringList& antigos) {
    return TextoTitulo(QStringLiteral("DadosPodemEstarDesatualizados"),
                       {antigos.join(QStringLiteral(", "))}, 0);
}

QString TextoArquivoEssencial(const QString& falha) {
    return falha + u'\r' +
           QStringLiteral("Este arquivo é essencial para o funcionamento do aplicativo!");
}

} // namespace travenix
