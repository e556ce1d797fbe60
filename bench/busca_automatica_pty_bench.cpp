// Where the automatic search's time goes, over tarvik-sim on a pty: the search's logic runs on
// Qt timers and real sleeps through the demo model's systems on the plain OBD adapter (the
// device holds their scripts: no upload), and every timer wait, every fixed pause and every
// timer tick is timed. Printed: the time per candidate, each step's share, the share of the
// fixed pauses (200 ms between steps, 300 ms after a load, 500 ms before the next system,
// 2000 ms after the link and its 2000 ms read, the device messages' 100/200 ms) and of the
// timer intervals (the step timer's 500/1000 ms ticks) against everything else, and the CPU
// share of one core over the run and while the search waits. The targets: beyond the pauses
// and the intervals, under 100 ms per candidate; under 5 % of a core while waiting.
#include "autosearch/logica_busca_automatica.h"
#include "base_cli.h"
#include "busca_cli.h"
#include "catalogo_bench.h"
#include "common/falha.h"
#include "context/program_context.h"
#include "diagnosis/session/lista_diagnosticos_json.h"
#include "i18n/dicionario.h"
#include "launch/pacotes_instalados.h"
#include "processo_tarvik_sim.h"
#include "selection/opcoes_catalogo.h"
#include "selection/selecao_atual.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <utility>
#include <vector>

using namespace travenix;
using namespace travenix::bench;

namespace {

// The demo model: four systems on the OBD adapter; two hold the link to the end, two pause
// the keep-alive when asked for faults, which the search takes for a lost link. Of the two,
// 1001 has no fault to send, so its fault wait counts down all its 40 ticks.
constexpr qint64 Modelo = 2000;
constexpr int LimiteMs = 300000;
// Once the link is up the search reads for this long, sleeping 1 ms between reads: the
// window is fixed by the clock, the 1 ms sleeps in it are not pauses of their own.
constexpr double JanelaLeituraMs = 2000;

// CPU time of this process, in milliseconds.
double CpuMs() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
    };
    return ms(uso.ru_utime) + ms(uso.ru_stime);
}

// Wall and CPU milliseconds, and how much of the wall was asked for (nominal).
struct TTempo {
    double Wall = 0;
    double Cpu = 0;
    double Nominal = 0;
    int Vezes = 0;
};

// Everything measured over one search.
struct TMedidas {
    QElapsedTimer Relogio;
    // The pauses (AguardaMs) and the timers' intervals (those of 0 ms only hand over to the
    // next turn of the loop: their wait is the rest of the tick that started them).
    TTempo Pausas;
    TTempo Intervalos;
    // The 1 ms sleeps of the reading windows after the link came up, and the windows.
    TTempo Janela;
    int Janelas = 0;
    // By step: the timer waits before its ticks, the pauses inside them, and their own work.
    struct TEtapa {
        int Ticks = 0;
        double Espera = 0;
        double Pausas = 0;
        double Trabalho = 0;
        double Cpu = 0;
    };
    QMap<QString, TEtapa> Etapas;
    // Timers started inside the running tick: their wait begins when the tick ends.
    std::vector<class TTemporizadorMedido*> LigadosNoTick;
    bool EmTick = false;
    // The step the search is in, named; set by the running logic.
    std::function<QString()> EtapaAtual;
    double Agora() const { return static_cast<double>(Relogio.nsecsElapsed()) / 1e6; }
};

QString NomeEtapa(TTypeEtapasBuscaAutom etapa) {
    static const char* const nomes[] = {"CarregaPrimeiroSistema",
                                        "ResetInicial",
                                        "ConfereCRC",
                                        "ProgAdap",
                                        "CarregaFlx",
                                        "ProgModelo",
                                        "InfoAdicional",
                                        "IniciaComunicacao",
                                        "AguardaComunicacao",
                                        "SolicitaFalhas",
                                        "AguardaFalhas",
                                        "ProxSistema"};
    return QString::fromLatin1(nomes[etapa]);
}

// A Qt timer whose wait (from Liga to its tick) and tick are timed; the pauses inside a tick
// are taken out of its work.
class TTemporizadorMedido : public ITemporizador {
public:
    TTemporizadorMedido(TMedidas& medidas, int intervalo, std::function<void()> tick)
        : FMedidas(medidas), FTick(std::move(tick)),
          FQt(FabricaTemporizadorQt()(intervalo, [this] { Tick(); })) {}

    void Liga() override {
        if (!FQt->Ligado()) {
            FInicio = FMedidas.Agora();
            FCpuInicio = CpuMs();
            if (FMedidas.EmTick)
                FMedidas.LigadosNoTick.push_back(this);
        }
        FQt->Liga();
    }
    void Desliga() override { FQt->Desliga(); }
    bool Ligado() const override { return FQt->Ligado(); }
    int Intervalo() const override { return FQt->Intervalo(); }

private:
    void Tick() {
        const double agora = FMedidas.Agora();
        const double cpu = CpuMs();
        if (Intervalo() > 0) {
            TTempo& intervalos = FMedidas.Intervalos;
            intervalos.Wall += agora - FInicio;
            intervalos.Cpu += cpu - FCpuInicio;
            intervalos.Nominal += Intervalo();
            ++intervalos.Vezes;
        }
        // The step timers run the step named; the others are the device messages' answers,
        // the reconnection and the error's hand-over.
        const QString onde = Intervalo() >= 500 ? FMedidas.EtapaAtual()
                                                : QStringLiteral("timer %1 ms").arg(Intervalo());
        TMedidas::TEtapa& etapa = FMedidas.Etapas[onde];
        ++etapa.Ticks;
        if (Intervalo() > 0)
            etapa.Espera += agora - FInicio;
        const TTempo pausasAntes = FMedidas.Pausas;
        const TTempo janelaAntes = FMedidas.Janela;
        FInicio = agora;
        FCpuInicio = cpu;
        FMedidas.EmTick = true;
        FTick();
        FMedidas.EmTick = false;
        const double fim = FMedidas.Agora();
        const double cpuFim = CpuMs();
        for (TTemporizadorMedido* t : std::exchange(FMedidas.LigadosNoTick, {})) {
            t->FInicio = fim;
            t->FCpuInicio = cpuFim;
        }
        const double pausas =
            FMedidas.Pausas.Wall - pausasAntes.Wall + (FMedidas.Janela.Wall - janelaAntes.Wall);
        etapa.Pausas += pausas;
        etapa.Trabalho += fim - agora - pausas;
        etapa.Cpu += cpuFim - cpu - (FMedidas.Pausas.Cpu - pausasAntes.Cpu) -
                     (FMedidas.Janela.Cpu - janelaAntes.Cpu);
        if (FMedidas.Janela.Vezes > janelaAntes.Vezes)
            ++FMedidas.Janelas;
    }

    TMedidas& FMedidas;
    std::function<void()> FTick;
    std::unique_ptr<ITemporizador> FQt;
    double FInicio = 0;
    double FCpuInicio = 0;
};

// The screen: counts the candidates and wakes the loop at the footer.
class TVistaMedida : public TVistaBuscaAutomatica {
public:
    explicit TVistaMedida(std::function<void()> fim) : FFim(std::move(fim)) {}
    int Candidatos = 0;
    QStringList Comunicaram;

    void Cabecalho(const QString&, const QString&) override {}
    void LimpaLista() override {}
    void ListaHabilitada(bool) override {}
    void AdicionaLinha(int, const QString&) override { ++Candidatos; }
    void StatusLinha(int, const QString&) override {}
    void ImagemLinha(int sistema, const QString& imagem) override {
        if (imagem == QStringLiteral("icon_ok"))
            Comunicaram << QString::number(sistema);
    }
    void RemoveLinha(int) override {}
    void Rodape(const QString&) override { FFim(); }
    void BotaoParar(bool) override {}
    void Status(const QString&) override {}
    void EscondeStatus() override {}
    void Mostra() override {}

private:
    std::function<void()> FFim;
};

struct TAmbienteBench {
    QTemporaryDir Base;
    QTemporaryDir PastaSim;
    TDmTravenix* Dm = nullptr;
    TOpcoesCatalogo Opcoes;
};

TAmbienteBench& Ambiente() {
    static TAmbienteBench ambiente;
    return ambiente;
}

std::optional<QString> Prepara() {
    TAmbienteBench& a = Ambiente();
    QFile::link(CatalogoBench() + QStringLiteral("/files"),
                a.Base.filePath(QStringLiteral("files")));
    QFile::copy(QStringLiteral(TRAVENIX_SOURCE_DIR "/data/i18n/") + ArquivoDicionarioMensagens,
                a.Base.filePath(ArquivoDicionarioMensagens));
    qputenv("TRAVENIX_COMMON_DIR", a.Base.filePath(QStringLiteral("comum/")).toUtf8());
    try {
        PreparaBaseCli(a.Base.path());
        a.Dm = &AbreCatalogoCli();
    } catch (const Falha& erro) {
        return erro.Texto();
    }
    a.Opcoes = OpcoesCatalogo(Contexto(), false, QString());
    return std::nullopt;
}

// The time beyond what the search asks for: its pauses, its timers' intervals and its reading
// windows.
double Alem(const TMedidas& m, double total) {
    return total - m.Pausas.Nominal - m.Intervalos.Nominal - m.Janelas * JanelaLeituraMs;
}

void Relata(const TMedidas& m, double total, int candidatos, double cpuTotal) {
    std::fprintf(stderr, "\n%d candidates in %.0f ms: %.0f ms each\n", candidatos, total,
                 total / candidatos);
    // A step's pauses include the 1 ms sleeps of the reading window; its work, the window's
    // reads.
    std::fprintf(stderr, "  %-22s %5s %9s %9s %9s %7s %9s\n", "step", "ticks", "wait ms",
                 "pause ms", "work ms", "share", "work CPU");
    double trabalho = 0;
    for (auto it = m.Etapas.begin(); it != m.Etapas.end(); ++it) {
        const TMedidas::TEtapa& e = it.value();
        trabalho += e.Trabalho;
        std::fprintf(stderr, "  %-22s %5d %9.1f %9.1f %9.1f %6.2f%% %8.1f%%\n",
                     qPrintable(it.key()), e.Ticks, e.Espera, e.Pausas, e.Trabalho,
                     100.0 * (e.Espera + e.Pausas + e.Trabalho) / total,
                     e.Trabalho > 0 ? 100.0 * e.Cpu / e.Trabalho : 0.0);
    }
    const auto linha = [&](const char* nome, const TTempo& t) {
        std::fprintf(stderr, "  %-22s %5d %9.1f ms %6.2f%%  (asked %.0f ms, late %.1f ms)\n", nome,
                     t.Vezes, t.Wall, 100.0 * t.Wall / total, t.Nominal, t.Wall - t.Nominal);
    };
    linha("fixed pauses", m.Pausas);
    linha("timer intervals", m.Intervalos);
    std::fprintf(stderr, "  %-22s %5d windows of %.0f ms: %d sleeps of 1 ms, %.1f ms asleep\n",
                 "link reading", m.Janelas, JanelaLeituraMs, m.Janela.Vezes, m.Janela.Wall);
    // What is neither a pause, a timer wait nor a tick: the event loop's own turns.
    const double resto = total - m.Pausas.Wall - m.Janela.Wall - m.Intervalos.Wall - trabalho;
    std::fprintf(stderr, "  %-22s       %9.1f ms %6.2f%%\n", "ticks' work", trabalho,
                 100.0 * trabalho / total);
    std::fprintf(stderr, "  %-22s       %9.1f ms %6.2f%%\n", "the rest", resto,
                 100.0 * resto / total);
    std::fprintf(stderr,
                 "beyond the asked pauses and intervals: %.1f ms per candidate\n"
                 "CPU of one core: %.2f %% over the run, %.2f %% in the pauses, %.2f %% in the "
                 "timer waits\n",
                 Alem(m, total) / candidatos, 100.0 * cpuTotal / total,
                 100.0 * (m.Pausas.Cpu + m.Janela.Cpu) / (m.Pausas.Wall + m.Janela.Wall),
                 100.0 * m.Intervalos.Cpu / m.Intervalos.Wall);
}

void BM_BuscaAutomatica(benchmark::State& state) {
    TAmbienteBench& a = Ambiente();
    for (auto _ : state) {
        TSelecaoAtual selecao;
        std::unique_ptr<TListaDiagnosticos> candidatos;
        if (const auto erro =
                CandidatosBuscaCli(*a.Dm, a.Opcoes, Modelo, QString(), selecao, candidatos))
            return state.SkipWithError(qPrintable(*erro));
        // The device holds every candidate's script, as the package lists it.
        QStringList opcoes;
        for (const auto& c : *candidatos)
            if (!c->AdaptadorProg().isEmpty())
                opcoes << QStringLiteral("--arquivo")
                       << Contexto().PastaZips +
                              QStringLiteral("%1.flx").arg(c->SistemaID(), 5, 10, QChar(u'0'));
        TProcessoTarvikSim sim(QStringLiteral(TARVIK_SIM_EXE));
        const QString link = a.PastaSim.filePath(QStringLiteral("tarvik"));
        if (sim.Inicia(link, opcoes) != link)
            return state.SkipWithError("tarvik-sim did not start");

        TMedidas medidas;
        std::unique_ptr<TClassDiagTarvik> diag =
            std::make_unique<TClassDiagTarvik>(Contexto().PastaLogs);
        std::vector<std::unique_ptr<TClassDiagTarvik>> descartadas;
        if (!diag->Tarvik().LocalizarTarvikNaUSB(link))
            return state.SkipWithError("no device on the pty");
        QEventLoop laco;
        std::optional<QString> erro;
        TVistaMedida vista([&] { QTimer::singleShot(0, &laco, [&] { laco.quit(); }); });
        TPacotesInstalados pacotes(Contexto());
        TLogicaBuscaAutomatica logica(
            TAmbienteBuscaAutomatica{
                [&] { return diag.get(); }, [&] { descartadas.push_back(std::move(diag)); }, *a.Dm,
                a.Opcoes, selecao, [&] { return pacotes.Dados(); },
                Contexto().PastaDados + ArquivoBuscaAutomatica,
                [&](int intervalo, std::function<void()> tick) -> std::unique_ptr<ITemporizador> {
                    return std::make_unique<TTemporizadorMedido>(medidas, intervalo,
                                                                 std::move(tick));
                },
                [&](int ms) {
                    const double inicio = medidas.Agora();
                    const double cpu = CpuMs();
                    QThread::msleep(static_cast<unsigned long>(ms));
                    TTempo& t = ms == 1 ? medidas.Janela : medidas.Pausas;
                    t.Wall += medidas.Agora() - inicio;
                    t.Cpu += CpuMs() - cpu;
                    t.Nominal += ms;
                    ++t.Vezes;
                },
                RelogioMonotonico()},
            vista);
        medidas.EtapaAtual = [&] {
            return NomeEtapa(logica.Etapa());
        };
        logica.SetEvent_ErroBusca([&](const QString& chave) {
            erro = chave;
            laco.quit();
        });
        logica.SetEvent_CriaDiag(
            [&](int) { diag = std::make_unique<TClassDiagTarvik>(Contexto().PastaLogs); });
        logica.SetEvent_LocalizarUSB([&] {
            if (diag)
                diag->Tarvik().LocalizarTarvikNaUSB(link);
        });
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [&] {
            erro = QStringLiteral("time limit");
            laco.quit();
        });
        limite.start(LimiteMs);

        const double cpuInicio = CpuMs();
        medidas.Relogio.start();
        logica.AbreBuscaAutomatica(*candidatos, [](TOrigemConexao) {});
        if (!erro)
            laco.exec();
        const double total = medidas.Agora();
        const double cpuTotal = CpuMs() - cpuInicio;
        logica.Fecha();
        if (erro)
            return state.SkipWithError(qPrintable(*erro));
        Relata(medidas, total, vista.Candidatos, cpuTotal);
        std::fprintf(stderr, "answered: %s\n", qPrintable(vista.Comunicaram.join(u' ')));
        state.counters["ms_per_candidate"] = total / vista.Candidatos;
        state.counters["beyond_ms_per_candidate"] = Alem(medidas, total) / vista.Candidatos;
        state.counters["pauses_pct"] = 100.0 * medidas.Pausas.Wall / total;
        state.counters["intervals_pct"] = 100.0 * medidas.Intervalos.Wall / total;
        state.counters["cpu_pct"] = 100.0 * cpuTotal / total;
        state.counters["cpu_waiting_pct"] =
            100.0 * (medidas.Pausas.Cpu + medidas.Janela.Cpu + medidas.Intervalos.Cpu) /
            (medidas.Pausas.Wall + medidas.Janela.Wall + medidas.Intervalos.Wall);
    }
}

BENCHMARK(BM_BuscaAutomatica)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the demo generator draws pictures
    benchmark::Initialize(&argc, argv);
    if (const auto erro = Prepara()) {
        std::fprintf(stderr, "busca_automatica_pty_bench: %s\n", qPrintable(*erro));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
