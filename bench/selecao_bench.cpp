// The selection screen on the generated demo catalogue at scale 50: from a click on an entry
// to the next list painted, driven offscreen. Shares the generated catalogue with
// catalogo_demo_bench (TRAVENIX_DEMO_BENCH_DIR, TRAVENIX_DEMO_BENCH_SCALE).
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "gerador_demo.h"
#include "ui/images/dm_images.h"
#include "ui/selection/frm_selecao.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace travenix;

namespace {

QString Ambiente(const char* nome, const char* padrao) {
    const char* valor = std::getenv(nome);
    return QString::fromLocal8Bit(valor && *valor ? valor : padrao);
}

void PreparaCatalogo() {
    const QString pasta = Ambiente("TRAVENIX_DEMO_BENCH_DIR", "/tmp/travenix-demo-bench");
    const int escala = Ambiente("TRAVENIX_DEMO_BENCH_SCALE", "50").toInt();
    QFile marca(pasta + QStringLiteral("/escala.txt"));
    const bool pronto =
        marca.open(QIODevice::ReadOnly) && marca.readAll().trimmed().toInt() == escala;
    marca.close();
    if (!pronto) {
        GeraDemo(pasta, QStringLiteral(TRAVENIX_DEMO_TEXTOS), escala);
        marca.open(QIODevice::WriteOnly | QIODevice::Truncate);
        marca.write(QByteArray::number(escala));
    }
    Contexto().PastaDados = pasta + QStringLiteral("/files/");
    CriaDmTravenix().IniciaDataModule(Contexto().PastaDados, QStringLiteral("conf.json"));
    CriaDmImages();
}

TfrmSelecao& Tela() {
    static TfrmSelecao* tela = [] {
        PreparaCatalogo();
        auto* frm = new TfrmSelecao(nullptr);
        frm->resize(1366, 768);
        frm->ShowModalidades();
        return frm;
    }();
    return *tela;
}

QListWidget* Lista(const char* nome) {
    return Tela().findChild<QListWidget*>(QString::fromLatin1(nome));
}

// Clicks the entry in the middle of a list (or the given row) and paints the list it opens.
void Clica(const char* lista, const char* destino, int linha = -1) {
    QListWidget* origem = Lista(lista);
    QListWidgetItem* item = origem->item(linha >= 0 ? linha : origem->count() / 2);
    emit origem->itemClicked(item);
    Lista(destino)->viewport()->repaint();
}

// Walks down to the list before the measured one; each step is the screen's own click.
void Desce(int niveis) {
    Tela().Home();
    Clica("lstModalidades", "lstMontadoras", 0);
    const char* listas[] = {"lstMontadoras", "lstGrupos", "lstModelos", "lstCategorias",
                            "lstSistemas"};
    for (int i = 0; i < niveis; ++i)
        Clica(listas[i], listas[i + 1], i == 3 && Lista(listas[i])->count() > 1 ? 1 : -1);
}

void Mede(benchmark::State& state, int niveis, const char* origem, const char* destino) {
    for (auto _ : state) {
        state.PauseTiming();
        Desce(niveis);
        int linha = -1;
        // Past the automatic-search entry, when the categories list has one.
        if (niveis == 3 && Lista(origem)->count() > 1)
            linha = 1;
        state.ResumeTiming();
        Clica(origem, destino, linha);
    }
    state.counters["entradas"] = Lista(destino)->count();
}

void BM_Montadoras(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Tela().Home();
        state.ResumeTiming();
        Clica("lstModalidades", "lstMontadoras", 0);
    }
    state.counters["entradas"] = Lista("lstMontadoras")->count();
}
void BM_Grupos(benchmark::State& state) {
    Mede(state, 0, "lstMontadoras", "lstGrupos");
}
void BM_Modelos(benchmark::State& state) {
    Mede(state, 1, "lstGrupos", "lstModelos");
}
void BM_Categorias(benchmark::State& state) {
    Mede(state, 2, "lstModelos", "lstCategorias");
}
void BM_Sistemas(benchmark::State& state) {
    Mede(state, 3, "lstCategorias", "lstSistemas");
}
void BM_BuscaEntreListas(benchmark::State& state) {
    QLineEdit* busca = Tela().findChild<QLineEdit*>(QStringLiteral("edtBusca"));
    for (auto _ : state) {
        state.PauseTiming();
        Tela().Home();
        Clica("lstModalidades", "lstMontadoras", 0);
        busca->setText(QStringLiteral("GOL"));
        state.ResumeTiming();
        Tela().Buscar();
        Lista("lstGrupoComModelo")->viewport()->repaint();
    }
    state.counters["entradas"] = Lista("lstGrupoComModelo")->count();
}

} // namespace

BENCHMARK(BM_Montadoras)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grupos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Modelos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Categorias)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sistemas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuscaEntreListas)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
