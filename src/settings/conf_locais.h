#pragma once

#include "settings/json_ini.h"

#include <QString>
#include <memory>

namespace travenix {

// The program-wide settings store, kept in the base folder's "conf_locais.jsn". Without a
// store every write below does nothing and every read gives its default.

inline const QString ArquivoConfLocais = QStringLiteral("conf_locais.jsn");

TClass_JsonIni* ConfLocais();
void DefineConfLocais(std::unique_ptr<TClass_JsonIni> store);

// Start-up: the store of base + "conf_locais.jsn"; an empty store when the file is missing;
// a file that cannot be loaded is deleted (traced under "ConfLocaisErro") and the store
// starts empty.
void CarregaConfLocais(const QString& pastaBase);
// Writes the store to base + "conf_locais.jsn" (nothing without a store). Raises Falha.
void SalvaConfLocais(const QString& pastaBase);

void AddString(const QString& categoria, const QString& chave, const QString& valor);
void AddInteger(const QString& categoria, const QString& chave, int valor);
void AddBoolean(const QString& categoria, const QString& chave, bool valor);
QString ReadString(const QString& categoria, const QString& chave, const QString& padrao = {});
int ReadInteger(const QString& categoria, const QString& chave, int padrao);
bool ReadBoolean(const QString& categoria, const QString& chave, bool padrao);

} // namespace travenix
