#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

namespace travenix {

// The streaming trace file: one time-stamped line per entry, written to disk at once so that
// a crash loses nothing. Each save tags the file by renaming it and starts a fresh one.
class TClassSystemDebug {
public:
    explicit TClassSystemDebug(const QString& AFilePath);
    ~TClassSystemDebug();
    TClassSystemDebug(const TClassSystemDebug&) = delete;
    TClassSystemDebug& operator=(const TClassSystemDebug&) = delete;

    void AddText(const QString& AText);
    void AddInfo(const QString& AText);
    void LimpaInfo();
    void SaveDebug(const QString& ATag);

    // Name of the stream file being written (time stamp + ".ndbg").
    QString FileName() const { return FFileName; }

private:
    void AbreArquivo();
    void FechaArquivo();

    QString FFileName;
    QString FFilePath;
    std::unique_ptr<QFile> FArquivo;
    std::unique_ptr<QStringList> FInfo;
};

} // namespace travenix
