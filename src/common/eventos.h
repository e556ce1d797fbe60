#pragma once

#include <QString>
#include <functional>

namespace travenix {

// A notification without data (one receiver, fired only when set).
using TNotifyEvent = std::function<void()>;
// A status text notification.
using TEvent_RetornaStr = std::function<void(const QString& Value)>;

} // namespace travenix
