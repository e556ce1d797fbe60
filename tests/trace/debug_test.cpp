/*
 * Tests TDebugPrograma's tracing against a test clock. Lines are kept in memory, and from the
 * first Text onward each is also streamed to a .ndbg file named with the clock's stamp. Save
 * writes a .dbg file and a .ndbg file, both named with the save's stamp and tag, and each ends
 * with an "INFOS ADICIONAIS" block built from AddInfo. Further tests cover tracing switched off, a
 * folder that cannot be written, a line surviving a crash, and the program-wide functions that
 * follow Contexto().
 */
#include "common/falha.h"
#include "support/temp_base.h"
#include "trace/debug.h"
#include "trace/relogio_teste.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;
using teste::ArquivosDe;
using teste::LeArquivo;

namespace {

// Members are built in declaration order: contexto comes before debug, which takes it by
// reference, and relogio is declared before debug.
class DebugTest : public ::testing::Test {
protected:
    DebugTest() {
        // The trailing slash matters because the tests join Logs() and a file name directly.
        contexto.PastaLogs = temp.path() + u'/';
        contexto.DebugAtivo = true;
    }

    QString Logs() const { return contexto.PastaLogs; }

    QTemporaryDir temp;
    teste::RelogioTeste relogio;
    TContextoPrograma contexto;
    TDebugPrograma debug{contexto};
};

TEST_F(DebugTest, TracingOffLeavesNothingInMemoryNorOnDisk) {
    // Tracing is switched off after construction, and then every call below leaves no line, no
    // stream object and no file.
    contexto.DebugAtivo = false;
    debug.Text("nada");
    debug.AddInfo("info");
    debug.LimpaInfo();
    debug.Save("Erro");
    EXPECT_TRUE(debug.LinhasEmMemoria().isEmpty());
    EXPECT_EQ(debug.ObjetoDebug(), nullptr);
    EXPECT_TRUE(ArquivosDe(Logs(), "*").isEmpty());
}

TEST_F(DebugTest, SaveBeforeAnyLineDoesNothing) {
    debug.Save("Erro");
    EXPECT_TRUE(ArquivosDe(Logs(), "*").isEmpty());
}

TEST_F(DebugTest, FirstLineOpensTheStreamAndSaveWritesBothFiles) {
    debug.AddInfo("Tarvik 123");
    debug.Text("conectando");
    // The clock starts at 09:05:04.321; advancing 2 ms gives 04.323, and the later 1000 ms gives
    // 05.323, the stamp that names the saved files.
    relogio.Avanca(2);
    debug.Text("> 02 55 32 FF 77");
    // Before Save, the only file is the stream, named when the first line arrived.
    EXPECT_EQ(ArquivosDe(Logs(), "*"), QStringList{"260307_090504321.ndbg"});

    relogio.Avanca(1000);
    debug.Save("AjusteErro");
    const QString carimbo = relogio.Carimbo();
    EXPECT_EQ(LeArquivo(Logs() + carimbo + "_AjusteErro.dbg"),
              QStringLiteral("09:05:04.321: conectando\r\n"
                             "09:05:04.323: > 02 55 32 FF 77\r\n"
                             "09:05:05.323: *************** INFOS ADICIONAIS\r\n"
                             "09:05:05.323: *** Tarvik 123\r\n"));
    // The info line arrived before the debug object existed, so the stream has no block.
    EXPECT_EQ(LeArquivo(Logs() + carimbo + "_AjusteErro.ndbg"),
              QStringLiteral("09:05:04.321: conectando\r\n"
                             "09:05:04.323: > 02 55 32 FF 77\r\n"));
    // A successful Save empties the lines held in memory, but the stream object stays and its file
    // remains on disk.
    EXPECT_TRUE(debug.LinhasEmMemoria().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(Logs() + debug.ObjetoDebug()->FileName()));
}

// The second Save has no new lines, so it writes no second .dbg, yet it still writes a .ndbg with
// its own tag.
TEST_F(DebugTest, SaveWithoutNewLinesWritesNoDbgButStillTagsTheStream) {
    debug.Text("a");
    relogio.Avanca(1);
    debug.Save("Primeiro");
    relogio.Avanca(1);
    debug.Save("Segundo");
    EXPECT_EQ(ArquivosDe(Logs(), "*.dbg").size(), 1);
    EXPECT_EQ(ArquivosDe(Logs(), "*_Segundo.ndbg").size(), 1);
    EXPECT_EQ(ArquivosDe(Logs(), "*_Primeiro.ndbg").size(), 1);
}

// The info list exists but is empty, so the block has only its header and no "***" lines.
TEST_F(DebugTest, EmptyButExistingInfoListWritesOnlyTheHeader) {
    debug.AddInfo("x");
    debug.LimpaInfo();
    debug.Text("a");
    debug.Save("T");
    const QStringList dbg = ArquivosDe(Logs(), "*.dbg");
    ASSERT_EQ(dbg.size(), 1);
    EXPECT_EQ(
        LeArquivo(Logs() + dbg.first()),
        QStringLiteral("09:05:04.321: a\r\n09:05:04.321: *************** INFOS ADICIONAIS\r\n"));
}

TEST_F(DebugTest, TwoSavesWithoutLimpaInfoEndWithTheSameBlock) {
    debug.Text("cria objeto");
    // This info is added after the stream object exists, so the block reaches the .ndbg files too.
    debug.AddInfo("Serie 77");
    debug.Text("um");
    relogio.Avanca(1);
    debug.Save("Um");
    debug.Text("dois");
    relogio.Avanca(1);
    debug.Save("Dois");
    const QRegularExpression FimComBloco(
        R"(: \*{15} INFOS ADICIONAIS\r\n\d\d:\d\d:\d\d\.\d{3}: \*\*\* Serie 77\r\n$)");
    for (const char* padrao : {"*_Um.dbg", "*_Dois.dbg", "*_Um.ndbg", "*_Dois.ndbg"}) {
        const QStringList achados = ArquivosDe(Logs(), padrao);
        ASSERT_EQ(achados.size(), 1) << padrao;
        EXPECT_TRUE(FimComBloco.match(LeArquivo(Logs() + achados.first())).hasMatch()) << padrao;
    }
}

// A .dbg file already exists under the name Save will use, and the test checks that Save
// overwrites it.
TEST_F(DebugTest, ExistingDbgIsReplacedNotAppended) {
    teste::GravaArquivo(Logs() + relogio.Carimbo() + "_T.dbg", "antigo\r\n");
    debug.Text("novo");
    debug.Save("T");
    EXPECT_EQ(LeArquivo(Logs() + relogio.Carimbo() + "_T.dbg"),
              QStringLiteral("09:05:04.321: novo\r\n"));
}

TEST_F(DebugTest, AfterTheObjectIsFreedLinesOnlyGoToMemory) {
    debug.Text("antes");
    const QString stream = debug.ObjetoDebug()->FileName();
    // After the object is freed, new lines stay in memory only, and the stream file keeps just the
    // earlier line.
    debug.LiberaObjetoDebug();
    debug.Text("depois");
    EXPECT_EQ(debug.LinhasEmMemoria().size(), 2);
    EXPECT_EQ(LeArquivo(Logs() + stream), QStringLiteral("09:05:04.321: antes\r\n"));
}

TEST_F(DebugTest, UnwritableLogsFolderFailsClearlyAndKeepsTheLine) {
    const QString arquivo = temp.path() + "/arquivo";
    teste::GravaArquivo(arquivo, "x");
    // The logs folder is set under a regular file, so nothing can be created there.
    contexto.PastaLogs = arquivo + u'/';
    EXPECT_THROW(debug.Text("linha"), Falha);
    EXPECT_EQ(debug.LinhasEmMemoria().size(), 1);
    EXPECT_THROW(debug.Save("Erro"), Falha);
    // A failed Text and a failed Save both throw Falha, and neither loses the line held in memory.
    EXPECT_EQ(debug.LinhasEmMemoria().size(), 1); // not lost by the failed save
}

TEST(DebugCrash, LineWrittenJustBeforeACrashIsOnDisk) {
    QTemporaryDir temp;
    QProcess ajudante;
    // The helper writes the line into the given folder and then crashes; the test passes only on a
    // crash exit, and the line must already be at the end of the .ndbg file.
    ajudante.start(QStringLiteral(TRACE_CRASH_HELPER), {temp.path() + u'/', "ultima palavra"});
    ASSERT_TRUE(ajudante.waitForFinished(30000));
    ASSERT_EQ(ajudante.exitStatus(), QProcess::CrashExit);
    const QStringList arquivos = ArquivosDe(temp.path(), "*.ndbg");
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_TRUE(LeArquivo(temp.path() + u'/' + arquivos.first()).endsWith(": ultima palavra\r\n"));
}

// DebugText and DebugSave act on the shared DebugPrograma() and Contexto(), so at the end the test
// frees the stream object and turns tracing off again to leave that shared state off for later
// tests.
TEST(DebugGlobal, ProgramWideFunctionsFollowTheProgramContext) {
    QTemporaryDir temp;
    Contexto().PastaLogs = temp.path() + u'/';
    Contexto().DebugAtivo = false;
    DebugText("ignorada");
    EXPECT_TRUE(DebugPrograma().LinhasEmMemoria().isEmpty());
    Contexto().DebugAtivo = true;
    DebugText("gravada");
    DebugSave("Fim");
    EXPECT_EQ(ArquivosDe(temp.path(), "*_Fim.dbg").size(), 1);
    DebugPrograma().LiberaObjetoDebug();
    Contexto().DebugAtivo = false;
}

} // namespace
