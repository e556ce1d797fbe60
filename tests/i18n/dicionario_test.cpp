/*
 * Tests the translation dictionary: TDicionarioBase reads one INI file into its ordered language
 * list and keys, and the static TDicionario holds a main dictionary, an optional form dictionary
 * and a current language used by Traduz and TraduzUpper. The fixture writes two INI files into a
 * fresh temporary folder for each test. It calls Finaliza before and after every test, so each
 * test starts with no dictionary loaded.
 */
#include "common/falha.h"
#include "i18n/dicionario.h"
#include "support/temp_base.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

// Main dictionary. "_conf_idiomas" lists PT before EN, so PT is the default when no language is
// given. Atencao has only PT, SoIngles has only EN and Vazio has an empty PT text, and each of
// these drives one fallback case below.
const QByteArray Principal = R"([_conf_idiomas]
PT=Português
EN=English

[Falha]
PT=Falha
EN=Failure

[Atencao]
PT=Atenção

[SoIngles]
EN=Only English

[Vazio]
PT=

[lblTitulo]
PT=Título principal
)";

// Form dictionary. lblTitulo overrides the main text. Atencao's PT text equals its key, so the
// main text is used for it. btnSalvar exists only here.
const QByteArray Form = R"([_conf_idiomas]
PT=Português

[lblTitulo]
PT=Título do formulário

[Atencao]
PT=Atencao

[btnSalvar]
PT=Salvar
)";

class DicionarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A dictionary left loaded by a previous test would change these results, so the state is
        // cleared before the files are written.
        TDicionario::Finaliza();
        teste::GravaArquivo(Arquivo("principal.ini"), Principal);
        teste::GravaArquivo(Arquivo("form.ini"), Form);
    }
    void TearDown() override { TDicionario::Finaliza(); }

    // Builds a path inside this test's temporary folder.
    QString Arquivo(const QString& nome) const { return temp.path() + u'/' + nome; }

    QTemporaryDir temp;
};

// Languages come back as (code, name) pairs in file order, and ChavesTrad lists the translation
// sections in file order. The "_conf_idiomas" section appears in neither list, and ExisteChave
// does not report it as a key.
TEST_F(DicionarioTest, BaseLoadsLanguagesAndKeysInFileOrder) {
    const TDicionarioBase base(Arquivo("principal.ini"));
    ASSERT_EQ(base.Idiomas().size(), 2);
    EXPECT_EQ(base.Idiomas()[0], (QPair<QString, QString>{"PT", "Português"}));
    EXPECT_EQ(base.Idiomas()[1], (QPair<QString, QString>{"EN", "English"}));
    EXPECT_EQ(base.ChavesTrad(),
              (QStringList{"Falha", "Atencao", "SoIngles", "Vazio", "lblTitulo"}));
    EXPECT_FALSE(base.ExisteChave("_conf_idiomas"));
}

// One lookup: a key, a language code (empty means the current language) and the expected text in
// UTF-8.
struct CasoTraducao {
    const char* chave;
    const char* idioma;
    const char* esperado;
};

// Gives gtest a readable "key/language" label in failure output instead of raw struct bytes.
void PrintTo(const CasoTraducao& caso, std::ostream* os) {
    *os << caso.chave << '/' << caso.idioma;
}

class TraduzTest : public DicionarioTest, public ::testing::WithParamInterface<CasoTraducao> {};

// Every case starts with the main dictionary loaded and PT as the current language.
TEST_P(TraduzTest, MainDictionaryWithLanguageRules) {
    TDicionario::Inicializa(Arquivo("principal.ini"), "PT");
    const CasoTraducao caso = GetParam();
    EXPECT_EQ(TDicionario::Traduz(caso.chave, caso.idioma), QString::fromUtf8(caso.esperado));
}

// Language codes and keys match without case ("en", "falha"). When the requested language has no
// text (Atencao/EN, SoIngles under PT), the text is empty (Vazio), or the key is unknown, the key
// itself comes back. A key with blanks comes back unchanged. Names use the case index because keys
// with blanks cannot be test names.
INSTANTIATE_TEST_SUITE_P(
    Casos, TraduzTest,
    ::testing::Values(CasoTraducao{"Falha", "", "Falha"}, CasoTraducao{"Falha", "EN", "Failure"},
                      CasoTraducao{"Falha", "en", "Failure"}, CasoTraducao{"falha", "pt", "Falha"},
                      CasoTraducao{"Atencao", "", "Atenção"},
                      CasoTraducao{"Atencao", "EN", "Atencao"},
                      CasoTraducao{"SoIngles", "", "SoIngles"}, CasoTraducao{"Vazio", "", "Vazio"},
                      CasoTraducao{"NaoExiste", "", "NaoExiste"},
                      CasoTraducao{"Texto com brancos", "", "Texto com brancos"}),
    [](const auto& parametro) { return "caso" + std::to_string(parametro.index); });

// Before any Inicializa, Traduz returns the key and DefineIdioma has no effect. Initializing from
// a file that does not exist raises nothing and still leaves keys untranslated.
TEST_F(DicionarioTest, WithoutMainDictionaryEveryKeyComesBack) {
    EXPECT_EQ(TDicionario::Traduz("Falha"), QStringLiteral("Falha"));
    TDicionario::DefineIdioma("EN"); // no main dictionary: ignored
    EXPECT_EQ(TDicionario::IdiomaAtual(), QString());
    TDicionario::Inicializa(Arquivo("nao_existe.ini"), "PT");
    EXPECT_EQ(Traduz("Atencao"), QStringLiteral("Atencao"));
}

// An empty language code picks the first entry of "_conf_idiomas", PT here.
TEST_F(DicionarioTest, EmptyLanguageTakesTheFirstListedOne) {
    TDicionario::Inicializa(Arquivo("principal.ini"), "");
    EXPECT_EQ(TDicionario::IdiomaAtual(), QStringLiteral("PT"));
    EXPECT_EQ(Traduz("Atencao"), QStringLiteral("Atenção"));
}

// IdiomaAtual returns the code exactly as it was given, in lower case, yet EN texts are still
// found.
TEST_F(DicionarioTest, DefineIdiomaKeepsTheCodeAsGiven) {
    TDicionario::Inicializa(Arquivo("principal.ini"), "PT");
    TDicionario::DefineIdioma("en");
    EXPECT_EQ(TDicionario::IdiomaAtual(), QStringLiteral("en"));
    // The stored code is looked up without case, as INI names are.
    EXPECT_EQ(Traduz("Falha"), QStringLiteral("Failure"));
}

// The result is upper-cased after lookup, non-ASCII letters included. An untranslated key comes
// back upper-cased: "NaoExiste" gives "NAOEXISTE".
TEST_F(DicionarioTest, TraduzUpperOfUntranslatedKeyIsTheKeyInCapitals) {
    TDicionario::Inicializa(Arquivo("principal.ini"), "PT");
    EXPECT_EQ(TraduzUpper("NaoExiste"), QStringLiteral("NAOEXISTE"));
    EXPECT_EQ(TraduzUpper("Atencao"), QStringLiteral("ATENÇÃO"));
}

// Lookup order: form dictionary first, then main. A form text equal to its key counts as
// untranslated, so Atencao falls through to the main "Atenção".
TEST_F(DicionarioTest, FormDictionaryIsAskedFirstUnlessItsTextIsTheKey) {
    TDicionario::Inicializa(Arquivo("principal.ini"), "PT");
    TDicionario::InicializaForm(Arquivo("form.ini"));
    EXPECT_EQ(Traduz("lblTitulo"), QStringLiteral("Título do formulário")); // in both
    EXPECT_EQ(Traduz("Falha"), QStringLiteral("Falha"));                    // main only
    EXPECT_EQ(Traduz("Atencao"), QStringLiteral("Atenção")); // form text equals the key
    EXPECT_EQ(Traduz("btnSalvar"), QStringLiteral("Salvar"));
}

// A second InicializaForm with a file that does not exist leaves the first form dictionary active.
TEST_F(DicionarioTest, MissingFormFileKeepsTheFormDictionaryLoadedBefore) {
    TDicionario::Inicializa(Arquivo("principal.ini"), "PT");
    TDicionario::InicializaForm(Arquivo("form.ini"));
    TDicionario::InicializaForm(Arquivo("outro_form.ini"));
    EXPECT_EQ(Traduz("btnSalvar"), QStringLiteral("Salvar"));
}

// The second Inicializa discards the old dictionary entirely. The language comes from the new
// file's list (ES), and a key found only in the old file comes back as itself.
TEST_F(DicionarioTest, LaterInicializaReplacesTheMainDictionary) {
    TDicionario::Inicializa(Arquivo("principal.ini"), "PT");
    teste::GravaArquivo(Arquivo("novo.ini"), "[_conf_idiomas]\nES=Español\n[Falha]\nES=Fallo\n");
    TDicionario::Inicializa(Arquivo("novo.ini"), "");
    EXPECT_EQ(TDicionario::IdiomaAtual(), QStringLiteral("ES"));
    EXPECT_EQ(Traduz("Falha"), QStringLiteral("Fallo"));
    EXPECT_EQ(Traduz("Atencao"), QStringLiteral("Atencao"));
}

TEST_F(DicionarioTest, UnreadableFileFailsClearlyAndKeepsTheCurrentDictionary) {
    TDicionario::Inicializa(Arquivo("principal.ini"), "PT");
    EXPECT_THROW(TDicionario::Inicializa(temp.path(), "PT"), Falha); // a folder
    EXPECT_EQ(Traduz("Atencao"), QStringLiteral("Atenção"));
}

} // namespace
