#pragma once

#include <QtGlobal>
#include <functional>

namespace travenix {

// Monotonic milliseconds. The device code measures every time limit and age with one of
// these, so tests can put a virtual clock in its place.
using TRelogioMs = std::function<qint64()>;
TRelogioMs RelogioMonotonico();

} // namespace travenix
