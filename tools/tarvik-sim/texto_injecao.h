#pragma once

#include "opcoes_simulador.h"

#include <QString>
#include <QStringList>

namespace travenix {

// The fault switches that take a value, by the option's name without dashes: corrompe,
// descarta, lixo, sem-resposta, recusa-carga. The command line and the control socket both set
// them here, so a value means the same on both.
const QStringList& NomesInjecaoComValor();
// Sets the named switch from its text (sem-resposta replaces the whole list; empty clears it).
// Throws Falha naming rotulo on a bad value; false for a name that is not one of these.
bool DefineInjecao(TInjecaoFalhas& injecao, const QString& nome, const QString& valor,
                   const QString& rotulo);
// Every switch as the control command that sets it ("divide-blocos off", "corrompe 0.2",
// "sem-resposta 13,72", ...); silencio says whether the device is silent at agoraMs.
QStringList DescreveInjecao(const TInjecaoFalhas& injecao, qint64 agoraMs);

} // namespace travenix
