// The adapter step on a small catalogue: model 100 reaches system 1000 with the "OBD" adapter
// alone and system 1001 with the pair "CABO A" / "CABO B".
#include "database/catalogo_sistema.h"
#include "database/catalogo_teste.h"
#include "launch/escolha_adaptador.h"
#include "selection/selecao_atual.h"
#include "vista_lancamento_gravada.h"

#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// This name is appended by the script-check event. Each test expects it as the last line once an
// adapter is settled.
const QString VerificaScript = QStringLiteral("VerificaScript");

class EscolhaAdaptadorTest : public CatalogoTeste {
protected:
    // Builds the step for model 100 on the given system from the catalogue's adapters. System 9999
    // gets no adapter from it. The script-check event writes into the same Vista.Linhas as the
    // view's calls, so the order between them is checked.
    void Prepara(qint64 sistema) {
        Escolha = std::make_unique<TEscolhaAdaptador>(dm, Vista, Selecao,
                                                      AdaptadoresSistema(dm, 100, sistema));
        Escolha->SetEvent_VerificaScript([this] { Vista.Linhas.append(VerificaScript); });
    }

    TSelecaoAtual Selecao;
    TVistaLancamentoGravada Vista;
    std::unique_ptr<TEscolhaAdaptador> Escolha;
};

TEST_F(EscolhaAdaptadorTest, SingleAdapterIsProgrammedAtOnce) {
    Prepara(1000);

    Escolha->Executa();

    EXPECT_EQ(Vista.Linhas, QStringList({"MostraSistemaEscolhido", VerificaScript}));
    EXPECT_EQ(Selecao.AdaptadorID, 3);
    EXPECT_EQ(Selecao.AdaptadorDesc, "OBD");
    EXPECT_EQ(Selecao.AdaptadorProg, "PROG OBD");
}

// With two adapters, Executa only asks the user and hides the status, and the selection keeps
// AdaptadorID 0. Escolhe(6) then settles "CABO B" with its program "PROG B" and goes on to the
// script check.
TEST_F(EscolhaAdaptadorTest, TwoAdaptersWaitForTheUsersChoice) {
    Prepara(1001);

    Escolha->Executa();
    EXPECT_EQ(Vista.Linhas, QStringList({"EscolheAdaptador", "EscondeStatus"}));
    EXPECT_EQ(Selecao.AdaptadorID, 0);

    Escolha->Escolhe(6);

    EXPECT_EQ(Vista.Linhas.last(), VerificaScript);
    EXPECT_EQ(Selecao.AdaptadorID, 6);
    EXPECT_EQ(Selecao.AdaptadorDesc, "CABO B");
    EXPECT_EQ(Selecao.AdaptadorProg, "PROG B");
}

// The selection is filled before Prepara. With no adapter for the system, the step must leave ID 5
// and "PROG A" as they were and still go on to the script check.
TEST_F(EscolhaAdaptadorTest, SystemWithoutAdapterKeepsTheSelectionsAdapter) {
    Selecao.AdaptadorID = 5;
    Selecao.AdaptadorProg = QStringLiteral("PROG A");
    Prepara(9999);

    Escolha->Executa();

    EXPECT_EQ(Vista.Linhas.last(), VerificaScript);
    EXPECT_EQ(Selecao.AdaptadorID, 5);
    EXPECT_EQ(Selecao.AdaptadorProg, "PROG A");
}

} // namespace
