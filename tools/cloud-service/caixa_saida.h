#pragma once

#include <QString>

namespace travenix {

// The service's e-mail: nothing leaves the machine. Each message is one file in the outbox
// folder, named "yyyyMMdd-hhmmsszzz-NNNN.txt" so that the names sort by time.
class TCaixaSaida {
public:
    explicit TCaixaSaida(const QString& pasta);

    // Writes the message (html, when given, follows the body). Throws Falha.
    void Envia(const QString& para, const QString& assunto, const QString& corpo,
               const QString& html = {});

private:
    QString FPasta;
    int FSequencia = 0;
};

} // namespace travenix
