/*
 * Picks the script file name for a system. The package list's entry name is used when one exists.
 * In test mode without an entry, the five-digit .v4 file is used if the test folder holds it.
 * Otherwise the name is the five-digit number plus .flx. System 700 on a TarvikV3 is always
 * 00700.app.
 */
#include "launch/nome_script_sistema.h"

#include "trace/debug.h"
#include "update/lista_zip_info.h"

#include <QFile>

namespace travenix {

namespace {

constexpr quint32 SistemaGenerico = 700;

QString CincoDigitos(quint32 ASistemaID) {
    // The number is zero-padded to at least five digits, so 42 gives 00042.
    return QStringLiteral("%1").arg(ASistemaID, 5, 10, QLatin1Char('0'));
}

QString NomePelaLista(quint32 ASistemaID, TLista_ZipInfo* ALista, bool AModoTeste,
                      const QString& APastaScriptsTeste) {
    DebugText(QStringLiteral("ler dados do flx da lista json"));
    // A null list is treated as having no entry.
    if (TClass_ZipInfo* entrada = ALista ? ALista->GetInfoBySistemaID(ASistemaID) : nullptr)
        return entrada->GetFlxName();
    if (AModoTeste) {
        DebugText(QStringLiteral("dados do flx não encontrado, tentando .v4"));
        const QString v4 = CincoDigitos(ASistemaID) + QStringLiteral(".v4");
        // The folder is joined without a separator, so it must already end with one.
        if (QFile::exists(APastaScriptsTeste + v4))
            return v4;
        DebugText(QStringLiteral("dados do .v4 não encontrado, tentando .flx"));
    }
    return CincoDigitos(ASistemaID) + QStringLiteral(".flx");
}

} // namespace

QString NomeScriptSistema(quint32 ASistemaID, TType_Equipamento ATipo, TLista_ZipInfo* ALista,
                          bool AModoTeste, const QString& APastaScriptsTeste) {
    const QString nome = NomePelaLista(ASistemaID, ALista, AModoTeste, APastaScriptsTeste);
    // The list lookup and its traces still run before this override.
    return ASistemaID == SistemaGenerico && ATipo == TarvikV3 ? QStringLiteral("00700.app") : nome;
}

} // namespace travenix
