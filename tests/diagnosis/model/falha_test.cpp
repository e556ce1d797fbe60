/*
 * Tests TClassFalha, a fault read from the device, by setting its type and hex fields and checking
 * the derived id, status id, reserved flag and generic code text. It then checks that large pages
 * do not overflow the key, that non-hex fields raise, and that TListaFalhas keeps its order.
 */
#include "common/falha.h"
#include "diagnosis/model/falha.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

struct CasoFalha {
    const char* nome;
    TTipoFalha tipo;
    HexaString falhaHexa, status, msgAdicional;
    quint32 pagina;
    quint64 id;
    quint32 statusId;
    bool reservado;
    QString codPCBU;
};

TEST(FalhaTest, IdentityStatusAndGenericCode) {
    using enum TTipoFalha;
    // For generic faults the id is the code byte plus the page times 256, so "01" on page 2 gives
    // 1 + 512 = 513. Old known faults drop bit 7 of the code and add the page times 128, so "85"
    // on page 1 gives 5 + 128; their status id is 0 when bit 7 is set and 1 when it is clear.
    const CasoFalha casos[] = {
        {"generic P code", tfGenerico, "01", "12", "23", 0, 1, 1, false, "P0123"},
        {"generic on page 2", tfGenerico, "01", "12", "23", 2, 1 + 2 * 256, 1, false, "P0123"},
        {"generic C reserved", tfGenerico, "FF", "45", "00", 1, 255 + 256, 4, true, "CFF00"},
        {"generic B", tfGenerico, "10", "F6", "01", 0, 16, 15, false, "B1001"},
        {"generic U", tfGenerico, "10", "08", "01", 0, 16, 0, false, "U1001"},
        {"generic S", tfGenerico, "10", "0A", "01", 0, 16, 0, false, "S1001"},
        {"generic without letter", tfGenerico, "10", "0C", "01", 0, 16, 0, false, "1001"},
        {"old known, bit 7 set", tfOldConhecido, "85", "", "", 1, 5 + 128, 0, false, ""},
        {"old known, bit 7 clear", tfOldConhecido, "05", "", "", 3, 5 + 3 * 128, 1, false, ""},
        {"old reserved", tfOldReservado, "12 34", "", "", 0, 0x12, 0, false, ""},
        {"new", tfNew, "02 AB 03", "2C", "07", 0, 2, 0x2C, false, ""},
        {"new, extended message", tfNewMsgAdicExt, "C1", "01", "00 09", 0, 0xC1, 1, false, ""},
    };
    // Each expectation names its case, so a failure shows which row broke.
    for (const CasoFalha& caso : casos) {
        TClassFalha falha;
        falha.SetTipoFalha(caso.tipo);
        falha.SetFalhaHexa(caso.falhaHexa);
        falha.SetStatus(caso.status);
        falha.SetMsgAdicionalID(caso.msgAdicional);
        falha.SetPaginaFalha(caso.pagina);
        EXPECT_EQ(falha.ID(), caso.id) << caso.nome;
        EXPECT_EQ(falha.StatusID(), caso.statusId) << caso.nome;
        EXPECT_EQ(falha.CodReservado(), caso.reservado) << caso.nome;
        EXPECT_EQ(falha.CodPCBU(), caso.codPCBU) << caso.nome;
    }
}

TEST(FalhaTest, LargePagesDoNotOverflowTheKey) {
    TClassFalha falha;
    falha.SetTipoFalha(TTipoFalha::tfGenerico);
    falha.SetFalhaHexa("01");
    falha.SetPaginaFalha(0xFFFFFFFF);
    // Page 0xFFFFFFFF times 256 exceeds 32 bits, so the id has to be computed in 64 bits.
    EXPECT_EQ(falha.ID(), 1 + 0xFFFFFFFFull * 256);
}

TEST(FalhaTest, FieldsThatAreNoHexadecimalRaise) {
    TClassFalha falha;
    falha.SetTipoFalha(TTipoFalha::tfGenerico);
    falha.SetFalhaHexa("0G");
    // Non-hex text raises Falha when the id or status is read, not when it is set.
    EXPECT_THROW(falha.ID(), Falha);
    falha.SetFalhaHexa("01");
    falha.SetStatus("Z2");
    EXPECT_THROW(falha.StatusID(), Falha);
}

TEST(FalhaTest, OwningListKeepsOrder) {
    TListaFalhas lista;
    for (const char* codigo : {"01", "02"}) {
        auto falha = std::make_unique<TClassFalha>();
        falha->SetFalhaHexa(codigo);
        lista.Add(std::move(falha));
    }
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Items(0)->FalhaHexa(), "01");
    EXPECT_EQ(lista.Items(1)->FalhaHexa(), "02");
    // Clear empties the list.
    lista.Clear();
    EXPECT_TRUE(lista.IsEmpty());
}

} // namespace
