// The session controller's device sequences against the simulator in process.
#include "common/falha.h"
#include "diag_tarvik_teste.h"

using namespace travenix;
using namespace travenix::teste;

namespace {

using Sequencias = DiagTarvikSimulado;

// With two visible parameters, the command codes include "30" once per parameter. A parameter-less
// start later in this file sends neither "30" nor "31".
TEST_F(Sequencias, ContinuousReadingOfASelectionConfiguresItInOrder) {
    PreparaDiagnostico();
    TClassParametro* a = AddParam(Diag->ParametrosSVG(), 4660);
    TClassParametro* b = AddParam(Diag->ParametrosSVG(), 3);
    a->SetVisible(true);
    b->SetVisible(true);
    ASSERT_TRUE(Diag->IniciarContinuoVisible({4660, 3}));
    // Codigos holds only the second byte of each sent frame, without the acknowledgements.
    EXPECT_EQ(Codigos, (QStringList{"32", "36", "30", "30", "31"}));
    EXPECT_TRUE(Sim.EmContinuo());
    ASSERT_TRUE(LerAte([&] { return !a->Value().isEmpty() && !b->Value().isEmpty(); }, 2000));
    EXPECT_EQ(a->ValorFormatado(), QLocale().toString(12.5, 'f', 2));
    // Parameter 3 was added with no format, so 0x82 was taken from the stream itself.
    EXPECT_EQ(b->Formato(), 0x82);

    Codigos.clear();
    Diag->FinalizaContinuo();
    // Stopping sends just the first two codes of the start sequence.
    EXPECT_EQ(Codigos, (QStringList{"32", "36"}));
    EXPECT_FALSE(Sim.EmContinuo());
    EXPECT_FALSE(Diag->Tarvik().EmContinuo());
}

TEST_F(Sequencias, AnUnansweredStopLeavesTheDeviceSelectionAlone) {
    PreparaDiagnostico();
    // When the first command of the sequence gets no answer, the start fails at once and nothing
    // further is sent.
    Sim.Injecao().ComandosSemResposta = {0x32};
    EXPECT_FALSE(Diag->IniciarContinuoVisible({4660}));
    EXPECT_EQ(Codigos, QStringList{"32"});
}

TEST_F(Sequencias, FaultRequestsStartFromAnEmptyList) {
    PreparaDiagnostico();
    // A second request must clear the first list, otherwise the count would grow past 4.
    for (int vez = 0; vez < 2; ++vez) {
        Diag->SolicitaFalhas();
        EXPECT_TRUE(Diag->ListaFalhas().IsEmpty());
        ASSERT_TRUE(LerAte([&] { return Diag->ListaFalhas().Count() == 4; }, 2000)) << vez;
        // After a further 100 ms the count is still 4, so no fault was added twice.
        Ler(100);
        EXPECT_EQ(Diag->ListaFalhas().Count(), 4) << vez;
    }
    Diag->ApagaFalhas();
    EXPECT_TRUE(Diag->ListaFalhas().IsEmpty());
}

TEST_F(Sequencias, ActuatorTestStartsWatchesItsParametersAndEnds) {
    PreparaDiagnostico();
    // A hidden parameter with the same id 3, so the test can check which copy receives values.
    TClassParametro* fora = AddParam(Diag->ParametrosSVG(), 3, 0x82); // hidden, known format
    TClassAtuadorAjuste* teste = AddTeste(Diag->ListaAtuadores(), 7, 1, {3});
    Diag->SetAtuador(7);
    ASSERT_TRUE(Diag->ComandosIniciaAtuador());
    EXPECT_EQ(Codigos, (QStringList{"36", "20", "30", "21", "31"}));
    EXPECT_TRUE(teste->Iniciado());
    EXPECT_TRUE(Diag->Tarvik().EmAtuador());
    TClassParametro* doTeste = teste->GetParamByID(3);
    // While a test is in use, GetParam resolves id 3 to the test's own parameter; once the test is
    // released it resolves to the main list again.
    EXPECT_EQ(Diag->GetParam(3), doTeste);
    ASSERT_TRUE(LerAte([&] { return !doTeste->Value().isEmpty(); }, 2000));
    EXPECT_EQ(fora->Value(), QString());

    Codigos.clear();
    Diag->FinalizaAtuador();
    // Only the first three codes are fixed; what follows them is not checked.
    EXPECT_EQ(Codigos.mid(0, 3), (QStringList{"32", "24", "36"}));
    EXPECT_FALSE(Diag->Tarvik().EmAtuador());
    Diag->AtuadorAjusteFinalizado();
    EXPECT_EQ(Diag->GetParam(3), fora);
}

TEST_F(Sequencias, RefusedConfigurationEndsTheStartWithFalse) {
    PreparaDiagnostico();
    AddTeste(Diag->ListaAtuadores(), 7, 1, {3});
    AddTeste(Diag->ListaAjustes(), 21, 1);
    // Both codes go unanswered, so each start stops at that command and returns false.
    Sim.Injecao().ComandosSemResposta = {0x20, 0x27};
    Diag->SetAtuador(7);
    EXPECT_FALSE(Diag->ComandosIniciaAtuador());
    EXPECT_EQ(Codigos, (QStringList{"36", "20"}));
    Diag->SetAjuste(21);
    EXPECT_FALSE(Diag->ComandosIniciaAjuste());
    EXPECT_FALSE(Diag->AjusteEmUso()->Iniciado());
}

TEST_F(Sequencias, UnansweredStartLeavesTheTestConfiguredButNotStarted) {
    PreparaDiagnostico();
    TClassAtuadorAjuste* teste = AddTeste(Diag->ListaAtuadores(), 7, 1);
    Sim.Injecao().ComandosSemResposta = {0x21};
    Diag->SetAtuador(7);
    // A missing answer to the start command still returns true, because configuration succeeded;
    // only Iniciado stays false.
    EXPECT_TRUE(Diag->ComandosIniciaAtuador());
    EXPECT_FALSE(teste->Iniciado());
    EXPECT_EQ(Codigos, (QStringList{"36", "20", "21"})); // no parameters: no stream
    Sim.Injecao().ComandosSemResposta = {};
    // With the injection cleared, IniciaAtuador can start the already configured test on its own.
    Diag->IniciaAtuador();
    EXPECT_TRUE(teste->Iniciado());
}

TEST_F(Sequencias, NoTestInUseMeansNothingIsSent) {
    PreparaDiagnostico();
    // No SetAtuador or SetAjuste was made, so there is nothing in use and neither start sends a
    // command.
    EXPECT_FALSE(Diag->ComandosIniciaAtuador());
    EXPECT_FALSE(Diag->ComandosIniciaAjuste());
    Diag->IniciaAtuador();
    Diag->FinalizaAjuste();
    EXPECT_TRUE(Codigos.isEmpty());
}

TEST_F(Sequencias, DebugStatusOfTheProtocolReachesTheController) {
    QStringList status;
    Diag->SetEvent_DebugStatus([&](const QString& s) { status << s; });
    // Link is set when the controller creates its connection, and SetEvent_DebugStatus must have
    // installed a relay on it.
    ASSERT_TRUE(Link->Event_DebugStatus);
    Link->Event_DebugStatus(QStringLiteral("Pareando"));
    EXPECT_EQ(status, QStringList{QStringLiteral("Pareando")});
}

} // namespace
