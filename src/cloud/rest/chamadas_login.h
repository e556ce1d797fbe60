#pragma once

#include "cloud/rest/rest_lib.h"

#include <QString>

namespace travenix {

// The Norvia login calls of the service root, the server checks and the device
// synchronisation of the portal service root. A failed request answers false.

// The root answers "ReverseString/ServidorOnline" with the reversed word.
bool ServidorOnline(const TClass_RestLib& rest, const QString& raiz);
// Both the portal service root and the service root are online. Callers show the status
// "Aguarde" around it.
bool ServidoresNorviaOnline(const TClass_RestLib& rest);

bool ClienteCadastrado(const TClass_RestLib& rest, const QString& email);
bool CadastrarCliente(const TClass_RestLib& rest, const QString& email);
// The password travels as the Base64 of its UTF-8 text and is never traced.
bool LoginCliente(const TClass_RestLib& rest, const QString& email, const QString& senha);
bool LoginAtivo(const TClass_RestLib& rest, const QString& email);
bool AtivarLogin(const TClass_RestLib& rest, const QString& email);
// The server sends the forgotten password to the address.
bool GetPassUsuario(const TClass_RestLib& rest, const QString& email);
// The e-mail registered for the device; empty when none is. Raises Falha("Falha") when the
// answer holds no address.
QString GETEmailPorNrSerie(const TClass_RestLib& rest, const QString& nrSerie);

bool SincronizaNrSerie(const TClass_RestLib& rest, const QString& nrSerie, qint64 empresa);
bool SincronizaTelefones(const TClass_RestLib& rest, qint64 empresa);

} // namespace travenix
