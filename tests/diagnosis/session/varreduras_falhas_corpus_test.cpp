/*
 * Replays the saved varreduras_falhas fuzz corpus seeds through the shared runner, expecting each
 * to run cleanly.
 */
#include "support/corpus_fuzz.h"

namespace {

TEST(VarredurasFalhasCorpus, SeedsRunCleanly) {
    travenix::teste::ReproduzCorpusFuzz(QStringLiteral("varreduras_falhas"));
}

} // namespace
