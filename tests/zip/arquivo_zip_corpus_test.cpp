/*
 * Replays the stored fuzz corpus for the zip reader as an ordinary test.
 */
#include "support/corpus_fuzz.h"

namespace {

TEST(ArquivoZipCorpus, SeedsRunCleanly) {
    travenix::teste::ReproduzCorpusFuzz(QStringLiteral("arquivo_zip"));
}

} // namespace
