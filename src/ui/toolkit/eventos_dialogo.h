#pragma once

#include <QString>
#include <functional>

class QObject;

namespace travenix {

// Results of every dialog and popup: 1 confirmed (OK, Enter, a custom button), 2 cancelled.
inline constexpr int ResultadoConfirmado = 1;
inline constexpr int ResultadoCancelado = 2;

// Message with OK or OK/Cancel.
using TEventoResultado = std::function<void(QObject* Sender, int Result)>;
// Message with custom buttons: Result is always 1, Tag is the pressed button's tag.
using TEventoResultadoPerson = std::function<void(QObject* Sender, int Result, const QString& Tag)>;
// Data-entry popup: Value is empty on Cancel.
using TEventoResultadoValor =
    std::function<void(QObject* Sender, int Result, const QString& Value)>;
// Floating button: Sender is always none.
using TEventoClique = std::function<void(QObject* Sender)>;

} // namespace travenix
