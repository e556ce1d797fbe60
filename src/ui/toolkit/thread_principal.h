#pragma once

#include <functional>

namespace travenix {

// Hands work to the UI thread: on it the work runs at once; from any other thread it is
// queued there and the caller goes on without waiting.
void ExecutaNaThreadPrincipal(std::function<void()> trabalho);

} // namespace travenix
