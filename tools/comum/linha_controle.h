#pragma once

#include <QString>
#include <functional>

namespace travenix {

// One line of a control socket: the command's name and the rest of the line as its value
// (one command-line argument's worth). aplica gives the answer or raises Falha, answered as
// "erro: " + its text; an empty line or one with control characters is refused the same way.
QString ExecutaLinhaControle(
    const QString& linha,
    const std::function<QString(const QString& nome, const QString& valor)>& aplica);

} // namespace travenix
