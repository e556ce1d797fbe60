/*
 * Checks how the program context is filled. The folder and address calculation is driven by
 * TRAVENIX_BASE_DIR, TRAVENIX_COMMON_DIR and TRAVENIX_FILE_SERVER. A homolog folder turns on test
 * mode, and a marker file turns on the partner edition. The tests also cover folder creation and
 * its error, and the screen scale table. SetUp sets the variables and TearDown removes them.
 * Calcula runs the three calculation steps in order on one fresh context.
 */
#include "common/falha.h"
#include "context/program_context.h"
#include "support/temp_base.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

class ProgramContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        base = temp.path() + QStringLiteral("/base/");
        // The base folder is not created here; tests that need it on disk call mkpath themselves.
        qputenv("TRAVENIX_BASE_DIR", base.toUtf8());
        qputenv("TRAVENIX_COMMON_DIR", (temp.path() + QStringLiteral("/comum")).toUtf8());
        qputenv("TRAVENIX_FILE_SERVER", "http://127.0.0.1:8780/");
    }
    void TearDown() override {
        qunsetenv("TRAVENIX_BASE_DIR");
        qunsetenv("TRAVENIX_COMMON_DIR");
        qunsetenv("TRAVENIX_FILE_SERVER");
    }

    TContextoPrograma Calcula() {
        TContextoPrograma ctx;
        CalculaPastasPrincipais(ctx);
        VerificaEdicaoParceiro(ctx);
        CalculaPastasComplementares(ctx);
        return ctx;
    }

    QTemporaryDir temp;
    QString base;
};

// In normal mode data lives under files/ and the test scripts folder is an empty string. Both
// addresses are the file server address followed by travenix/files/ or travenix/exe/.
TEST_F(ProgramContextTest, NormalModeUsesFilesFolderAndNoTestScripts) {
    const TContextoPrograma ctx = Calcula();
    EXPECT_FALSE(ctx.ModoTeste);
    EXPECT_EQ(ctx.PastaBase, base);
    EXPECT_EQ(ctx.PastaLogs, base + "logs/");
    EXPECT_EQ(ctx.PastaDados, base + "files/");
    EXPECT_EQ(ctx.PastaScriptsTeste, QString());
    EXPECT_EQ(ctx.PastaZips, base + "files/zips/");
    EXPECT_EQ(ctx.PastaAutoUpdate, base + "files/autoupdate/");
    // The common folder was given without a final slash but comes back with one.
    EXPECT_EQ(ctx.PastaComum, temp.path() + "/comum/");
    EXPECT_EQ(ctx.EnderecoCatalogo, QStringLiteral("http://127.0.0.1:8780/travenix/files/"));
    EXPECT_EQ(ctx.EnderecoProgramas, QStringLiteral("http://127.0.0.1:8780/travenix/exe/"));
}

// A homolog directory moves data to homolog/ and scripts to the sibling homolog_flx/, and the
// catalogue address to travenix/homolog/. The programs address does not change.
TEST_F(ProgramContextTest, HomologFolderSwitchesToTestMode) {
    ASSERT_TRUE(QDir().mkpath(base + "homolog"));
    const TContextoPrograma ctx = Calcula();
    EXPECT_TRUE(ctx.ModoTeste);
    EXPECT_EQ(ctx.PastaDados, base + "homolog/");
    EXPECT_EQ(ctx.PastaScriptsTeste, base + "homolog_flx/");
    EXPECT_EQ(ctx.PastaZips, base + "homolog/zips/");
    EXPECT_EQ(ctx.EnderecoCatalogo, QStringLiteral("http://127.0.0.1:8780/travenix/homolog/"));
    EXPECT_EQ(ctx.EnderecoProgramas, QStringLiteral("http://127.0.0.1:8780/travenix/exe/"));
}

// Only a directory turns test mode on; a plain file with the same name does not.
TEST_F(ProgramContextTest, AFileNamedHomologIsNotTestMode) {
    ASSERT_TRUE(QDir().mkpath(base));
    teste::GravaArquivo(base + "homolog", "x");
    EXPECT_FALSE(Calcula().ModoTeste);
}

TEST_F(ProgramContextTest, PartnerEditionFollowsMarkerFile) {
    // The base folder does not exist yet, so there is no marker file and the flag is false.
    EXPECT_FALSE(Calcula().EdicaoParceiro);
    ASSERT_TRUE(QDir().mkpath(base));
    teste::GravaArquivo(base + ArquivoMarcadorParceiro, "");
    EXPECT_TRUE(Calcula().EdicaoParceiro);
}

TEST_F(ProgramContextTest, CreatesEveryFolder) {
    const TContextoPrograma ctx = Calcula();
    CriaPastas(ctx);
    for (const QString& pasta :
         {ctx.PastaBase, ctx.PastaLogs, ctx.PastaDados, ctx.PastaZips, ctx.PastaAutoUpdate})
        EXPECT_TRUE(QFileInfo(pasta).isDir()) << pasta.toStdString();
    // Calling it again must not throw when every folder already exists.
    CriaPastas(ctx); // existing folders are fine
}

TEST_F(ProgramContextTest, FolderThatCannotBeCreatedNamesItInTheError) {
    // A plain file where the base folder should be: nothing below it can be made (even as root).
    const QString arquivo = temp.path() + QStringLiteral("/ocupado");
    teste::GravaArquivo(arquivo, "x");
    qputenv("TRAVENIX_BASE_DIR", arquivo.toUtf8());
    // Every folder lies below a plain file, so CriaPastas must throw Falha, and its text must
    // contain the auto-update folder's path.
    const TContextoPrograma ctx = Calcula();
    try {
        CriaPastas(ctx);
        FAIL() << "no failure";
    } catch (const Falha& falha) {
        EXPECT_TRUE(falha.Texto().contains(ctx.PastaAutoUpdate)) << falha.what();
    }
}

TEST_F(ProgramContextTest, DefaultBaseFolderIsGuidFolderInDocuments) {
    qunsetenv("TRAVENIX_BASE_DIR");
    // Without the variable only the last path component is checked: the fixed braced identifier,
    // ending in a slash.
    EXPECT_TRUE(CalculaPastaBase().endsWith("/{4905C58D-880B-448A-BBA0-591B7BB3C7ED}/"));
}

// Screen width and height, the factor before the call, and the factor expected after it.
struct CasoEscala {
    int largura;
    int altura;
    float anterior;
    float esperado;
};

// Lets gtest print a failing case as its size and previous factor instead of raw bytes.
void PrintTo(const CasoEscala& caso, std::ostream* os) {
    *os << caso.largura << 'x' << caso.altura << " antes " << caso.anterior;
}

class EscalaTest : public ::testing::TestWithParam<CasoEscala> {};

TEST_P(EscalaTest, FactorFollowsWidthAndOrientation) {
    const CasoEscala caso = GetParam();
    EXPECT_FLOAT_EQ(CalculaEscala(caso.largura, caso.altura, caso.anterior), caso.esperado);
}

// The cases pin the band edges. For landscape, 400 and 401 wide give 0.7 and 0.8. For portrait,
// 800 and 801 wide give 1.2 and 1.4. 1380 and 1381 give 1.4 and 1.65. Small square or portrait
// screens give 1.0. At 6000 wide the previous factor comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Tabela, EscalaTest,
    ::testing::Values(CasoEscala{1920, 1080, 1.0f, 1.65f}, CasoEscala{1366, 768, 1.0f, 1.4f},
                      CasoEscala{800, 1280, 1.0f, 1.2f}, CasoEscala{800, 600, 1.0f, 0.8f},
                      CasoEscala{401, 300, 1.0f, 0.8f}, CasoEscala{400, 300, 1.0f, 0.7f},
                      CasoEscala{360, 640, 0.5f, 1.0f}, CasoEscala{400, 400, 0.5f, 1.0f},
                      CasoEscala{801, 1280, 1.0f, 1.4f}, CasoEscala{1380, 768, 1.0f, 1.4f},
                      CasoEscala{1381, 768, 1.0f, 1.65f}, CasoEscala{5000, 2000, 1.0f, 1.65f},
                      CasoEscala{6000, 3000, 1.4f, 1.4f}, CasoEscala{6000, 8000, 0.8f, 0.8f}),
    [](const auto& parametro) {
        // Names each case by width and height, so every size pair in the table must stay unique.
        return std::to_string(parametro.param.largura) + "x" +
               std::to_string(parametro.param.altura);
    });

TEST(CalculaEscalaContexto, FillsSizesAndUsefulHeight) {
    TContextoPrograma ctx;
    ctx.FatorEscala = 1.2f;
    // For 1366x768 the factor becomes 1.4, and the useful height is 768 minus the 200 margin, that
    // is 568.
    CalculaEscala(ctx, 1366, 768);
    EXPECT_EQ(ctx.LarguraTela, 1366);
    EXPECT_EQ(ctx.AlturaTela, 768);
    EXPECT_FLOAT_EQ(ctx.FatorEscala, 1.4f);
    EXPECT_FLOAT_EQ(ctx.MargemUtil, 200);
    EXPECT_FLOAT_EQ(ctx.AlturaUtil, 568);
    EXPECT_TRUE(Landscape(ctx));

    CalculaEscala(ctx, 6000, 9000); // too wide for the table: the factor stays
    EXPECT_FLOAT_EQ(ctx.FatorEscala, 1.4f);
    EXPECT_FALSE(Landscape(ctx));
}

// A default-built context holds these values before any calculation runs.
TEST(ContextoInicial, StartsWithTheDocumentedValues) {
    const TContextoPrograma ctx;
    EXPECT_EQ(ctx.Idioma, QStringLiteral("PT"));
    EXPECT_FLOAT_EQ(ctx.FatorEscala, 1.0f);
    EXPECT_EQ(ctx.LarguraTela, 360);
    EXPECT_EQ(ctx.AlturaTela, 640);
    EXPECT_FALSE(ctx.ModoTeste || ctx.EdicaoParceiro || ctx.DebugAtivo || ctx.DebugTotal);
}

} // namespace
