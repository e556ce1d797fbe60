#pragma once

#include "cloud/rest/rest_lib.h"

#include <QString>

namespace travenix {

// The support switches of the maker's portal and the usage-history service.

// The debug trace is switched on for this device: the portal core answers exactly "true".
bool LogHabilitado(const TClass_RestLib& rest, const QString& nrSerie);
// The catalogue date the portal reports; empty when the request fails.
QString LocalDbDate(const TClass_RestLib& rest);

// One use of the program with a device, for the usage history.
struct THistoricoUso {
    QString NrSerie;
    QString ServicePack;
    QString Firmware;
    QString VersaoPrograma; // as the program states it ("1.0.0"); sent with four parts
    int QtdDiagnosticos = 0;
};
// True when the history service answered "OK".
bool GravaHistoricoUso(const TClass_RestLib& rest, const THistoricoUso& uso);
// A version in the four-part form "%d.%d.%d.%d", missing parts 0.
QString VersaoQuatroPartes(const QString& versao);

// The server's date and time, each part two digits; all empty when it could not be read.
struct TDataHoraServidor {
    QString Ano;
    QString Mes;
    QString Dia;
    QString Hora;
    QString Minuto;
    QString Segundo;
};
TDataHoraServidor DataHoraServidor(const TClass_RestLib& rest);

} // namespace travenix
