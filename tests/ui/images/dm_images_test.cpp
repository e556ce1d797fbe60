/*
 * Tests the image module and the widget that draws its pictures. The suite checks that each named
 * list holds the names the screens ask for, that artwork has its expected natural size, and that
 * rendering honours the asked size and device pixel ratio. It also checks that unknown names or
 * empty sizes give a null pixmap. The fixture owns one TdmImages per test. The last test instead
 * uses the shared module, which must be created with CriaDmImages before the widgets use it and
 * released with LiberaDmImages at the end.
 */
#include "support/qt_gtest.h"
#include "ui/images/dm_images.h"
#include "ui/images/imagem_lista.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

class DmImagesTest : public ::testing::Test {
protected:
    // gtest builds the fixture anew for each test, so every test starts from a fresh instance.
    TdmImages dm;
};

// One row of the parametrized suite: Nome names the case in failure output and in the generated
// test name, Lista picks the list, and Nomes must all be in it.
struct CasoLista {
    const char* Nome;
    TListaImagens Lista;
    QStringList Nomes;
};

// gtest prints a failing parameter through PrintTo; printing just Nome keeps the message to the
// case's name instead of the struct's raw bytes.
void PrintTo(const CasoLista& caso, std::ostream* os) {
    *os << caso.Nome;
}

class ListasTest : public DmImagesTest, public ::testing::WithParamInterface<CasoLista> {};

// Every picture the screens ask for by name is in its list.
TEST_P(ListasTest, HoldsThePicturesTheScreensName) {
    // Each name is checked two ways, as a member of the list and through Existe, so a name that
    // passes only one of them still fails.
    const QStringList presentes = dm.Nomes(GetParam().Lista);
    for (const QString& nome : GetParam().Nomes) {
        EXPECT_TRUE(presentes.contains(nome)) << nome;
        EXPECT_TRUE(dm.Existe(nome)) << nome;
    }
}

// The lambda turns Nome into the test's suffix, e.g.
// Listas/ListasTest.HoldsThePicturesTheScreensName/Fundos; so each Nome must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Listas, ListasTest,
    ::testing::Values(
        CasoLista{"Fundos",
                  TListaImagens::Fundos,
                  {"FundoCarroWide", "FundoCarroPortrait", "logo_travenix", "logo_tarvik",
                   "logo_velmora", "logo_norvia"}},
        CasoLista{"Menu",
                  TListaImagens::Menu,
                  {"icon_auto", "icon_diesel", "icon_testados", "icon_last_buscaautom",
                   "icon_generico", "icon_buscaautomatica"}},
        CasoLista{
            "Categorias",
            TListaImagens::Categorias,
            {"motorW",      "absW",       "airbagW",  "painelW", "bodyW",          "doorW",
             "acW",         "alarmeW",    "direcaoW", "imobW",   "parkingW",       "radioW",
             "taW",         "tracaoW",    "allW",     "cruiseW", "arrefecimentoW", "multi_funcW",
             "parkAssistW", "unidadeDosW"}},
        CasoLista{"Status",
                  TListaImagens::Status,
                  {"icon_ok", "icon_nok", "NVon", "NVoff", "NVonPreto", "NVoff2", "download",
                   "like_up", "like_up_liked", "google_blue", "separa", "unir", "email",
                   "busca_voltar", "busca_avancar", "busca_inicio", "busca_navegador", "busca_lupa",
                   "busca_fechar"}},
        CasoLista{"Norvia",
                  TListaImagens::Norvia,
                  {"nv_adicionar", "nv_apagar", "nv_buscar", "nv_cliente", "nv_data", "nv_fechar",
                   "nv_placa", "nv_proximo", "nv_salvar", "nv_veiculo"}}),
    [](const auto& parametro) { return std::string(parametro.param.Nome); });

TEST_F(DmImagesTest, ArtworkSizesMatchWhatTheScreensExpect) {
    EXPECT_EQ(dm.TamanhoNatural("FundoCarroWide"), QSize(1920, 1080));
    EXPECT_EQ(dm.TamanhoNatural("FundoCarroPortrait"), QSize(720, 1280));
    EXPECT_EQ(dm.TamanhoNatural("logo_velmora"), QSize(600, 189));
    EXPECT_EQ(dm.TamanhoNatural("logo_tarvik"), QSize(600, 189));
    EXPECT_EQ(dm.TamanhoNatural("icon_ok"), QSize(64, 64));
    // An unknown name gives an empty, invalid QSize rather than an error.
    EXPECT_EQ(dm.TamanhoNatural("nao_existe"), QSize());
}

TEST_F(DmImagesTest, RendersAtTheRequestedSizeAndPixelRatio) {
    for (const qreal dpr : {1.0, 2.0}) {
        const QPixmap imagem = dm.Imagem("icon_ok", QSize(48, 48), dpr);
        ASSERT_FALSE(imagem.isNull());
        // The size is in device pixels: at ratio 2.0 the asked 48x48 gives a 96x96 pixmap whose
        // logical size is still 48x48.
        EXPECT_EQ(imagem.size(), QSize(48, 48) * dpr);
        EXPECT_EQ(imagem.devicePixelRatio(), dpr);
        // The centre of the sign is drawn, the corner stays clear.
        const QImage pixels = imagem.toImage();
        // An alpha above 200 means nearly opaque; an alpha of 0 at the corner means the
        // transparent background is kept.
        EXPECT_GT(qAlpha(pixels.pixel(pixels.width() / 2, pixels.height() / 4)), 200);
        EXPECT_EQ(qAlpha(pixels.pixel(0, 0)), 0);
    }
    const QImage fundo = dm.Imagem("FundoCarroWide", QSize(192, 108)).toImage();
    // The background is opaque even at its corner.
    EXPECT_EQ(qAlpha(fundo.pixel(0, 0)), 255);
}

TEST_F(DmImagesTest, UnknownNamesAndEmptySizesGiveNothing) {
    EXPECT_TRUE(dm.Imagem("nao_existe", QSize(10, 10)).isNull());
    // A zero width alone gives a null pixmap, even for a known name.
    EXPECT_TRUE(dm.Imagem("icon_ok", QSize(0, 10)).isNull());
}

TEST(ImagemLista, CoversOrFitsTheWidget) {
    CriaDmImages();
    // Cobre fills the widget and may overflow. The 1920x1080 art in 800x1280 is scaled by height:
    // 1280/1080 gives a width of about 2275, centred, so it spills past both sides.
    TImagemLista fundo("fundo", TImagemLista::Modo::Cobre);
    fundo.SetNome("FundoCarroWide");
    fundo.resize(800, 1280);
    EXPECT_EQ(fundo.AreaImagem().height(), 1280);
    EXPECT_GE(fundo.AreaImagem().width(), 800);
    EXPECT_NEAR(fundo.AreaImagem().center().x(), fundo.rect().center().x(), 1);

    // Ajusta fits inside the widget. The 600x189 logo in 1200x100 is limited by height: scale
    // 100/189 gives a width of 600*100/189, about 317.
    TImagemLista logo("logo", TImagemLista::Modo::Ajusta);
    logo.SetNome("logo_velmora");
    logo.resize(1200, 100);
    EXPECT_EQ(logo.AreaImagem().height(), 100);
    EXPECT_LE(logo.AreaImagem().width(), 1200);
    EXPECT_NEAR(logo.AreaImagem().width(), 600 * 100 / 189, 1);
    // Once the shared module is released, the widget's image area is empty. The release has to
    // come before that last check.
    LiberaDmImages();
    EXPECT_TRUE(logo.AreaImagem().isEmpty());
}

} // namespace
