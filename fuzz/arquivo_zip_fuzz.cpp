// Unpacks arbitrary bytes as a zip archive: nothing may crash, and nothing may be written
// outside the target folder whatever the entry names say.
#include "common/falha.h"
#include "zip/arquivo_zip.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace travenix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    static QTemporaryDir raiz;
    const QString arquivo = raiz.path() + QStringLiteral("/entrada.zip");
    const QString destino = raiz.path() + QStringLiteral("/destino/alvo/");
    QDir(raiz.path() + QStringLiteral("/destino")).removeRecursively();
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    saida.write(reinterpret_cast<const char*>(dados), static_cast<qint64>(tamanho));
    saida.close();

    try {
        TArquivoZip zip(arquivo);
        zip.ExtraiTudo(destino);
    } catch (const Falha&) {
        // Refused or damaged archives are fine; escaping ones are not.
    }
    const QSet<QString> esperados{QStringLiteral("entrada.zip"), QStringLiteral("destino")};
    for (const QString& item :
         QDir(raiz.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (!esperados.contains(item))
            std::abort();
    for (const QString& item :
         QDir(raiz.path() + QStringLiteral("/destino"))
             .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (item != QStringLiteral("alvo"))
            std::abort();
    return 0;
}
