#pragma once

#include <QString>

namespace travenix::teste {

// Qt WebEngine on the test machines: the program's own preparation (no sandbox as root) and no
// GPU, unless the environment says otherwise. Call before the first browser is made.
void PreparaWebEngine();

// Empty when a first page loads in a browser (once per program; slow, it starts the engine);
// otherwise why the engine cannot run here, for the test to be skipped with.
QString MotivoSemWebEngine();

} // namespace travenix::teste
