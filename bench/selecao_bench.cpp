// The selection logic on the generated demo catalogue at scale 50: from a click on an entry
// to the next list loaded, without a screen. Shares the generated catalogue with
// catalogo_demo_bench (TRAVENIX_DEMO_BENCH_DIR, TRAVENIX_DEMO_BENCH_SCALE).
#include "catalogo_bench.h"
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "report/pdf/destino_relatorio_pdf.h"
#include "selection/logica_selecao.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace travenix;

namespace {

void PreparaCatalogo() {
    const QString pasta = bench::CatalogoBench();
    Contexto().PastaDados = pasta + QStringLiteral("/files/");
    CriaDmTravenix().IniciaDataModule(Contexto().PastaDados, QStringLiteral("conf.json"));
}

// The logic's screen, reduced to what a search reads: the typed text.
class VistaSemTela : public TVistaSelecao {
public:
    QString Busca;
    TDestinoRelatorioPdf Relatorios;

    void MostraItens(TTelaSelecao, const std::vector<TItemLista>&) override {}
    void SelecionaLinha(TTelaSelecao, int) override {}
    void MostraUltimos(const std::vector<TEntradaUltimo>&) override {}
    void PreencheSistema(const TSistemaSelecionado&) override {}
    void MostraModalidades() override {}
    void MostraTela(TTelaSelecao, const TCabecalho&) override {}
    void MostraInfo(const TInfoSistema&) override {}
    QString TextoBusca() const override { return Busca; }
    void LimpaBusca() override { Busca.clear(); }
    void Status(const QString&) override {}
    void EscondeStatus() override {}
    void Mensagem(const QString&, const QString&) override {}
    void Confirma(const QString&, const QString&, std::function<void()>) override {}
    void CorrigeScale() override {}
    void MostraVersao() override {}
    void Diagnostico() override {}
    void BuscaAutomaticaUltima() override {}
    void RelatorioNorvia(const QString&) override {}
    IDestinoRelatorio& DestinoRelatorio() override { return Relatorios; }
    void Norvia() override {}
    void LogoutNorvia() override {}
    void MeuTarvik() override {}
    void VerificaAtualizacao() override {}
    void Osciloscopio() override {}
    void Encerra() override {}
};

VistaSemTela& Vista() {
    static VistaSemTela vista;
    return vista;
}

TLogicaSelecao& Logica() {
    static TLogicaSelecao* logica = [] {
        PreparaCatalogo();
        auto* nova = new TLogicaSelecao(Vista());
        nova->Inicia();
        return nova;
    }();
    return *logica;
}

int Quantas(TTelaSelecao lista) {
    return static_cast<int>(Logica().Itens(lista).size());
}

// Clicks the entry in the middle of a list (or the given row).
void Clica(TTelaSelecao lista, int linha = -1) {
    Logica().ItemClicado(lista, linha >= 0 ? linha : Quantas(lista) / 2);
}

const TTelaSelecao Listas[] = {TTelaSelecao::Montadoras, TTelaSelecao::Grupos,
                               TTelaSelecao::Modelos, TTelaSelecao::Categorias,
                               TTelaSelecao::Sistemas};

// Past the automatic-search entry, when the categories list has one.
int LinhaDe(int nivel) {
    return nivel == 3 && Quantas(Listas[nivel]) > 1 ? 1 : -1;
}

// Walks down to the list before the measured one; each step is the logic's own click.
void Desce(int niveis) {
    Logica().Home();
    Clica(TTelaSelecao::Modalidades, 0);
    for (int i = 0; i < niveis; ++i)
        Clica(Listas[i], LinhaDe(i));
}

void Mede(benchmark::State& state, int niveis) {
    for (auto _ : state) {
        state.PauseTiming();
        Desce(niveis);
        const int linha = LinhaDe(niveis);
        state.ResumeTiming();
        Clica(Listas[niveis], linha);
    }
    state.counters["entradas"] = Quantas(Listas[niveis + 1]);
}

void BM_Montadoras(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Logica().Home();
        state.ResumeTiming();
        Clica(TTelaSelecao::Modalidades, 0);
    }
    state.counters["entradas"] = Quantas(TTelaSelecao::Montadoras);
}
void BM_Grupos(benchmark::State& state) {
    Mede(state, 0);
}
void BM_Modelos(benchmark::State& state) {
    Mede(state, 1);
}
void BM_Categorias(benchmark::State& state) {
    Mede(state, 2);
}
void BM_Sistemas(benchmark::State& state) {
    Mede(state, 3);
}
void BM_BuscaEntreListas(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Logica().Home();
        Clica(TTelaSelecao::Modalidades, 0);
        Vista().Busca = QStringLiteral("GOL");
        state.ResumeTiming();
        Logica().Buscar();
    }
    state.counters["entradas"] = Quantas(TTelaSelecao::GrupoComModelo);
}

} // namespace

BENCHMARK(BM_Montadoras)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grupos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Modelos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Categorias)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sistemas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuscaEntreListas)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The generator draws the catalogue's pictures: their captions need a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
