/*
 * Checks the status lookup that InstalaConsultaStatusParametro installs for FormataValorParametro,
 * run against the shared test database. A status value is found only by its exact number, the
 * title column follows the language in the options, and a closed database reads as not found.
 */
#include "database/catalogo_teste.h"
#include "diagnosis/model/valor_parametro.h"
#include "diagnosis/session/consulta_status_catalogo.h"

#include <bit>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Builds the same four bytes, least significant first, as the model tests do.
HexaString ValorSingle(float numero) {
    const auto bits = std::bit_cast<quint32>(numero);
    const char bytes[] = {static_cast<char>(bits), static_cast<char>(bits >> 8),
                          static_cast<char>(bits >> 16), static_cast<char>(bits >> 24)};
    return BytesToHexa(bytes, 4);
}

class ConsultaStatusCatalogoTest : public CatalogoTeste {
protected:
    // The installed lookup works on dm, so it is removed after each test before the fixture's
    // database goes away.
    void TearDown() override { SetConsultaStatusParametro({}); }
};

TEST_F(ConsultaStatusCatalogoTest, StatusValuesShowTheCatalogueTitle) {
    InstalaConsultaStatusParametro(dm, Normal());
    EXPECT_EQ(FormataValorParametro(ValorSingle(4.0f), 0x8F, {}), "Aberto");
    EXPECT_EQ(FormataValorParametro(ValorSingle(5.0f), 0x8F, {}), "Status não localizado");
    // 4.5 is not an identifier in the catalogue, so only 4 matches.
    EXPECT_EQ(FormataValorParametro(ValorSingle(4.5f), 0x8F, {}), "Status não localizado");
}

// The language text picks the column, so the English columns must exist before the lookup runs.
TEST_F(ConsultaStatusCatalogoTest, UsesTheLanguageColumnOfItsOptions) {
    Executa("ALTER TABLE STATUS_PARAMETROS ADD COLUMN TITULO_EN TEXT");
    Executa("ALTER TABLE STATUS_PARAMETROS ADD COLUMN ABREV_EN TEXT");
    Executa("UPDATE STATUS_PARAMETROS SET TITULO_EN = 'Open' WHERE ID_STATUS = 4");
    TOpcoesCatalogo ingles = Normal();
    ingles.Idioma = QStringLiteral("EN");
    InstalaConsultaStatusParametro(dm, ingles);
    EXPECT_EQ(FormataValorParametro(ValorSingle(4.0f), 0x8F, {}), "Open");
}

// Closing the database after installing turns each lookup into not found, with no exception
// reaching the caller.
TEST_F(ConsultaStatusCatalogoTest, ClosedDatabaseCountsAsNotFound) {
    InstalaConsultaStatusParametro(dm, Normal());
    dm.EncerraDataModule();
    EXPECT_EQ(FormataValorParametro(ValorSingle(4.0f), 0x8F, {}), "Status não localizado");
}

} // namespace
