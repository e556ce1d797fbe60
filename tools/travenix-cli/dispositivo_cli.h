#pragma once

#include "device/protocol/hexa_string.h"
#include "opcoes_cli.h"

#include <QTextStream>

namespace travenix {

class TClass_Tarvik;

// Finds the device on the asked port(s), with the traffic on `erros` under --trace. False,
// with the reason on `erros`, when no device answered.
bool LocalizaDispositivoCli(TClass_Tarvik& tarvik, const TOpcoesCli& opcoes, QTextStream& erros);

// One fault data frame as the commands print it: its code, then its data (model first).
void EscreveDadosFalhas(QTextStream& saida, quint8 codigo, const HexaString& dados);

} // namespace travenix
