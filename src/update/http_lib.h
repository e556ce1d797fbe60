#pragma once

#include "common/eventos.h"

#include <QString>
#include <memory>

namespace travenix {

// The downloader: plain HTTP GET and HEAD against folder addresses of the file server.
// Transfers are synchronous for the caller: they run a local event loop, so the interface
// keeps painting while one runs. Bodies stream to disk.
class TClassHttpLib {
public:
    TClassHttpLib();
    ~TClassHttpLib();
    TClassHttpLib(const TClassHttpLib&) = delete;
    TClassHttpLib& operator=(const TClassHttpLib&) = delete;

    // Fetches FTPFolder + FileNameOrigem into DestFolder + FileNameDestino (empty: the origin
    // name; a sub-path with "/" in the origin is kept below DestFolder). True when the body
    // arrived with the size HEAD announced and replaced the old file.
    bool GetFile(const QString& FTPFolder, const QString& DestFolder,
                 const QString& FileNameDestino, const QString& FileNameOrigem);
    // The content length HEAD announces for FTPFolder + FileName; 0 on any failure.
    qint64 GetFileSize(const QString& FTPFolder, const QString& FileName);
    // Percent of the running transfer (0 while the size is unknown).
    int GetPorcentagemBaixada() const;
    // baixados × 100 / total rounded to the nearest integer, halves to even; 0 when total is
    // not positive.
    static int Porcentagem(qint64 baixados, qint64 total);

    // One handler each; a later call replaces the earlier one.
    void SetOnWork(TNotifyEvent handler);
    void SetWorkStart(TNotifyEvent handler);
    void SetWorkEnd(TNotifyEvent handler);
    // Ends a running transfer (it then fails).
    void Cancelar();

    qint64 TotalBytes() const;
    qint64 BytesBaixados() const;

    // The connect and read limits, 10 s each; tests shorten them.
    void SetLimites(int conexaoMs, int leituraMs);

private:
    struct Estado;
    std::unique_ptr<Estado> FEstado;
};

// The program's one downloader, created on first need and kept until the end.
TClassHttpLib& HttpLibPrograma();
// The program's downloader when one was created (offline runs have none).
TClassHttpLib* HttpLibExistente();

} // namespace travenix
