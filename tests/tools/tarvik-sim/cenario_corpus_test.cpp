/*
 * Replays the stored fuzz seeds for the scenario reader and expects none to fail.
 */
#include "support/corpus_fuzz.h"

namespace {

TEST(CenarioCorpus, SementesRodamLimpas) {
    travenix::teste::ReproduzCorpusFuzz(QStringLiteral("cenario"));
}

} // namespace
