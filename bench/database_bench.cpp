// Opening the catalogue database at start-up: connect plus reconciliation of an up-to-date
// description (every table present, nothing rebuilt). The catalogue has about 40 tables.
#include "database/db_to_json.h"
#include "database/dm_travenix.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace travenix;

// Each table gets an integer id field and nine columns, where c = 0, 3 and 6 are floats and the
// rest strings. `pasta` must end with a separator, because conf.json is appended to it directly.
static void GravaDescricao(const QString& pasta, int tabelas) {
    TClassDbToJson descricao;
    for (int t = 0; t < tabelas; ++t) {
        TClassQuorvaneTable tabela(QStringLiteral("TABELA_%1").arg(t), QStringLiteral("SQLITE"));
        tabela.FieldList().AddField(QStringLiteral("ID_TABELA_%1").arg(t), -1, ftInteger, true,
                                    false, true);
        for (int c = 0; c < 9; ++c)
            tabela.FieldList().AddField(QStringLiteral("COLUNA_%1").arg(c), 60,
                                        c % 3 == 0 ? ftFloat : ftString, false, false, false);
        descricao.ListaDeTabelas().push_back(tabela);
    }
    descricao.SaveToFile(pasta + QStringLiteral("conf.json"));
}

static void BM_AbreBancoAtualizado(benchmark::State& state) {
    QTemporaryDir temp;
    const QString pasta = temp.path() + u'/';
    GravaDescricao(pasta, static_cast<int>(state.range(0)));
    {
        TDmTravenix primeira; // creates the tables once
        primeira.IniciaDataModule(pasta, QStringLiteral("conf.json"));
    }
    // Because the tables were already created above, each iteration times only connect and
    // reconciliation. A failed open marks the run as errored, but the loop still closes the
    // module.
    for (auto _ : state) {
        TDmTravenix dm;
        if (!dm.IniciaDataModule(pasta, QStringLiteral("conf.json")))
            state.SkipWithError("database did not open");
        dm.EncerraDataModule();
    }
}
// One run with 40 tables and one with 100.
BENCHMARK(BM_AbreBancoAtualizado)->Arg(40)->Arg(100)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
