#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace travenix {

// The PC's typed answer to a data request (56h), as the program encodes it. With kind 2 each
// byte is a character code written in decimal and read as hexadecimal ("A", code 65, travels
// as 65h); with any other kind each byte is the value of one hexadecimal digit (0 to 15).
// Nothing when a byte cannot have come from that kind.
std::optional<QString> DecodificaEntrada(const QByteArray& bytes, quint8 tipo);

// What a data request accepts of the typed answer.
struct TCriterioEntrada {
    quint8 Tipo = 1;
    QStringList Aceitas; // the texts accepted, as typed
    // Or a range of the number typed: hexadecimal with kind 1, decimal with kind 2.
    qint64 De = -1, Ate = -1;
    // With neither a list nor a range every answer that decodes is accepted.
    bool Aceita(const QByteArray& resposta) const;
};

} // namespace travenix
