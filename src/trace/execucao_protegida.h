#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace travenix {

// Runs a piece of work so that no exception escapes into the event loop: a failure is written
// to the debug trace and the trace is saved under the place's tag. Gives the failure's text,
// or nothing when the work went through.
std::optional<QString> ExecutaProtegido(const QString& tag, const std::function<void()>& trabalho);

} // namespace travenix
