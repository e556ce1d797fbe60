#include "gerador_demo.h"

#include "catalogo_demo.h"
#include "common/falha.h"
#include "database/dm_travenix.h"
#include "descricao_demo.h"
#include "device/protocol/crc64.h"
#include "pacote_demo.h"
#include "tabelas_demo.h"
#include "zip_demo.h"

#include "json/json_form.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace travenix {

namespace {

void GravaArquivo(const QString& arquivo, const QByteArray& conteudo) {
    QFile file(arquivo);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(conteudo) != conteudo.size())
        throw Falha(QStringLiteral("Falha ao gravar ") + arquivo);
}

QByteArray LeArquivo(const QString& arquivo) {
    QFile file(arquivo);
    if (!file.open(QIODevice::ReadOnly))
        throw Falha(QStringLiteral("Falha ao ler ") + arquivo);
    return file.readAll();
}

QByteArray Json(const QJsonObject& objeto) {
    return QJsonDocument(objeto).toJson(QJsonDocument::Indented);
}

QString SemExtensao(const QString& nome) {
    return nome.left(nome.lastIndexOf(u'.'));
}

// The database file list, every file already in the database.
QJsonObject ListaArquivosBanco(const std::vector<TTabelaSql>& tabelas) {
    QJsonArray itens;
    for (const auto& tabela : tabelas) {
        QJsonArray arquivos;
        for (const auto& arquivo : tabela.Arquivos)
            arquivos.append(QJsonObject{{QStringLiteral("fileName"), arquivo.Nome},
                                        {QStringLiteral("fileCRC"), QString::number(arquivo.Crc)},
                                        {QStringLiteral("atualizar"), false},
                                        {QStringLiteral("erro"), false},
                                        {QStringLiteral("inserido"), true}});
        itens.append(QJsonObject{{QStringLiteral("nomeTabela"), tabela.Tabela},
                                 {QStringLiteral("listaFiles"), ListaJson(arquivos)}});
    }
    return ListaJson(itens);
}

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
                        dm.Exec(query, QString::fromUtf8(lote), true, false);
                    lote.clear();
                }
            }
        }
        dm.Commit();
    }
    dm.EncerraDataModule();
}

QJsonObject ItemPacote(const QString& arquivo, quint64 crc, int sistema) {
    return {{QStringLiteral("arquivo"), arquivo},
            {QStringLiteral("arquivoSemExtensao"), SemExtensao(arquivo)},
            {QStringLiteral("extensao"), QFileInfo(arquivo).suffix()},
            {QStringLiteral("crc"), QString::number(crc)},
            {QStringLiteral("sistemaID"), sistema},
            {QStringLiteral("baixar"), false},
            {QStringLiteral("atualizar"), false},
            {QStringLiteral("erro"), false}};
}

void GravaPacotes(const TCatalogoDemo& catalogo, const QString& pastaDados, TResumoDemo& resumo) {
    const QString pastaZips = pastaDados + QStringLiteral("zips/");
    QJsonArray itens;
    for (const auto& sistema : catalogo.Sistemas()) {
        const QByteArray pacote = PacoteDemo(catalogo, sistema);
        const QString arquivo = sistema.ArquivoScript();
        const quint64 crc = Crc64(pacote);
        GravaArquivo(pastaZips + arquivo, pacote);
        GravaZip(pastaZips + SemExtensao(arquivo) + u'_' + QFileInfo(arquivo).suffix() + u'_' +
                     QString::number(crc) + QStringLiteral(".zip"),
                 arquivo, pacote);
        itens.append(ItemPacote(arquivo, crc, sistema.ID));
        if (sistema.ID == SistemaGenerico)
            GravaZip(pastaDados + QStringLiteral("v3/00700_app.zip"), QStringLiteral("00700.app"),
                     pacote);
        ++resumo.Pacotes;
        resumo.BytesPacotes += pacote.size();
    }
    GravaArquivo(pastaZips + QStringLiteral("zinfocrc.json"), Json(ListaJson(itens)));
    GravaArquivo(pastaZips + QStringLiteral("zfirmwarecrc.json"), Json(ListaJson({})));
}

} // namespace

TResumoDemo GeraDemo(const QString& pastaSaida, const QString& pastaTextos, int escala) {
    const TTextosDemo textos = LeTextosDemo(pastaTextos);
    const TCatalogoDemo catalogo(textos, escala);

    const QString pastaDados = QDir(pastaSaida).absolutePath() + QStringLiteral("/files/");
    const QString pastaSql = pastaDados + QStringLiteral("unzip/");
    QDir(pastaDados).removeRecursively();
    for (const char* sub : {"unzip", "zips", "v3"})
        if (!QDir().mkpath(pastaDados + QLatin1String(sub)))
            throw Falha(QStringLiteral("Falha ao criar a pasta ") + pastaDados +
                        QLatin1String(sub));

    const TClassDbToJson descricao = DescricaoCatalogoDemo();
    descricao.SaveToFile(pastaDados + QStringLiteral("conf.json"));

    TResumoDemo resumo;
    const auto tabelas = EscreveTabelasDemo(catalogo, descricao, pastaSql);
    for (const auto& tabela : tabelas)
        for (const auto& arquivo : tabela.Arquivos) {
            GravaZip(pastaDados + SemExtensao(arquivo.Nome) + QStringLiteral(".zip"), arquivo.Nome,
                     LeArquivo(pastaSql + arquivo.Nome));
            ++resumo.ArquivosSql;
            resumo.BytesSql += arquivo.Bytes;
        }
    const QByteArray lista = Json(ListaArquivosBanco(tabelas));
    GravaArquivo(pastaDados + QStringLiteral("travenix_lista_filecrc.json"), lista);
    GravaArquivo(pastaDados + QStringLiteral("travenix_lista_filecrc_atual.json"), lista);

    ImportaTabelas(pastaDados, pastaSql, tabelas);
    GravaPacotes(catalogo, pastaDados, resumo);

    resumo.Montadoras = static_cast<int>(catalogo.Montadoras().size());
    resumo.Modelos = static_cast<int>(catalogo.Modelos().size());
    resumo.Sistemas = static_cast<int>(catalogo.Sistemas().size());
    resumo.Associacoes = static_cast<int>(catalogo.Associacoes().size());
    for (const auto& tabela : tabelas)
        if (tabela.Tabela == QStringLiteral("FALHAS"))
            resumo.Falhas = tabela.Linhas;
    resumo.BytesBanco = QFileInfo(pastaDados + QStringLiteral("Travenix.s3db")).size();
    return resumo;
}

} // namespace travenix
