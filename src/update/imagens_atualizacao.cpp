/*
 * Keeps the data folder's location and adapter images in step with the file server. Each routine
 * reads the wanted file names from the database with ValoresColuna, ensures the sub-folder exists
 * and calls BaixaImagem for each name. BaixaImagem skips a file whose local size matches the
 * server's HEAD size and otherwise downloads it through BaixarArquivo. An error on one image is
 * logged and the loop goes on, with the overall percent advanced after each name. An error outside
 * the loop ends the routine and is also only logged.
 */
#include "database/dm_travenix.h"
#include "trace/debug.h"
#include "update/atualizacao.h"

#include <QDir>
#include <QFileInfo>

namespace travenix {

namespace {

const QString SubpastaLocalizacao = QStringLiteral("localizacao/");
const QString SubpastaAdaptadores = QStringLiteral("adaptadores/");

} // namespace

// Collects the first column of every row and leaves out NULLs; values come in the order the query
// returns them.
QStringList TClassAtualizacao::ValoresColuna(const QString& sql) {
    QStringList valores;
    const auto query = FDm.Search(sql);
    for (query->First(); !query->Eof(); query->Next())
        if (!query->Fields(0).IsNull())
            valores << query->Fields(0).AsString();
    return valores;
}

void TClassAtualizacao::BaixaImagem(const QString& subpasta, const QString& nome) {
    const QFileInfo local(PastaDados() + subpasta + nome);
    const qint64 tamanho = local.exists() ? local.size() : 0;
    // An absent or empty local file is always downloaded; otherwise a HEAD is sent and only a
    // matching size skips. A failed HEAD gives 0, which never matches a positive size, so the file
    // is fetched again.
    if (tamanho > 0 && TamanhoNoServidor(FContexto.EnderecoCatalogo + subpasta, nome) == tamanho)
        return;
    // The sub-folder is part of the name, not the address, so GetFile saves the file under the
    // same sub-folder of PastaDados().
    BaixarArquivo(QStringLiteral("BaixandoImagem"), FContexto.EnderecoCatalogo, subpasta + nome,
                  PastaDados());
}

void TClassAtualizacao::DownloadLocalizacao() {
    FProgresso.TituloAtualizacao(QStringLiteral("VerificandoLocalizacoes"));
    FProgresso.LimpaTituloDownload();
    FProgresso.PorcDownload(0);
    try {
        QDir().mkpath(PastaDados() + SubpastaLocalizacao);
        const QStringList valores = ValoresColuna(QStringLiteral(
            "SELECT DISTINCT A.LOCAL_CONECT FROM ASSOCIACAO_MODELO_SISTEMA A  WHERE (1=1)     "
            "AND A.LOCAL_CONECT IS NOT NULL     AND A.LOCAL_CONECT <> '0'     AND A.LOCAL_CONECT "
            "<> '+'     AND A.LOCAL_CONECT <> '--' "));
        const int qtd = static_cast<int>(valores.size());
        // r counts from 1 so that PorcAtualizacao(r, qtd) reaches qtd of qtd on the last name.
        // With no names the loop is skipped and no percent is sent.
        for (int r = 1; r <= qtd; ++r) {
            const QString& valor = valores[r - 1];
            try {
                // The values "+" and "--" are skipped here as well as in the query.
                if (valor != u"+" && valor != u"--")
                    BaixaImagem(SubpastaLocalizacao,
                                QStringLiteral("LOC_GEN_") + valor + QStringLiteral(".png"));
            } catch (const std::exception& erro) {
                DebugText(QStringLiteral("Erro DownloadLocalizacao: ") +
                          QString::fromUtf8(erro.what()));
            }
            // Progress advances whether the image was fetched, skipped or failed.
            FProgresso.PorcAtualizacao(r, qtd);
        }
    } catch (const std::exception& erro) {
        DebugText(QStringLiteral("Erro DownloadLocalizacao: ") + QString::fromUtf8(erro.what()));
    }
}

void TClassAtualizacao::DownloadAdaptadores() {
    FProgresso.TituloAtualizacao(QStringLiteral("VerificandoAdaptadores"));
    FProgresso.LimpaTituloDownload();
    FProgresso.PorcDownload(0);
    try {
        QDir().mkpath(PastaDados() + SubpastaAdaptadores);
        const QStringList nomes = ValoresColuna(
            QStringLiteral("SELECT DISTINCT A.arquivo_adaptador_v3 FROM ADAPTADORES A WHERE "
                           "A.arquivo_adaptador_v3 IS NOT NULL"));
        const int qtd = static_cast<int>(nomes.size());
        for (int r = 1; r <= qtd; ++r) {
            try {
                BaixaImagem(SubpastaAdaptadores, nomes[r - 1]);
            } catch (const std::exception& erro) {
                DebugText(QStringLiteral("Erro DownloadAdaptadores: ") +
                          QString::fromUtf8(erro.what()));
            }
            FProgresso.PorcAtualizacao(r, qtd);
        }
        // OBD.png is always requested after the listed names; an error on it reaches the outer
        // handler.
        BaixaImagem(SubpastaAdaptadores, QStringLiteral("OBD.png"));
    } catch (const std::exception& erro) {
        DebugText(QStringLiteral("Erro DownloadAdaptadores: ") + QString::fromUtf8(erro.what()));
    }
}

} // namespace travenix
