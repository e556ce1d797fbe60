// The file server's tree the generator publishes: every listed file is there and matches its
// list, the SQL files are Windows-1252, the pictures cover what the database names, version 2
// changes exactly what its README says, and the installed folder holds what the tree offers.
#include "codificacao_sql.h"
#include "common/falha.h"
#include "database/banco_programa.h"
#include "device/protocol/crc64.h"
#include "gerador_demo.h"
#include "imagens_demo.h"
#include "versao/versao_arquivo.h"
#include "zip/arquivo_zip.h"

#include "json/json_form.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace travenix;

namespace {

// A file that cannot be opened reads as an empty array instead of failing, so a missing file and
// an empty file look the same to every caller here, including the byte comparisons in the
// installed-folder test.
QByteArray Le(const QString& arquivo) {
    QFile file(arquivo);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Missing or unparsable text, or a top-level array, gives an empty object, so every key looked up
// in it comes back undefined rather than throwing.
QJsonObject LeJson(const QString& arquivo) {
    return QJsonDocument::fromJson(Le(arquivo)).object();
}

// The entries of a zip archive, name and content, unpacked through the program's own reader.
std::map<QString, QByteArray> EntradasZip(const QString& arquivo) {
    // The extracted copies vanish with this temporary folder when the function returns, which is
    // why each entry is read into the map first; a name repeated inside one archive would keep
    // only one map entry.
    QTemporaryDir pasta;
    TArquivoZip zip(arquivo);
    zip.ExtraiTudo(pasta.path() + u'/');
    std::map<QString, QByteArray> entradas;
    for (int k = 0; k < zip.Quantidade(); ++k)
        entradas[zip.NomeEntrada(k)] = Le(pasta.path() + u'/' + zip.NomeEntrada(k));
    return entradas;
}

// Every file below a folder, by its path relative to it.
QStringList ArquivosAbaixo(const QString& pasta) {
    QStringList arquivos;
    // Only files are listed, recursing through sub-folders; the result is sorted so it can be
    // compared with a fixed QStringList whatever order the file system yields.
    QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        arquivos << QDir(pasta).relativeFilePath(it.next());
    arquivos.sort();
    return arquivos;
}

// table -> CRC texts of its files, in order.
std::map<QString, QStringList> CrcsTabelas(const QString& pastaCatalogo) {
    // Each table object of the list contributes the fileCRC texts of its listaFiles in list order
    // under its nomeTabela, so later comparisons between versions compare whole ordered lists; a
    // table named twice appends to one list.
    std::map<QString, QStringList> crcs;
    for (const auto& tabela : ItensListaJson(LeJson(pastaCatalogo + "travenix_lista_filecrc.json")))
        for (const auto& arquivo : ItensListaJson(tabela[QStringLiteral("listaFiles")]))
            crcs[tabela[QStringLiteral("nomeTabela")].toString()]
                << arquivo[QStringLiteral("fileCRC")].toString();
    return crcs;
}

// package file -> CRC text.
std::map<QString, QString> CrcsPacotes(const QString& pastaCatalogo) {
    // Keyed by the arquivo field; if a name appeared twice, the later CRC would replace the
    // earlier one.
    std::map<QString, QString> crcs;
    for (const auto& item : ItensListaJson(LeJson(pastaCatalogo + "zips/zinfocrc.json")))
        crcs[item[QStringLiteral("arquivo")].toString()] = item[QStringLiteral("crc")].toString();
    return crcs;
}

// The three trees are generated once for the whole suite and shared by every test in it; the tests
// here only read them, so their order does not matter.
class DemoPublicadoTest : public ::testing::Test {
protected:
    // Versions 1 and 2 published, and version 2 installed, at scale 1.
    static void SetUpTestSuite() {
        // The last two arguments are the scale and the version, so the v1 and v2 trees differ only
        // in version, and the installed folder is built at version 2 like the v2 tree it is later
        // checked against.
        temp = new QTemporaryDir;
        const QString textos = QStringLiteral(TRAVENIX_DEMO_TEXTOS);
        PublicaDemo(temp->path() + "/v1", textos, 1, 1);
        PublicaDemo(temp->path() + "/v2", textos, 1, 2);
        GeraDemo(temp->path() + "/instalado", textos, 1, 2);
    }
    static void TearDownTestSuite() {
        delete temp;
        temp = nullptr;
    }
    static QString Servidor(int versao) {
        // For version 2 this gives "<temp>/v2/travenix/"; the catalog and program folders hang
        // below it.
        return temp->path() + QStringLiteral("/v%1/travenix/").arg(versao);
    }
    static QString Catalogo(int versao) { return Servidor(versao) + "files/"; }
    static QString Instalado() { return temp->path() + "/instalado/files/"; }

    static inline QTemporaryDir* temp = nullptr;
};

TEST_F(DemoPublicadoTest, EveryListedFileIsPublishedAndMatchesItsList) {
    for (int versao : {1, 2}) {
        SCOPED_TRACE(versao);
        const QString catalogo = Catalogo(versao);
        const auto tabelas = CrcsTabelas(catalogo);
        ASSERT_FALSE(tabelas.empty());
        for (const auto& tabela : ItensListaJson(LeJson(catalogo + "travenix_lista_filecrc.json")))
            for (const auto& arquivo : ItensListaJson(tabela[QStringLiteral("listaFiles")])) {
                const QString sql = arquivo[QStringLiteral("fileName")].toString();
                SCOPED_TRACE(sql.toStdString());
                // chopped(4) drops the ".sql" extension, so "MONTADORAS_001.sql" is looked up in
                // "MONTADORAS_001.zip" at the catalog root; that archive must hold exactly this
                // one file under the same name, and the listed CRC must be the decimal text of
                // Crc64 over its unpacked bytes.
                const auto entradas = EntradasZip(catalogo + sql.chopped(4) + ".zip");
                ASSERT_EQ(entradas.size(), 1u);
                ASSERT_EQ(entradas.begin()->first, sql);
                EXPECT_EQ(arquivo[QStringLiteral("fileCRC")].toString(),
                          QString::number(Crc64(entradas.begin()->second)));
            }

        // The same rule holds for packages, whose zips sit in "zips/" and carry the CRC in their
        // own names.
        const auto pacotes = CrcsPacotes(catalogo);
        ASSERT_FALSE(pacotes.empty());
        for (const auto& [arquivo, crc] : pacotes) {
            SCOPED_TRACE(arquivo.toStdString());
            // "00123.flx" with CRC 987 lies in "00123_flx_987.zip".
            const QString zip = QString(arquivo).replace(u'.', u'_') + u'_' + crc + ".zip";
            const auto entradas = EntradasZip(catalogo + "zips/" + zip);
            ASSERT_EQ(entradas.size(), 1u);
            ASSERT_EQ(entradas.begin()->first, arquivo);
            EXPECT_EQ(crc, QString::number(Crc64(entradas.begin()->second)));
        }
        // The generic V3 package is checked against the CRC the package list gives under
        // "00700.v4", though its zip holds "00700.app"; at() throws when that key is absent, which
        // gtest reports as a failure of this test.
        const auto app = EntradasZip(catalogo + "v3/00700_app.zip");
        ASSERT_EQ(app.size(), 1u);
        EXPECT_EQ(app.begin()->first, "00700.app");
        EXPECT_EQ(QString::number(Crc64(app.begin()->second)), pacotes.at("00700.v4"));
        // The firmware list is published but holds no items.
        EXPECT_TRUE(ItensListaJson(LeJson(catalogo + "zips/zfirmwarecrc.json")).isEmpty());
        EXPECT_TRUE(QFile::exists(catalogo + "conf.json"));

        // The shipped dictionary, as the online start refreshes it.
        const auto dicionarios = EntradasZip(catalogo + "dicionarios.zip");
        ASSERT_EQ(dicionarios.size(), 1u);
        EXPECT_EQ(dicionarios.begin()->first, "dic_travenix_msgs.ini");
        QFile enviado(QStringLiteral(TRAVENIX_SOURCE_DIR "/data/i18n/dic_travenix_msgs.ini"));
        ASSERT_TRUE(enviado.open(QIODevice::ReadOnly));
        EXPECT_EQ(dicionarios.begin()->second, enviado.readAll());

        // Zips and lists only: no database, no unpacked file; the program-files folder holds
        // the version manifest of this very build, so the demo starts without an offer.
        for (const auto& arquivo : ArquivosAbaixo(catalogo))
            EXPECT_TRUE(arquivo.endsWith(".zip") || arquivo.endsWith(".json") ||
                        arquivo.endsWith(".png"))
                << arquivo.toStdString();
        // Only the program manifest is published in "exe", and its versao must equal what
        // VersaoArquivo() returns for this build.
        EXPECT_EQ(ArquivosAbaixo(Servidor(versao) + "exe"),
                  QStringList{QStringLiteral("update_travenix.json")});
        EXPECT_EQ(LeJson(Servidor(versao) + "exe/update_travenix.json")[QStringLiteral("versao")],
                  VersaoArquivo());
    }
}

TEST_F(DemoPublicadoTest, PicturesCoverWhatTheDatabaseNames) {
    TDmTravenix dm;
    QString mensagem;
    // Opens the installed version 2 database; on failure the message it filled is printed and the
    // test stops.
    ASSERT_TRUE(AbreBancoDados(Instalado(), mensagem, &dm)) << mensagem.toStdString();
    // The statements the update runs to know which pictures to fetch.
    QStringList imagens = {"adaptadores/OBD.png"};
    // Codes that are NULL, '0', '+' or '--' name no picture; any other code X expects
    // "localizacao/LOC_GEN_X.png", so code 3 gives "localizacao/LOC_GEN_3.png".
    for (auto q = dm.Search("SELECT DISTINCT A.LOCAL_CONECT FROM ASSOCIACAO_MODELO_SISTEMA A "
                            "WHERE A.LOCAL_CONECT IS NOT NULL AND A.LOCAL_CONECT <> '0' "
                            "AND A.LOCAL_CONECT <> '+' AND A.LOCAL_CONECT <> '--'");
         !q->Eof(); q->Next())
        imagens << "localizacao/LOC_GEN_" + q->FieldByName("LOCAL_CONECT").AsString() + ".png";
    // Adapter names already carry their extension and are used as stored, below "adaptadores/".
    for (auto q = dm.Search("SELECT DISTINCT A.arquivo_adaptador_v3 FROM ADAPTADORES A "
                            "WHERE A.arquivo_adaptador_v3 IS NOT NULL");
         !q->Eof(); q->Next())
        imagens << "adaptadores/" + q->FieldByName("arquivo_adaptador_v3").AsString();
    // With at least eight names, empty query results cannot pass on the OBD picture alone.
    EXPECT_GE(imagens.size(), 8);
    for (const auto& imagem : imagens) {
        SCOPED_TRACE(imagem.toStdString());
        const QByteArray png = Le(Catalogo(2) + imagem);
        // The eight-byte PNG signature is checked first; being an ASSERT, it ends the whole test
        // at the first missing or foreign file, so later names go unchecked.
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        // Decoding shows that the bytes after the signature form a readable image.
        EXPECT_FALSE(QImage::fromData(png, "PNG").isNull());
    }
}

// Pictures are generated from their text alone: the same text gives byte-identical output, and a
// different text gives different bytes.
TEST(ImagensDemoTest, SameTextSameBytesOtherTextOtherPicture) {
    EXPECT_EQ(ImagemLocalizacao("3"), ImagemLocalizacao("3"));
    EXPECT_NE(ImagemLocalizacao("3"), ImagemLocalizacao("4"));
    EXPECT_EQ(ImagemAdaptador("GM 12 PINOS"), ImagemAdaptador("GM 12 PINOS"));
    EXPECT_NE(ImagemAdaptador("GM 12 PINOS"), ImagemAdaptador("FIAT 3 PINOS"));
}

TEST_F(DemoPublicadoTest, SqlFilesCarryWindows1252Text) {
    struct Caso {
        const char* tabela;
        QString texto;
    };
    // Every accented letter used (É, ã, ç, Ç, Ô) has the same byte in Latin-1 and Windows-1252, so
    // toLatin1 yields the expected Windows-1252 bytes, while the UTF-8 form of the same text must
    // not appear anywhere in the file.
    for (const Caso& caso :
         {Caso{"MONTADORAS", "GENÉRICO"}, Caso{"TITULOS_FALHAS", "Falha de combustão aleatória"},
          Caso{"SISTEMAS", "INJEÇÃO ELETRÔNICA"}}) {
        SCOPED_TRACE(caso.tabela);
        const QString sql = QStringLiteral("%1_001.sql").arg(caso.tabela);
        const QByteArray bytes =
            EntradasZip(Catalogo(1) + QStringLiteral("%1_001.zip").arg(caso.tabela))[sql];
        EXPECT_TRUE(bytes.contains(caso.texto.toLatin1())); // the same bytes in Windows-1252
        EXPECT_FALSE(bytes.contains(caso.texto.toUtf8()));
    }
}

TEST(CodificacaoSqlTest, EncodesWindows1252AndRefusesWhatItCannotCarry) {
    struct Caso {
        QString texto;
        QByteArray bytes;
    };
    // "€" becomes 0x80, a byte Windows-1252 has and Latin-1 does not; "\xB0" "C" is split in two
    // because "\xB0C" would read as one hexadecimal escape; each case must also decode back to the
    // same text.
    for (const Caso& caso : {Caso{"é", "\xE9"}, Caso{"€ 5", "\x80 5"}, Caso{"ção", "\xE7\xE3o"},
                             Caso{"°C", "\xB0"
                                        "C"}}) {
        EXPECT_EQ(CodificaSql(caso.texto, "UNIDADES"), caso.bytes);
        EXPECT_EQ(DecodificaSql(caso.bytes), caso.texto);
    }
    // Neither text has a Windows-1252 byte, so CodificaSql must throw a Falha whose text names the
    // table it was given; returning normally records a failure, and any other exception type
    // escapes the catch and fails the test.
    for (const QString& texto : {QStringLiteral("λ"), QStringLiteral("中文")}) {
        try {
            CodificaSql("a " + texto, "UNIDADES");
            ADD_FAILURE() << "aceitou " << texto.toStdString();
        } catch (const Falha& erro) {
            EXPECT_TRUE(erro.Texto().contains("UNIDADES")) << erro.what();
        }
    }
}

TEST_F(DemoPublicadoTest, SecondVersionChangesExactlyTheDocumentedTablesAndPackages) {
    // Exactly these tables must have a different CRC list in version 2; every other table must
    // keep an identical one.
    const std::set<QString> mudadas = {"ASSOCIACAO_GRUPO_AJUSTES",
                                       "ASSOCIACAO_GRUPO_ATUADORES",
                                       "ASSOCIACAO_MODELO_SISTEMA",
                                       "FALHAS",
                                       "MODELOS",
                                       "PARAMETROS_POR_GRUPO",
                                       "PARAMETRO_POR_AJUSTE",
                                       "SISTEMAS",
                                       "TITULOS_FALHAS",
                                       "VISUALGRAPH",
                                       "registroDeCriacao"};
    const auto v1 = CrcsTabelas(Catalogo(1));
    const auto v2 = CrcsTabelas(Catalogo(2));
    // Equal counts plus the presence of each v1 table in v2 mean both versions list the same table
    // names.
    ASSERT_EQ(v1.size(), v2.size());
    for (const auto& [tabela, crcs] : v1) {
        SCOPED_TRACE(tabela.toStdString());
        ASSERT_TRUE(v2.count(tabela));
        // The whole ordered list is compared, so one changed file is enough to make a table count
        // as changed.
        if (mudadas.count(tabela))
            EXPECT_NE(crcs, v2.at(tabela));
        else
            EXPECT_EQ(crcs, v2.at(tabela));
    }

    const auto p1 = CrcsPacotes(Catalogo(1));
    const auto p2 = CrcsPacotes(Catalogo(2));
    std::set<QString> revisados, novos;
    // A v2 package absent from v1 is new; one present in both with another CRC is revised; one
    // with the same CRC is unchanged.
    for (const auto& [arquivo, crc] : p2) {
        if (!p1.count(arquivo))
            novos.insert(arquivo);
        else if (p1.at(arquivo) != crc)
            revisados.insert(arquivo);
    }
    EXPECT_EQ(revisados, (std::set<QString>{"01000.flx", "01010.flx", "01020.flx"}));
    EXPECT_EQ(novos, (std::set<QString>{"01186.flx", "01187.flx", "01188.flx"}));
    // No package may disappear, so together with the two sets above version 2 revises three
    // packages, adds three and drops none.
    for (const auto& [arquivo, crc] : p1)
        EXPECT_TRUE(p2.count(arquivo)) << arquivo.toStdString();
    // A revised package's content carries its new version.
    EXPECT_TRUE(EntradasZip(Catalogo(2) + "zips/01000_flx_" + p2.at("01000.flx") + ".zip")
                    .at("01000.flx")
                    .contains("1.01"));

    // The new model stands in its group with its three systems.
    TDmTravenix dm;
    QString mensagem;
    ASSERT_TRUE(AbreBancoDados(Instalado(), mensagem, &dm)) << mensagem.toStdString();
    // The joins count association rows of model '1.3 FIREFLY' in group 'PALIO' for systems 1186 to
    // 1188; a model filed in another group gives 0, and each missing system lowers the count below
    // 3.
    const auto novo =
        dm.Search("SELECT COUNT(*) AS N FROM MODELOS M JOIN GRUPO_MODELOS G "
                  "ON G.ID_GRUPO_MODELO = M.ID_GRUPO_MODELO JOIN ASSOCIACAO_MODELO_SISTEMA A "
                  "ON A.ID_MODELO = M.ID_MODELO WHERE M.NOME_MODELO_PT = '1.3 FIREFLY' "
                  "AND G.NOME_GRUPO_MODELO_PT = 'PALIO' AND A.ID_SISTEMA IN (1186, 1187, 1188)");
    EXPECT_EQ(novo->FieldByName("N").AsInteger(), 3);
    const auto titulo = dm.Search("SELECT T.TITULO_PT AS T FROM FALHAS F JOIN TITULOS_FALHAS T "
                                  "ON T.ID_TITULO = F.ID_TITULO WHERE F.FALHA_PC = 'P0171'");
    EXPECT_EQ(titulo->FieldByName("T").AsString(), "Mistura ar/combustível muito pobre (banco 1)");
}

// An installed folder is what a complete update from the published tree of the same version
// leaves: the same bytes at the program's places, plus what installing makes of them.
TEST_F(DemoPublicadoTest, InstalledFolderHoldsWhatThePublishedTreeOffers) {
    // Every published file of version 2 is expected in the installed folder at the same relative
    // path, except the two cases handled below.
    const QStringList publicados = ArquivosAbaixo(Catalogo(2));
    ASSERT_FALSE(publicados.isEmpty());
    std::set<QString> esperados;
    for (const auto& arquivo : publicados) {
        // The dictionaries' archive belongs to the base folder, not to the data folder.
        if (arquivo == "dicionarios.zip")
            continue;
        // The start-up fetches the generic V3 package into the zips folder.
        const QString instalado =
            arquivo == "v3/00700_app.zip" ? QStringLiteral("zips/00700_app.zip") : arquivo;
        esperados.insert(instalado);
        EXPECT_EQ(Le(Instalado() + instalado), Le(Catalogo(2) + arquivo)) << arquivo.toStdString();
        // An entry of "zips/x.zip" is expected next to it in "zips/", an entry of "v3/..." gets no
        // unpacked copy, and any other archive unpacks into "unzip/", so "MONTADORAS_001.zip"
        // holding "MONTADORAS_001.sql" expects "unzip/MONTADORAS_001.sql".
        if (arquivo.endsWith(".zip"))
            for (const auto& [nome, conteudo] : EntradasZip(Catalogo(2) + arquivo)) {
                // Database files unpack into "unzip/", packages next to their zips.
                const QString pasta = arquivo.startsWith("zips/") ? "zips/"
                                      : arquivo.startsWith("v3/") ? ""
                                                                  : "unzip/";
                if (pasta.isEmpty())
                    continue;
                esperados.insert(pasta + nome);
                EXPECT_EQ(Le(Instalado() + pasta + nome), conteudo) << nome.toStdString();
            }
    }
    // The table list is also kept under the "_atual" name with the same bytes, besides its copy
    // under its published name.
    EXPECT_EQ(Le(Instalado() + "travenix_lista_filecrc_atual.json"),
              Le(Catalogo(2) + "travenix_lista_filecrc.json"));
    esperados.insert("travenix_lista_filecrc_atual.json");
    // The database file is the one thing installing creates; only its presence is checked here.
    esperados.insert("Travenix.s3db");
    std::set<QString> instalados;
    for (const auto& arquivo : ArquivosAbaixo(Instalado()))
        instalados.insert(arquivo);
    // Comparing the sets fails on a missing file and on an extra one alike.
    EXPECT_EQ(instalados, esperados);
}

} // namespace
