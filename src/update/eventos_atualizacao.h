#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

namespace travenix {

// A progress title: a dictionary key, its arguments (integers or texts) and the index of the
// last argument, -1 for none. An empty key with -1 clears the title.
using TEventoTitulo =
    std::function<void(const QString& chave, const QVariantList& argumentos, int ultimo)>;
// A progress share from 0 to 100.
using TEventoPorcentagem = std::function<void(int porcentagem)>;

} // namespace travenix
