// The demo catalogue as laid out in memory: scale, determinism, the generic entry.
#include "catalogo_demo.h"
#include "common/falha.h"
#include "pacote_demo.h"
#include "versao_demo.h"
#include "zip_demo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace travenix;

namespace {

// The texts are read from TRAVENIX_DEMO_TEXTOS on the first call only, into a function-local
// static, and every test then shares that one read-only copy.
const TTextosDemo& Textos() {
    static const TTextosDemo textos = LeTextosDemo(QStringLiteral(TRAVENIX_DEMO_TEXTOS));
    return textos;
}

TEST(CatalogoDemoTest, ScaleMultipliesMakesModelsAndFaultGroups) {
    const TCatalogoDemo um(Textos(), 1);
    const TCatalogoDemo tres(Textos(), 3);
    // The generic entry and the automatic search's vehicle (its systems and the generic one
    // on it) stand once whatever the scale.
    EXPECT_EQ(tres.Montadoras().size() - 1, 3 * (um.Montadoras().size() - 1));
    // Only the entries above the fixed ones grow with the scale: if scale 1 had 6 models, scale 3
    // would have 2 + 3 × 4 = 14.
    EXPECT_EQ(tres.Modelos().size() - 2, 3 * (um.Modelos().size() - 2));
    const size_t sistemas = 1 + SistemasBusca;
    EXPECT_EQ(tres.Sistemas().size() - sistemas, 3 * (um.Sistemas().size() - sistemas));
    // One generic system, SistemasBusca search systems and the generic association on the search
    // vehicle stay fixed.
    const size_t associacoes = 1 + SistemasBusca + 1;
    EXPECT_EQ(tres.Associacoes().size() - associacoes, 3 * (um.Associacoes().size() - associacoes));

    // Scale 50 is the benchmark's catalogue: about a million fault rows.
    const TCatalogoDemo cinquenta(Textos(), 50);
    // At scale 50 the number of fault rows is the system count times FalhasPorSistema, which must
    // fall between 800,000 and 1,200,000.
    const auto falhas = cinquenta.Sistemas().size() * FalhasPorSistema;
    EXPECT_GT(falhas, 800'000u);
    EXPECT_LT(falhas, 1'200'000u);
}

// At scale 3, ids must be unique among makes, among models and among systems, and each DTC must
// appear once within its system. Only the make with id MontadoraGenerica may be named GENÉRICO,
// and ids 45 and 47 must never be given to a make.
TEST(CatalogoDemoTest, IdentifiersAreUniqueAndAvoidTheReservedMakes) {
    const TCatalogoDemo catalogo(Textos(), 3);
    std::set<int> montadoras, modelos, sistemas;
    for (const auto& m : catalogo.Montadoras()) {
        EXPECT_TRUE(montadoras.insert(m.ID).second) << m.ID;
        EXPECT_TRUE(m.ID != 45 && m.ID != 47) << m.ID;
        EXPECT_EQ(m.ID == MontadoraGenerica, m.Nome == QStringLiteral("GENÉRICO"));
    }
    for (const auto& m : catalogo.Modelos())
        EXPECT_TRUE(modelos.insert(m.ID).second) << m.ID;
    for (const auto& s : catalogo.Sistemas()) {
        EXPECT_TRUE(sistemas.insert(s.ID).second) << s.ID;
        const auto falhas = catalogo.FalhasDoSistema(s);
        std::set<quint16> codigos;
        for (const auto& f : falhas)
            EXPECT_TRUE(codigos.insert(f.Dtc).second) << f.FalhaPC.toStdString();
    }
    EXPECT_EQ(montadoras.count(MontadoraGenerica), 1u);
    EXPECT_EQ(modelos.count(ModeloGenerico), 1u);
    EXPECT_EQ(sistemas.count(SistemaGenerico), 1u);
}

// Two catalogues built from the same texts and scale must give, system by system, equal packages
// and the same DTCs and titles in the same order.
TEST(CatalogoDemoTest, SameTextsAndScaleGiveTheSameCatalogue) {
    const TCatalogoDemo a(Textos(), 2);
    const TCatalogoDemo b(Textos(), 2);
    ASSERT_EQ(a.Sistemas().size(), b.Sistemas().size());
    for (size_t i = 0; i < a.Sistemas().size(); ++i) {
        EXPECT_EQ(PacoteDemo(a, a.Sistemas()[i]), PacoteDemo(b, b.Sistemas()[i]));
        const auto fa = a.FalhasDoSistema(a.Sistemas()[i]);
        const auto fb = b.FalhasDoSistema(b.Sistemas()[i]);
        ASSERT_EQ(fa.size(), fb.size());
        for (size_t k = 0; k < fa.size(); ++k)
            EXPECT_TRUE(fa[k].Dtc == fb[k].Dtc && fa[k].Titulo == fb[k].Titulo);
    }
}

// Version 2 adds after every existing entry at any scale: the first version's makes, models,
// associations and packages stay as they were, except the revised packages.
TEST(CatalogoDemoTest, SecondVersionAddsAfterEveryExistingEntry) {
    const QString pasta = QStringLiteral(TRAVENIX_DEMO_TEXTOS);
    // TVersaoDemo takes the texts folder, the scale and the version. Version 2 must add one model,
    // three systems and three associations after the first version's entries, keeping every old
    // system at its index.
    const TVersaoDemo um(pasta, 3, 1);
    const TVersaoDemo dois(pasta, 3, 2);
    const auto& a = um.Catalogo();
    const auto& b = dois.Catalogo();
    ASSERT_EQ(b.Modelos().size(), a.Modelos().size() + 1);
    ASSERT_EQ(b.Sistemas().size(), a.Sistemas().size() + 3);
    ASSERT_EQ(b.Associacoes().size(), a.Associacoes().size() + 3);
    const QList<int> revisados = Textos().Versao2.PacotesRevisados;
    for (size_t i = 0; i < a.Sistemas().size(); ++i) {
        const auto& sistema = a.Sistemas()[i];
        ASSERT_EQ(sistema.ID, b.Sistemas()[i].ID);
        // A package may change only if its system is listed in the revised packages.
        EXPECT_EQ(PacoteDemo(a, sistema) == PacoteDemo(b, b.Sistemas()[i]),
                  !revisados.contains(sistema.ID))
            << sistema.ID;
    }
    // The systems added in version 2 must all have ids above the largest first-version id.
    int maior = 0;
    for (const auto& sistema : a.Sistemas())
        maior = std::max(maior, sistema.ID);
    for (size_t i = a.Sistemas().size(); i < b.Sistemas().size(); ++i)
        EXPECT_GT(b.Sistemas()[i].ID, maior);
    for (size_t i = 0; i < a.Associacoes().size(); ++i)
        EXPECT_EQ(a.Associacoes()[i].Sistema, b.Associacoes()[i].Sistema);
    EXPECT_EQ(b.Modelos().back().Nome, Textos().Versao2.ModeloNovo.Nome);

    // Only versions 1 and 2 exist here, so versions 0 and 3 both throw Falha.
    EXPECT_THROW(TVersaoDemo(pasta, 1, 0), Falha);
    EXPECT_THROW(TVersaoDemo(pasta, 1, 3), Falha);
}

// Each call names a package, model, make or system the catalogue does not have. The model count is
// the same afterwards, so a refused AcrescentaModelo adds nothing.
TEST(CatalogoDemoTest, SecondVersionRefusesChangesNamingUnknownEntries) {
    TCatalogoDemo catalogo(Textos(), 1);
    EXPECT_THROW(catalogo.RevisaPacote(999'999), Falha);
    EXPECT_THROW(catalogo.AcrescentaModelo({"FIAT", "NENHUM", "X", {"IJ"}}), Falha);
    EXPECT_THROW(catalogo.AcrescentaModelo({"NENHUMA", "PALIO", "X", {"IJ"}}), Falha);
    const auto modelos = catalogo.Modelos().size();
    EXPECT_THROW(catalogo.AcrescentaModelo({"FIAT", "PALIO", "X", {"IJ", "ZZ"}}), Falha);
    EXPECT_EQ(catalogo.Modelos().size(), modelos); // nothing added
}

TEST(CatalogoDemoTest, FaultCodesFollowTheStandardTwoByteForm) {
    const TCatalogoDemo catalogo(Textos(), 1);
    struct Caso {
        const char* codigo;
        quint16 dtc;
        const char* hexa;
    };
    // In the two-byte DTC form, the letter takes the top two bits (P = 00, U = 11), so U0100
    // becomes 0xC000 | 0x0100 = 0xC100. CodHexa drops leading zeros, so 0x0300 gives "300".
    for (const Caso& caso : {Caso{"P0300", 0x0300, "300"}, Caso{"U0100", 0xC100, "C100"},
                             Caso{"P2135", 0x2135, "2135"}}) {
        bool achou = false;
        for (const auto& f : catalogo.FalhasSae())
            if (f.FalhaPC == QLatin1String(caso.codigo)) {
                achou = true;
                EXPECT_EQ(f.Dtc, caso.dtc) << caso.codigo;
                EXPECT_EQ(f.CodHexa(), QLatin1String(caso.hexa)) << caso.codigo;
            }
        EXPECT_TRUE(achou) << caso.codigo;
    }
    // ComandoInfo maps ids to command strings, and an id it does not know, such as 9, throws.
    EXPECT_EQ(ComandoInfo(1), "40");
    EXPECT_EQ(ComandoInfo(8), "3E");
    EXPECT_EQ(ComandoInfo(99), "43");
    EXPECT_THROW(ComandoInfo(9), std::exception);
}

// The kind of an adjustment's data request is its catalogue row's: texts where the two part
// ways are refused before anything is generated.
TEST(CatalogoDemoTest, AdjustmentDataRequestMustMatchItsRowsEntradaDados) {
    // The first adjustment in acoes.json gets the case's entrada_dados value, with or without an
    // "entrada" block. Types 1 and 2 need the block and 0 forbids it, while type 3 is refused even
    // with the block. A refused case must throw while the texts are read, and an accepted one must
    // keep the block exactly when it was written.
    struct Caso {
        const char* nome;
        int entradaDados;
        bool comEntrada;
        bool aceito;
    };
    const QString origem = QStringLiteral(TRAVENIX_DEMO_TEXTOS);
    for (const Caso& caso :
         {Caso{"tipo 2 com entrada", 2, true, true}, Caso{"tipo 1 com entrada", 1, true, true},
          Caso{"sem dados, sem entrada", 0, false, true},
          Caso{"tipo 2 sem entrada", 2, false, false},
          Caso{"sem dados com entrada", 0, true, false},
          Caso{"tipo desconhecido", 3, true, false}}) {
        SCOPED_TRACE(caso.nome);
        // Every case edits its own copy of the texts in a fresh temporary folder, so the shared
        // source texts read by Textos stay untouched.
        QTemporaryDir pasta;
        for (const QString& nome : QDir(origem).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(origem + u'/' + nome, pasta.path() + u'/' + nome));
        QFile arquivo(pasta.path() + QStringLiteral("/acoes.json"));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
        QJsonObject acoes = QJsonDocument::fromJson(arquivo.readAll()).object();
        QJsonArray ajustes = acoes[QStringLiteral("ajustes")].toArray();
        QJsonObject ajuste = ajustes[0].toObject();
        ajuste[QStringLiteral("entrada_dados")] = caso.entradaDados;
        if (caso.comEntrada)
            ajuste[QStringLiteral("entrada")] = QJsonObject{
                {QStringLiteral("texto"), 15},
                {QStringLiteral("qtd"), 4},
                {QStringLiteral("criterios"),
                 QJsonArray{QJsonObject{{QStringLiteral("de"), 1}, {QStringLiteral("ate"), 9}}}},
                {QStringLiteral("recusas"),
                 QJsonArray{QJsonObject{{QStringLiteral("mensagem"), 21},
                                        {QStringLiteral("frame"), QStringLiteral("F7")}}}}};
        else
            ajuste.remove(QStringLiteral("entrada"));
        ajustes[0] = ajuste;
        acoes[QStringLiteral("ajustes")] = ajustes;
        // The file is emptied before writing so that no bytes from the old, possibly longer, text
        // remain after the new JSON.
        arquivo.resize(0);
        arquivo.write(QJsonDocument(acoes).toJson());
        arquivo.close();
        if (caso.aceito)
            EXPECT_EQ(LeTextosDemo(pasta.path()).Ajustes[0].Entrada.has_value(), caso.comEntrada);
        else
            EXPECT_THROW(LeTextosDemo(pasta.path()), std::exception);
    }
}

// The same catalogue gives the same archives: the entry's time (local header, DOS form) is
// the fixed one, whenever the archive is written.
TEST(ZipDemoTest, EntriesCarryTheFixedTime) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + QStringLiteral("/a.zip");
    GravaZip(arquivo, QStringLiteral("a.flx"), QByteArray("conteudo"));
    QFile zip(arquivo);
    ASSERT_TRUE(zip.open(QIODevice::ReadOnly));
    // A ZIP local file header starts with the 4-byte signature. The little-endian DOS time sits at
    // offset 10 and the DOS date at offset 12, so 14 bytes cover both.
    const QByteArray cabecalho = zip.read(14);
    ASSERT_EQ(cabecalho.left(4), QByteArray("PK\x03\x04"));
    const auto palavra = [&](int i) {
        return quint8(cabecalho[i]) | quint8(cabecalho[i + 1]) << 8;
    };
    // The expected words pack HoraEntradaZip as local time. The time is hour << 11 | minute << 5 |
    // seconds / 2, and the date is (year − 1980) << 9 | month << 5 | day.
    const QDateTime hora = QDateTime::fromSecsSinceEpoch(HoraEntradaZip).toLocalTime();
    EXPECT_EQ(palavra(10),
              hora.time().hour() << 11 | hora.time().minute() << 5 | hora.time().second() / 2);
    EXPECT_EQ(palavra(12),
              (hora.date().year() - 1980) << 9 | hora.date().month() << 5 | hora.date().day());
}

} // namespace
