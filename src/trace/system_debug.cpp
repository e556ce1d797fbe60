#include "trace/system_debug.h"

#include "common/falha.h"
#include "trace/time_stamp.h"

namespace travenix {

namespace {

// Trace files keep the line ends of the maker's tools, which read them on Windows.
constexpr char FimLinha[] = "\r\n";

} // namespace

TClassSystemDebug::TClassSystemDebug(const QString& AFilePath) : FFilePath(AFilePath) {
    AbreArquivo();
}

TClassSystemDebug::~TClassSystemDebug() {
    FechaArquivo();
}

void TClassSystemDebug::AbreArquivo() {
    if (!FArquivo)
        FFileName = CarimboArquivo() + QStringLiteral(".ndbg");
    auto arquivo = std::make_unique<QFile>(FFilePath + FFileName);
    // Unbuffered: every line is handed to the system in one write, so it survives a crash.
    if (!arquivo->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw Falha(QStringLiteral("Falha ao criar o arquivo de debug %1: %2")
                        .arg(arquivo->fileName(), arquivo->errorString()));
    FArquivo = std::move(arquivo);
}

void TClassSystemDebug::FechaArquivo() {
    if (FArquivo)
        FArquivo->close();
    FArquivo.reset();
}

void TClassSystemDebug::AddText(const QString& AText) {
    if (!FArquivo)
        return;
    const QByteArray linha = (CarimboLinha() + QStringLiteral(": ") + AText).toUtf8() + FimLinha;
    if (FArquivo->write(linha) != linha.size())
        throw Falha(QStringLiteral("Falha ao gravar o arquivo de debug %1: %2")
                        .arg(FArquivo->fileName(), FArquivo->errorString()));
}

void TClassSystemDebug::AddInfo(const QString& AText) {
    if (!FInfo)
        FInfo = std::make_unique<QStringList>();
    FInfo->append(AText);
}

void TClassSystemDebug::LimpaInfo() {
    if (FInfo)
        FInfo->clear();
}

void TClassSystemDebug::SaveDebug(const QString& ATag) {
    if (FArquivo) {
        if (FInfo) {
            AddText(QStringLiteral("*************** INFOS ADICIONAIS"));
            for (const QString& linha : *FInfo)
                AddText(QStringLiteral("*** ") + linha);
        }
        FechaArquivo();
        QFile arquivo(FFilePath + FFileName);
        // A failed rename keeps the untagged name; the new stream opens all the same.
        if (arquivo.exists())
            arquivo.rename(FFilePath + CarimboArquivo() + u'_' + ATag + QStringLiteral(".ndbg"));
    }
    AbreArquivo();
}

} // namespace travenix
