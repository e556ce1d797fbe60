#pragma once

#include <QList>
#include <QString>

namespace travenix {

class TClassAtuadorAjuste;

// What a command button sends to a started test: ComandoOn increments, ComandoOff decrements,
// ComandoAdd steps.
enum class TComandoTeste { Incrementa, Decrementa, Passo };

struct TBotaoTeste {
    QString Caption;
    TComandoTeste Comando = TComandoTeste::Incrementa;
    bool operator==(const TBotaoTeste&) const = default;
};

// The test's buttons in the order shown: one per command with a caption, each sending its own
// command. A test whose first command has no caption therefore starts with the next one.
QList<TBotaoTeste> BotoesTeste(const TClassAtuadorAjuste& ATeste);

} // namespace travenix
