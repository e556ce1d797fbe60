#pragma once

#include <QString>
#include <functional>

namespace travenix {

// Runs a piece of dialog work so that no exception escapes into the event loop: a failure is
// written to the debug trace and the trace is saved under the place's tag.
void ExecutaProtegido(const QString& tag, const std::function<void()>& trabalho);

} // namespace travenix
