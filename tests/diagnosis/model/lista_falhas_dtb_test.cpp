/*
 * Checks a fault description record and a list of such records. The record's composed texts join
 * the description, the additional message and the status with " - ". The list can be searched by
 * code and description, by scanner identifier, by hexadecimal code or by composed text. The
 * fixture puts one distinct record first and then two identical ones, so every search that matches
 * the pair must return the earlier one, identifier 2.
 */
#include "diagnosis/model/lista_falhas_dtb.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

TEST(FalhaDTBTest, NewDescriptionIsEmpty) {
    const TClassFalhaDTB falha;
    EXPECT_EQ(falha.GrupoID(), 0u);
    EXPECT_EQ(falha.ScannerID(), 0u);
    EXPECT_EQ(falha.FalhaPC(), "");
    EXPECT_EQ(falha.DescCompleta(), "");
}

// DescMsgAdic leaves the status out and DescCompleta adds it. An empty part is dropped together
// with its separator, as the third row shows.
TEST(FalhaDTBTest, DescriptionsJoinTheTextsPresent) {
    struct Caso {
        QString descricao, msgAdicional, status, descMsgAdic, descCompleta;
    };
    const Caso casos[] = {
        {"Sensor", "", "", "Sensor", "Sensor"},
        {"Sensor", "Circuito aberto", "", "Sensor - Circuito aberto", "Sensor - Circuito aberto"},
        {"Sensor", "", "Intermitente", "Sensor", "Sensor - Intermitente"},
        {"Sensor", "Curto", "Presente", "Sensor - Curto", "Sensor - Curto - Presente"},
    };
    for (const Caso& caso : casos) {
        TClassFalhaDTB falha;
        falha.SetDescricao(caso.descricao);
        falha.SetMsgAdicionalDesc(caso.msgAdicional);
        falha.SetStatusDesc(caso.status);
        EXPECT_EQ(falha.DescMsgAdic(), caso.descMsgAdic);
        EXPECT_EQ(falha.DescCompleta(), caso.descCompleta);
    }
}

class ListaFalhasDTBTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two descriptions share every key, so each search must give the first one.
        Adiciona(1, "P0100", "Fluxo de ar", 256, "0100", "");
        Adiciona(2, "P0101", "Fluxo de ar", 257, "101", "Sinal baixo");
        Adiciona(3, "P0101", "Fluxo de ar", 257, "101", "Sinal baixo");
    }

    // Builds the record on the heap and hands ownership to the list through Add.
    void Adiciona(quint32 id, const QString& cod, const QString& desc, quint64 scanner,
                  const QString& hexa, const QString& msg) {
        auto falha = std::make_unique<TClassFalhaDTB>();
        falha->SetFalhaID(id);
        falha->SetFalhaPC(cod);
        falha->SetDescricao(desc);
        falha->SetScannerID(scanner);
        falha->SetCodHexa(hexa);
        falha->SetMsgAdicionalDesc(msg);
        FLista.Add(std::move(falha));
    }

    // Turns a missing result into 0, which no record in the fixture uses, so a failed search shows
    // as a mismatch instead of a null dereference.
    static quint32 Id(const TClassFalhaDTB* falha) { return falha ? falha->FalhaID() : 0; }

    TListaFalhasDTB FLista;
};

TEST_F(ListaFalhasDTBTest, EachSearchGivesTheFirstMatch) {
    EXPECT_EQ(Id(FLista.GetFalhaByCodDesc("P0101", "Fluxo de ar")), 2u);
    EXPECT_EQ(Id(FLista.GetFalhaByScannerID(257)), 2u);
    EXPECT_EQ(Id(FLista.GetFalhaByHexa("101")), 2u);
    EXPECT_EQ(Id(FLista.GetFalhaByDescMsgAdic("Fluxo de ar - Sinal baixo")), 2u);
    // A record with no additional message is found by its bare description.
    EXPECT_EQ(Id(FLista.GetFalhaByDescMsgAdic("Fluxo de ar")), 1u);
}

TEST_F(ListaFalhasDTBTest, SearchesWithoutMatchGiveNothing) {
    EXPECT_EQ(FLista.GetFalhaByCodDesc("P0101", "Outra"), nullptr);
    EXPECT_EQ(FLista.GetFalhaByCodDesc("P0102", "Fluxo de ar"), nullptr);
    EXPECT_EQ(FLista.GetFalhaByScannerID(258), nullptr);
    // The stored code is "101", so the zero-padded "0101" must not match.
    EXPECT_EQ(FLista.GetFalhaByHexa("0101"), nullptr) << "codes are compared as text";
    EXPECT_EQ(FLista.GetFalhaByDescMsgAdic("Sinal baixo"), nullptr);
    // After Clear, an identifier that was present finds nothing.
    FLista.Clear();
    EXPECT_EQ(FLista.GetFalhaByScannerID(256), nullptr);
}

} // namespace
