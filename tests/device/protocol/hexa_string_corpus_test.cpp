/*
 * Replays the hexa_string fuzz corpus seeds as an ordinary test.
 */
#include "support/corpus_fuzz.h"

namespace {

TEST(HexaStringCorpus, SeedsRunCleanly) {
    travenix::teste::ReproduzCorpusFuzz(QStringLiteral("hexa_string"));
}

} // namespace
