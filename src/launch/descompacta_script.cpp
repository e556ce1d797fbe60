/*
 * Deletes the earlier unpacked script, extracts the whole zip into the folder, and reports whether
 * the script file exists afterwards. A Falha while extracting is traced and gives false.
 */
#include "launch/descompacta_script.h"

#include "common/falha.h"
#include "trace/debug.h"
#include "zip/arquivo_zip.h"

#include <QFile>

namespace travenix {

bool DescompactaScript(const QString& AZip, const QString& APasta, const QString& AScript) {
    QFile::remove(APasta + AScript);
    try {
        TArquivoZip(AZip).ExtraiTudo(APasta);
    } catch (const Falha& erro) {
        DebugText(QStringLiteral("Falha ao descompactar: ") + AZip + QStringLiteral(" - ") +
                  erro.Texto());
        return false;
    }
    return QFile::exists(APasta + AScript);
}

} // namespace travenix
