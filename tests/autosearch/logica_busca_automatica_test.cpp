#include "busca_automatica_teste.h"
#include "support/rastro_teste.h"

namespace travenix::teste {
namespace {

const QString Ok = QStringLiteral("icon_ok");
const QString Nok = QStringLiteral("icon_nok");
// The statuses as the dictionary-less test shows them: the keys themselves.
// The communication wait counts down from here.
constexpr int TicksComunicacao = 30;
// A unit without faults sends no fault frame, so its wait runs out with the link good.
const QString SemFalhas = QStringLiteral("ComunicacaoOK");

int Carregamentos(const QList<std::pair<int, QString>>& quadros, int sistema) {
    int n = 0;
    for (const auto& [s, q] : quadros)
        n +=
            s == sistema && q.mid(2).split(u' ').value(1) == CodigoHexa(ComandoTarvik::CarregarFLX);
    return n;
}

TEST_F(BuscaAutomaticaTest, ProbesEveryCandidateAndKeepsTheRowsOfThoseThatAnswered) {
    Prepara(
        {{107, Cenario(107), QString()},
         {101, Silencioso},
         {102, Cenario(102, R"("codigo": "UCE-2")", DuasFalhas)},
         {103,
          Cenario(103, R"("codigo": "U", "ao_comunicar": [{"mensagem": 30, "botoes": [0, 0]}])")},
         {104, Cenario(104)},
         {105, "{}"},
         {106,
          Cenario(106, R"("codigo": "U", "ao_comunicar": [{"mensagem": 1, "botoes": [2, 74]}])")},
         {700, Cenario(700)},
         {108, Cenario(108, R"("codigo": "UCE-8")", PerguntaAC)}});
    qint64 hardReset = -1;
    Vista.AoAdicionar = [&](int s) {
        // The device refuses the next loads as each of these systems comes up.
        if (s == 103)
            Sim->Injecao().RecusasCarga = 1;
        if (s == 104)
            Sim->Injecao().RecusasCarga = 2;
        if (s == 700)
            hardReset = Sim->Agora();
    };
    Inicia();
    EXPECT_TRUE(Vista.Mostrada);
    EXPECT_TRUE(Vista.BotaoPararVisivel);
    EXPECT_FALSE(Vista.Habilitada) << "no clicks while probing";
    ASSERT_TRUE(Termina());

    EXPECT_EQ(Rows(), (QList<TLinhaBusca>{
                          {102, "SISTEMA 102", "ComunicacaoOK TotalDeFalhas2)", Ok},
                          {103, "SISTEMA 103", SemFalhas, Ok},
                          {104, "SISTEMA 104", SemFalhas, Ok},
                          {106, "SISTEMA 106", SemFalhas, Ok},
                          {700, "SISTEMA 700", SemFalhas, Ok},
                          {108, "SISTEMA 108", SemFalhas, Ok},
                      }));
    EXPECT_EQ(Vista.Rodape_, QStringLiteral("FimBuscaAutomatica"));
    EXPECT_TRUE(Vista.Habilitada);
    EXPECT_FALSE(Vista.BotaoPararVisivel);
    EXPECT_FALSE(Vista.Statuses.contains(107)) << "no adapter programming, no row";

    // The silent unit: the thirty-tick count, then the verdict.
    const QStringList silencio = Vista.Statuses.value(101);
    EXPECT_EQ(silencio.count(QStringLiteral("AguardandoComunicacao")), TicksComunicacao + 1);
    EXPECT_EQ(silencio.last(), QStringLiteral("NaoComunicou"));
    // A message without buttons is not answered: its title shows on the line for a while.
    EXPECT_TRUE(Vista.Statuses.value(103).contains(QString::fromUtf8("Ligue a ignição")));
    // Loads: refused once and twice are tried again from the reset; always refused gives up
    // after the third attempt.
    EXPECT_EQ(Carregamentos(Quadros, 103), 2);
    EXPECT_EQ(Carregamentos(Quadros, 104), 3);
    EXPECT_EQ(Carregamentos(Quadros, 105), TLogicaBuscaAutomatica::MaxTentativasCarga);
    EXPECT_EQ(Vista.Statuses.value(105).last(), QStringLiteral("FalhaCarga"));
    // The device's message is confirmed with its button 74, the question with its first option.
    EXPECT_EQ(DadosEnviados(106, ComandoTarvik::RespostaMensagem).value(0).right(5),
              QStringLiteral("00 4A"));
    EXPECT_EQ(DadosEnviados(108, 0x40).value(0).right(5), QStringLiteral("00 01"));
    // The native system: the device was hard-reset, the session discarded, and a new one
    // asked for sixteen seconds later; its connected event resumed the search.
    EXPECT_TRUE(Eventos.contains(QStringLiteral("EventCriaDiag 15")));
    EXPECT_NEAR(CriadaEm - hardReset, 200 + 200 + 16000, 1500);
    EXPECT_FALSE(Eventos.contains(QStringLiteral("NenhumSistemaComunicou")));
    EXPECT_EQ(Descartadas.size(), 2u) << "after the native system and at the end";

    // Every candidate is stored, with what the search found.
    const auto lida = CarregaListaDiagnosticosJson(ArquivoBusca());
    ASSERT_TRUE(lida);
    ASSERT_EQ(lida->Count(), Lista.Count());
    for (int i = 0; i < Lista.Count(); ++i) {
        SCOPED_TRACE(Lista.Items(i)->SistemaID());
        EXPECT_EQ(lida->Items(i)->SistemaID(), Lista.Items(i)->SistemaID());
        EXPECT_EQ(lida->Items(i)->Comunicou(), Lista.Items(i)->Comunicou());
        EXPECT_EQ(lida->Items(i)->Status(), Lista.Items(i)->Status());
    }
    EXPECT_EQ(lida->Items(2)->Status(), QStringLiteral("ComunicacaoOK TotalDeFalhas2)"));
    EXPECT_FALSE(lida->Items(1)->Comunicou());
}

TEST_F(BuscaAutomaticaTest, TheStopIsHonouredAtTheNextStepAfterTheWaitHasCountedOn) {
    Prepara({{101, Silencioso}, {102, Cenario(102)}});
    Inicia();
    ASSERT_TRUE(RodaAte([&] { return Em(101, ebaAguardaComunicacao); }));
    const qint64 inicio = Sim->Agora();
    Logica->PararBusca();
    EXPECT_TRUE(Vista.Linhas.contains(QStringLiteral("Status Aguarde")));
    ASSERT_TRUE(Termina());
    EXPECT_GE(Sim->Agora() - inicio, 29000) << "the wait is not cut short";
    EXPECT_FALSE(Vista.Statuses.contains(102)) << "the next system is never started";
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(Vista.Rodape_, QStringLiteral("FimBuscaAutomatica"));
    EXPECT_EQ(Eventos, QStringList{QStringLiteral("NenhumSistemaComunicou")});
    const auto lida = CarregaListaDiagnosticosJson(ArquivoBusca());
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->Count(), 2);
}

TEST_F(BuscaAutomaticaTest, BackWhileProbingLetsGoOfEveryDeviceEvent) {
    Prepara({{106, Cenario(106, R"("codigo": "U", "perde_apos_ms": 3000,
        "mensagens": [{"apos_ms": 1000, "passos": [{"mensagem": 30, "botoes": [5, 9]}]}])")}});
    Inicia();
    ASSERT_TRUE(RodaAte([&] { return Em(106, ebaAguardaComunicacao); }));
    const QHash<int, QStringList> antes = Vista.Statuses;
    Logica->Voltar();
    EXPECT_EQ(Eventos, QStringList{QStringLiteral("EventClose")});
    EXPECT_EQ(Timers->Ligados(), 0);
    // The screen goes; the device's later message and link drop reach nothing.
    Logica.reset();
    Quadros.clear();
    QString erro;
    for (int i = 0; i < 8000 && erro.isEmpty(); ++i)
        Diag->Tarvik().FazerLeitura(erro);
    EXPECT_EQ(Diag->Tarvik().ProtocoloAtivo(), protInativo) << "the frames did arrive";
    EXPECT_TRUE(DadosEnviados(0, ComandoTarvik::RespostaMensagem).isEmpty());
    EXPECT_EQ(Vista.Statuses, antes);
}

TEST_F(BuscaAutomaticaTest, ALostLinkEndsTheSearchAndKeepsTheResultsSoFar) {
    Prepara({{102, Cenario(102)}, {101, Silencioso}, {103, Cenario(103)}});
    Inicia();
    ASSERT_TRUE(RodaAte([&] { return Em(101, ebaAguardaComunicacao); }));
    Link->PuxaCabo();
    ASSERT_TRUE(Termina());
    EXPECT_EQ(Eventos, QStringList{QStringLiteral("PerdaDeComunicacao")});
    EXPECT_FALSE(Vista.Statuses.contains(103));
    const auto lida = CarregaListaDiagnosticosJson(ArquivoBusca());
    ASSERT_TRUE(lida);
    ASSERT_EQ(lida->Count(), 3);
    EXPECT_TRUE(lida->Items(0)->Comunicou());
    EXPECT_EQ(lida->Items(0)->Status(), SemFalhas);
    EXPECT_FALSE(lida->Items(1)->Comunicou());
}

TEST_F(BuscaAutomaticaTest, AListWithoutAdapterProgrammingShowsNothing) {
    Prepara({{101, Cenario(101), QString()}, {102, Cenario(102), QString()}});
    Inicia();
    Timers->Roda(5000);
    EXPECT_EQ(Eventos, QStringList{QStringLiteral("NenhumSistemaAdapOBDII")});
    EXPECT_FALSE(Vista.Mostrada);
    EXPECT_TRUE(Vista.Statuses.isEmpty());
    EXPECT_EQ(Timers->Ligados(), 0);
}

TEST_F(BuscaAutomaticaTest, NoSystemAnsweringIsReportedAfterTheFileIsWritten) {
    Prepara({{101, Silencioso}});
    Inicia();
    ASSERT_TRUE(Termina());
    EXPECT_EQ(Eventos, QStringList{QStringLiteral("NenhumSistemaComunicou")});
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(Vista.Rodape_, QStringLiteral("FimBuscaAutomatica"));
    const auto lida = CarregaListaDiagnosticosJson(ArquivoBusca());
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->Count(), 1);
    EXPECT_EQ(lida->Items(0)->Status(), QStringLiteral("NaoComunicou"));
}

TEST_F(BuscaAutomaticaTest, ANativeSystemWhoseDeviceNeverComesBackIsGivenUp) {
    Prepara({{700, Cenario(700)}, {102, Cenario(102)}});
    // The device is back on its port, but its connected event never arrives: it is sought
    // again every few seconds until the limit.
    int procuras = 0;
    AoLocalizar = [&] {
        ++procuras;
        Diag->Tarvik().Conectar(QStringLiteral("/dev/ttyUSB0"), tcUSB);
    };
    Inicia();
    ASSERT_TRUE(RodaAte(
        [&] { return Vista.Statuses.value(700).contains(QStringLiteral("NaoComunicou")); }));
    // The limit, then the pause of any move to a step.
    EXPECT_EQ(Sim->Agora() - CriadaEm, TLogicaBuscaAutomatica::LimiteReconexaoMs + 200);
    EXPECT_EQ(procuras, 10);
    ASSERT_TRUE(RodaAte([&] { return Vista.Statuses.contains(102); }));
    EXPECT_EQ(Vista.Linha(700)->Imagem, Nok);
    ASSERT_TRUE(Termina());
    EXPECT_EQ(Rows(), (QList<TLinhaBusca>{{102, "SISTEMA 102", SemFalhas, Ok}}));
    EXPECT_FALSE(Lista.Items(0)->Comunicou());
}

TEST_F(BuscaAutomaticaTest, ADeviceMissedByItsFirstSearchAfterTheNativeSystemIsSoughtAgain) {
    Prepara({{700, Cenario(700)}, {102, Cenario(102)}});
    // Still rebooting after its hard reset, the device misses the first search on its port.
    int procuras = 0;
    AoLocalizar = [&] {
        if (++procuras > 1)
            Diag->Tarvik().LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0"));
    };
    Inicia();
    ASSERT_TRUE(Termina());
    EXPECT_EQ(procuras, 2);
    EXPECT_EQ(Rows(), (QList<TLinhaBusca>{{700, "SISTEMA 700", SemFalhas, Ok},
                                          {102, "SISTEMA 102", SemFalhas, Ok}}));
}

TEST_F(BuscaAutomaticaTest, OverBluetoothTheSessionStaysAndANativeSystemWaitsAfterItsReset) {
    Prepara({{700, Cenario(700)}, {102, Cenario(102)}}, tcBluetooth);
    RastroTeste rastro;
    Inicia();
    // The trace is read before the end of the search saves (and empties) it.
    ASSERT_TRUE(RodaAte([&] { return Vista.Statuses.contains(102); }));
    const QStringList linhas = rastro.Linhas();
    ASSERT_TRUE(Termina());
    EXPECT_EQ(Rows(), (QList<TLinhaBusca>{{700, "SISTEMA 700", SemFalhas, Ok},
                                          {102, "SISTEMA 102", SemFalhas, Ok}}));
    EXPECT_TRUE(Eventos.isEmpty()) << "no new session, no error";
    EXPECT_TRUE(Descartadas.empty());
    ASSERT_TRUE(Diag);
    EXPECT_TRUE(Diag->Tarvik().Conectado());
    // In this order, among the device's frames.
    qsizetype onde = 0;
    for (const char* linha : {"Sistema Nativo", "BLUETOOTH", "Reset Tarvik OK", "Aguarda 2s"}) {
        onde = linhas.indexOf(QString::fromUtf8(linha), onde);
        ASSERT_GE(onde, 0) << linha;
    }
}

TEST_F(BuscaAutomaticaTest, AStoredSearchShowsTheSystemsThatAnsweredAndAClickChoosesOne) {
    Prepara({});
    for (int s : {101, 102, 103})
        Lista.Add(Candidato(s, QStringLiteral("V30102030405")));
    Lista.Items(0)->SetMontadoraDesc(QStringLiteral("VW"));
    Lista.Items(1)->SetComunicou(true);
    Lista.Items(1)->SetStatus(QStringLiteral("falhas: 2"));
    Lista.Items(2)->SetComunicou(true);
    Lista.Items(2)->SetStatus(QStringLiteral("falhas: 0"));
    Selecao = {};
    Logica->ChamaUltimaBusca(Lista, [this](TOrigemConexao origem) {
        Eventos.append(QStringLiteral("Click %1").arg(static_cast<int>(origem)));
    });
    EXPECT_EQ(Rows(), (QList<TLinhaBusca>{{102, "SISTEMA 102", "falhas: 2", Ok},
                                          {103, "SISTEMA 103", "falhas: 0", Ok}}));
    EXPECT_EQ(Vista.Rodape_, QStringLiteral("FimBuscaAutomatica"));
    EXPECT_TRUE(Vista.Linhas.contains(QStringLiteral("Cabecalho VW | PALIO 1.0 FIRE")));
    EXPECT_TRUE(Vista.Habilitada && Vista.Mostrada);
    EXPECT_FALSE(Vista.BotaoPararVisivel);
    EXPECT_EQ(Timers->Ligados(), 0);

    Logica->ClicaLinha(0); // the footer
    EXPECT_TRUE(Eventos.isEmpty());
    Logica->ClicaLinha(102);
    EXPECT_EQ(
        Eventos,
        QStringList{
            QStringLiteral("Click %1").arg(static_cast<int>(TOrigemConexao::ocBuscaAutomLista))});
    EXPECT_EQ(Selecao.SistemaID, 102);
    EXPECT_EQ(Selecao.SistemaDesc, QStringLiteral("SISTEMA 102"));
    EXPECT_EQ(Selecao.ModeloID, 100);
    EXPECT_EQ(Selecao.AdaptadorProg, QStringLiteral("V30102030405"));
    EXPECT_EQ(Selecao.IDAssociacao, 7) << "the pair's association is read";
}

} // namespace
} // namespace travenix::teste
