/*
 * Tests the JSON helpers. NomeMembroJson turns F-prefixed field names into member names.
 * TEscritorJson and TLeitorJson write and read one object by those field names. ListaParaJson and
 * ListaDeJson write and read an envelope whose elements sit under "items", and
 * ListaDeArrayTolerante reads a bare array while skipping bad elements. Ponto is the sample type:
 * its ParaJson and DeJson feed the list helpers.
 */
#include "support/qt_gtest.h"

#include "json/json_form.h"
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

// A leading 'F' is dropped and only the next letter is lowered ("FIsPK" gives "isPK"). A name
// without 'F' is only lowered. "F" and "" both give "".
TEST(NomeMembroJsonTest, DropsTheLeadingFAndLowersTheNextLetter) {
    const std::pair<QString, QString> casos[] = {
        {"FListaDeTabelas", "listaDeTabelas"},
        {"FTableName", "tableName"},
        {"FTipoDTB", "tipoDTB"},
        {"FIsPK", "isPK"},
        {"FIsAutoIncremento", "isAutoIncremento"},
        {"FValor", "valor"},
        {"Valor", "valor"},
        {"F", ""},
        {"", ""},
    };
    for (const auto& [campo, membro] : casos)
        EXPECT_EQ(NomeMembroJson(campo), membro) << campo;
}

// Its fields follow the F naming, so its JSON members are nome, valor and ativo.
struct Ponto {
    QString FNome;
    qint64 FValor = 0;
    bool FAtivo = false;

    QJsonValue ParaJson() const {
        return TEscritorJson()
            .Campo(u"FNome", FNome)
            .Campo(u"FValor", FValor)
            .Campo(u"FAtivo", FAtivo)
            .Objeto();
    }
    // Members are read in the field order of Ponto's aggregate initializer.
    static Ponto DeJson(const QJsonValue& json) {
        const TLeitorJson leitor(json);
        return {leitor.Texto(u"FNome"), leitor.Inteiro(u"FValor"), leitor.Booleano(u"FAtivo")};
    }
};

// The envelope has ownsObjects true, a listHelper array whose first value is the item count (2
// here), and the items. QJsonObject::keys returns members sorted by name, so the expected list is
// alphabetical, not in write order. The text holds a quote, a backslash and a 'ç' to show that
// escaping survives the round trip.
TEST(ListaJsonTest, OwningListHasTheEnvelopeAndRoundTrips) {
    const std::vector<Ponto> pontos{{"a \"b\" \\ ç", 42, true}, {"", -7, false}};
    const QJsonObject json = ListaParaJson(pontos, [](const Ponto& p) { return p.ParaJson(); });

    EXPECT_EQ(json.value("ownsObjects"), QJsonValue(true));
    EXPECT_EQ(json.value("listHelper").toArray().first().toInt(), 2);
    const QJsonArray itens = json.value("items").toArray();
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].toObject().keys(), (QStringList{"ativo", "nome", "valor"}));

    // Through text, as files do.
    const QJsonDocument relido =
        QJsonDocument::fromJson(QJsonDocument(json).toJson(QJsonDocument::Compact));
    const auto lidos = ListaDeJson<Ponto>(relido.object(), Ponto::DeJson);
    ASSERT_EQ(lidos.size(), 2u);
    for (size_t i = 0; i < lidos.size(); ++i) {
        EXPECT_EQ(lidos[i].FNome, pontos[i].FNome);
        EXPECT_EQ(lidos[i].FValor, pontos[i].FValor);
        EXPECT_EQ(lidos[i].FAtivo, pontos[i].FAtivo);
    }
}

// The reader uses only "items": a false ownsObjects and a wrong listHelper are ignored.
TEST(ListaJsonTest, ReaderTakesItemsAndIgnoresTheBookkeeping) {
    const QJsonObject lista =
        QJsonDocument::fromJson(
            R"({"ownsObjects":false,"listHelper":[99,"x"],"items":[{"nome":"z"}]})")
            .object();
    const auto lidos = ListaDeJson<Ponto>(lista, Ponto::DeJson);
    ASSERT_EQ(lidos.size(), 1u);
    EXPECT_EQ(lidos[0].FNome, "z");
    EXPECT_EQ(lidos[0].FValor, 0); // missing member keeps the default
}

// An absent or null list reads as no items rather than raising.
TEST(ListaJsonTest, MissingOrNullListIsEmpty) {
    EXPECT_TRUE(ItensListaJson(QJsonValue(QJsonValue::Undefined)).isEmpty());
    EXPECT_TRUE(ItensListaJson(QJsonValue(QJsonValue::Null)).isEmpty());
}

// Each shape is wrapped in an array and element 0 is taken, so a bare scalar can be parsed as a
// document. A number, a string, a bare array, non-array "items" and an object without "items" all
// raise Falha, and the message text is fixed.
TEST(ListaJsonTest, WrongShapesRaise) {
    const char* formas[] = {R"(3)", R"("texto")", R"([1,2])", R"({"items":7})", R"({})"};
    for (const char* forma : formas) {
        const QJsonValue valor = QJsonDocument::fromJson(QByteArray("[") + forma + "]")[0];
        EXPECT_THROW(ItensListaJson(valor), Falha) << forma;
    }
    try {
        ItensListaJson(QJsonValue(3));
        FAIL();
    } catch (const Falha& erro) {
        EXPECT_EQ(erro.Texto(), "The input value is not a valid Object");
    }
}

// The constructor refuses anything but an object. Members of the wrong JSON kind raise Falha,
// including 1.5 read as an integer. A null or absent member gives the default.
TEST(LeitorJsonTest, RejectsNonObjectsAndMembersOfTheWrongKind) {
    EXPECT_THROW(TLeitorJson(QJsonValue(1)), Falha);
    const TLeitorJson leitor(
        QJsonDocument::fromJson(R"({"nome":1,"valor":"2","ativo":"true","real":1.5,"nulo":null})")
            .object());
    EXPECT_THROW(leitor.Texto(u"FNome"), Falha);
    EXPECT_THROW(leitor.Inteiro(u"FValor"), Falha);
    EXPECT_THROW(leitor.Booleano(u"FAtivo"), Falha);
    EXPECT_THROW(leitor.Inteiro(u"FReal"), Falha);
    EXPECT_DOUBLE_EQ(leitor.Real(u"FReal"), 1.5);
    EXPECT_EQ(leitor.Texto(u"FNulo", "padrao"), "padrao");
    EXPECT_EQ(leitor.Inteiro(u"FAusente", 9), 9);
}

// Both int32 limits pass. One past either limit, or a fraction, raises Falha. The minimum is
// written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
TEST(LeitorJsonTest, Inteiro32RefusesNumbersBeyond32Bits) {
    const TLeitorJson leitor(QJsonDocument::fromJson(
                                 R"({"max":2147483647,"min":-2147483648,"acima":2147483648,
                                     "abaixo":-2147483649,"meio":1.5})")
                                 .object());
    EXPECT_EQ(leitor.Inteiro32(u"FMax"), 2147483647);
    EXPECT_EQ(leitor.Inteiro32(u"FMin"), -2147483647 - 1);
    EXPECT_EQ(leitor.Inteiro32(u"FAusente", -1), -1);
    for (const char16_t* campo : {u"FAcima", u"FAbaixo", u"FMeio"})
        EXPECT_THROW(leitor.Inteiro32(campo), Falha);
}

// The exact reader misses "PLACA" and "ANO" and returns "" and 0. The case-insensitive reader
// finds them. "FID" maps to "iD", which is present verbatim, so 1 is chosen over "id" (2) and "Id"
// (3). "Fano" finds "ANO", a number, so Texto still raises.
TEST(LeitorJsonTest, CaseInsensitiveReaderFindsMembersInAnyCase) {
    const QJsonObject objeto =
        QJsonDocument::fromJson(R"({"placa":"ABC-1234","ANO":2004,"iD":1,"id":2,"Id":3})").object();
    const TLeitorJson exato(objeto);
    const TLeitorJson semCaixa(objeto, Qt::CaseInsensitive);
    EXPECT_EQ(exato.Texto(u"FPLACA"), "");
    EXPECT_EQ(semCaixa.Texto(u"FPLACA"), "ABC-1234");
    EXPECT_EQ(exato.Inteiro(u"FANO"), 0);
    EXPECT_EQ(semCaixa.Inteiro(u"FANO"), 2004);
    EXPECT_EQ(semCaixa.Inteiro(u"FID"), 1); // the exact name wins
    EXPECT_EQ(semCaixa.Inteiro(u"FAusente", 9), 9);
    EXPECT_THROW(semCaixa.Texto(u"Fano"), Falha); // still a number
    EXPECT_THROW(TLeitorJson(QJsonValue(1), Qt::CaseInsensitive), Falha);
}

// ArrayParaJson yields only the elements, and ListaJson wraps such an array into the same envelope
// ListaParaJson builds.
TEST(ListaJsonTest, BareArrayWritesTheElementsWithoutTheEnvelope) {
    const std::vector<Ponto> pontos = {{"a", 1, true}, {"b", 2, false}};
    const QJsonArray array = ArrayParaJson(pontos, [](const Ponto& p) { return p.ParaJson(); });
    ASSERT_EQ(array.size(), 2);
    EXPECT_EQ(ListaParaJson(pontos, [](const Ponto& p) { return p.ParaJson(); }), ListaJson(array));
}

// {"valor":"x"} makes DeJson raise, and 3 and null are not objects, so these three are dropped
// while "a" and "d" are kept. An empty array yields an engaged, empty result. Anything that is not
// an array (an envelope object, the string "[]", undefined) yields a disengaged result.
TEST(ListaJsonTest, TolerantArrayReaderSkipsOnlyTheElementsItCannotRead) {
    const QJsonValue array =
        QJsonDocument::fromJson(R"([{"nome":"a"},{"valor":"x"},3,null,{"nome":"d","valor":4}])")
            .array();
    const auto lidos = ListaDeArrayTolerante<Ponto>(array, Ponto::DeJson);
    ASSERT_TRUE(lidos);
    ASSERT_EQ(lidos->size(), 2u);
    EXPECT_EQ(lidos->at(0).FNome, "a");
    EXPECT_EQ(lidos->at(1).FValor, 4);

    EXPECT_TRUE(ListaDeArrayTolerante<Ponto>(QJsonArray{}, Ponto::DeJson)->empty());
    for (const QJsonValue& naoArray :
         {QJsonValue(QJsonObject{{"items", QJsonArray{}}}), QJsonValue("[]"), QJsonValue()})
        EXPECT_FALSE(ListaDeArrayTolerante<Ponto>(naoArray, Ponto::DeJson));
}

} // namespace
