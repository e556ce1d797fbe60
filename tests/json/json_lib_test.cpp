/*
 * Tests TJsonLib: loading a JSON object file with fixed error texts, saving that replaces the
 * whole file, parsing text to a value, and escaping special characters in strings and in named
 * members of an object.
 */
#include "common/falha.h"
#include "support/temp_base.h"

#include "json/json_lib.h"
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

class JsonLibTest : public ::testing::Test {
protected:
    QString Arquivo(const QString& nome) const { return temp.path() + u'/' + nome; }

    // Returns the Falha text, or "(nenhum erro)" when nothing was raised, so tests can compare
    // exact messages. Other exception types are not caught.
    static QString MensagemDe(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const Falha& erro) {
            return erro.Texto();
        }
        return QStringLiteral("(nenhum erro)");
    }

    QTemporaryDir temp;
};

// The expected text is compared exactly, including the "\r" before the path. Both loaders raise
// the same text.
TEST_F(JsonLibTest, MissingFileRaisesItsFixedText) {
    const QString arquivo = Arquivo("nada.json");
    const QString esperado = QStringLiteral("Arquivo não encotrado: \r") + arquivo;
    EXPECT_EQ(MensagemDe([&] { TJsonLib::LoadFileToJson(arquivo); }), esperado);
    EXPECT_EQ(MensagemDe([&] { TJsonLib::LoadJsonFileToStr(arquivo); }), esperado);
}

// Garbage, an array, a bare string and an empty file all fail the same way. The file is rewritten
// on each pass.
TEST_F(JsonLibTest, FileThatIsNotAJsonObjectIsInvalid) {
    for (const QByteArray& conteudo : {QByteArray("nada de json"), QByteArray("[1,2]"),
                                       QByteArray("\"texto\""), QByteArray("")}) {
        const QString arquivo = Arquivo("ruim.json");
        teste::GravaArquivo(arquivo, conteudo);
        EXPECT_EQ(MensagemDe([&] { TJsonLib::LoadFileToJson(arquivo); }),
                  QStringLiteral("Arquivo inválido!\r") + arquivo)
            << conteudo.toStdString();
    }
}

// The file first holds 4096 'x' bytes, so any leftover tail would corrupt the reread object. After
// the save, only dados.json is in the folder.
TEST_F(JsonLibTest, SaveReplacesTheWholeFileAndReadsBack) {
    const QString arquivo = Arquivo("dados.json");
    teste::GravaArquivo(arquivo, QByteArray(4096, 'x'));
    const QJsonObject json{{"nome", "Ação \\ \"x\""}, {"lista", QJsonArray{1, 2}}};

    TJsonLib::SaveJsonToFile(json, arquivo);

    EXPECT_EQ(TJsonLib::LoadFileToJson(arquivo), json);
    EXPECT_EQ(TJsonLib::LoadJsonFileToStr(arquivo), TJsonLib::ConvertObjToJsonStr(json));
    EXPECT_EQ(teste::ArquivosDe(temp.path(), "*"), QStringList{"dados.json"});
}

// The folder does not exist, so the save raises, and the temporary folder stays empty.
TEST_F(JsonLibTest, FailedSaveRaisesAndLeavesNothingBehind) {
    const QString arquivo = Arquivo("sem_pasta/dados.json");
    EXPECT_THROW(TJsonLib::SaveJsonToFile(QJsonObject{{"a", 1}}, arquivo), Falha);
    EXPECT_TRUE(teste::ArquivosDe(temp.path(), "*").isEmpty());
}

// Empty text, broken text and trailing garbage give undefined. A bare number is accepted as a
// value.
TEST(JsonLibTexto, ConvertJsonStrToObj) {
    EXPECT_TRUE(TJsonLib::ConvertJsonStrToObj("").isUndefined());
    EXPECT_TRUE(TJsonLib::ConvertJsonStrToObj("{quebrado").isUndefined());
    EXPECT_TRUE(TJsonLib::ConvertJsonStrToObj("1],[2").isUndefined());
    EXPECT_EQ(TJsonLib::ConvertJsonStrToObj(R"({"a":1})"), QJsonValue(QJsonObject{{"a", 1}}));
    EXPECT_EQ(TJsonLib::ConvertJsonStrToObj("12"), QJsonValue(12));
}

// ':' becomes %3A, '\' %5C, '/' %2F, ' ' %20 and '.' %2E, and the reverse restores the text. The
// object form changes only listed string members: "numero" is not a string, "ausente" is absent
// and "outro" is not listed, so all three stay as they were.
TEST(JsonLibTexto, SpecialCharactersEscapeInOrderAndBack) {
    EXPECT_EQ(TJsonLib::TrocaCharEspecToJson("C:\\dir/a b.txt"), "C%3A%5Cdir%2Fa%20b%2Etxt");
    EXPECT_EQ(TJsonLib::TrocaJsonToCharEspec("C%3A%5Cdir%2Fa%20b%2Etxt"), "C:\\dir/a b.txt");

    QJsonObject obj{{"url", "http://x.y/z w"}, {"outro", "a:b"}, {"numero", 1}};
    TJsonLib::TrocaCharEspecToJson(obj, {"url", "numero", "ausente"});
    EXPECT_EQ(obj.value("url").toString(), "http%3A%2F%2Fx%2Ey%2Fz%20w");
    EXPECT_EQ(obj.value("outro").toString(), "a:b");
    EXPECT_EQ(obj.value("numero").toInt(), 1);
    TJsonLib::TrocaJsonToCharEspec(obj, {"url"});
    EXPECT_EQ(obj.value("url").toString(), "http://x.y/z w");
}

} // namespace
