// The hub's faults tab taking a long fault reading: 200 fault frames and the 37h that ends
// them, as the device's bytes, through the session and the hub into the list, each fault
// recorded in the diagnosis's history record, and the screen painted. Timed from the first
// frame's bytes to the list painted, on the generated demo catalogue, offscreen.
#include "conexao_parada.h"
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "device/protocol/frame.h"
#include "device/protocol/hexa_string.h"
#include "diagnosis/session/diag_tarvik.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "gerador_demo.h"
#include "i18n/dicionario.h"
#include "selection/selecao_atual.h"
#include "settings/conf_locais.h"
#include "settings/json_ini.h"
#include "ui/diagnosis/frm_diagnostico.h"
#include "ui/images/dm_images.h"
#include "ui/toolkit/overlay.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace travenix;
using travenix::bench::TConexaoParada;

namespace {

constexpr int QtdFrames = 200;
// FIAT PALIO 1.0 FIRE's injection in the demo catalogue.
constexpr qint64 Modelo = 2007;
constexpr qint64 Sistema = 1009;

// The hub's timers never tick here: the measured road is the frames' alone.
class TTemporizadorParado : public ITemporizador {
public:
    explicit TTemporizadorParado(int intervalo) : FIntervalo(intervalo) {}
    void Liga() override { FLigado = true; }
    void Desliga() override { FLigado = false; }
    bool Ligado() const override { return FLigado; }
    int Intervalo() const override { return FIntervalo; }

private:
    int FIntervalo;
    bool FLigado = false;
};

// The demo catalogue installed as the program finds it; once per process.
bool PreparaPrograma(const QString& pasta) {
    GeraDemo(pasta + QStringLiteral("/base"), QStringLiteral(TRAVENIX_DEMO_TEXTOS), 1);
    const QString base = pasta + QStringLiteral("/base/");
    QFile::copy(QStringLiteral(TRAVENIX_SOURCE_DIR "/data/i18n/dic_travenix_msgs.ini"),
                base + QStringLiteral("dic_travenix_msgs.ini"));
    qputenv("TRAVENIX_BASE_DIR", base.toUtf8());
    CalculaPastasPrincipais(Contexto());
    CalculaPastasComplementares(Contexto());
    QDir().mkpath(Contexto().PastaLogs);
    TDicionario::Inicializa(base + QStringLiteral("dic_travenix_msgs.ini"), QStringLiteral("PT"));
    DefineConfLocais(std::make_unique<TClass_JsonIni>());
    CriaDmTravenix();
    QString mensagem;
    if (!AbreBancoDados(Contexto().PastaDados, mensagem)) {
        std::fprintf(stderr, "falhas_bench: %s\n", qPrintable(mensagem));
        return false;
    }
    CriaDmImages();
    TSelecaoAtual& selecao = SelecaoAtual();
    selecao.ModeloID = Modelo;
    selecao.SistemaID = Sistema;
    return true;
}

// One new-kind fault frame per catalogue code of the system, round and round, then the end.
HexaString FramesDeFalhas(const TListaFalhasDTB& descricoes) {
    HexaString bytes;
    for (int i = 0; i < QtdFrames; ++i) {
        const TClassFalhaDTB& falha = *descricoes.Items(i % descricoes.Count());
        const QString codigo = falha.CodHexa().rightJustified(4, u'0');
        const HexaString dados = QStringLiteral("01 %1 02 %2 %3 01 01")
                                     .arg(IntToHexa(i % 256, 2), codigo.left(2), codigo.mid(2));
        AddHexa(bytes, MontaFrame(QStringLiteral("16"), dados));
    }
    AddHexa(bytes, MontaFrame(QStringLiteral("37"),
                              QStringLiteral("00 02 ") + IntToHexa(QtdFrames % 256, 2)));
    return bytes;
}

void BM_ListaDuzentasFalhas(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        TConexaoParada* conexao = nullptr;
        TClassDiagTarvik diag(QStringLiteral("/tmp/"), [&conexao] {
            auto nova = std::make_unique<TConexaoParada>();
            conexao = nova.get();
            return nova;
        });
        TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
        QWidget janela;
        janela.resize(1366, 768);
        auto* layout = new QVBoxLayout(&janela);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* hub = new TfrmDiagnostico(
            &janela, diag, *DmTravenix(), {}, SelecaoAtual(), historico,
            [](int intervalo, std::function<void()>) {
                return std::make_unique<TTemporizadorParado>(intervalo);
            },
            [](int) {});
        layout->addWidget(hub);
        DefineHospedeOverlays(&janela);
        hub->DownloadDoSistema({}, {});
        janela.show();
        QApplication::processEvents();
        auto* lista = hub->findChild<QListWidget*>(QStringLiteral("ltvFalhas"));
        const HexaString bytes = FramesDeFalhas(diag.ListaFalhasDTB());
        state.ResumeTiming();

        QElapsedTimer relogio;
        relogio.start();
        conexao->Recebe(bytes);
        // What the list's layout left for the event loop, then the paint.
        QApplication::processEvents();
        janela.repaint();
        const double segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;

        state.PauseTiming();
        if (lista->count() != QtdFrames) {
            state.SkipWithError("the list does not hold every fault");
            break;
        }
        state.SetIterationTime(segundos);
        state.counters["registros"] = historico.Items(0)->ListaFalhas().Count();
        hub->FormClose();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListaDuzentasFalhas)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir pasta;
    if (!PreparaPrograma(pasta.path()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    LiberaDmImages();
    LiberaDmTravenix();
    return 0;
}
