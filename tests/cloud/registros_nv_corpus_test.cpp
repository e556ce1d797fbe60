/*
 * Replays the stored registros_nv fuzz corpus through the shared corpus runner as an ordinary
 * test.
 */
#include "support/corpus_fuzz.h"

namespace {

TEST(RegistrosNVCorpus, SeedsRunCleanly) {
    travenix::teste::ReproduzCorpusFuzz(QStringLiteral("registros_nv"));
}

} // namespace
