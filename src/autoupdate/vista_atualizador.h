#pragma once

#include <QString>

namespace travenix {

// What the updater shows while it works: one line of text with the overall percent, and the
// final message once it is done (sucesso false: the old version was kept).
class TVistaAtualizador {
public:
    virtual ~TVistaAtualizador() = default;
    virtual void Progresso(const QString& texto, int porcento) = 0;
    virtual void Final(const QString& mensagem, bool sucesso) = 0;
};

} // namespace travenix
