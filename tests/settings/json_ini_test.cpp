/*
 * Tests TClass_JsonIni, an in-memory store of categories of keys with string values. Names are
 * upper-cased, values get backslashes doubled, and typed reads fall back to defaults. It also
 * tests the JSON file the store saves and loads. Carrega returns no store for a missing or
 * non-object file and throws Falha for an object of the wrong shape.
 */
#include "common/falha.h"
#include "settings/json_ini.h"
#include "support/temp_base.h"

#include "json/json_lib.h"
#include <QFile>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

// Add and Read upper-case names, including non-ASCII letters. ContainsIdentificador compares the
// stored name exactly.
TEST(JsonIniTest, NamesAreCaseInsensitiveAndKeptInUpperCase) {
    TClass_JsonIni ini;
    ini.AddString("equipamento", "porta_usb", "COM3");
    EXPECT_EQ(ini.ReadString("EQUIPAMENTO", "PORTA_USB"), "COM3");
    EXPECT_EQ(ini.ReadString("Equipamento", "Porta_Usb"), "COM3");
    ASSERT_EQ(ini.Categorias().size(), 1u);
    EXPECT_EQ(ini.Categorias()[0].Identificador(), "EQUIPAMENTO");
    EXPECT_EQ(ini.Categorias()[0].Chaves()[0].Identificador(), "PORTA_USB");
    EXPECT_TRUE(ini.ContainsIdentificador("EQUIPAMENTO"));
    EXPECT_FALSE(ini.ContainsIdentificador("equipamento")); // lookups by exact name
    ini.AddString("ação", "chave", "x");
    EXPECT_TRUE(ini.ContainsIdentificador("AÇÃO"));
}

// Every backslash is doubled in the stored value and halved back on ReadString. This also holds
// for the leading pair and the trailing single backslash of the network path.
TEST(JsonIniTest, BackslashesAreDoubledInsideAndRoundTrip) {
    TClass_JsonIni ini;
    ini.AddString("PASTAS", "TEMP", "C:\\temp\\x");
    EXPECT_EQ(ini.Categorias()[0].Chaves()[0].Valor(), "C:\\\\temp\\\\x");
    EXPECT_EQ(ini.ReadString("PASTAS", "TEMP"), "C:\\temp\\x");
    ini.AddString("PASTAS", "REDE", "\\\\servidor\\dir\\");
    EXPECT_EQ(ini.ReadString("PASTAS", "REDE"), "\\\\servidor\\dir\\");
}

// An empty stored string is returned as is by ReadString, but the typed reads treat it as absent.
// A lowercase "true" is present yet not the stored form, so it reads false. ReadInteger throws on
// "12a", while ReadUInt64 falls back to the default for non-numbers and negatives and still reads
// the largest 64-bit value.
TEST(JsonIniTest, ReadsGiveDefaultsForAbsentAndEmpty) {
    TClass_JsonIni ini;
    ini.AddString("A", "VAZIO", "");
    ini.AddString("A", "MINUSCULO", "true");
    ini.AddBoolean("A", "SIM", true);
    ini.AddBoolean("A", "NAO", false);
    ini.AddInteger("A", "NUMERO", -42);
    ini.AddString("A", "TEXTO", "12a");
    ini.AddString("A", "GRANDE", "18446744073709551615");

    EXPECT_EQ(ini.ReadString("A", "VAZIO", "padrao"), "");
    EXPECT_EQ(ini.ReadString("A", "AUSENTE", "padrao"), "padrao");
    EXPECT_EQ(ini.ReadString("B", "VAZIO", "padrao"), "padrao");

    EXPECT_FALSE(ini.ReadBoolean("A", "MINUSCULO", true));
    EXPECT_TRUE(ini.ReadBoolean("A", "SIM", false));
    EXPECT_FALSE(ini.ReadBoolean("A", "NAO", true));
    EXPECT_TRUE(ini.ReadBoolean("A", "AUSENTE", true));
    EXPECT_TRUE(ini.ReadBoolean("A", "VAZIO", true));
    // Index 2 is SIM, the third key added, so AddBoolean stores the value as "TRUE".
    EXPECT_EQ(ini.Categorias()[0].Chaves()[2].Valor(), "TRUE");

    EXPECT_EQ(ini.ReadInteger("A", "NUMERO", 0), -42);
    EXPECT_EQ(ini.ReadInteger("A", "AUSENTE", 7), 7);
    EXPECT_EQ(ini.ReadInteger("A", "VAZIO", 7), 7);
    EXPECT_THROW(ini.ReadInteger("A", "TEXTO", 7), Falha);

    EXPECT_EQ(ini.ReadUInt64("A", "GRANDE", 1), 18446744073709551615ull);
    EXPECT_EQ(ini.ReadUInt64("A", "TEXTO", 5), 5u);
    EXPECT_EQ(ini.ReadUInt64("A", "NUMERO", 5), 5u);
    EXPECT_EQ(ini.ReadUInt64("A", "AUSENTE", 5), 5u);
}

// An empty category or key name writes nothing, and reads with either empty name give the default.
TEST(JsonIniTest, EmptyNamesWriteNothingAndReadTheDefault) {
    TClass_JsonIni ini;
    ini.AddString("", "CHAVE", "x");
    ini.AddString("CAT", "", "x");
    EXPECT_TRUE(ini.Categorias().empty());
    EXPECT_EQ(ini.ReadString("", "CHAVE", "padrao"), "padrao");
    EXPECT_EQ(ini.ReadInteger("CAT", "", 3), 3);
}

// Re-adding A.K1 replaces its value in place. New keys go to the end of their category, and
// categories keep the order in which they were first created.
TEST(JsonIniTest, OrderIsThatOfFirstCreation) {
    TClass_JsonIni ini;
    ini.AddString("A", "K1", "1");
    ini.AddString("A", "K2", "2");
    ini.AddString("B", "K1", "3");
    ini.AddString("A", "K1", "novo");
    ini.AddString("A", "K3", "4");
    ini.AddString("C", "K1", "5");

    QStringList ordem;
    for (const auto& categoria : ini.Categorias())
        for (const auto& chave : categoria.Chaves())
            ordem << categoria.Identificador() + '.' + chave.Identificador() + '=' + chave.Valor();
    EXPECT_EQ(ordem, (QStringList{"A.K1=novo", "A.K2=2", "A.K3=4", "B.K1=3", "C.K1=5"}));
}

class JsonIniArquivoTest : public ::testing::Test {
protected:
    QString Arquivo() const { return temp.path() + "/conf_locais.jsn"; }
    QTemporaryDir temp;
};

// The file is an object with an "items" array of categories. Each category has an "identificador"
// and a "chaves" object with its own "items", and "listHelper" starts with the category count. The
// doubled backslashes are escaped again by JSON, which gives four per original in the text.
TEST_F(JsonIniArquivoTest, FileHasTheListShapeAndReadsBack) {
    TClass_JsonIni ini;
    ini.AddString("equipamento", "porta_usb", "COM3");
    ini.AddString("PASTAS", "TEMP", "C:\\temp\\x");
    ini.AddBoolean("NAVBAR", "VISIVEL", false);
    ini.Salva(Arquivo());

    const QString texto = teste::LeArquivo(Arquivo());
    EXPECT_TRUE(texto.contains(R"("identificador":"EQUIPAMENTO")"));
    EXPECT_TRUE(texto.contains(R"("identificador":"PORTA_USB")"));
    EXPECT_TRUE(texto.contains(R"("valor":"C:\\\\temp\\\\x")")) << texto;
    const QJsonObject json = TJsonLib::LoadFileToJson(Arquivo());
    EXPECT_EQ(json.value("items").toArray().size(), 3);
    EXPECT_EQ(json.value("listHelper").toArray().first().toInt(), 3);
    EXPECT_EQ(json.value("items")[0]
                  .toObject()
                  .value("chaves")
                  .toObject()
                  .value("items")
                  .toArray()
                  .size(),
              1);

    const auto lido = TClass_JsonIni::Carrega(Arquivo());
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->ParaJson(), ini.ParaJson());
    EXPECT_EQ(lido->ReadString("EQUIPAMENTO", "PORTA_USB"), "COM3");
    EXPECT_EQ(lido->ReadString("PASTAS", "TEMP"), "C:\\temp\\x");
    EXPECT_FALSE(lido->ReadBoolean("NAVBAR", "VISIVEL", true));
}

// A smaller second save must leave only the smaller content, and no other file may be left beside
// it in the folder.
TEST_F(JsonIniArquivoTest, SavingAgainReplacesTheFileWhole) {
    TClass_JsonIni ini;
    for (int i = 0; i < 50; ++i)
        ini.AddInteger("MUITAS", QString("CHAVE%1").arg(i), i);
    ini.Salva(Arquivo());
    TClass_JsonIni pequena;
    pequena.AddString("A", "B", "C");
    pequena.Salva(Arquivo());
    const auto lido = TClass_JsonIni::Carrega(Arquivo());
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->ParaJson(), pequena.ParaJson());
    EXPECT_EQ(teste::ArquivosDe(temp.path(), "*"), QStringList{"conf_locais.jsn"});
}

// A missing file, unparsable text, a top-level array or number, and an empty file all give no
// store instead of throwing.
TEST_F(JsonIniArquivoTest, MissingOrNonObjectFileGivesNoStore) {
    EXPECT_FALSE(TClass_JsonIni::Carrega(Arquivo()));
    for (const QByteArray& conteudo :
         {QByteArray("{ quebrado"), QByteArray("[]"), QByteArray("12"), QByteArray("")}) {
        teste::GravaArquivo(Arquivo(), conteudo);
        EXPECT_FALSE(TClass_JsonIni::Carrega(Arquivo())) << conteudo.toStdString();
    }
}

// An entry with no name still loads, under an empty name, but empty names are never looked up, so
// the read returns the default.
TEST_F(JsonIniArquivoTest, NamelessEntriesOfAFileAreNotReadByAnEmptyName) {
    teste::GravaArquivo(Arquivo(), R"({"items":[{"chaves":{"items":[{"valor":"x"}]}}]})");
    const auto lido = TClass_JsonIni::Carrega(Arquivo());
    ASSERT_TRUE(lido);
    ASSERT_EQ(lido->Categorias().size(), 1u);
    EXPECT_EQ(lido->Categorias()[0].Chaves()[0].Valor(), "x");
    EXPECT_EQ(lido->ReadString("", "", "padrao"), "padrao");
}

// Each of these parses as a JSON object but has the wrong structure somewhere, so Carrega must
// throw instead of returning no store.
TEST_F(JsonIniArquivoTest, JsonOfTheWrongShapeRaises) {
    const QByteArray formas[] = {
        R"({})",
        R"({"items":3})",
        R"({"items":[1]})",
        R"({"items":[{"identificador":5}]})",
        R"({"items":[{"identificador":"A","chaves":[]}]})",
        R"({"items":[{"identificador":"A","chaves":{"items":["x"]}}]})",
        R"({"items":[{"identificador":"A","chaves":{"items":[{"valor":true}]}}]})",
    };
    for (const QByteArray& forma : formas) {
        teste::GravaArquivo(Arquivo(), forma);
        EXPECT_THROW(TClass_JsonIni::Carrega(Arquivo()), Falha) << forma.toStdString();
    }
    // The message of the failure is checked for a non-object item. The loop above already proved
    // that this input throws.
    teste::GravaArquivo(Arquivo(), R"({"items":[1]})");
    try {
        TClass_JsonIni::Carrega(Arquivo());
    } catch (const Falha& erro) {
        EXPECT_EQ(erro.Texto(), "The input value is not a valid Object");
    }
}

} // namespace
