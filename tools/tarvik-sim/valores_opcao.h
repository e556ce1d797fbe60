#pragma once

#include <QSet>
#include <QString>

namespace travenix {

// Option values read from text, the same way on the command line and on the control socket.
// Each throws Falha naming the option as the caller shows it (rotulo: "--corrompe", "corrompe").

[[noreturn]] void ValorInvalido(const QString& rotulo, const QString& texto);
// A whole number (decimal, or hexadecimal with 0x) from minimo to maximo.
qint64 LeInteiro(const QString& rotulo, const QString& texto, qint64 minimo, qint64 maximo);
// A number from 0 to 1.
double LeProbabilidade(const QString& rotulo, const QString& texto);
// Seconds, possibly fractional, up to a year; returned in milliseconds.
qint64 LeSegundos(const QString& rotulo, const QString& texto);
// Command codes in hexadecimal separated by commas ("13,72"); empty text, no codes.
QSet<quint8> LeCodigos(const QString& rotulo, const QString& texto);

} // namespace travenix
