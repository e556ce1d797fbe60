// The catalogue statements of the selection screen and the loading of one system's content,
// on the generated demo catalogue at scale 50 (about a million fault rows). The catalogue is
// generated once into TRAVENIX_DEMO_BENCH_DIR (default: a folder under /tmp) and reused while
// its scale matches; TRAVENIX_DEMO_BENCH_SCALE changes the scale.
#include "catalogo_bench.h"
#include "database/catalogo_selecao.h"
#include "database/catalogo_sessao.h"
#include "database/catalogo_sistema.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace travenix;

namespace {

// The catalogue being measured, opened once, with a model in the middle of it.
struct TCatalogoMedido {
    TDmTravenix dm;
    TOpcoesCatalogo opcoes;
    qint64 montadora = 0, grupo = 0, modelo = 0, sistema = 0;
    QString sigla;
    TGruposAssociacao grupos;

    TCatalogoMedido() {
        const QString pasta = bench::CatalogoBench();
        dm.IniciaDataModule(pasta + QStringLiteral("/files/"), QStringLiteral("conf.json"));
        opcoes.IconeCategoria = QStringLiteral("icon_auto");
        // A make half-way through the list, and its first group, model and category.
        auto montadoras = ListaMontadoras(dm, opcoes, QString());
        for (int i = 0; i < montadoras->RecordCount() / 2; ++i)
            montadoras->Next();
        montadora = montadoras->FieldByName(QStringLiteral("ID_MONTADORA")).AsInteger();
        grupo = ListaGruposModelos(dm, opcoes, montadora, QString())
                    ->FieldByName(QStringLiteral("ID_GRUPO_MODELO"))
                    .AsInteger();
        modelo = ListaModelos(dm, opcoes, grupo, QString())
                     ->FieldByName(QStringLiteral("ID_MODELO"))
                     .AsInteger();
        sigla = ListaCategorias(dm, opcoes, modelo, QString())
                    ->FieldByName(QStringLiteral("ID_SIGLA"))
                    .AsString();
        sistema = ListaSistemas(dm, opcoes, modelo, sigla, QString())
                      ->FieldByName(QStringLiteral("ID_SISTEMA"))
                      .AsInteger();
        GruposAssociacao(dm, opcoes, modelo, sistema, grupos);
    }
};

TCatalogoMedido& Catalogo() {
    static TCatalogoMedido catalogo;
    return catalogo;
}

template <class Consulta> void Mede(benchmark::State& state, Consulta consulta) {
    auto& c = Catalogo();
    for (auto _ : state)
        benchmark::DoNotOptimize(consulta(c));
}

} // namespace

static void BM_Montadoras(benchmark::State& s) {
    Mede(s, [](auto& c) { return ListaMontadoras(c.dm, c.opcoes, QString())->RecordCount(); });
}
static void BM_MontadorasBusca(benchmark::State& s) {
    Mede(s, [](auto& c) {
        return ListaMontadoras(c.dm, c.opcoes, QStringLiteral("FIAT"))->RecordCount();
    });
}
static void BM_GruposModelos(benchmark::State& s) {
    Mede(s, [](auto& c) {
        return ListaGruposModelos(c.dm, c.opcoes, c.montadora, QString())->RecordCount();
    });
}
static void BM_Modelos(benchmark::State& s) {
    Mede(s,
         [](auto& c) { return ListaModelos(c.dm, c.opcoes, c.grupo, QString())->RecordCount(); });
}
static void BM_Categorias(benchmark::State& s) {
    Mede(s, [](auto& c) {
        return ListaCategorias(c.dm, c.opcoes, c.modelo, QString())->RecordCount();
    });
}
static void BM_Sistemas(benchmark::State& s) {
    Mede(s, [](auto& c) {
        return ListaSistemas(c.dm, c.opcoes, c.modelo, c.sigla, QString())->RecordCount();
    });
}
static void BM_TodosSistemas(benchmark::State& s) {
    Mede(s, [](auto& c) { return ListaTodosSistemas(c.dm, c.opcoes, c.modelo)->RecordCount(); });
}
static void BM_BuscaPorModelo(benchmark::State& s) {
    Mede(s, [](auto& c) {
        return BuscaPorModelo(c.dm, c.opcoes, QStringLiteral("gol 1.6"))->RecordCount();
    });
}
static void BM_BuscaPorSistema(benchmark::State& s) {
    Mede(s, [](auto& c) {
        return BuscaPorSistema(c.dm, c.opcoes, QStringLiteral("ME7"), TPosicaoBusca{})
            ->RecordCount();
    });
}
// A text found in most composed names: the cost of handing over many rows.
static void BM_BuscaPorSistemaAmpla(benchmark::State& s) {
    Mede(s, [](auto& c) {
        return BuscaPorSistema(c.dm, c.opcoes, QStringLiteral("A"), TPosicaoBusca{})->RecordCount();
    });
}
// The first search after the options changed, which composes the names again: the vehicle
// class alternates on every run.
static void BM_BuscaPorSistemaPrimeira(benchmark::State& s) {
    bool pesados = false;
    Mede(s, [&pesados](auto& c) {
        TOpcoesCatalogo opcoes = c.opcoes;
        pesados = !pesados;
        opcoes.IconeCategoria =
            pesados ? QStringLiteral("icon_diesel") : QStringLiteral("icon_auto");
        return BuscaPorSistema(c.dm, opcoes, QStringLiteral("ME7"), TPosicaoBusca{})->RecordCount();
    });
}
// Everything the diagnosis hub loads for one system.
static void BM_ConteudoSistema(benchmark::State& s) {
    Mede(s, [](auto& c) {
        TGruposAssociacao grupos;
        GruposAssociacao(c.dm, c.opcoes, c.modelo, c.sistema, grupos);
        return FalhasDoSistema(c.dm, c.opcoes, grupos.GrupoFalhas, grupos.GrupoFalhasGen).size() +
               ParametrosDoSistema(c.dm, c.opcoes, c.modelo, c.sistema).size() +
               ParametrosGraficoDoSistema(c.dm, c.opcoes, c.modelo, c.sistema).size() +
               AtuadoresDoGrupo(c.dm, c.opcoes, grupos.GrupoAtuadores).size() +
               AjustesDoGrupo(c.dm, c.opcoes, grupos.GrupoAjustes).size();
    });
}

#define TRAVENIX_BENCH_CATALOGO(nome)                                                              \
    BENCHMARK(nome)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
TRAVENIX_BENCH_CATALOGO(BM_Montadoras);
TRAVENIX_BENCH_CATALOGO(BM_MontadorasBusca);
TRAVENIX_BENCH_CATALOGO(BM_GruposModelos);
TRAVENIX_BENCH_CATALOGO(BM_Modelos);
TRAVENIX_BENCH_CATALOGO(BM_Categorias);
TRAVENIX_BENCH_CATALOGO(BM_Sistemas);
TRAVENIX_BENCH_CATALOGO(BM_TodosSistemas);
TRAVENIX_BENCH_CATALOGO(BM_BuscaPorModelo);
TRAVENIX_BENCH_CATALOGO(BM_BuscaPorSistema);
TRAVENIX_BENCH_CATALOGO(BM_BuscaPorSistemaAmpla);
TRAVENIX_BENCH_CATALOGO(BM_BuscaPorSistemaPrimeira);
TRAVENIX_BENCH_CATALOGO(BM_ConteudoSistema);

// The generator draws the catalogue's pictures: their captions need a GUI application.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
