// The time from a command button's press to the command's bytes on the device's side of the
// pty: the actuator screen's logic runs a started test over tarvik-sim, and its first button
// is pressed from the Qt event loop as the widget's click does (ComandoBotao from a slot), 200
// times 100 ms apart; with the test's live parameters streaming at 200 data frames a second
// (the worst case: the reading loop and the stream share the one thread and the port) and
// without. A relay holding the pty's device side stamps each IncAtuador as it arrives there.
// The target is under 20 ms.
#include "actuators/logica_atuador_ajuste.h"
#include "continuo_pty.h"
#include "diagnosis/display/parametros_teste.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>

using namespace travenix;
using namespace travenix::bench;

namespace {

constexpr int TesteID = 1;
constexpr int QtdParametros = 8;
constexpr int Taxa = 200;
constexpr int Pressoes = 200;
constexpr int IntervaloPressoesMs = 100;
constexpr int InicioMs = 5000;
constexpr int AquecimentoMs = 1000;
// IncAtuador as the session writes it: size, code, the scenario's model 258, the test's id.
const QByteArray FrameIncAtuador = QByteArray::fromHex("0522010200") + char(TesteID);

// The screen without a screen: nothing to show, the buttons always there.
class TVistaMuda : public TVistaAtuadorAjuste {
public:
    void Informacao(const QString&) override {}
    void PerguntaBotoes(const QString&, const QString&, const QString&, const QString&,
                        const QString&, const QString&,
                        std::function<void(const QString&)>) override {}
    QSizeF TamanhoTela() const override { return {1024, 768}; }
    void Monta(const QString&, const QList<TLinhaParamTeste>&, const QStringList&) override {}
    void Dispoe(const TDisposicaoAtuador&) override {}
    void ValorParametro(quint32, const QString&) override {}
    void LinhaStatus(const QString&) override {}
    void LinhaStatusVisivel(bool) override {}
    void BotoesHabilitados(bool) override {}
    void CamadaBotoesHabilitada(bool) override {}
    void Status(const QString&) override {}
    void FechaStatus() override {}
    void EscondeMensagemStatus() override {}
    void EscondeMensagens() override {}
    void Mensagem(const QString&, const QString&, std::function<void()>) override {}
    bool MensagemVisivel() const override { return false; }
    void PedeDados(const QString&, const QString&, int, int,
                   std::function<void(const QString&)>) override {}
    void FechaPedeDados() override {}
};

// The device's test: it starts when configured, takes every command, watches these parameters.
QJsonObject Atuador(int qtdParametros) {
    QJsonArray ids;
    for (int id = 1; id <= qtdParametros; ++id)
        ids.append(id);
    return {{QStringLiteral("atuadores"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), TesteID},
                                    {QStringLiteral("parametros"), ids}}}}};
}

// The same test in the session's list, as the catalogue loads it.
void CarregaAtuador(TClassDiagTarvik& diag, int qtdParametros) {
    auto teste = std::make_unique<TClassAtuadorAjuste>();
    teste->SetID(TesteID);
    teste->SetTitulo(QStringLiteral("ATUADOR"));
    teste->SetComandoOn(QStringLiteral("LIGAR"));
    teste->SetComandoOff(QStringLiteral("DESLIGAR"));
    teste->SetIniciaExecutando(1);
    for (int id = 1; id <= qtdParametros; ++id)
        teste::AddParametro(teste->ListaParam(), static_cast<quint32>(id),
                            QStringLiteral("PARAMETRO %1").arg(id), 0x82);
    diag.ListaAtuadores().Add(std::move(teste));
}

double Quantil(std::vector<double> amostras, double q) {
    std::sort(amostras.begin(), amostras.end());
    return amostras[static_cast<size_t>(q * static_cast<double>(amostras.size() - 1))];
}

// Arg: how many live parameters the test streams (0: none, the test only reads its frames).
void BM_ComandoAtuador(benchmark::State& state) {
    const int qtdParametros = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TRelePty rele;
        TContinuoPty road;
        if (auto erro = road.Inicia(QtdParametros, Taxa, Atuador(qtdParametros), &rele))
            return state.SkipWithError(erro->toStdString().c_str());
        CarregaAtuador(road.Diag(), qtdParametros);
        TVistaMuda vista;
        TLogicaAtuadorAjuste logica(road.Ambiente(), vista);
        std::optional<QString> parada;
        logica.SetEvent_Close([&] { parada = QStringLiteral("the test closed"); });
        logica.SetEvent_PerdaComunicacao([&] { parada = QStringLiteral("link lost"); });
        if (!logica.Open(TesteID, ttAtuador))
            return state.SkipWithError("the test did not open");
        const auto rodando = [&] {
            return parada || (logica.Estado() == TEstadoTeste::Rodando && logica.Teste() &&
                              logica.Teste()->Iniciado());
        };
        if (!road.Roda(InicioMs, rodando) || parada)
            return state.SkipWithError(
                parada.value_or(QStringLiteral("the test did not start")).toStdString().c_str());
        road.Roda(AquecimentoMs);

        rele.Vigia(FrameIncAtuador);
        const quint64 valoresAntes = road.ValoresRecebidos();
        std::vector<qint64> pressoes;
        QTimer botao;
        QObject::connect(&botao, &QTimer::timeout, [&] {
            if (pressoes.size() == Pressoes)
                return botao.stop();
            pressoes.push_back(TRelePty::Agora());
            logica.ComandoBotao(0);
        });
        botao.start(IntervaloPressoesMs);
        road.Roda((Pressoes + 20) * IntervaloPressoesMs, [&] {
            return parada || (pressoes.size() == Pressoes && rele.Chegadas().size() >= Pressoes);
        });
        const std::vector<qint64> chegadas = rele.Chegadas();
        const quint64 valores = road.ValoresRecebidos() - valoresAntes;
        logica.Sair();
        road.Roda(InicioMs, [&] { return logica.Estado() == TEstadoTeste::Terminado; });
        if (parada && logica.Estado() != TEstadoTeste::Terminado)
            return state.SkipWithError(parada->toStdString().c_str());
        if (chegadas.size() != pressoes.size())
            return state.SkipWithError(QStringLiteral("%1 presses, %2 commands arrived")
                                           .arg(pressoes.size())
                                           .arg(chegadas.size())
                                           .toStdString()
                                           .c_str());
        std::vector<double> atrasosMs;
        for (size_t i = 0; i < pressoes.size(); ++i)
            atrasosMs.push_back(static_cast<double>(chegadas[i] - pressoes[i]) / 1e6);
        state.SetIterationTime(Quantil(atrasosMs, 0.99) / 1000);
        state.counters["p50_ms"] = Quantil(atrasosMs, 0.5);
        state.counters["p99_ms"] = Quantil(atrasosMs, 0.99);
        state.counters["max_ms"] = Quantil(atrasosMs, 1);
        state.counters["pressoes"] = static_cast<double>(pressoes.size());
        state.counters["valores_por_s"] =
            static_cast<double>(valores) * 1000 / (Pressoes * IntervaloPressoesMs);
    }
}
BENCHMARK(BM_ComandoAtuador)
    ->Arg(QtdParametros)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
