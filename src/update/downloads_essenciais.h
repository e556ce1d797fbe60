#pragma once

#include "context/program_context.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace travenix {

class TClassHttpLib;

// One start-up download: the file server's FileName at endereco into pasta + destino (empty:
// the same name). Shows "BaixandoNomeArquivo" with the name through status. Gives the failure
// text, or none when the file arrived. An existing target is kept until the new file replaces
// it, so a failed download never costs the installed copy.
std::optional<QString> BaixaArquivoInicial(TClassHttpLib& http, const QString& endereco,
                                           const QString& nome, const QString& pasta,
                                           const QString& destino,
                                           const std::function<void(const QString&)>& status);

// What the essential downloads left: the failure text of a file that is missing for good
// (the downloads stop there), and the files whose download failed while an installed copy
// stays in use.
struct TDownloadsEssenciais {
    std::optional<QString> Faltando;
    QStringList Antigos;
};

// The manifests without which the update check has nothing to compare, in order: the table
// description, the database file list, the package and firmware lists (stored as their "_new"
// names, the installed names counting as a copy too) and the generic package of V3 devices.
TDownloadsEssenciais BaixaArquivosEssenciais(TClassHttpLib& http,
                                             const std::function<void(const QString&)>& status,
                                             const TContextoPrograma& ctx = Contexto());

// The text telling the user that the named files could not be fetched and the installed ones
// may be old.
QString TextoArquivosAntigos(const QStringList& antigos);

// The text shown when an essential file is missing; acknowledging it ends the program.
QString TextoArquivoEssencial(const QString& falha);

} // namespace travenix
