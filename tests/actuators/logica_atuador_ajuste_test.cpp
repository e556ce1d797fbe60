// The actuator and adjustment screen's logic on the hub and the device simulator in process,
// its timers on the simulator's clock: the start and its refusals, the buttons' commands, the
// live lines and the reading cadence, the device's notices, signalling, questions and data
// requests, the user's exit and the device's end of test, the silence watch and lost links.
#include "diagnosis/model/valor_parametro.h"
#include "sessao_atuador_teste.h"
#include "support/rastro_teste.h"

using namespace travenix;
using namespace travenix::teste;

namespace {

// Each case makes the start fail a different way, and all must end the same way. A waiting status
// appears 200 ms after opening, the failure message comes no sooner than 500 ms after that status
// closes, and the screen closes only once the user confirms.
TEST_F(LogicaAtuadorAjusteTest, AFailedStartIsToldAndItsConfirmationCloses) {
    const struct {
        const char* Caso;
        int ID;
        TTipoTeste Tipo;
        QByteArray Atuadores, Ajustes;
    } casos[] = {
        {"actuator refused as it is configured", 7, ttAtuador,
         R"([{"id": 7, "configura": [{"recusa": "F6"}]}])", "[]"},
        {"adjustment refused as it starts", 22, ttAjuste, "[]",
         R"([{"id": 22, "inicia": [{"recusa": "FA"}]}])"},
        {"adjustment the device does not know", 22, ttAjuste, AtuadoresCenario, "[]"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        ASSERT_NO_FATAL_FAILURE(Liga(c.Atuadores, c.Ajustes));
        // Taken on the simulator's clock just before opening, so the 200 ms below is measured from
        // Abre.
        const qint64 aberto = Sim->Agora();
        ASSERT_TRUE(Abre(c.ID, c.Tipo));
        ASSERT_TRUE(AteLinha(FalhaInicio, 8000));
        EXPECT_EQ(View->Momento(QStringLiteral("Status Aguarde")) - aberto, 200);
        EXPECT_GE(View->Momento(FalhaInicio) - View->Momento(QStringLiteral("FechaStatus")), 500);
        // Three seconds with no event show that the failure does not close the screen by itself.
        Roda(3000);
        EXPECT_TRUE(Eventos.isEmpty()) << "the message waits for the user";
        View->Confirma();
        EXPECT_EQ(Eventos, QStringList{Fechou});
        // The last view line hides the messages, so confirming also clears what the failure
        // showed.
        EXPECT_EQ(View->Linhas.last(), QStringLiteral("EscondeMensagens"));
    }
}

// One id is in no scenario, and ids 7 and 21 are opened as the other kind (7 is an actuator and 21
// an adjustment in the scenarios), so a wrong kind counts as not in the session.
TEST_F(LogicaAtuadorAjusteTest, OpenOnATestNotInTheSessionShowsAndHooksNothing) {
    const struct {
        int ID;
        TTipoTeste Tipo;
    } casos[] = {{99, ttAtuador}, {7, ttAjuste}, {21, ttAtuador}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ID);
        // The device is set to send message 601 2000 ms in; the end of the case checks which view
        // it reaches.
        ASSERT_NO_FATAL_FAILURE(
            Liga(AtuadoresCenario, AjustesCenario,
                 R"(, "mensagens": [{"apos_ms": 2000, "passos": [{"mensagem": 601}]}])"));
        Enviados.clear();
        EXPECT_FALSE(Abre(c.ID, c.Tipo));
        EXPECT_TRUE(LinhasCom(QStringLiteral("Monta")).isEmpty());
        // No timer is running after the refused open.
        EXPECT_EQ(Timers->Ligados(), 0);
        Roda(3000);
        EXPECT_TRUE(Enviados.isEmpty()) << Enviados.join(u' ');
        // The device's message still reaches the hub, whose handler stayed in place.
        QString erro;
        // The read is made by hand because the refused screen runs no timer that would read the
        // link.
        Diag->Tarvik().FazerLeitura(erro);
        EXPECT_TRUE(Vista.Linhas.contains(QStringLiteral("Informacao Acelere")));
        EXPECT_FALSE(View->Linhas.contains(QStringLiteral("Informacao Acelere")));
    }
}

// Test 9 has only the off and add captions, so its buttons 0 and 1 send DecAtuador and
// PassoAtuador. Tests 7 and 21 are not started on opening. Their first click, whichever button it
// is, only sends the start, and the buttons' own commands begin with the next click.
TEST_F(LogicaAtuadorAjusteTest, EachButtonSendsItsOwnCommandAndANotStartedTestStartsFirst) {
    using namespace ComandoTarvik;
    const struct {
        int ID;
        TTipoTeste Tipo;
        QString Monta;
        QList<int> Cliques;
        QList<quint8> Comandos;
    } casos[] = {
        {8,
         ttAtuador,
         QString::fromUtf8("Monta ventoinha [1:rotação (RPM)|2:tensão da bateria|4:pressão do "
                           "coletor] [MAIS|MENOS|PASSO]"),
         {0, 1, 2},
         {IncAtuador, DecAtuador, PassoAtuador}},
        {9,
         ttAtuador,
         QString::fromUtf8("Monta lâmpada de anomalia [] [APAGAR|PISCAR]"),
         {0, 1},
         {DecAtuador, PassoAtuador}},
        {22,
         ttAjuste,
         QStringLiteral("Monta marcha lenta [] [MAIS|MENOS|PASSO]"),
         {0, 1, 2},
         {IncAjuste, DecAjuste, PassoAjuste}},
        {7,
         ttAtuador,
         QString::fromUtf8("Monta bomba de combustível [] [LIGAR|DESLIGAR]"),
         {1, 0, 1},
         {IniciaAtuador, IncAtuador, DecAtuador}},
        {21,
         ttAjuste,
         QString::fromUtf8("Monta adaptação da borboleta [] [INICIAR]"),
         {0, 0},
         {IniciaAjuste, IncAjuste}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ID);
        ASSERT_NO_FATAL_FAILURE(Liga());
        ASSERT_NO_FATAL_FAILURE(IniciaTeste(c.ID, c.Tipo));
        EXPECT_EQ(View->Linhas.first(), QStringLiteral("Botoes 1"));
        EXPECT_EQ(LinhasCom(QStringLiteral("Monta")), QStringList{c.Monta});
        EXPECT_EQ(View->Disposicao.Botoes.size(), Tela->Botoes().size());
        QStringList esperados;
        for (quint8 comando : c.Comandos)
            esperados << Codigo(comando);
        // Taken before any click; after the loop it must be true exactly when the first expected
        // command is not a start.
        const bool iniciado = Tela->Teste()->Iniciado();
        for (int clique : c.Cliques) {
            View->Linhas.clear();
            // Read before the click, because the click itself may start the test.
            const bool comando = Tela->Teste()->Iniciado();
            Tela->ComandoBotao(clique);
            // A command to a started test takes the buttons away while it is sent.
            EXPECT_EQ(LinhasCom(QStringLiteral("Botoes")),
                      comando ? (QStringList{"Botoes 0", "Botoes 1"}) : QStringList{});
            EXPECT_TRUE(Tela->Teste()->Iniciado());
        }
        EXPECT_EQ(iniciado,
                  c.Comandos.first() != IniciaAtuador && c.Comandos.first() != IniciaAjuste);
        // The filter keeps codes that begin with 2, where every expected command here falls, and
        // leaves out other traffic.
        EXPECT_EQ(Enviados.filter(QRegularExpression(QStringLiteral("^2"))), esperados);
        // A further second without events shows that no command closed the screen.
        Roda(1000);
        EXPECT_TRUE(Eventos.isEmpty());
    }
}

// The device is made to ignore one command. An unanswered increment or step shows the actuation
// failure and keeps the buttons hidden until the user confirms. An unanswered decrement brings the
// buttons back and leaves the test running.
TEST_F(LogicaAtuadorAjusteTest, ACommandTheDeviceDoesNotAnswerFailsTheTestButDecrementOnlyTraces) {
    const struct {
        quint8 Comando;
        int Botao;
        bool FalhaAcionar;
    } casos[] = {{ComandoTarvik::IncAtuador, 0, true},
                 {ComandoTarvik::PassoAtuador, 2, true},
                 {ComandoTarvik::DecAtuador, 1, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Botao);
        ASSERT_NO_FATAL_FAILURE(Liga());
        ASSERT_NO_FATAL_FAILURE(IniciaTeste(8, ttAtuador));
        Sim->Injecao().ComandosSemResposta = {c.Comando};
        Tela->ComandoBotao(c.Botao);
        // Cleared right after the click, so only that one command goes unanswered.
        Sim->Injecao().ComandosSemResposta.clear();
        Roda(1000);
        EXPECT_EQ(View->Linhas.contains(FalhaAcionar), c.FalhaAcionar);
        EXPECT_EQ(LinhasCom(QStringLiteral("Botoes")).last(),
                  c.FalhaAcionar ? QStringLiteral("Botoes 0") : QStringLiteral("Botoes 1"));
        EXPECT_TRUE(Eventos.isEmpty());
        if (c.FalhaAcionar) {
            View->Confirma();
            EXPECT_EQ(Eventos, QStringList{Fechou});
        } else {
            EXPECT_EQ(Tela->Estado(), TEstadoTeste::Rodando);
        }
    }
}

// In test 8, parameter 1 holds still, parameter 2 ramps and parameter 4 is never sent, so the
// count of Valor lines for each shows when a line is redrawn.
TEST_F(LogicaAtuadorAjusteTest, ALineIsRedrawnOnlyWhenItsRawValueChanges) {
    ASSERT_NO_FATAL_FAILURE(Liga());
    ASSERT_NO_FATAL_FAILURE(IniciaTeste(8, ttAtuador));
    Roda(3000);
    EXPECT_EQ(LinhasCom(QStringLiteral("Valor 1 ")).size(), 1) << "a steady value is drawn once";
    EXPECT_GT(LinhasCom(QStringLiteral("Valor 2 ")).size(), 5) << "a ramp is drawn as it moves";
    EXPECT_TRUE(LinhasCom(QStringLiteral("Valor 4 ")).isEmpty()) << "never sent: stays empty";
    // The first line of parameter 1 must carry exactly the text FormataValorParametro gives for
    // its current value.
    EXPECT_EQ(LinhasCom(QStringLiteral("Valor 1 ")).first(),
              QStringLiteral("Valor 1 ") +
                  FormataValorParametro(Diag->GetParam(1)->Value(), 0x82, {}));
}

// Ticks holds the period of each timer tick. With parameters (test 8) a cycle is 25 + 100 = 125
// ms, so 2000 ms gives about 16 reads, at least 15. Without parameters (test 9) a read every 100
// ms gives about 20, at least 19.
TEST_F(LogicaAtuadorAjusteTest, ReadsEvery25MsAndRefreshesWithParametersAndEvery100MsWithout) {
    const struct {
        int ID;
        bool Parametros;
    } casos[] = {{8, true}, {9, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ID);
        ASSERT_NO_FATAL_FAILURE(Liga());
        ASSERT_NO_FATAL_FAILURE(IniciaTeste(c.ID, ttAtuador));
        // Begun after the start, so the reads counted are those of the two seconds below.
        RastroTeste rastro;
        Ticks.clear();
        Roda(2000);
        const auto leituras =
            rastro.Linhas().filter(QStringLiteral("tmrLerFrames - entrou")).size();
        const auto de25 = Ticks.count(25);
        const auto de100 = Ticks.count(100);
        EXPECT_EQ(de25 + de100, Ticks.size()) << "no other timer ticks";
        if (c.Parametros) {
            // Each read 25 ms after the refresh, each refresh 100 ms after the read.
            EXPECT_EQ(de25, leituras);
            // The two periods alternate, so their counts differ by at most one.
            EXPECT_LE(std::abs(de100 - de25), 1);
            EXPECT_GE(de25, 15);
        } else {
            EXPECT_EQ(de25, 0);
            EXPECT_EQ(de100, leituras) << "no refresh between the reads";
            EXPECT_GE(de100, 19);
            EXPECT_TRUE(LinhasCom(QStringLiteral("Valor")).isEmpty());
        }
    }
}

// Cases are named after the device message that carries the notice. A plain status closes after
// 1000 ms and a timed one after its own tempo_ms (2600 here). In the last case, a plain status
// sent 1000 ms into a 5000 ms timed notice replaces it, and the close comes 1000 ms after the
// replacement.
TEST_F(LogicaAtuadorAjusteTest, TimedNoticesCloseWhenTheirTimeIsUpAndANewerOneReplacesIt) {
    const struct {
        const char* Caso;
        QByteArray Passos;
        qint64 Duracao;
    } casos[] = {
        {"46h", R"([{"status": 601}])", 1000},
        {"47h", R"([{"status2": 601}])", 1000},
        {"53h", R"([{"temporizada": 601, "tempo_ms": 2600}])", 2600},
        {"53h then 46h", R"([{"temporizada": 602, "tempo_ms": 5000}, {"espera_ms": 1000},
                            {"status": 601}])",
         1000},
    };
    const QString aviso = QStringLiteral("Informacao Acelere");
    const QString fecha = QStringLiteral("EscondeMensagemStatus");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        ASSERT_NO_FATAL_FAILURE(
            Liga(QByteArrayLiteral(R"([{"id": 9, "inicia": )") + c.Passos + "}]", "[]"));
        ASSERT_NO_FATAL_FAILURE(IniciaTeste(9, ttAtuador));
        ASSERT_TRUE(AteLinha(fecha, 8000));
        ASSERT_GE(View->Momento(aviso), 0);
        EXPECT_EQ(View->Momento(fecha) - View->Momento(aviso), c.Duracao);
        EXPECT_EQ(View->Linhas.count(fecha), 1);
        // The status is closed right before each notice is shown.
        EXPECT_EQ(View->Linhas.at(View->Linhas.indexOf(aviso) - 1), QStringLiteral("FechaStatus"));
    }
}

// Message 600 puts "Pisque os faróis" on the status line right after the status is closed, then
// toggles its visibility. Eleven LinhaStatusVisivel lines, starting and ending visible, make ten
// changes. Camada 0 and Camada 1 mark the buttons going away and coming back 2000 ms apart, and
// Camada 1 is the last line.
TEST_F(LogicaAtuadorAjusteTest, SignallingBlinksTheStatusTenTimesWithTheButtonsAwayForTwoSeconds) {
    ASSERT_NO_FATAL_FAILURE(Liga(R"([{"id": 9, "inicia": [{"sinalizacao": 600}]}])", "[]"));
    ASSERT_NO_FATAL_FAILURE(IniciaTeste(9, ttAtuador));
    ASSERT_TRUE(AteLinha(QStringLiteral("Camada 1"), 4000));
    const qsizetype inicio =
        View->Linhas.indexOf(QString::fromUtf8("LinhaStatus Pisque os faróis"));
    ASSERT_GE(inicio, 1);
    EXPECT_EQ(View->Linhas.at(inicio - 1), QStringLiteral("FechaStatus"));
    EXPECT_EQ(View->Momento(QStringLiteral("Camada 1")) - View->Momento(QStringLiteral("Camada 0")),
              2000);
    QStringList visivel;
    for (const QString& l : View->Linhas.mid(inicio))
        if (l.startsWith(QStringLiteral("LinhaStatusVisivel")))
            visivel << l.section(u' ', 1);
    EXPECT_EQ(visivel.join(u' '), QStringLiteral("1 0 1 0 1 0 1 0 1 0 1"));
    EXPECT_EQ(View->Linhas.last(), QStringLiteral("Camada 1"));
}

// The question shows its buttons with their codes. Pressing one sends that code as the answer to
// the message, and the device's reply for that button (status 602 or 603) is what shows next.
TEST_F(LogicaAtuadorAjusteTest, AQuestionIsAnsweredWithThePressedButtonsCode) {
    const struct {
        int Botao;
        QString Resposta, Seguinte;
    } casos[] = {{1, QStringLiteral("00 01"), QStringLiteral("Informacao Solte o pedal")},
                 {2, QStringLiteral("00 02"), QStringLiteral("Informacao Pressione o pedal")}};
    const QString pergunta =
        QStringLiteral("PerguntaBotoes Informacao Pronto? [OK|00 01] [Cancelar|00 02]");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Botao);
        ASSERT_NO_FATAL_FAILURE(Liga(R"([{"id": 9, "inicia": [{"mensagem": 605, "botoes": [1, 2],
            "respostas": {"1": [{"status": 602}], "2": [{"status": 603}]}}]}])",
                                     "[]"));
        ASSERT_NO_FATAL_FAILURE(IniciaTeste(9, ttAtuador));
        ASSERT_TRUE(AteLinha(pergunta, 3000));
        // One second of trace after the question appears must show no read of the link.
        RastroTeste rastro;
        Roda(1000);
        EXPECT_FALSE(rastro.Linhas().contains(QStringLiteral("tmrLerFrames - FazerLeitura")))
            << "no reading while the question is open";
        View->ClicaBotao(c.Botao);
        EXPECT_EQ(DadosEnviados(ComandoTarvik::RespostaMensagem), QStringList{c.Resposta});
        EXPECT_TRUE(AteLinha(c.Seguinte, 1000));
    }
}

// Each case asks for four characters through entry 604 with the given kind. The device replies
// with status 602 when the typed text is one it accepts and 603 otherwise. Typed or cancelled,
// exactly one answer goes out and the request closes once; a cancel answers with a single 00 and
// gets the other reply.
TEST_F(LogicaAtuadorAjusteTest, ADataRequestTakesTheAdjustmentsKindAndAnswersEvenWhenCancelled) {
    const struct {
        const char* Caso;
        int ID;
        TTipoTeste Tipo;
        int Entrada;
        const char* Digitado;
        int TipoPedido;
        QString Dados;
        QString Seguinte;
    } casos[] = {
        {"adjustment of kind 2", 22, ttAjuste, 2, "0850", 2, QStringLiteral("04 48 56 53 48"),
         QStringLiteral("Informacao Solte o pedal")},
        {"adjustment without a kind", 21, ttAjuste, 1, "1A", 1, QStringLiteral("02 01 0A"),
         QStringLiteral("Informacao Solte o pedal")},
        {"actuator", 9, ttAtuador, 1, "1A", 1, QStringLiteral("02 01 0A"),
         QStringLiteral("Informacao Solte o pedal")},
        {"cancelled", 9, ttAtuador, 1, nullptr, 1, QStringLiteral("00"),
         QStringLiteral("Informacao Pressione o pedal")},
        {"answer not taken", 9, ttAtuador, 1, "1A", 1, QStringLiteral("02 01 0A"), FalhaAcionar},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QByteArray entrada =
            QByteArrayLiteral(R"(, "configura": [{"entrada": 604, "qtd": 4, "tipo": )") +
            QByteArray::number(c.Entrada) + QByteArrayLiteral(R"(, "aceitas": ["0850", "1A"],
                "aceita": [{"status": 602}], "outra": [{"status": 603}]}]})");
        const QByteArray teste =
            QByteArrayLiteral("[{\"id\": ") + QByteArray::number(c.ID) + entrada + "]";
        ASSERT_NO_FATAL_FAILURE(
            Liga(c.Tipo == ttAtuador ? teste : "[]", c.Tipo == ttAjuste ? teste : "[]"));
        ASSERT_TRUE(Abre(c.ID, c.Tipo));
        // Waits until the view is actually asking for data before reading what it shows.
        ASSERT_TRUE(RodaAte([&] { return View->PedindoDados(); }, 3000));
        // The request shows the upper-cased title, the prompt, the kind and the length 4.
        EXPECT_EQ(LinhasCom(QStringLiteral("PedeDados")),
                  QStringList{QStringLiteral("PedeDados %1 | %2 | %3 4")
                                  .arg(TraduzUpper(QStringLiteral("EntradaDados")),
                                       QString::fromUtf8("Digite a rotação (4 chr)"))
                                  .arg(c.TipoPedido)});
        // In the last case the device ignores the answer, which must show the actuation failure
        // and wait for the user.
        const bool falha = c.Seguinte == FalhaAcionar;
        if (falha)
            Sim->Injecao().ComandosSemResposta = {ComandoTarvik::RespondeEntradaDados};
        // Cleared so that the answer is the only data frame counted.
        Enviados.clear();
        Quadros.clear();
        if (c.Digitado)
            View->Digita(QString::fromUtf8(c.Digitado));
        else
            View->Cancela();
        EXPECT_EQ(View->Linhas.count(QStringLiteral("FechaPedeDados")), 1);
        EXPECT_EQ(DadosEnviados(ComandoTarvik::RespondeEntradaDados), QStringList{c.Dados});
        ASSERT_TRUE(AteLinha(c.Seguinte, 2000));
        if (falha) {
            EXPECT_TRUE(Eventos.isEmpty());
            View->Confirma();
            EXPECT_EQ(Eventos, QStringList{Fechou});
        }
    }
}

// Test 8 has parameter lines, and leaving it sends three commands in the order listed; adjustment
// 22 needs only its finish. Either way the close event arrives and nothing else follows.
TEST_F(LogicaAtuadorAjusteTest, TheUserExitEndsTheTestAndTheTwoClosingStepsHandBack) {
    using namespace ComandoTarvik;
    const struct {
        int ID;
        TTipoTeste Tipo;
        QList<quint8> Comandos;
    } casos[] = {{8, ttAtuador, {ComandoFinalizaContinuo, FinalizaAtuador, LimpaPIDS}},
                 {22, ttAjuste, {FinalizaAjuste}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ID);
        ASSERT_NO_FATAL_FAILURE(Liga());
        ASSERT_NO_FATAL_FAILURE(IniciaTeste(c.ID, c.Tipo));
        Roda(500);
        Enviados.clear();
        Tela->Sair();
        ASSERT_TRUE(AteEvento(3000));
        EXPECT_EQ(Eventos, QStringList{Fechou});
        QStringList esperados;
        for (quint8 comando : c.Comandos)
            esperados << Codigo(comando);
        // Codes starting with 2 or 3 take in every expected command and leave out other traffic.
        EXPECT_EQ(Enviados.filter(QRegularExpression(QStringLiteral("^(2|3)"))), esperados);
        // The end of test ran the two half-second steps, then the session forgot the test.
        EXPECT_EQ(MomentoEvento - View->Momento(QStringLiteral("EscondeMensagens")), 1000);
        // Everything that held the test lets go of it: the simulator, the screen, and the session
        // for both kinds.
        EXPECT_FALSE(Sim->EmTeste());
        EXPECT_EQ(Tela->Teste(), nullptr);
        EXPECT_EQ(Diag->AtuadorEmUso(), nullptr);
        EXPECT_EQ(Diag->AjusteEmUso(), nullptr);
        EXPECT_EQ(Tela->Estado(), TEstadoTeste::Terminado);
        // Twelve more seconds bring no second close event.
        Roda(12000);
        EXPECT_EQ(Eventos, QStringList{Fechou});
    }
}

TEST_F(LogicaAtuadorAjusteTest, ExitAfterTheDeviceEndedTheTestDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(Liga(R"([{"id": 9, "decrementa": [{"fim": true}]}])", "[]"));
    ASSERT_NO_FATAL_FAILURE(IniciaTeste(9, ttAtuador));
    // Button 0 of test 9 sends the decrement, which this scenario answers with the end of test.
    Tela->ComandoBotao(0);
    ASSERT_TRUE(RodaAte([&] { return Tela->Estado() == TEstadoTeste::Fechando; }, 1000));
    EXPECT_FALSE(Diag->Tarvik().EmAtuador());
    Enviados.clear();
    // Sair while already closing keeps the state and sends no finish of its own.
    Tela->Sair();
    EXPECT_EQ(Tela->Estado(), TEstadoTeste::Fechando);
    ASSERT_TRUE(AteEvento(2000));
    EXPECT_FALSE(Enviados.contains(Codigo(ComandoTarvik::FinalizaAtuador))) << Enviados.join(u' ');
    EXPECT_EQ(MomentoEvento - View->Momento(QStringLiteral("EscondeMensagens")), 1000);
    Roda(12000);
    EXPECT_EQ(Eventos, QStringList{Fechou});
}

// The scenario's finish has no steps, so the device never reports the end of test. The screen
// waits 10000 ms, hides its messages and closes after the usual 1000 ms, 11000 ms after the exit.
TEST_F(LogicaAtuadorAjusteTest, ExitClosesTenSecondsLaterWhenTheDeviceNeverReportsTheEnd) {
    ASSERT_NO_FATAL_FAILURE(Liga(R"([{"id": 9, "finaliza": []}])", "[]"));
    ASSERT_NO_FATAL_FAILURE(IniciaTeste(9, ttAtuador));
    const qint64 saiu = Sim->Agora();
    Tela->Sair();
    EXPECT_EQ(Tela->Estado(), TEstadoTeste::Saindo);
    EXPECT_EQ(Enviados, QStringList{Codigo(ComandoTarvik::FinalizaAtuador)});
    ASSERT_TRUE(AteEvento(15000));
    EXPECT_EQ(Eventos, QStringList{Fechou});
    EXPECT_EQ(View->Momento(QStringLiteral("EscondeMensagens")) - saiu, 10000);
    EXPECT_EQ(MomentoEvento - saiu, 11000);
}

TEST_F(LogicaAtuadorAjusteTest, AnUnansweredFinishIsToldAndItsConfirmationCloses) {
    ASSERT_NO_FATAL_FAILURE(Liga());
    ASSERT_NO_FATAL_FAILURE(IniciaTeste(9, ttAtuador));
    // Here the finish itself goes unanswered, unlike the case above where only the end of test
    // never comes.
    Sim->Injecao().ComandosSemResposta = {ComandoTarvik::FinalizaAtuador};
    Tela->Sair();
    EXPECT_EQ(View->Linhas.last(), FalhaAcionar);
    // The wait for the device's end of test went with the failure: only the user closes.
    Roda(12000);
    EXPECT_TRUE(Eventos.isEmpty());
    View->Confirma();
    EXPECT_EQ(Eventos, QStringList{Fechou});
}

// After the device ends test 8, the closing sends Parada and sends it again while the device keeps
// streaming. If a resend is answered, the screen closes normally after two. If none ever is, a
// third goes out and the link is reported lost.
TEST_F(LogicaAtuadorAjusteTest, ClosingReSendsTheStopToADeviceStillStreamingAndReadsUntilItEnds) {
    const struct {
        const char* Caso;
        bool ParaNoReenvio;
        QString Evento;
        int Paradas;
    } casos[] = {{"the stop sent again is answered", true, Fechou, 2},
                 {"the device never stops", false, Perda, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        ASSERT_NO_FATAL_FAILURE(Liga(R"([{"id": 8, "incrementa": [{"fim": true}]}])", "[]"));
        ASSERT_NO_FATAL_FAILURE(IniciaTeste(8, ttAtuador));
        Roda(500);
        // The closing's stop and clearing go unanswered and the device streams on.
        Sim->Injecao().ComandosSemResposta = {Parada, ComandoTarvik::LimpaPIDS};
        QList<qint64> paradas;
        // The hook sees every frame sent. It logs the time of each Parada and, in the first case,
        // makes the device answer again once LimpaPIDS goes out, so the next Parada is answered.
        Diag->Tarvik().SetEvent_BytesEnviados([&](const HexaString& frame) {
            const QString codigo = GetByteHexa(frame.mid(2), 1);
            if (codigo == Codigo(Parada))
                paradas.append(Sim->Agora());
            else if (codigo == Codigo(ComandoTarvik::LimpaPIDS) && c.ParaNoReenvio)
                Sim->Injecao().ComandosSemResposta.clear();
        });
        Tela->ComandoBotao(0); // the device ends the test
        ASSERT_TRUE(AteEvento(60000));
        EXPECT_EQ(Eventos, QStringList{c.Evento});
        ASSERT_EQ(paradas.size(), c.Paradas);
        EXPECT_EQ(Sim->EmContinuo(), !c.ParaNoReenvio);
        if (c.ParaNoReenvio) {
            // Closed once the stream had been quiet for a while, and the session forgot the test.
            EXPECT_GE(MomentoEvento - paradas.last(), 1000);
            EXPECT_LT(MomentoEvento - paradas.last(), 3000);
            EXPECT_EQ(Diag->AtuadorEmUso(), nullptr);
        }
        // Cleared so that the next case starts with a device that answers everything.
        Sim->Injecao().ComandosSemResposta.clear();
    }
}

// Test 8 streams and test 9 does not. A silent stream is lost after six seconds with no probe,
// unless the scenario started it with keepalive off. A quiet test is probed every six quiet
// seconds, with ConexaoAtiva for a .v4 file and DiagnosticoAtivo otherwise, and is lost only when
// a probe goes unanswered.
TEST_F(LogicaAtuadorAjusteTest, TheSilenceWatchLosesAStreamAfterSixSecondsAndProbesAQuietTest) {
    const struct {
        const char* Caso;
        int ID;
        QByteArray Atuadores;
        bool V4;
        bool Silencia;
        bool Perde;
        quint8 Sonda;
    } casos[] = {
        {"stream falls silent", 8, AtuadoresCenario, false, true, true, 0},
        {"stream silent after the keep-alive stop", 8,
         R"([{"id": 8, "inicia": [{"keepalive": false}]}])", false, true, false, 0},
        {"quiet test, link holds", 9, AtuadoresCenario, false, false, false,
         ComandoTarvik::DiagnosticoAtivo},
        {"quiet V4 test, link holds", 9, AtuadoresCenario, true, false, false,
         ComandoTarvik::ConexaoAtiva},
        {"quiet test, device gone", 9, AtuadoresCenario, false, true, true,
         ComandoTarvik::DiagnosticoAtivo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        ASSERT_NO_FATAL_FAILURE(Liga(c.Atuadores, AjustesCenario));
        // Set before the test starts, since the probe differs between the .v4 and .flx cases.
        Selecao.ArquivoFlx = c.V4 ? QStringLiteral("00123.v4") : QStringLiteral("00123.flx");
        ASSERT_NO_FATAL_FAILURE(IniciaTeste(c.ID, ttAtuador));
        Roda(300);
        const qint64 silencio = Sim->Agora();
        // Silences the simulator from the current time onward.
        if (c.Silencia)
            Sim->Injecao().SilencioAposMs = silencio;
        Roda(20000);
        Sim->Injecao().SilencioAposMs = -1;
        if (c.Perde) {
            EXPECT_EQ(Eventos, QStringList{Perda});
            EXPECT_GE(MomentoEvento - silencio, 6000);
            EXPECT_LT(MomentoEvento - silencio, c.Sonda ? 10000 : 6300);
            // Losing the link stops every timer, so nothing fires on the dead screen.
            EXPECT_EQ(Timers->Ligados(), 0);
        } else {
            EXPECT_TRUE(Eventos.isEmpty()) << Eventos.join(u' ');
            EXPECT_EQ(Tela->Estado(), TEstadoTeste::Rodando);
        }
        if (c.Sonda) {
            const auto sondas = Enviados.count(Codigo(c.Sonda));
            // Over 20000 quiet ms, probes fall at 6, 12 and 18 s: three when answered, one when
            // the first goes unanswered and the link is lost.
            EXPECT_EQ(sondas, c.Perde ? 1 : 3) << "one probe every six quiet seconds";
        } else {
            EXPECT_FALSE(Enviados.contains(Codigo(ComandoTarvik::DiagnosticoAtivo)));
            EXPECT_FALSE(Enviados.contains(Codigo(ComandoTarvik::ConexaoAtiva)));
        }
    }
}

TEST_F(LogicaAtuadorAjusteTest, AReadErrorIsALostLink) {
    const struct {
        const char* Caso;
        std::function<void(TConexaoSimulador&)> Corta;
    } casos[] = {
        {"cable pulled",
         [](TConexaoSimulador& link) {
             link.PuxaCabo();
         }},
        {"link closed",
         [](TConexaoSimulador& link) {
             link.Desconectar();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        ASSERT_NO_FATAL_FAILURE(Liga());
        ASSERT_NO_FATAL_FAILURE(IniciaTeste(8, ttAtuador));
        Roda(500);
        const qint64 corte = Sim->Agora();
        c.Corta(*Link);
        ASSERT_TRUE(AteEvento(1000));
        EXPECT_EQ(Eventos, QStringList{Perda});
        // 125 ms is one read cycle of test 8 (25 + 100), so the very next read must report the
        // loss.
        EXPECT_LE(MomentoEvento - corte, 125);
        EXPECT_EQ(Timers->Ligados(), 0);
    }
}

// The device's protocol goes inactive after 3000 ms. The hub must end the open test through
// EncerraTeste rather than close every screen, and the screen then closes through its normal
// ending, 1000 ms after hiding its messages.
TEST_F(LogicaAtuadorAjusteTest, TheHubEndsTheTestWhenTheProtocolGoesInactive) {
    ASSERT_NO_FATAL_FAILURE(Liga(AtuadoresCenario, AjustesCenario, R"(, "perde_apos_ms": 3000)"));
    int telasFechadas = 0;
    // Counts calls to FechaTelas, which must stay at zero.
    Logica->SetEvent_FechaTelas([&] { ++telasFechadas; });
    Logica->SetEvent_EncerraTeste([this] { Tela->FechaForm(); });
    ASSERT_NO_FATAL_FAILURE(IniciaTeste(9, ttAtuador));
    ASSERT_TRUE(AteEvento(5000));
    EXPECT_EQ(Eventos, QStringList{Fechou});
    EXPECT_EQ(telasFechadas, 0);
    EXPECT_EQ(MomentoEvento - View->Momento(QStringLiteral("EscondeMensagens")), 1000);
}

} // namespace
