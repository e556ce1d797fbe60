// The command engine against tarvik-sim over a real pty (and over the simulated Bluetooth
// radio): continuous-reading dispatch rate, the cost of an idle wait, upload throughput.
#include "device/protocol/tarvik.h"
#include "device/transport/radio_bluetooth_simulado.h"
#include "device/transport/tarvik_conexao.h"
#include "processo_tarvik_sim.h"
#include "tarvik_simulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <thread>

using namespace travenix;

namespace {

const QString Cenario = QStringLiteral(TRAVENIX_SOURCE_DIR "/data/scenarios/00123.flx");

// Adds user and system time, seconds plus microseconds over 1e6, for the whole process, so threads
// other than the caller count too. The benchmarks take the difference across a measured span.
double CpuProcessoS() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_utime.tv_sec + uso.ru_stime.tv_sec +
           (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

// Fills the payload with a pattern that changes along it rather than one repeated byte. For
// example, byte 1 is 131, which is 0x83, and byte 2048 is (268288 + 1) truncated to 8 bits, which
// is 0x01.
QByteArray Pacote(qsizetype tamanho) {
    QByteArray conteudo(tamanho, '\0');
    for (qsizetype i = 0; i < tamanho; ++i)
        conteudo[i] = static_cast<char>(i * 131 + (i >> 11));
    return conteudo;
}

// tarvik-sim on a pty and the engine on the program's connection, device found.
struct SessaoPty {
    // Holds the pty link tarvik-sim creates and, in the upload benchmark, the source file, so both
    // go away with the session.
    QTemporaryDir Pasta;
    TProcessoTarvikSim Sim{QStringLiteral(TARVIK_SIM_EXE)};
    std::unique_ptr<TClass_Tarvik> Tarvik;

    // Fails when the simulator does not report the link path it was asked for, or the engine does
    // not find a device on that link.
    bool Inicia(const QStringList& opcoes) {
        const QString link = Pasta.filePath(QStringLiteral("tarvik"));
        if (Sim.Inicia(link, QStringList{QStringLiteral("--arquivo"), Cenario} + opcoes) != link)
            return false;
        Tarvik = std::make_unique<TClass_Tarvik>(QString(), FabricaConexaoTarvik()());
        return Tarvik->LocalizarTarvikNaUSB(link);
    }

    // Script 123, model 258, the vehicle link up.
    bool PreparaDiagnostico() {
        // The steps run in this order: reset, load the script, program the model, answer the extra
        // question "40" with 1, then start communication. Either of the first two failing ends the
        // preparation.
        if (!Tarvik->Reset() || !Tarvik->CarregarFLX(123))
            return false;
        Tarvik->ProgramarModeloFLX(258);
        Tarvik->RespondeInfoAdicional(QStringLiteral("40"), IntToHexa2(1));
        Tarvik->InicioComunicacao();
        QElapsedTimer relogio;
        relogio.start();
        QString erro;
        // Reading is what advances the engine. Its errors are ignored here, and only the active
        // protocol or the 5 s limit ends the loop.
        while (Tarvik->ProtocoloAtivo() != protAtivo && relogio.elapsed() < 5000)
            Tarvik->FazerLeitura(erro);
        return Tarvik->ProtocoloAtivo() == protAtivo;
    }
};

// Continuous reading with the device streaming data frames as fast as the pty carries them.
void BM_ContinuoSemCadenciaPty(benchmark::State& state) {
    SessaoPty sessao;
    if (!sessao.Inicia({QStringLiteral("--taxa-continuo"), QStringLiteral("0")}) ||
        !sessao.PreparaDiagnostico()) {
        state.SkipWithError("no device");
        return;
    }
    TClass_Tarvik& tarvik = *sessao.Tarvik;
    qint64 frames = 0;
    int maiorFila = 0;
    // Counts every data frame as it arrives and keeps the longest frame queue seen, to show
    // whether dispatch keeps up.
    tarvik.SetEvent_DadosPidsRecebidos([&](const HexaString&) {
        ++frames;
        maiorFila = std::max(maiorFila, tarvik.ListaFrames().Count());
    });
    tarvik.SelecionaTodosPids();
    tarvik.ComandoIniciaContinuo();
    if (!tarvik.EmContinuo()) {
        state.SkipWithError("continuous reading did not start");
        return;
    }
    QString erro;
    double cpu = 0, real = 0;
    for (auto _ : state) {
        const qint64 antes = frames;
        const double cpuAntes = CpuProcessoS();
        QElapsedTimer relogio;
        relogio.start();
        // Each iteration reads for 2 s of real time. Real and CPU time add up over all iterations,
        // so the ratios below cover the whole run.
        while (relogio.elapsed() < 2000)
            tarvik.FazerLeitura(erro);
        real += relogio.nsecsElapsed() / 1e9;
        cpu += CpuProcessoS() - cpuAntes;
        // Adds only the frames of this iteration to the running item count.
        state.SetItemsProcessed(state.items_processed() + (frames - antes));
    }
    // Stops continuous reading after the loop, and reports whether the device confirmed the stop
    // as a counter.
    const bool parou = tarvik.ComandoFinalizaContinuo();
    state.counters["frames_por_s"] = benchmark::Counter(double(frames) / real);
    // The guard keeps a run with no frames from dividing by zero.
    state.counters["cpu_us_por_frame"] = benchmark::Counter(frames ? cpu * 1e6 / frames : 0);
    state.counters["cpu_pct"] = benchmark::Counter(100 * cpu / real);
    state.counters["maior_fila"] = maiorFila;
    state.counters["parou"] = parou;
}
BENCHMARK(BM_ContinuoSemCadenciaPty)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// A wait of 5 s that nothing answers: the time goes into the transport's read wait.
void BM_EsperaOciosa5s(benchmark::State& state) {
    SessaoPty sessao;
    if (!sessao.Inicia({})) {
        state.SkipWithError("no device");
        return;
    }
    double cpu = 0, real = 0;
    for (auto _ : state) {
        QString erro;
        const double cpuAntes = CpuProcessoS();
        QElapsedTimer relogio;
        relogio.start();
        // The wait is expected to time out after 5 s, so the CPU share shows what an idle wait
        // costs. An answer means the measurement is not of idling.
        const bool respondido = sessao.Tarvik->AguardaComando(QStringLiteral("55 99"), 5000, erro);
        real += relogio.nsecsElapsed() / 1e9;
        cpu += CpuProcessoS() - cpuAntes;
        if (respondido)
            state.SkipWithError("something answered");
    }
    state.counters["cpu_pct"] = benchmark::Counter(100 * cpu / real);
}
BENCHMARK(BM_EsperaOciosa5s)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_Upload256KiBPty(benchmark::State& state) {
    SessaoPty sessao;
    if (!sessao.Inicia({})) {
        state.SkipWithError("no device");
        return;
    }
    const QString origem = sessao.Pasta.filePath(QStringLiteral("pacote.flx"));
    QFile arquivo(origem);
    arquivo.open(QIODevice::WriteOnly);
    arquivo.write(Pacote(256 * 1024));
    arquivo.close();
    // Each iteration uploads the same 256 KiB file under the same device name, and any failed
    // upload marks the run as an error.
    for (auto _ : state)
        if (!sessao.Tarvik->GravaArquivo(origem, QStringLiteral("00500.FLX")))
            state.SkipWithError("upload failed");
    // With three iterations this is 3 × 262144 = 786432 bytes.
    state.SetBytesProcessed(state.iterations() * 256 * 1024);
}
BENCHMARK(BM_Upload256KiBPty)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The simulator behind the simulated radio's byte pipe, run in real time on its own thread.
class BombaBluetooth {
public:
    // The thread starts in the constructor body, after every member, the stop flag included, has
    // been built.
    explicit BombaBluetooth(std::shared_ptr<TCanoBluetooth> cano) : FCano(std::move(cano)) {
        FLinha = std::thread([this] { Roda(); });
    }
    // The flag is set before the join, and the pump loop checks it at least every 200 µs plus one
    // pass.
    ~BombaBluetooth() {
        FFim = true;
        FLinha.join();
    }

private:
    // Each pass hands the simulator what the PC sent, moves its clock to the real elapsed
    // milliseconds, and sends back whatever it produced.
    void Roda() {
        QElapsedTimer relogio;
        relogio.start();
        FSim.PortaAberta();
        while (!FFim) {
            FSim.Recebe(FCano->TomaRecebidosDoPc());
            FSim.AvancaPara(relogio.elapsed());
            const QByteArray saida = FSim.Retira();
            if (!saida.isEmpty())
                FCano->EnviaAoPc(saida);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    TarvikSimulator FSim;
    std::shared_ptr<TCanoBluetooth> FCano;
    // Atomic because the benchmark thread writes it while the pump thread reads it.
    std::atomic<bool> FFim = false;
    std::thread FLinha;
};

void BM_Upload256KiBBluetoothSim(benchmark::State& state) {
    // The variable is set before the simulated radio is first asked for its devices.
    qputenv("TRAVENIX_BLUETOOTH", "sim");
    const QString nome = QStringLiteral("BT-SIM-0001");
    QString endereco;
    for (const TDispositivoSimulado& d : RadioBluetoothSimulado().Dispositivos())
        if (d.Nome == nome)
            endereco = d.Endereco;
    BombaBluetooth bomba(RadioBluetoothSimulado().Cano(endereco));

    TClass_Tarvik tarvik(QString(), FabricaConexaoTarvik()());
    bool listaLida = false;
    // The device list arrives through Qt events, so they are processed here, for up to 5 s, until
    // the list has been read.
    tarvik.SetEvent_ListaLida([&] { listaLida = true; });
    tarvik.LocalizarBTTarvik();
    QElapsedTimer relogio;
    relogio.start();
    while (!listaLida && relogio.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Connects by name. The benchmark is skipped unless both the connection and its link report
    // active.
    tarvik.Conectar(nome, tcBluetooth);
    if (!tarvik.Conectado() || !tarvik.ConexaoAtiva()) {
        state.SkipWithError("no Bluetooth device");
        return;
    }
    QTemporaryDir pasta;
    const QString origem = pasta.filePath(QStringLiteral("pacote.flx"));
    QFile arquivo(origem);
    arquivo.open(QIODevice::WriteOnly);
    arquivo.write(Pacote(256 * 1024));
    arquivo.close();
    for (auto _ : state)
        if (!tarvik.GravaArquivo(origem, QStringLiteral("00501.FLX")))
            state.SkipWithError("upload failed");
    state.SetBytesProcessed(state.iterations() * 256 * 1024);
}
BENCHMARK(BM_Upload256KiBBluetoothSim)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
