// The update's heavy steps on the large demo catalogue (catalogo_bench.h): the package check
// with every package intact, and the refill of every table from its SQL files, measured side
// by side with the sqlite3 shell reading the same statements (".read", one transaction per
// table) into the same empty database.
#include "catalogo_bench.h"
#include "context/program_context.h"
#include "database/dm_travenix.h"
#include "update/atualizacao.h"
#include "update/recarga_tabelas.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace travenix;

namespace {

QString Dados() {
    static const QString pasta = bench::CatalogoBench() + QStringLiteral("/files/");
    return pasta;
}

std::unique_ptr<TListaArquivosPorTabela> ListaTudoMarcado() {
    auto lista = TListaArquivosPorTabela::LoadFromFile(Dados() + ArquivoListaFileCrc);
    for (auto& tabela : lista->FItens)
        for (auto& arquivo : tabela.FListaFiles)
            arquivo.SetAtualizar(true);
    return lista;
}

// An empty database with the catalogue's tables, in its own folder.
void CriaBancoVazio(const QString& pasta) {
    QFile::copy(Dados() + QStringLiteral("conf.json"), pasta + QStringLiteral("conf.json"));
    TDmTravenix dm;
    dm.IniciaDataModule(pasta, QStringLiteral("conf.json"));
    dm.EncerraDataModule();
}

// The statements of every table as the sqlite3 shell reads them: one transaction per table.
QString ScriptShell(const TListaArquivosPorTabela& lista, const QString& pasta) {
    QByteArray script;
    for (const auto& tabela : lista.FItens) {
        script += "BEGIN;\n" + tabela.GetSQLDelete().toUtf8() + ";\n";
        for (const auto& arquivo : tabela.FListaFiles) {
            QFile sql(Dados() + QStringLiteral("unzip/") + arquivo.GetFileNameSql());
            sql.open(QIODevice::ReadOnly);
            QStringDecoder cp1252("windows-1252");
            script += QString(cp1252(sql.readAll())).toUtf8() + '\n';
        }
        script += "COMMIT;\n";
    }
    const QString caminho = pasta + QStringLiteral("script.sql");
    QFile arquivo(caminho);
    arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate);
    arquivo.write(script);
    return caminho;
}

double Segundos(const QElapsedTimer& relogio) {
    return static_cast<double>(relogio.nsecsElapsed()) / 1e9;
}

} // namespace

// Every package of the catalogue checked by its CRC, nothing to fetch.
static void BM_ConferePacotesIntactos(benchmark::State& state) {
    QFile::remove(Dados() + QStringLiteral("zips/") + ArquivoZinfoCrcNew);
    QFile::copy(Dados() + QStringLiteral("zips/") + ArquivoZinfoCrc,
                Dados() + QStringLiteral("zips/") + ArquivoZinfoCrcNew);
    TContextoPrograma ctx;
    ctx.PastaDados = Dados();
    ctx.PastaZips = Dados() + QStringLiteral("zips/");
    TDmTravenix dm;
    TClassAtualizacao atualizacao(nullptr, dm, ctx);
    atualizacao.CarregarListasNew();
    for (auto _ : state)
        if (!atualizacao.ZipsBaixados())
            state.SkipWithError("a package of the catalogue is not intact");
    state.counters["pacotes"] = atualizacao.Lista_Zips()->Count();
}
BENCHMARK(BM_ConferePacotesIntactos)->Unit(benchmark::kMillisecond)->Iterations(3);

// Our refill and the shell's, each into a fresh empty copy; the ratio is shell time over ours
// (1.0: as fast as the shell).
static void BM_RecargaTabelasLadoALado(benchmark::State& state) {
    QTemporaryDir pasta;
    const auto modelo = ListaTudoMarcado();
    const QString script = ScriptShell(*modelo, pasta.path() + u'/');
    double nosso = 0, shell = 0;
    for (auto _ : state) {
        QTemporaryDir nossa, doShell;
        CriaBancoVazio(nossa.path() + u'/');
        CriaBancoVazio(doShell.path() + u'/');
        auto lista = ListaTudoMarcado();

        QElapsedTimer relogio;
        relogio.start();
        TDmTravenix dm;
        dm.IniciaDataModule(nossa.path() + u'/', QStringLiteral("conf.json"));
        TProgressoAtualizacao progresso;
        const QString erros =
            TRecargaTabelas(dm, Dados() + QStringLiteral("unzip/"), nossa.path() + u'/', progresso)
                .Executa(*lista);
        dm.EncerraDataModule();
        const double tempoNosso = Segundos(relogio);
        if (!erros.isEmpty())
            state.SkipWithError(qPrintable(QStringLiteral("refill failed: ") + erros));

        relogio.restart();
        QProcess sqlite3;
        sqlite3.start(QStringLiteral("sqlite3"), {doShell.path() + QStringLiteral("/Travenix.s3db"),
                                                  QStringLiteral(".read ") + script});
        sqlite3.waitForFinished(-1);
        const double tempoShell = Segundos(relogio);
        if (sqlite3.exitCode() != 0)
            state.SkipWithError(sqlite3.readAllStandardError().constData());

        nosso += tempoNosso;
        shell += tempoShell;
        state.SetIterationTime(tempoNosso);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["nosso_s"] = nosso / n;
    state.counters["sqlite3_s"] = shell / n;
    state.counters["razao"] = shell / nosso;
    state.counters["arquivos"] = modelo->GetTotalFiles();
}
BENCHMARK(BM_RecargaTabelasLadoALado)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

int main(int argc, char** argv) {
    // The generator draws the catalogue's pictures: their captions need a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
