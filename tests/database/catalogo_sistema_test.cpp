/*
 * Checks the system lookups of the catalogue against the rows that CatalogoTeste seeds: where the
 * connector is, which adapters a model and system use, the single candidate adapter, adapter
 * programming, device model codes and association groups. Model 100 with systems 1000 and 1001 are
 * associations 1 and 2 of SqlCatalogo, so the expected ids come from that data. Error cases go
 * through MensagemDe, so a test compares the exact Falha text.
 */
#include "catalogo_teste.h"
#include "common/falha.h"
#include "database/catalogo_sistema.h"

using namespace travenix;

namespace {

class CatalogoSistemaTest : public teste::CatalogoTeste {
protected:
    // Returns the text of a Falha thrown by the action, or "(sem erro)" when the action returns
    // normally. Other exception types are not caught and pass through.
    static QString MensagemDe(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const Falha& erro) {
            return erro.Texto();
        }
        return "(sem erro)";
    }
};

TEST_F(CatalogoSistemaTest, ConnectorLocation) {
    const auto query = LocalConector(dm, 100, 1000);
    // Association 1 pairs model 100 with system 1000 and carries the connector text in its last
    // column. Model 100 with system 9999 matches no association, which gives an empty query rather
    // than Falha.
    ASSERT_EQ(query->RecordCount(), 1);
    EXPECT_EQ(query->FieldByName("local_conect").AsString(), "Sob o volante");
    EXPECT_TRUE(LocalConector(dm, 100, 9999)->IsEmpty());
}

TEST_F(CatalogoSistemaTest, AdaptersOneOrAPair) {
    // The adapter column of association 1 holds 3, which names a row of ADAPTADORES directly.
    const auto um = AdaptadoresSistema(dm, 100, 1000);
    ASSERT_EQ(um.size(), 1u);
    EXPECT_EQ(um[0].Id, 3);
    EXPECT_EQ(um[0].Nome, "OBD");
    EXPECT_EQ(um[0].Arquivo, "obd.png");

    // Association 2 carries 101, which is not an adapter id but a grupo_adaptadores row pairing 5
    // and 6. The result is both cables, in the order of that row.
    const auto par = AdaptadoresSistema(dm, 100, 1001);
    ASSERT_EQ(par.size(), 2u);
    EXPECT_EQ(par[0].Id, 5);
    EXPECT_EQ(par[0].Nome, "CABO A");
    EXPECT_EQ(par[1].Id, 6);
    EXPECT_EQ(par[1].Arquivo, "b.png");

    EXPECT_TRUE(AdaptadoresSistema(dm, 100, 9999).empty());
}

TEST_F(CatalogoSistemaTest, CandidateAdapterOnlyForThePlainObdAdapter) {
    // A candidate comes only from the single-adapter case, and its programming text stays in lower
    // case as stored.
    const auto obd = AdaptadorCandidato(dm, 100, 1000);
    ASSERT_TRUE(obd);
    EXPECT_EQ(obd->Id, 3);
    EXPECT_EQ(obd->Programacao, "prog obd");
    EXPECT_FALSE(AdaptadorCandidato(dm, 100, 1001)); // a pair of cables
    EXPECT_FALSE(AdaptadorCandidato(dm, 100, 9999));
}

TEST_F(CatalogoSistemaTest, AdapterProgrammingInUpperCase) {
    // Adapter 5 stores 'prog a' and 'ma a'. The result upper-cases them, with ProgV2 taken from
    // the last column and ProgV3 from the one before it.
    const TProgramacaoAdaptador programacao = ProgramacaoAdaptador(dm, 5);
    EXPECT_EQ(programacao.ProgV2, "MA A");
    EXPECT_EQ(programacao.ProgV3, "PROG A");
    EXPECT_EQ(MensagemDe([&] { ProgramacaoAdaptador(dm, 99); }),
              QString("Adaptador não encontrado: 99"));
}

TEST_F(CatalogoSistemaTest, DeviceModelCodes) {
    // These are the two code columns of association 1.
    const TModelosDispositivo modelos = ModelosDispositivo(dm, 100, 1000);
    EXPECT_EQ(modelos.ModeloCF, 33);
    EXPECT_EQ(modelos.ModeloFLX, 44);
    // Neither model 123456 nor system 700 exists in the catalogue. Even so, the call returns 0 and
    // 1 instead of raising Falha as it does for system 9999 with model 100.
    const TModelosDispositivo obd = ModelosDispositivo(dm, 123456, 700);
    EXPECT_EQ(obd.ModeloCF, 0);
    EXPECT_EQ(obd.ModeloFLX, 1);
    EXPECT_EQ(MensagemDe([&] { ModelosDispositivo(dm, 100, 9999); }),
              QString("Modelo CF não encontrado: 9999"));
}

TEST_F(CatalogoSistemaTest, AssociationGroupsKeepOnlyGroupsWithContent) {
    TGruposAssociacao grupos;
    // The six group columns of association 1 hold 1, 2, 5, 6, 7 and 8. In normal mode, a group
    // that no table fills is reported as 0.
    ASSERT_TRUE(GruposAssociacao(dm, Normal(), 100, 1000, grupos));
    EXPECT_EQ(grupos.IdAssociacao, 1);
    EXPECT_EQ(grupos.GrupoFalhas, 1);      // rows in FALHAS_OLD
    EXPECT_EQ(grupos.GrupoFalhasGen, 2);   // only in FALHAS, unknown to FALHAS_OLD
    EXPECT_EQ(grupos.GrupoParametros, 0);  // in the old table, but without any parameter
    EXPECT_EQ(grupos.GrupoVisualGraph, 6); // new table only
    EXPECT_EQ(grupos.GrupoAjustes, 7);     // new table only
    EXPECT_EQ(grupos.GrupoAtuadores, 8);   // old table only

    // A group nowhere at all counts as empty.
    Executa("DELETE FROM ASSOCIACAO_GRUPO_AJUSTES");
    // With its rows deleted, group 7 appears in no table and drops to 0.
    ASSERT_TRUE(GruposAssociacao(dm, Normal(), 100, 1000, grupos));
    EXPECT_EQ(grupos.GrupoAjustes, 0);

    // In test mode without the key, group 5 is kept although it has no parameters. Group 7 is kept
    // although its rows were just deleted, so in this mode the content check does not empty these
    // groups.
    ASSERT_TRUE(GruposAssociacao(dm, Teste(false), 100, 1000, grupos));
    EXPECT_EQ(grupos.GrupoParametros, 5);
    EXPECT_EQ(grupos.GrupoAjustes, 7);

    TGruposAssociacao intactos;
    intactos.GrupoFalhas = 77;
    // An unknown system returns false and leaves every member of the output as the caller set it.
    EXPECT_FALSE(GruposAssociacao(dm, Normal(), 100, 9999, intactos));
    EXPECT_EQ(intactos.GrupoFalhas, 77);
}

} // namespace
