/*
 * Replays the saved "ini_memoria" fuzz seeds as a regular test.
 */
#include "support/corpus_fuzz.h"

namespace {

TEST(IniMemoriaCorpus, SeedsRunCleanly) {
    travenix::teste::ReproduzCorpusFuzz(QStringLiteral("ini_memoria"));
}

} // namespace
