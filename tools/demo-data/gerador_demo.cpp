#include "gerador_demo.h"

#include "arquivo_demo.h"
#include "codificacao_sql.h"
#include "common/falha.h"
#include "database/dm_travenix.h"
#include "versao_demo.h"
#include "zip/arquivo_zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace travenix {

namespace {

// Fills the tables as the update import does: per table one transaction, the table emptied,
// then each file's lines run in batches of 100.
void ImportaTabelas(const QString& pastaDados, const QString& pastaSql,
                    const std::vector<TTabelaSql>& tabelas) {
    TDmTravenix dm;
    if (!dm.IniciaDataModule(pastaDados, QStringLiteral("conf.json")))
        throw Falha(QStringLiteral("Arquivo de configuração não encontrado"));
    std::unique_ptr<TQuery> query;
    // A generated file: when a run breaks off, the next one starts over.
    dm.Exec(query, QStringLiteral("PRAGMA synchronous = OFF"), true, false);
    for (const auto& tabela : tabelas) {
        if (tabela.Arquivos.empty())
            continue;
        dm.StartTransaction();
        dm.Exec(query, QStringLiteral("DELETE FROM ") + tabela.Tabela, true, false);
        for (const auto& arquivo : tabela.Arquivos) {
            const auto linhas = LeArquivo(pastaSql + arquivo.Nome).split('\n');
            QByteArray lote;
            for (qsizetype k = 0; k < linhas.size(); ++k) {
                lote += linhas[k];
                if (k % 100 == 0 || k == linhas.size() - 1) {
                    if (!lote.trimmed().isEmpty())
                        dm.Exec(query, DecodificaSql(lote), true, false);
                    lote.clear();
                }
            }
        }
        dm.Commit();
    }
    dm.EncerraDataModule();
}

void Move(const QString& origem, const QString& destino) {
    QFile::remove(destino);
    if (!QFile::rename(origem, destino))
        throw Falha(QStringLiteral("Falha ao mover ") + origem + QStringLiteral(" para ") +
                    destino);
}

// What an update run leaves besides the downloaded files: the installed lists, the unpacked
// packages, the database.
void InstalaCatalogo(const QString& pastaDados, const TCatalogoPublicado& publicado) {
    const QString pastaZips = pastaDados + QStringLiteral("zips/");
    if (!QFile::copy(pastaDados + QStringLiteral("travenix_lista_filecrc.json"),
                     pastaDados + QStringLiteral("travenix_lista_filecrc_atual.json")))
        throw Falha(QStringLiteral("Falha ao gravar a lista instalada em ") + pastaDados);
    // The start-up fetches the generic V3 package into the zips folder.
    Move(pastaDados + QLatin1String(ZipAppV3), pastaZips + QStringLiteral("00700_app.zip"));
    QDir(pastaDados).rmdir(QFileInfo(QLatin1String(ZipAppV3)).path());
    for (const auto& zip : publicado.ZipsPacotes)
        TArquivoZip(pastaZips + zip).ExtraiTudo(pastaZips);
    ImportaTabelas(pastaDados, pastaDados + QStringLiteral("unzip/"), publicado.Tabelas);
}

} // namespace

TResumoDemo GeraDemo(const QString& pastaSaida, const QString& pastaTextos, int escala,
                     int versao) {
    const TVersaoDemo catalogo(pastaTextos, escala, versao);
    const QString pastaDados = QDir(pastaSaida).absolutePath() + QStringLiteral("/files/");
    QDir(pastaDados).removeRecursively();
    const TCatalogoPublicado publicado = GravaCatalogoPublicado(
        catalogo.Catalogo(), pastaDados, pastaDados + QStringLiteral("unzip/"));
    InstalaCatalogo(pastaDados, publicado);
    TResumoDemo resumo = publicado.Resumo;
    resumo.BytesBanco = QFileInfo(pastaDados + QStringLiteral("Travenix.s3db")).size();
    return resumo;
}

} // namespace travenix
