/*
 * Tests the fault switches of the cloud service. Each test sets switches with
 * TComandosServicoNuvem command lines (erro, lento, json-quebrado, offline, limpa, estado) against
 * the fixture's server, then sends requests over the loopback port and checks the answers. A good
 * command replies "ok" and a bad one replies with a line starting "erro: ". ReverseString/ab
 * answers "ba" when no switch touches it, which shows that a call is back to normal once its
 * switch is undone.
 */
#include "cliente_nuvem_teste.h"
#include "comandos_servico_nuvem.h"
#include "support/qt_gtest.h"

#include <QJsonDocument>

namespace travenix {
namespace {

using teste::EnvelopeTexto;

// Adds a command runner, plus a call whose normal answer is known.
class FalhasNuvemTeste : public teste::ServicoNuvemFixture {
protected:
    QString Comando(const QString& linha) {
        // Each line builds a fresh command object, so the switches must outlast it, and they hold
        // between commands.
        return TComandosServicoNuvem(*FServidor).Executa(linha);
    }
    QString Reverso() { return PrefixoServico + "ReverseString/ab"; }
};

TEST_F(FalhasNuvemTeste, ErroNoEstiloDeCadaRaizSoNasChamadasEscolhidas) {
    EXPECT_EQ(Comando(QStringLiteral("erro ReverseString")), QStringLiteral("ok"));
    EXPECT_EQ(Comando(QStringLiteral("erro TermosUso")), QStringLiteral("ok"));
    // Envelope-style roots wrap ERRO in {"result":[...]}. The same call name gets the error under
    // both the service root and the portal root.
    EXPECT_EQ(Get(Reverso()).Corpo, EnvelopeTexto("ERRO"));
    EXPECT_EQ(Get(PrefixoPortalServico + "ReverseString/ab").Corpo, EnvelopeTexto("ERRO"));
    const auto core = Get(PrefixoServicoCore + "v1/TermosUso/1/DICAS/Aceitar");
    // The core root reports the fault as HTTP 500 with a bare ERRO body.
    EXPECT_EQ(core.Status, 500);
    EXPECT_EQ(core.Corpo, "ERRO");
    EXPECT_EQ(Get(PrefixoServicoCore + "v1/TermosUso/1/DICAS/ExisteRegistroTermo").Corpo, "ERRO");
    EXPECT_EQ(Get(PrefixoServico + "LoginAtivo/mecanico@demo.travenix").Corpo, EnvelopeTexto("S"))
        << "other calls untouched";

    // A star turns the error on for every call, including the history and portal-core roots.
    EXPECT_EQ(Comando(QStringLiteral("erro *")), QStringLiteral("ok"));
    EXPECT_EQ(Get(PrefixoHistorico + "hist_sw?sw=x").Corpo, EnvelopeTexto("ERRO"));
    EXPECT_EQ(Get(PrefixoHistorico + "dthora").Status, 500);
    EXPECT_EQ(Get(PrefixoPortalCore + "v1/JsonConverter/localDbDate").Status, 500);

    // limpa undoes every switch, so the reversed text comes back.
    EXPECT_EQ(Comando(QStringLiteral("limpa")), QStringLiteral("ok"));
    EXPECT_EQ(Get(Reverso()).Corpo, EnvelopeTexto("ba"));
}

TEST_F(FalhasNuvemTeste, JsonQuebradoNaoSeLe) {
    ASSERT_EQ(Comando(QStringLiteral("json-quebrado Empresa")), QStringLiteral("ok"));
    const QByteArray corpo = Get(PrefixoServico + "Empresa/mecanico@demo.travenix").Corpo;
    // The damaged body still opens like a normal envelope, so only a JSON parser notices the
    // fault.
    EXPECT_TRUE(corpo.startsWith("{\"result\":[{")) << corpo.constData();
    QJsonParseError erro{};
    QJsonDocument::fromJson(corpo, &erro);
    EXPECT_NE(erro.error, QJsonParseError::NoError);
    // Other calls still get valid answers.
    EXPECT_EQ(Get(Reverso()).Corpo, EnvelopeTexto("ba"));
}

TEST_F(FalhasNuvemTeste, LentoAtrasaSoAChamadaEscolhidaSemPrenderAsOutras) {
    ASSERT_EQ(Comando(QStringLiteral("lento ReverseString 1500")), QStringLiteral("ok"));
    // Sent by hand instead of through Get, because Get waits for the answer and the slow call must
    // stay pending here.
    QNetworkRequest pedido(QUrl(FServidor->Endereco() + Reverso()));
    QElapsedTimer relogio;
    relogio.start();
    std::unique_ptr<QNetworkReply> lenta(FRede.get(pedido));
    // Gives the slow request time to reach the server before the quick call is sent.
    teste::ProcessaEventos(100);
    // Meanwhile another call is answered at once.
    const auto rapida = Get(PrefixoServico + "LoginAtivo/mecanico@demo.travenix");
    EXPECT_EQ(rapida.Corpo, EnvelopeTexto("S"));
    // About 100 ms have passed, well under the 1500 ms delay, so the slow call must still be open.
    EXPECT_FALSE(lenta->isFinished()) << "answered after " << relogio.elapsed() << " ms";
    ASSERT_TRUE(teste::EsperaAte([&] { return lenta->isFinished(); }, 5000));
    // Accepts a little under the 1500 ms that was set.
    EXPECT_GE(relogio.elapsed(), 1400);
    EXPECT_EQ(lenta->readAll(), EnvelopeTexto("ba"));
}

TEST_F(FalhasNuvemTeste, LentoCujoClienteDesistiuNaoDerrubaOServidor) {
    ASSERT_EQ(Comando(QStringLiteral("lento ReverseString 300")), QStringLiteral("ok"));
    std::unique_ptr<QNetworkReply> desistente(
        FRede.get(QNetworkRequest(QUrl(FServidor->Endereco() + Reverso()))));
    teste::ProcessaEventos(100);
    // Abort while the 300 ms delay is still running. The 600 ms wait outlasts the delay, so the
    // server tries to answer a closed connection.
    desistente->abort();
    teste::ProcessaEventos(600);
    EXPECT_EQ(Get(PrefixoServico + "LoginAtivo/mecanico@demo.travenix").Corpo, EnvelopeTexto("S"));
}

TEST_F(FalhasNuvemTeste, OfflineRecusaConexoesEVoltaNaMesmaPorta) {
    const QString endereco = FServidor->Endereco();
    ASSERT_EQ(Get(Reverso()).Corpo, EnvelopeTexto("ba")) << "a kept-alive connection is open";
    ASSERT_EQ(Comando(QStringLiteral("offline")), QStringLiteral("ok"));
    const auto fora = Get(Reverso());
    // Offline refuses connections outright, so the client gets no HTTP status, only
    // ConnectionRefusedError.
    EXPECT_EQ(fora.Erro, QNetworkReply::ConnectionRefusedError);
    EXPECT_EQ(fora.Status, 0);
    ASSERT_EQ(Comando(QStringLiteral("online")), QStringLiteral("ok"));
    // Going back online listens again on the same address and port.
    EXPECT_EQ(FServidor->Endereco(), endereco);
    EXPECT_EQ(Get(Reverso()).Corpo, EnvelopeTexto("ba"));
}

TEST_F(FalhasNuvemTeste, EstadoEComandosRuins) {
    // A dash marks a switch that is off.
    EXPECT_EQ(Comando(QStringLiteral("estado")),
              QStringLiteral("offline nao; erro -; lento -; json-quebrado -"));
    Comando(QStringLiteral("erro LoginCliente"));
    Comando(QStringLiteral("erro Scanner"));
    Comando(QStringLiteral("lento Relatorio 2000"));
    Comando(QStringLiteral("json-quebrado *"));
    Comando(QStringLiteral("offline"));
    // Error names are listed in the order given and comma-separated; slow calls appear as name:ms.
    EXPECT_EQ(Comando(QStringLiteral("estado")),
              QStringLiteral("offline sim; erro LoginCliente,Scanner; lento Relatorio:2000; "
                             "json-quebrado *"));
    Comando(QStringLiteral("limpa"));
    EXPECT_EQ(Comando(QStringLiteral("estado")),
              QStringLiteral("offline nao; erro -; lento -; json-quebrado -"));
    // The bad lines are an unknown command, a missing or extra argument, a name with a slash, and
    // a delay that is missing, not numeric or zero.
    for (const char* ruim : {"voa", "erro", "erro a/b", "lento Relatorio", "lento Relatorio x",
                             "lento Relatorio 0", "offline agora", "estado x"})
        EXPECT_TRUE(Comando(QString::fromLatin1(ruim)).startsWith(QStringLiteral("erro: ")))
            << ruim;
}

} // namespace
} // namespace travenix
