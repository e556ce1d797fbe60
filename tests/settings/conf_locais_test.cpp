/*
 * Tests the free functions around the process-wide local settings store. Writes and reads do
 * nothing without a store, a missing file loads as an empty store, saving writes conf_locais.jsn
 * into the given base, and bad files are deleted. The store is reset to null before and after each
 * test, so no test sees another's store.
 */
#include "settings/conf_locais.h"
#include "support/temp_base.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

class ConfLocaisTest : public ::testing::Test {
protected:
    void SetUp() override { DefineConfLocais(nullptr); }
    void TearDown() override { DefineConfLocais(nullptr); }

    QString Base() const { return temp.path() + u'/'; }
    QString Arquivo() const { return Base() + "conf_locais.jsn"; }

    QTemporaryDir temp;
};

// With no store, every Add is ignored, reads return the given defaults, and saving creates no
// file.
TEST_F(ConfLocaisTest, WithoutAStoreWritesDoNothingAndReadsGiveDefaults) {
    AddString("EQUIPAMENTO", "PORTA_USB", "COM3");
    AddInteger("A", "B", 1);
    AddBoolean("A", "C", true);
    EXPECT_EQ(ReadString("EQUIPAMENTO", "PORTA_USB", "padrao"), "padrao");
    EXPECT_EQ(ReadInteger("A", "B", 9), 9);
    EXPECT_FALSE(ReadBoolean("A", "C", false));
    SalvaConfLocais(Base());
    EXPECT_FALSE(QFile::exists(Arquivo()));
}

// Names added in lower case are read back in upper case after a save, a reset of the store and a
// fresh load.
TEST_F(ConfLocaisTest, MissingFileStartsEmptyAndSavingCreatesIt) {
    CarregaConfLocais(Base());
    ASSERT_NE(ConfLocais(), nullptr);
    EXPECT_TRUE(ConfLocais()->Categorias().empty());
    AddString("equipamento", "tipo_conexao", "USB");
    AddBoolean("TUTORIAL_NORVIA", "MOSTRAR_DICAS_FALHA", false);
    AddInteger("X", "Y", 5);
    SalvaConfLocais(Base());

    DefineConfLocais(nullptr);
    CarregaConfLocais(Base());
    EXPECT_EQ(ReadString("EQUIPAMENTO", "TIPO_CONEXAO"), "USB");
    EXPECT_FALSE(ReadBoolean("TUTORIAL_NORVIA", "MOSTRAR_DICAS_FALHA", true));
    EXPECT_EQ(ReadInteger("X", "Y", 0), 5);
}

// Whether the content is not JSON, holds wrongly shaped items, or is a top-level array, loading
// must leave a present but empty store and remove the file.
TEST_F(ConfLocaisTest, UnreadableFileIsDeletedAndTheStoreStartsEmpty) {
    for (const QByteArray& ruim :
         {QByteArray("não é json"), QByteArray(R"({"items":[7]})"), QByteArray("[]")}) {
        teste::GravaArquivo(Arquivo(), ruim);
        CarregaConfLocais(Base());
        ASSERT_NE(ConfLocais(), nullptr) << ruim.toStdString();
        EXPECT_TRUE(ConfLocais()->Categorias().empty());
        EXPECT_FALSE(QFile::exists(Arquivo()));
    }
}

} // namespace
