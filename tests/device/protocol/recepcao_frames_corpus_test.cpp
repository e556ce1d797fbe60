/*
 * Replays the recepcao_frames fuzz corpus seeds as an ordinary test.
 */
#include "support/corpus_fuzz.h"

namespace {

TEST(RecepcaoFramesCorpus, SeedsRunCleanly) {
    travenix::teste::ReproduzCorpusFuzz(QStringLiteral("recepcao_frames"));
}

} // namespace
