/*
 * Tests of the zip reader: how entry names map to paths under the destination, full extraction
 * with progress, refusal of names that leave the destination, and errors on missing or damaged
 * archives. Archives are built on the fly with CriaZip inside a temporary folder per test.
 */
#include "common/falha.h"
#include "support/temp_base.h"
#include "support/zip_teste.h"
#include "zip/arquivo_zip.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;
using teste::CriaZip;
using teste::LeArquivo;

namespace {

struct CasoCaminho {
    const char* Nome;
    const char* Entrada;
    const char* Esperado; // "" = refused
};

void PrintTo(const CasoCaminho& caso, std::ostream* os) {
    *os << caso.Nome;
}

class CaminhoSeguroTest : public ::testing::TestWithParam<CasoCaminho> {};

TEST_P(CaminhoSeguroTest, MapsOrRefusesTheEntryName) {
    EXPECT_EQ(CaminhoSeguroEntrada(QString::fromUtf8(GetParam().Entrada)),
              QString::fromUtf8(GetParam().Esperado));
}

// Backslashes become slashes, and "." parts and doubled slashes drop out. Any name that is empty
// after that, absolute, carries a drive letter, or climbs above its start with ".." maps to the
// empty string.
INSTANTIATE_TEST_SUITE_P(
    Nomes, CaminhoSeguroTest,
    ::testing::Values(CasoCaminho{"Plain", "dic.ini", "dic.ini"},
                      CasoCaminho{"Nested", "files/zips/a.zip", "files/zips/a.zip"},
                      CasoCaminho{"Folder", "files/", "files/"},
                      CasoCaminho{"Backslashes", "files\\Travenix.s3db", "files/Travenix.s3db"},
                      CasoCaminho{"DotParts", "./files//./a.txt", "files/a.txt"},
                      CasoCaminho{"Empty", "", ""}, CasoCaminho{"OnlyDot", "./", ""},
                      CasoCaminho{"Absolute", "/etc/passwd", ""},
                      CasoCaminho{"AbsoluteBackslash", "\\\\server\\share\\x", ""},
                      CasoCaminho{"DriveLetter", "C:\\Windows\\x.dll", ""},
                      CasoCaminho{"DriveRelative", "C:x.dll", ""},
                      CasoCaminho{"ParentAtStart", "../x", ""},
                      CasoCaminho{"ParentInside", "files/../../x", ""},
                      CasoCaminho{"ParentBackslash", "files\\..\\..\\x", ""}),
    [](const auto& parametro) { return std::string(parametro.param.Nome); });

class ArquivoZipTest : public ::testing::Test {
protected:
    QString Zip() const { return temp.path() + "/pacote.zip"; }
    QString Destino() const { return temp.path() + "/destino/"; }

    QTemporaryDir temp;
};

TEST_F(ArquivoZipTest, UnpacksFilesAndFoldersReportingProgress) {
    // Four entries: a folder entry, a nested file, a top-level file, and a 200000-byte file named
    // with backslashes that must end up under files/zips/.
    CriaZip(Zip(), {{"files/", {}},
                    {"files/conf.json", "{}"},
                    {"dic_travenix_msgs.ini", "[Falha]\nPT=Falha\n"},
                    {"files\\zips\\pacote.flx", QByteArray(200000, 'x')}});
    QList<QPair<int, int>> progresso;
    TArquivoZip zip(Zip());
    zip.ExtraiTudo(Destino(), [&](int atual, int total) { progresso.append({atual, total}); });

    EXPECT_TRUE(QFileInfo(Destino() + "files").isDir());
    EXPECT_EQ(LeArquivo(Destino() + "files/conf.json"), "{}");
    EXPECT_EQ(LeArquivo(Destino() + "dic_travenix_msgs.ini"), "[Falha]\nPT=Falha\n");
    EXPECT_EQ(QFileInfo(Destino() + "files/zips/pacote.flx").size(), 200000);
    // The callback runs once per entry, the folder included, with a 1-based count and the total,
    // ending at 4 of 4.
    EXPECT_EQ(progresso, (QList<QPair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
}

TEST_F(ArquivoZipTest, AnEscapingEntryRefusesTheWholeArchiveBeforeWriting) {
    for (const char* ruim : {"../fora.txt", "/tmp/fora.txt", "a/../../fora.txt"}) {
        SCOPED_TRACE(ruim);
        // The good entry comes first in the archive, yet nothing is written, because every name is
        // checked before any extraction starts.
        CriaZip(Zip(), {{"bom.txt", "ok"}, {ruim, "mal"}});
        TArquivoZip zip(Zip());
        try {
            zip.ExtraiTudo(Destino());
            ADD_FAILURE() << "no failure";
        } catch (const Falha& falha) {
            // The message ends with the entry name as stored, not the mapped path.
            EXPECT_EQ(falha.Texto(),
                      QStringLiteral("Entrada do arquivo zip fora da pasta de destino: ") + ruim);
        }
        EXPECT_FALSE(QFileInfo::exists(Destino() + "bom.txt"));
        EXPECT_FALSE(QFileInfo::exists(temp.path() + "/fora.txt"));
    }
}

TEST_F(ArquivoZipTest, SingleEntryRefusesAnEscapingName) {
    CriaZip(Zip(), {{"../fora.txt", "mal"}});
    TArquivoZip zip(Zip());
    // Extracting a single entry by index applies the same name check.
    EXPECT_THROW(zip.ExtraiEntrada(0, Destino()), Falha);
    EXPECT_FALSE(QFileInfo::exists(temp.path() + "/fora.txt"));
}

TEST_F(ArquivoZipTest, MissingOrDamagedArchivesRaise) {
    // The archive is opened in the constructor, which throws for a missing file or for content
    // that is not a zip.
    EXPECT_THROW(TArquivoZip(temp.path() + "/nao_existe.zip"), Falha);
    teste::GravaArquivo(Zip(), "isto não é um zip");
    EXPECT_THROW(TArquivoZip{Zip()}, Falha);
}

} // namespace
