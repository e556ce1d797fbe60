#pragma once

#include <QString>
#include <stdexcept>

namespace travenix {

// A failure whose message is the text the user sees (and the trace records).
class Falha : public std::runtime_error {
public:
    explicit Falha(const QString& texto) : std::runtime_error(texto.toStdString()) {}

    QString Texto() const { return QString::fromUtf8(what()); }
};

} // namespace travenix
