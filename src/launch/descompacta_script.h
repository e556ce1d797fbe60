#pragma once

#include <QString>

namespace travenix {

// Unpacks a script package afresh into its folder: an earlier unpacked copy of the script is
// deleted first, so a stale file never passes for the package's content. True when the script
// is there afterwards; an unreadable or unsafe zip is traced and gives false.
bool DescompactaScript(const QString& AZip, const QString& APasta, const QString& AScript);

} // namespace travenix
