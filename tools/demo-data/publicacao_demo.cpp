/*
 * Writes the file-server tree of a demo catalogue. GravaCatalogoPublicado creates the folders and
 * then runs GravaTabelas, GravaPacotes and GravaImagens in turn. GravaTabelas writes the SQL
 * files, their zips, conf.json and the database file list. GravaPacotes writes one zip per
 * system's script package plus a menu, the package list and an empty firmware list, and
 * GravaImagens draws the location and adapter pictures. Each step adds its counts to the shared
 * TCatalogoPublicado::Resumo. PublicaDemo wraps this for a whole server: it empties the travenix/
 * root, writes the SQL into a temporary folder that is thrown away, and adds the dictionary zip
 * and a program manifest at this build's version.
 */
#include "publicacao_demo.h"

#include "arquivo_demo.h"
#include "common/falha.h"
#include "descricao_demo.h"
#include "device/protocol/crc64.h"
#include "imagens_demo.h"
#include "pacote_demo.h"
#include "update/atualiza_dicionarios.h"
#include "update/atualiza_executavel.h"
#include "update/atualizacao.h"
#include "versao/versao_arquivo.h"
#include "versao_demo.h"
#include "zip_demo.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <map>
#include <set>

namespace travenix {

namespace {

// Cuts at the last dot, so "FALHAS_001.sql" gives "FALHAS_001". Without a dot, lastIndexOf returns
// -1, and QString::left with a negative count returns the whole name.
QString SemExtensao(const QString& nome) {
    return nome.left(nome.lastIndexOf(u'.'));
}

// The database file list. The installed copy is the same list, so every file is marked as
// already in the database.
TListaArquivosPorTabela ListaArquivosBanco(const std::vector<TTabelaSql>& tabelas) {
    // Gives one entry per table, in the order of tabelas; a table with no files still gets an
    // entry, with an empty file list. Each CRC is the decimal text of the generated file's Crc.
    TListaArquivosPorTabela lista;
    for (const auto& tabela : tabelas) {
        TClassArquivosPorTabela entrada;
        entrada.FNomeTabela = tabela.Tabela;
        for (const auto& arquivo : tabela.Arquivos) {
            TClassFileCRC crc;
            crc.FFileName = arquivo.Nome;
            crc.FFileCRC = QString::number(arquivo.Crc);
            crc.FInserido = true;
            entrada.FListaFiles.push_back(crc);
        }
        lista.FItens.push_back(std::move(entrada));
    }
    return lista;
}

void GravaTabelas(const TCatalogoDemo& catalogo, const QString& pastaCatalogo,
                  const QString& pastaSql, TCatalogoPublicado& publicado) {
    // conf.json is written from the same description that drives EscreveTabelasDemo, so the
    // columns in the SQL files match what conf.json describes.
    const TClassDbToJson descricao = DescricaoCatalogoDemo();
    descricao.SaveToFile(pastaCatalogo + QStringLiteral("conf.json"));
    publicado.Tabelas = EscreveTabelasDemo(catalogo, descricao, pastaSql);
    for (const auto& tabela : publicado.Tabelas) {
        for (const auto& arquivo : tabela.Arquivos) {
            // Each SQL file is zipped alone and under its own name, and the zip takes the file's
            // base name: TABLE_nnn.sql goes into TABLE_nnn.zip.
            GravaZip(pastaCatalogo + SemExtensao(arquivo.Nome) + QStringLiteral(".zip"),
                     arquivo.Nome, LeArquivo(pastaSql + arquivo.Nome));
            ++publicado.Resumo.ArquivosSql;
            publicado.Resumo.BytesSql += arquivo.Bytes;
        }
        // Only the FALHAS row count reaches the summary. The other totals come from the
        // catalogue's list sizes in GravaCatalogoPublicado.
        if (tabela.Tabela == QStringLiteral("FALHAS"))
            publicado.Resumo.Falhas = tabela.Linhas;
    }
    // Written after the zips and from the same Tabelas, so the list names exactly the files zipped
    // above.
    ListaArquivosBanco(publicado.Tabelas).SaveToFile(pastaCatalogo + ArquivoListaFileCrc);
}

// The device menu the package set was built for: its first two bytes (little-endian) are the
// service pack, the simulator's own, so the demo's scripts fit the demo device.
void GravaMenu(const QString& pastaZips, TCatalogoPublicado& publicado, TLista_ZipInfo& lista) {
    constexpr quint16 ServicePackDemo = 83;
    // The explicit length 11 keeps both leading zero bytes plus the nine bytes of "menu demo".
    // Without a length, QByteArray would stop at the first '\0' and be empty.
    QByteArray menu("\0\0menu demo", 11);
    // Little-endian split: byte 0 gets 83 & 0xFF = 83, and byte 1 gets 83 >> 8 = 0.
    menu[0] = static_cast<char>(ServicePackDemo & 0xFF);
    menu[1] = static_cast<char>(ServicePackDemo >> 8);
    TClass_ZipInfo info;
    info.Farquivo = QStringLiteral("m000.mnu");
    info.Fcrc = QString::number(Crc64(menu));
    // The zip name comes from the filled-in entry. The same name is then used for the file
    // written, for ZipsPacotes and for the package list.
    const QString zip = info.GetZipName();
    GravaZip(pastaZips + zip, info.Farquivo, menu);
    publicado.ZipsPacotes << zip;
    lista.FItens.push_back(info);
}

void GravaPacotes(const TCatalogoDemo& catalogo, const QString& pastaCatalogo,
                  TCatalogoPublicado& publicado) {
    // GravaCatalogoPublicado creates this folder; GravaPacotes does not create it itself.
    const QString pastaZips = pastaCatalogo + QStringLiteral("zips/");
    TLista_ZipInfo lista;
    for (const auto& sistema : catalogo.Sistemas()) {
        const QByteArray pacote = PacoteDemo(catalogo, sistema);
        TClass_ZipInfo info;
        info.Farquivo = sistema.ArquivoScript();
        // Fcrc is the CRC-64 of the package bytes as decimal text, the same bytes that go into the
        // zip.
        info.Fcrc = QString::number(Crc64(pacote));
        info.GetSistemaID();
        const QString zip = info.GetZipName();
        GravaZip(pastaZips + zip, info.Farquivo, pacote);
        publicado.ZipsPacotes << zip;
        lista.FItens.push_back(info);
        // Only the generic system also gets the V3 app zip. It holds the same package bytes under
        // the name 00700.app and is not entered in the package list.
        if (sistema.ID == SistemaGenerico)
            GravaZip(pastaCatalogo + QLatin1String(ZipAppV3), QStringLiteral("00700.app"), pacote);
        ++publicado.Resumo.Pacotes;
        publicado.Resumo.BytesPacotes += pacote.size();
    }
    // The menu is added after every system package, so it is the last entry of the package list
    // and of ZipsPacotes.
    GravaMenu(pastaZips, publicado, lista);
    lista.SaveToFile(pastaZips + ArquivoZinfoCrc);
    // A default-constructed list is saved, which gives a firmware list with no entries.
    TLista_ZipInfo().SaveToFile(pastaZips + ArquivoZfirmwareCrc);
}

// Location values the program fetches no picture for.
bool SemLocalizacao(const QString& local) {
    // Returns true for "", "0", "+" and "--"; any other value, such as "12", gets LOC_GEN_12.png.
    return local.isEmpty() || local == QStringLiteral("0") || local == QStringLiteral("+") ||
           local == QStringLiteral("--");
}

void GravaImagens(const TCatalogoDemo& catalogo, const QString& pastaCatalogo,
                  TResumoDemo& resumo) {
    // The std::set draws a location shared by many associations only once, and draws them in
    // sorted order.
    std::set<QString> locais;
    for (const auto& associacao : catalogo.Associacoes())
        if (!SemLocalizacao(associacao.Local))
            locais.insert(associacao.Local);
    for (const auto& local : locais)
        GravaArquivo(pastaCatalogo + QStringLiteral("localizacao/LOC_GEN_") + local +
                         QStringLiteral(".png"),
                     ImagemLocalizacao(local));

    // Each picture file once, captioned with the first adapter that shows it.
    std::map<QString, QString> adaptadores{{QStringLiteral("OBD.png"), QStringLiteral("OBD")}};
    // Adapters with no picture file are skipped.
    for (const auto& adaptador : catalogo.Textos().Adaptadores)
        if (!adaptador.Arquivo.isEmpty())
            adaptadores.try_emplace(adaptador.Arquivo, adaptador.Nome);
    for (const auto& [arquivo, nome] : adaptadores)
        GravaArquivo(pastaCatalogo + QStringLiteral("adaptadores/") + arquivo,
                     ImagemAdaptador(nome));
    // Counts distinct pictures. For example, 3 locations plus adapters naming 4 other files give 3
    // + 5 = 8, because OBD.png is always counted.
    resumo.Imagens = static_cast<int>(locais.size() + adaptadores.size());
}

} // namespace

TCatalogoPublicado GravaCatalogoPublicado(const TCatalogoDemo& catalogo,
                                          const QString& pastaCatalogo, const QString& pastaSql) {
    // All four folders are created up front: zips/ is for the packages and v3/ for ZipAppV3. The
    // write steps below do not create them.
    for (const QString& pasta : {pastaCatalogo, pastaSql, pastaCatalogo + QStringLiteral("zips/"),
                                 pastaCatalogo + QStringLiteral("v3/")})
        if (!QDir().mkpath(pasta))
            throw Falha(QStringLiteral("Falha ao criar a pasta ") + pasta);
    TCatalogoPublicado publicado;
    GravaTabelas(catalogo, pastaCatalogo, pastaSql, publicado);
    GravaPacotes(catalogo, pastaCatalogo, publicado);
    GravaImagens(catalogo, pastaCatalogo, publicado.Resumo);
    // These four totals are the catalogue's list sizes, not counts of rows written.
    publicado.Resumo.Montadoras = static_cast<int>(catalogo.Montadoras().size());
    publicado.Resumo.Modelos = static_cast<int>(catalogo.Modelos().size());
    publicado.Resumo.Sistemas = static_cast<int>(catalogo.Sistemas().size());
    publicado.Resumo.Associacoes = static_cast<int>(catalogo.Associacoes().size());
    return publicado;
}

// TVersaoDemo builds the catalogue of version versao at scale escala from the texts in
// pastaTextos.
TResumoDemo PublicaDemo(const QString& pasta, const QString& pastaTextos, int escala, int versao) {
    const TVersaoDemo catalogo(pastaTextos, escala, versao);
    const QString raiz = QDir(pasta).absolutePath() + QStringLiteral("/travenix/");
    // The whole travenix/ tree is deleted first, so no file from an earlier generation is left
    // behind.
    QDir(raiz).removeRecursively();
    if (!QDir().mkpath(raiz + QStringLiteral("exe")))
        throw Falha(QStringLiteral("Falha ao criar a pasta ") + raiz + QStringLiteral("exe"));
    // The server offers the SQL files zipped only.
    QTemporaryDir pastaSql;
    if (!pastaSql.isValid())
        throw Falha(QStringLiteral("Falha ao criar uma pasta temporária"));
    // Only the summary is kept; the returned Tabelas and ZipsPacotes are dropped. The "/" is
    // appended because GravaCatalogoPublicado joins file names onto pastaSql directly.
    const TResumoDemo resumo =
        GravaCatalogoPublicado(catalogo.Catalogo(), raiz + QStringLiteral("files/"),
                               pastaSql.path() + u'/')
            .Resumo;
    // The dictionary at the TRAVENIX_DICIONARIO path is zipped under its bare file name.
    GravaZip(raiz + QStringLiteral("files/") + ArquivoDicionariosZip,
             QFileInfo(QStringLiteral(TRAVENIX_DICIONARIO)).fileName(),
             LeArquivo(QStringLiteral(TRAVENIX_DICIONARIO)));
    // This build's own version: the program started on the demo server is never offered an
    // update.
    const QString versaoPrograma = VersaoArquivo();
    // Uses the same fileName/versao shape as the manifests that PublicaProgramaNovo writes.
    GravaArquivo(raiz + QStringLiteral("exe/") + ArquivoManifestoPrograma,
                 QJsonDocument(QJsonObject{{QStringLiteral("fileName"),
                                            QStringLiteral("travenix-") + versaoPrograma +
                                                QStringLiteral(".zip")},
                                           {QStringLiteral("versao"), versaoPrograma}})
                     .toJson());
    return resumo;
}

} // namespace travenix
