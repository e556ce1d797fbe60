/*
 * Replays the stored json_ini fuzz corpus seeds through ReproduzCorpusFuzz.
 */
#include "support/corpus_fuzz.h"

namespace {

TEST(JsonIniCorpus, SeedsRunCleanly) {
    travenix::teste::ReproduzCorpusFuzz(QStringLiteral("json_ini"));
}

} // namespace
