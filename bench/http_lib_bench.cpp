// The downloader against travenix-file-server run as a separate process, so only the client's
// memory is measured: throughput of a 200 MB file over loopback and how much the client's
// resident memory grows while it streams the body to disk.
#include "update/http_lib.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

using namespace travenix;

namespace {

// 200 × 1024 × 1024 = 209,715,200 bytes.
constexpr qint64 TamanhoArquivo = 200LL * 1024 * 1024;
constexpr double MiB = 1024.0 * 1024.0;

// A line of /proc/self/status ("VmRSS", "VmHWM") in KiB.
qint64 StatusKb(const QString& campo) {
    QFile status(QStringLiteral("/proc/self/status"));
    // Yields 0 when the file cannot be opened.
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // MultilineOption lets ^ match at the start of each line. For a line like "VmRSS:   51200 kB"
    // the capture is 51200.
    const QRegularExpression linha(QStringLiteral("^") + campo + QStringLiteral(":\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    // With no match the capture is empty, and toLongLong turns that into 0.
    return linha.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

bool CriaArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    // One 4 MiB block is filled byte by byte before writing, so the content is defined.
    QByteArray bloco(4 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < bloco.size(); ++i)
        bloco[i] = static_cast<char>(i * 131 + (i >> 11));
    // 200 MiB in 4 MiB blocks takes exactly 50 writes. A short write fails the whole file.
    for (qint64 escrito = 0; escrito < TamanhoArquivo; escrito += bloco.size())
        if (arquivo.write(bloco) != bloco.size())
            return false;
    return true;
}

void BM_GetFile200MB(benchmark::State& state) {
    QTemporaryDir raiz;
    QTemporaryDir destino;
    if (!CriaArquivo(raiz.filePath(QStringLiteral("grande.bin")))) {
        state.SkipWithError("could not write the file to serve");
        return;
    }
    QProcess servidor;
    servidor.start(QStringLiteral(TRAVENIX_FILE_SERVER_EXE), {"--root", raiz.path()});
    // Waits up to 10 s for the server's first output line.
    if (!servidor.waitForReadyRead(10000)) {
        state.SkipWithError("the file server did not start");
        return;
    }
    // The server's first line, trimmed and given a trailing slash, becomes the folder GetFile
    // downloads from.
    const QString pasta = QString::fromLocal8Bit(servidor.readLine()).trimmed() + u'/';

    TClassHttpLib http;
    qint64 maiorRssKb = 0;
    qint64 passos = 0;
    // Sampled every 64 pieces: reading /proc on every piece would cost more than the piece.
    http.SetOnWork([&] {
        if (passos++ % 64 == 0)
            maiorRssKb = std::max(maiorRssKb, StatusKb(QStringLiteral("VmRSS")));
    });
    double segundos = 0;
    qint64 crescimentoKb = 0;
    // The peak before any download, so the high-water growth below covers only the downloads.
    const qint64 picoAntes = StatusKb(QStringLiteral("VmHWM"));
    for (auto _ : state) {
        const qint64 rssAntes = StatusKb(QStringLiteral("VmRSS"));
        // Resets the sampled maximum to this iteration's starting size, so growth is measured per
        // download.
        maiorRssKb = rssAntes;
        QElapsedTimer relogio;
        relogio.start();
        const bool baixou =
            http.GetFile(pasta, destino.path() + u'/', {}, QStringLiteral("grande.bin"));
        segundos += relogio.nsecsElapsed() / 1e9;
        if (!baixou) {
            state.SkipWithError("download failed");
            break;
        }
        // One more sample after the download catches growth since the last sampled piece.
        maiorRssKb = std::max(maiorRssKb, StatusKb(QStringLiteral("VmRSS")));
        // Keeps the worst growth of any iteration rather than a sum.
        crescimentoKb = std::max(crescimentoKb, maiorRssKb - rssAntes);
    }
    servidor.terminate();
    servidor.waitForFinished(5000);
    // With 3 iterations this is 629,145,600 bytes.
    state.SetBytesProcessed(state.iterations() * TamanhoArquivo);
    state.counters["MB_por_s"] = benchmark::Counter(
        segundos > 0 ? double(state.iterations() * TamanhoArquivo) / MiB / segundos : 0);
    state.counters["rss_cresce_MB"] = benchmark::Counter(double(crescimentoKb) / 1024.0);
    // VmHWM also catches peaks that fell between the sampled pieces.
    state.counters["hwm_cresce_MB"] =
        benchmark::Counter(double(StatusKb(QStringLiteral("VmHWM")) - picoAntes) / 1024.0);
}
BENCHMARK(BM_GetFile200MB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
