/*
 * Checks how TClass_ZipInfo derives the system ID, zip names and firmware name from a package file
 * name and CRC, and how TLista_ZipInfo saves, loads and searches its entries. A missing or
 * malformed list file gives no list and leaves one trace line each. The ServicePack fixture builds
 * a folder with a menu zip and checks that SP reads the value from the unpacked menu, returning 0
 * when there is nothing to read.
 */
#include "support/qt_gtest.h"
#include "support/rastro_teste.h"
#include "support/temp_base.h"
#include "support/zip_teste.h"
#include "update/lista_zip_info.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace travenix {
namespace {

// One parameter row: the file name and CRC in, and the zip names and system ID expected out.
struct CasoNome {
    const char* Arquivo;
    const char* Crc;
    const char* ZipName;
    const char* FWZipName;
    quint32 SistemaID;
};

// Lets gtest label each parameterized case by its file name in failure output.
void PrintTo(const CasoNome& caso, std::ostream* os) {
    *os << caso.Arquivo;
}

class NomesPacote : public ::testing::TestWithParam<CasoNome> {};

TEST_P(NomesPacote, ZipESistemaSaemDoNome) {
    TClass_ZipInfo info;
    info.Farquivo = QString::fromUtf8(GetParam().Arquivo);
    info.Fcrc = QString::fromUtf8(GetParam().Crc);
    EXPECT_EQ(info.GetSistemaID(), GetParam().SistemaID);
    EXPECT_EQ(info.GetZipName(), QString::fromUtf8(GetParam().ZipName));
    EXPECT_EQ(info.GetFWZipName(), QString::fromUtf8(GetParam().FWZipName));
    // The getters work without writing back: FarquivoSemExtensao holds the same text as Farquivo
    // here, and FSistemaID stays 0 even when GetSistemaID returns 123.
    EXPECT_EQ(info.FarquivoSemExtensao, info.Farquivo);
    EXPECT_EQ(info.FSistemaID, 0u);
}

// Only .flx and .app names give a system ID, taken from the leading digits ("00123.flx" gives
// 123); menus, either case, and names without those extensions give 0. GetZipName turns the dot
// into an underscore, GetFWZipName keeps it, and both append "_<crc>.zip".
INSTANTIATE_TEST_SUITE_P(
    Casos, NomesPacote,
    ::testing::Values(CasoNome{"00123.flx", "987", "00123_flx_987.zip", "00123.flx_987.zip", 123},
                      CasoNome{"m000.mnu", "55", "m000_mnu_55.zip", "m000.mnu_55.zip", 0},
                      CasoNome{"00123.mnu", "3", "00123_mnu_3.zip", "00123.mnu_3.zip", 0},
                      CasoNome{"00123.MNU", "3", "00123_MNU_3.zip", "00123.MNU_3.zip", 0},
                      CasoNome{"README", "1", "README_1.zip", "README_1.zip", 0},
                      CasoNome{"README.txt", "2", "README_txt_2.zip", "README.txt_2.zip", 0},
                      CasoNome{"00700.app", "5", "00700_app_5.zip", "00700.app_5.zip", 700}));

TEST(ListaZipInfo, NomeDeFirmware) {
    TClass_ZipInfo info;
    for (const auto& [arquivo, esperado] :
         {std::pair{"00700_app.bin", "APP"}, std::pair{"boot.mlo", "MLO"},
          std::pair{"00123.flx", ""}}) {
        info.Farquivo = QString::fromUtf8(arquivo);
        EXPECT_EQ(info.GetFWName(), QString::fromUtf8(esperado)) << arquivo;
    }
}

TEST(ListaZipInfo, IdaEVoltaPeloArquivoEMembrosEmQualquerOrdem) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("zinfocrc.json"));
    TLista_ZipInfo lista;
    TClass_ZipInfo info;
    info.Farquivo = QStringLiteral("00123.flx");
    info.Fcrc = QStringLiteral("987");
    info.Fbaixar = true;
    lista.FItens = {info, TClass_ZipInfo{}};
    lista.SaveToFile(caminho);
    const QString texto = teste::LeArquivo(caminho);
    // The saved JSON is compact and listHelper holds the item count.
    EXPECT_TRUE(texto.contains(QStringLiteral("\"listHelper\":[2]"))) << texto;
    EXPECT_TRUE(texto.contains(QStringLiteral("\"arquivo\":\"00123.flx\""))) << texto;
    // A default-constructed entry is still written, with an empty file name.
    EXPECT_TRUE(texto.contains(QStringLiteral("\"arquivo\":\"\""))) << texto;

    auto lida = TLista_ZipInfo::LoadFromFile(caminho);
    ASSERT_TRUE(lida);
    ASSERT_EQ(lida->Count(), 2);
    EXPECT_EQ(lida->FItens[0].Farquivo, "00123.flx");
    EXPECT_EQ(lida->FItens[0].Fcrc, "987");
    EXPECT_TRUE(lida->FItens[0].Fbaixar);
    EXPECT_TRUE(lida->TemArquivoPraBaixar());
    EXPECT_FALSE(lida->TemArquivoComErro());

    // The file is overwritten with members in another order and an explicit sistemaID, which must
    // land in FSistemaID.
    teste::GravaArquivo(caminho, R"({"items": [{"sistemaID": 9, "erro": true, "crc": "1",
        "arquivo": "00009.flx"}], "listHelper": [1], "ownsObjects": true})");
    lida = TLista_ZipInfo::LoadFromFile(caminho);
    ASSERT_TRUE(lida);
    ASSERT_EQ(lida->Count(), 1);
    EXPECT_EQ(lida->FItens[0].FSistemaID, 9u);
    EXPECT_TRUE(lida->TemArquivoComErro());
    // The lookup returns a pointer into FItens, not a copy.
    EXPECT_EQ(lida->GetInfoBySistemaID(9), &lida->FItens[0]);
}

TEST(ListaZipInfo, ArquivoAusenteOuInvalidoNaoDaListaEDeixaRastro) {
    // Captures the trace lines written while it is alive, so the counts below see only these two
    // loads.
    teste::RastroTeste rastro;
    QTemporaryDir pasta;
    const QString ausente = pasta.filePath(QStringLiteral("nada.json"));
    EXPECT_FALSE(TLista_ZipInfo::LoadFromFile(ausente));
    const QString invalido = pasta.filePath(QStringLiteral("ruim.json"));
    // "items" that is not an array makes the JSON unreadable for this list.
    teste::GravaArquivo(invalido, "{\"items\": 3}");
    EXPECT_FALSE(TLista_ZipInfo::LoadFromFile(invalido));
    ASSERT_EQ(rastro.Linhas().size(), 2);
    // A missing file is traced in English, while the JSON failure is traced in Portuguese followed
    // by a parser detail after " - ".
    EXPECT_EQ(rastro.Linhas()[0], QStringLiteral("File not found: ") + ausente);
    EXPECT_TRUE(rastro.Linhas()[1].startsWith(QStringLiteral("Falha ao ler json: ") + invalido +
                                              QStringLiteral(" - ")))
        << rastro.Linhas()[1];
}

TEST(ListaZipInfo, ProcurasPorNomeZipSistemaFirmwareEMenu) {
    TLista_ZipInfo lista;
    for (const char* nome : {"00123.flx", "m000.mnu", "00700_app.bin"}) {
        TClass_ZipInfo info;
        info.Farquivo = QString::fromUtf8(nome);
        info.Fcrc = QStringLiteral("7");
        lista.FItens.push_back(info);
    }
    EXPECT_EQ(lista.GetInfoBySistemaArquivo(QStringLiteral("00123.flx")), &lista.FItens[0]);
    // The lookup accepts either the plain file name or the derived zip name, and it is
    // case-sensitive.
    EXPECT_EQ(lista.GetInfoBySistemaArquivo(QStringLiteral("m000_mnu_7.zip")), &lista.FItens[1]);
    EXPECT_EQ(lista.GetInfoBySistemaArquivo(QStringLiteral("00123.FLX")), nullptr);
    EXPECT_EQ(lista.GetInfoBySistemaID(123), &lista.FItens[0]);
    EXPECT_EQ(lista.GetInfoBySistemaID(5), nullptr);
    // Firmware names are compared without case, since "App" finds the entry whose firmware name is
    // "APP".
    EXPECT_EQ(lista.GetInfoFirmware(QStringLiteral("App")), &lista.FItens[2]);
    // A menu is found by its file name without the extension.
    EXPECT_EQ(lista.GetInfoMenu(QStringLiteral("m000")), &lista.FItens[1]);
    EXPECT_EQ(lista.GetInfoMenu(QStringLiteral("m001")), nullptr);
}

class ServicePack : public ::testing::Test {
protected:
    // Every path below is built by appending a name, so the folder keeps a trailing slash.
    QString Pasta() const { return FPasta.path() + u'/'; }
    // A list with one menu, "m000.mnu" at CRC "55", whose zip is "m000_mnu_55.zip".
    TLista_ZipInfo ListaComMenu() const {
        TLista_ZipInfo lista;
        TClass_ZipInfo menu;
        menu.Farquivo = QStringLiteral("m000.mnu");
        menu.Fcrc = QStringLiteral("55");
        lista.FItens.push_back(menu);
        return lista;
    }
    QTemporaryDir FPasta;
};

TEST_F(ServicePack, PrimeirosDoisBytesDoMenuDescompactado) {
    TLista_ZipInfo lista = ListaComMenu();
    // A stale unpacked menu never counts: the zip's copy replaces it.
    teste::GravaArquivo(Pasta() + QStringLiteral("m000.mnu"), QByteArray("\x09\x00", 2));
    teste::CriaZip(Pasta() + QStringLiteral("m000_mnu_55.zip"),
                   {{QStringLiteral("m000.mnu"), QByteArray("\x05\x01rest", 6)}});
    // The first two bytes are read little-endian: 0x05 + 0x01 × 256 = 261, so the stale file's
    // 0x09 is never seen.
    EXPECT_EQ(SP(&lista, Pasta()), 261);
}

TEST_F(ServicePack, ZeroSemEntradaSemZipOuSemLista) {
    TLista_ZipInfo vazia;
    EXPECT_EQ(SP(&vazia, Pasta()), 0);
    // A null list pointer is accepted and gives 0.
    EXPECT_EQ(SP(nullptr, Pasta()), 0);
    TLista_ZipInfo lista = ListaComMenu();
    teste::GravaArquivo(Pasta() + QStringLiteral("m000.mnu"), QByteArray("\x05\x01", 2));
    // With no zip for the menu the result is 0 even though an unpacked menu exists, and that
    // unpacked file is deleted.
    EXPECT_EQ(SP(&lista, Pasta()), 0);
    EXPECT_FALSE(QFile::exists(Pasta() + QStringLiteral("m000.mnu")));
}

} // namespace
} // namespace travenix
