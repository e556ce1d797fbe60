#pragma once

#include <QString>

namespace travenix {

// The updater's archive and manifest names on the program-files address.
inline const QString ZipAtualizador = QStringLiteral("travenix-autoupdate.zip");

// Publishes a build of the program as version versao on the program-files address pastaExe
// (ending in "/"), so a running program is offered the update and its updater finds it:
// - "travenix-<versao>.zip": the install folder pastaPrograma (the folder holding "bin/"; a
//   folder without "bin/" is taken as the "bin/" itself), every stamped file rewritten to
//   versao;
// - "update_travenix.json" naming it at versao;
// - ZipAtualizador holding "travenix-autoupdate" (taken from the install's "bin/") and
//   "autoupdate.json" naming it at the updater's own stamp.
// Throws Falha (an install without the updater, a version that is not four numbers).
void PublicaProgramaNovo(const QString& pastaExe, const QString& pastaPrograma,
                         const QString& versao);

} // namespace travenix
