/*
 * Checks the final-release registry. ExecutaLiberacaoFinal runs the registered callbacks in
 * registration order and only once, since a second call finds nothing to run.
 */
#include "app/startup/liberacao_final.h"
#include "common/falha.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

TEST(LiberacaoFinal, FreesInRegistrationOrderOnce) {
    QStringList liberados;
    RegistraLiberacaoFinal("atualizacao", [&] { liberados.append("atualizacao"); });
    RegistraLiberacaoFinal("nuvem", [&] { liberados.append("nuvem"); });
    ExecutaLiberacaoFinal();
    ExecutaLiberacaoFinal();
    EXPECT_EQ(liberados, (QStringList{"atualizacao", "nuvem"}));
}

// A true third argument marks a callback whose Falha is swallowed. Any other Falha is rethrown
// only after the later callbacks have run, and the registry is emptied anyway, so the next call
// does not throw.
TEST(LiberacaoFinal, IgnoredFailuresAreSwallowedOthersPropagateAfterAllRan) {
    QStringList liberados;
    RegistraLiberacaoFinal(
        "sessao", [] { throw Falha("porta perdida"); }, true);
    RegistraLiberacaoFinal("nuvem", [] { throw Falha("nuvem falhou"); });
    RegistraLiberacaoFinal("usuario", [&] { liberados.append("usuario"); });
    try {
        ExecutaLiberacaoFinal();
        ADD_FAILURE() << "no failure";
    } catch (const Falha& falha) {
        EXPECT_EQ(falha.Texto(), "nuvem falhou");
    }
    EXPECT_EQ(liberados, QStringList{"usuario"});
    EXPECT_NO_THROW(ExecutaLiberacaoFinal());
}

} // namespace
