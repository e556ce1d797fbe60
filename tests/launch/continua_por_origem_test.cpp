// Where a checked device leads, for each reason the connection was made.
#include "launch/continua_por_origem.h"
#include "vista_lancamento_gravada.h"

#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Every step written down as it runs; the pre-load checks pass or fail as told.
TPassosConexao Passos(QStringList& AFeitos, bool APreCargaPassa) {
    // grava turns a step name into a callback that only appends that name. It captures AFeitos by
    // reference, so the list must outlive the returned TPassosConexao. Here the list is
    // vista.Linhas, which lives for the same loop iteration as the call.
    const auto grava = [&AFeitos](const char* APasso) {
        return [&AFeitos, APasso] {
            AFeitos.append(QString::fromLatin1(APasso));
        };
    };
    TPassosConexao passos;
    // PreCarga records itself and then returns the outcome it was told. The expected lists show
    // that when it returns false, nothing after it is recorded. For example, ocSistema gives only
    // "PreCarga" instead of "PreCarga", "EscolheAdaptador".
    passos.PreCarga = [&AFeitos, APreCargaPassa] {
        AFeitos.append(QStringLiteral("PreCarga"));
        return APreCargaPassa;
    };
    passos.EscolheAdaptador = grava("EscolheAdaptador");
    passos.VerificaScript = grava("VerificaScript");
    // Both automatic searches share this one callback, and the flag picks the recorded name. That
    // is how the table tells ocBuscaAutomCateg ("BuscaCategorias") from ocBuscaAutomSistemas
    // ("BuscaSistemas"). Neither search runs the pre-load checks.
    passos.AbreBuscaAutomatica = [&AFeitos](bool APorCategoria) {
        AFeitos.append(APorCategoria ? QStringLiteral("BuscaCategorias")
                                     : QStringLiteral("BuscaSistemas"));
    };
    passos.MostraUltimosTestados = grava("MostraUltimosTestados");
    passos.MostraInicio = grava("MostraInicio");
    passos.InformacoesEquipamento = grava("InformacoesEquipamento");
    passos.EntradaNorvia = grava("EntradaNorvia");
    return passos;
}

// One row of the table. Passando and Falhando are compared with the whole of vista.Linhas, so view
// calls such as "EscondeStatus" must appear in them too.
struct TCasoOrigem {
    TOrigemConexao Origem;
    QStringList Passando; // steps when the pre-load checks pass
    QStringList Falhando; // steps when they fail
};

// Steps and the view's own calls land in one list, so their order is checked as well. ocMenu and
// ocNorvia hide the status first and then open their screen, whatever PreCarga would say.
TEST(ContinuaPorOrigem, EachOriginTakesItsOwnRoad) {
    const TCasoOrigem casos[] = {
        {TOrigemConexao::ocSistema, {"PreCarga", "EscolheAdaptador"}, {"PreCarga"}},
        {TOrigemConexao::ocBuscaAutomCateg, {"BuscaCategorias"}, {"BuscaCategorias"}},
        {TOrigemConexao::ocBuscaAutomSistemas, {"BuscaSistemas"}, {"BuscaSistemas"}},
        {TOrigemConexao::ocBuscaAutomLista, {"PreCarga", "VerificaScript"}, {"PreCarga"}},
        {TOrigemConexao::ocUltSistemas,
         {"MostraUltimosTestados", "PreCarga", "VerificaScript"},
         {"MostraUltimosTestados", "PreCarga"}},
        {TOrigemConexao::ocGenericoAuto,
         {"MostraInicio", "PreCarga", "VerificaScript"},
         {"MostraInicio", "PreCarga"}},
        {TOrigemConexao::ocMenu,
         {"EscondeStatus", "InformacoesEquipamento"},
         {"EscondeStatus", "InformacoesEquipamento"}},
        {TOrigemConexao::ocNorvia,
         {"EscondeStatus", "EntradaNorvia"},
         {"EscondeStatus", "EntradaNorvia"}},
    };
    for (const TCasoOrigem& caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.Origem));
        // Each origin runs twice, with the checks passing and then failing. Each run gets a fresh
        // recorded view, so lines never carry over between runs.
        for (const bool passa : {true, false}) {
            TVistaLancamentoGravada vista;
            ContinuaPorOrigem(caso.Origem, vista, Passos(vista.Linhas, passa));
            EXPECT_EQ(vista.Linhas, passa ? caso.Passando : caso.Falhando);
        }
    }
}

} // namespace
