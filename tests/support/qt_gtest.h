/*
 * Gives GoogleTest printers for QString and QStringList, so a failed assertion shows texts quoted
 * and lists bracketed with comma separators.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Lets GoogleTest print Qt texts in failure messages.
inline std::ostream& operator<<(std::ostream& os, const QString& texto) {
    return os << texto.toStdString();
}
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto << '"';
}
inline void PrintTo(const QStringList& lista, std::ostream* os) {
    *os << '[' << lista.join(QStringLiteral(", ")) << ']';
}
