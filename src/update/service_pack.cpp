/*
 * Reads a 16-bit number from the start of the menu file. It looks up the menu file's zip in the
 * list, unpacks that zip into the zips folder, and reads the first two bytes of the fresh copy. It
 * returns 0 when there is no list, no entry, no zip, the unpacking fails, the file cannot be
 * opened or it holds fewer than two bytes.
 */
#include "common/falha.h"
#include "trace/debug.h"
#include "update/lista_zip_info.h"
#include "zip/arquivo_zip.h"

#include <QFile>

namespace travenix {

namespace {

const QString ArquivoMenu = QStringLiteral("m000.mnu");

} // namespace

quint16 SP(TLista_ZipInfo* lista, const QString& pastaZips) {
    // The menu file is unpacked afresh, so a stale copy never speaks for the installed set.
    QFile::remove(pastaZips + ArquivoMenu);
    TClass_ZipInfo* menu = lista ? lista->GetInfoBySistemaArquivo(ArquivoMenu) : nullptr;
    if (!menu)
        return 0;
    const QString zip = pastaZips + menu->GetZipName();
    if (!QFile::exists(zip))
        return 0;
    try {
        TArquivoZip(zip).ExtraiTudo(pastaZips);
    } catch (const Falha& erro) {
        DebugText(QStringLiteral("Falha ao descompactar: ") + zip + QStringLiteral(" - ") +
                  erro.Texto());
        return 0;
    }
    QFile arquivo(pastaZips + ArquivoMenu);
    if (!arquivo.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray inicio = arquivo.read(2);
    if (inicio.size() < 2)
        return 0;
    // The bytes are read low byte first: 0x34 then 0x12 give 0x34 + 256 * 0x12 = 0x1234.
    return static_cast<quint16>(static_cast<quint8>(inicio[0]) +
                                256 * static_cast<quint8>(inicio[1]));
}

} // namespace travenix
