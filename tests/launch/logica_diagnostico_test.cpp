// The diagnosis hub's logic against the device simulator in process, its timers on the
// simulator's clock: preparation, questions, the vehicle link and its watches, and the endings.
#include "hub_diagnostico_teste.h"
#include "support/rastro_teste.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>

using namespace travenix;
using namespace travenix::teste;

namespace {

// The arguments are kind 8, the question, button 1 with value 258 and button 2 with value 2. 258
// is 0x0102, so button 1 reads "01 02", and button 2 reads "00 02". Kind 8 maps to command 3E,
// while kind 9 has no command and throws.
TEST(InfoAdicional, AnswersAsTwoByteTextsOnTheCommandOfItsKind) {
    TClassInfoAdicional info({8, QStringLiteral("Câmbio automático?"), 258, QStringLiteral("SIM"),
                              2, QStringLiteral("NÃO")});
    EXPECT_EQ(info.GetBtn1CodHex(), "01 02");
    EXPECT_EQ(info.GetBtn2CodHex(), "00 02");
    EXPECT_EQ(info.Comando(), "3E");
    info.FCodigo = 9;
    try {
        info.Comando();
        ADD_FAILURE() << "kind 9 has no command";
    } catch (const Falha& f) {
        EXPECT_STREQ(f.what(), "Código de Info inválido");
    }
}

// The keep-alive pause is scripted 2 s into the link and the resume at 20 s. The control unit
// answers 3.5 s after 12h, long enough for part of the countdown to show.
TEST_F(LogicaDiagnosticoTest, WholeRoadFromLoadingToAnIdleLinkWithKeepAlivePause) {
    RastroTeste rastro;
    // Two seconds after the link came up the device pauses the keep-alive, and resumes at 20 s.
    Inicia(123, Cenario(123, 3500, PerguntaAC,
                        R"([{"apos_ms": 2000, "passos": [{"keepalive": false}]},
                            {"apos_ms": 20000, "passos": [{"keepalive": true}]}])"));
    // The download writes the history record before the question is even asked.
    ASSERT_EQ(Historico.Count(), 1);
    EXPECT_EQ(Historico.Items(0)->SistemaID(), 123);
    EXPECT_EQ(Historico.Items(0)->NrSerie(), 100234u);
    EXPECT_TRUE(Historico.Items(0)->Comunicou());
    EXPECT_EQ(Vista.Atuadores,
              (QList<TLinhaTeste>{{7, QString::fromUtf8("bomba de combustível")}}));
    EXPECT_EQ(Vista.Ajustes,
              (QList<TLinhaTeste>{{21, QString::fromUtf8("adaptação da borboleta")}}));

    ASSERT_TRUE(Perguntou());
    EXPECT_TRUE(Logica->Showing());
    EXPECT_EQ(Vista.Aba, TAbaDiagnostico::tbiFalhasNew);
    // Only the status lines are kept, in order, from loading the faults to configuring the model.
    EXPECT_EQ(
        Vista.Linhas.filter(QStringLiteral("Status ")),
        (QStringList{"Status CarregandoFalhas", "Status CarregandoParametros",
                     "Status CarregandoAtuadores", "Status Aguarde", "Status ConfigurandoAdaptador",
                     "Status IniciandoCarga", "Status ConfigurandoModelo"}));
    EXPECT_EQ(Vista.Dialogos, QStringList{PerguntaAr});
    // "V30102030405" reaches the adapter as bytes 01..05. The model value 258 reaches the device
    // as 01 02.
    EXPECT_EQ(Sim->ProgramacaoAdaptador(), QByteArray::fromHex("0102030405"));
    EXPECT_EQ(Sim->Modelo(), QByteArray::fromHex("0102"));

    Vista.ClicaBotao(1);
    // Button 1 is recorded by the simulator as answer 1 to question 40h.
    EXPECT_EQ(Sim->RespostasInfo().value(0x40), 1);
    ASSERT_TRUE(ProtocoloAtivo());
    EXPECT_EQ(Logica->CodigoUCE(), "UCE-42");
    // The control unit answered 3.5 s after 12h: three seconds counted down, then no more.
    EXPECT_EQ(Vista.Contagem, (QStringList{"29", "28", "27"}));
    // The condition is never true, so this only passes 1.6 s of virtual time for the countdown to
    // end.
    RodaAte([] { return false; }, 1600);
    EXPECT_TRUE(Vista.Linhas.contains(QStringLiteral("Informacao ProtocoloAtivo")));
    EXPECT_EQ(Vista.Linhas.last(), "EscondeStatus");

    // Paused: the silence is not questioned, however long.
    ASSERT_TRUE(RodaAte([&] { return Logica->StopKeepAlive(); }, 3000));
    // The link checks sent up to the pause are counted. While paused, 20 s more must add none.
    const int checagens = Conta(Codigo(ComandoTarvik::DiagnosticoAtivo));
    RodaAte([&] { return !Logica->StopKeepAlive(); }, 20000);
    EXPECT_FALSE(Logica->StopKeepAlive());
    EXPECT_EQ(Conta(Codigo(ComandoTarvik::DiagnosticoAtivo)), checagens);
    // Resumed: past 4 s of silence the link is checked again, and it holds.
    RodaAte([] { return false; }, 10000);
    EXPECT_GT(Conta(Codigo(ComandoTarvik::DiagnosticoAtivo)), checagens);
    EXPECT_FALSE(Terminou());
    EXPECT_TRUE(rastro.Linhas().contains(QStringLiteral("TfrmDiagnostico.OnStopKeepAlive")));
    EXPECT_TRUE(rastro.Linhas().contains(QStringLiteral("OnStartKeepAlive")));
    // Exactly one frame carries "55 4A".
    EXPECT_EQ(Quadros.filter(QStringLiteral("55 4A")).size(), 1) << "the pause is acknowledged";

    // Sair only asks for confirmation, and Close comes after the yes.
    Logica->Sair();
    EXPECT_EQ(Vista.Dialogos.last(), "Pergunta Confirmacao ConfirmaFecharDiag");
    Vista.ClicaSim();
    EXPECT_EQ(Enviados.last(), Close);
}

// Recusas is how many loads the device refuses, and SemResposta leaves the load command
// unanswered. Cargas is the expected number of load commands sent, QtdCargas the logic's own
// count, and Dialogos the dialogs expected.
struct TCasoCarga {
    const char* Caso;
    int Recusas;
    bool SemResposta;
    int Cargas;
    quint8 QtdCargas;
    QStringList Dialogos;
};

// The record of a diagnosis names the cloud company and operator logged in when it started; a
// new operator (id -1) or nobody logged in is 0.
TEST_F(LogicaDiagnosticoTest, TheRecordCarriesTheNorviaLoginOfItsStart) {
    // A company with operator 7 is recorded as 41/7, and operator -1 as 41/0. No login at all is
    // recorded as 0/0.
    const struct {
        std::optional<int> Empresa, Operador;
        quint32 EmpresaID, UsuarioID;
    } casos[] = {{41, 7, 41, 7}, {41, -1, 41, 0}, {{}, {}, 0, 0}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.EmpresaID);
        // The global login state is emptied before and after each start so that one case's login
        // cannot reach the next case or other tests.
        TEstadoLoginNorvia& login = LoginNorviaAtual();
        login.Descarrega();
        if (caso.Empresa) {
            login.Empresa.emplace().SetID(*caso.Empresa);
            login.Operador.emplace().SetID(*caso.Operador);
        }
        Inicia(123, Cenario(123, 300));
        login.Descarrega();
        ASSERT_GT(Historico.Count(), 0);
        // Historico keeps the records of every Inicia in the loop, so this case's record is the
        // last one.
        const TClassDiagnostico* registro = Historico.Items(Historico.Count() - 1);
        EXPECT_EQ(registro->EmpresaID(), caso.EmpresaID);
        EXPECT_EQ(registro->UsuarioID(), caso.UsuarioID);
    }
}

// One refusal is followed by a second load that succeeds, so the question appears. Two refusals
// stop at two loads with an information message. Three unanswered loads end in a failure message.
TEST_F(LogicaDiagnosticoTest, ScriptLoadFailuresRetryUntilTheirLimit) {
    const TCasoCarga casos[] = {
        {"refused once: retried", 1, false, 2, 1, {PerguntaAr}},
        {"refused twice: not retried", 2, false, 2, 2, {"Mensagem Informacao FalhaCarga"}},
        {"three unanswered loads", 0, true, 3, 3, {"Mensagem Falha FalhaCarga"}},
    };
    for (const TCasoCarga& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        TOpcoesSimulador opcoes;
        opcoes.Injecao.RecusasCarga = caso.Recusas;
        if (caso.SemResposta)
            opcoes.Injecao.ComandosSemResposta = {ComandoTarvik::CarregarFLX};
        Inicia(123, Cenario(123, 300, PerguntaAC), opcoes);
        ASSERT_TRUE(Perguntou());
        // Five more seconds show that no further load is attempted.
        RodaAte([] { return false; }, 5000);
        EXPECT_EQ(Conta(Codigo(ComandoTarvik::CarregarFLX)), caso.Cargas);
        EXPECT_EQ(Logica->QtdCargas(), caso.QtdCargas);
        EXPECT_EQ(Vista.Dialogos, caso.Dialogos);
    }
}

// Each failure must name its step in the message, and the start-of-communication command must
// never go out.
TEST_F(LogicaDiagnosticoTest, FailedPreparationStepNamesItsStep) {
    struct {
        const char* Caso;
        QString Programacao;
        QSet<quint8> SemResposta;
        QString Dialogo;
    } const casos[] = {
        {"adapter programming not understood", "V3XX", {}, "Mensagem Falha FalhaProgramacaoMA"},
        {"adapter unanswered",
         "V30102030405",
         {ComandoTarvik::ProgramarAdaptador},
         "Mensagem Falha FalhaProgramacaoMA"},
        {"model unanswered",
         "V30102030405",
         {ComandoTarvik::ProgramarModeloFLX},
         "Mensagem Falha FalhaConfModeloFLX"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        TOpcoesSimulador opcoes;
        opcoes.Injecao.ComandosSemResposta = caso.SemResposta;
        Programacao = caso.Programacao;
        Inicia(123, Cenario(123, 300, PerguntaAC), opcoes);
        ASSERT_TRUE(Perguntou());
        EXPECT_EQ(Vista.Dialogos, QStringList{caso.Dialogo});
        EXPECT_EQ(Conta(Codigo(ComandoTarvik::InicioComunicacao)), 0);
    }
}

// The unanswered load leaves a message, and OK on it brings the cancel notice without closing yet.
// The second OK closes. The trace is saved as a *_Cancela_00123.dbg file in the log folder, and it
// must hold the cancellation entries.
TEST_F(LogicaDiagnosticoTest, CancelledPreparationSavesTheTraceAndCloses) {
    RastroTeste rastro;
    TOpcoesSimulador opcoes;
    opcoes.Injecao.ComandosSemResposta = {ComandoTarvik::CarregarFLX};
    Inicia(123, Cenario(123, 300), opcoes);
    ASSERT_TRUE(Perguntou());

    Vista.ClicaOk();
    EXPECT_EQ(Vista.Dialogos.last(), "Mensagem Informacao CargaCancelada");
    EXPECT_FALSE(Terminou());
    Vista.ClicaOk();

    EXPECT_EQ(Enviados.last(), Close);
    const QStringList salvos =
        QDir(Contexto().PastaLogs).entryList({QStringLiteral("*_Cancela_00123.dbg")});
    ASSERT_EQ(salvos.size(), 1);
    QFile salvo(Contexto().PastaLogs + salvos.first());
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    const QString rastroSalvo = QString::fromUtf8(salvo.readAll());
    EXPECT_TRUE(rastroSalvo.contains(QStringLiteral("CargaCancelada")));
    EXPECT_TRUE(rastroSalvo.contains(QStringLiteral("frmDiagnostico.RespostaCancela")));
}

// The link needs two resets: one from the preparation and one when the 30 s countdown reaches "0".
// In the silent case the device stops answering 5 s after the question, which ends in a fatal
// error. Otherwise the inactive protocol is told no sooner than 1.5 s after that reset.
TEST_F(LogicaDiagnosticoTest, SilentVehicleIsGivenUpAfterThirtySeconds) {
    struct {
        const char* Caso;
        bool DispositivoMudo;
        QString Fim;
    } const casos[] = {
        {"device answers the reset", false, "Mensagem Informacao ProtocoloInativo"},
        {"device silent too", true, FatalError},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        // The control unit would answer only after ten minutes.
        Inicia(123, Cenario(123, 600000, PerguntaAC));
        ASSERT_TRUE(Perguntou());
        if (caso.DispositivoMudo)
            Sim->Injecao().SilencioAposMs = Sim->Agora() + 5000;
        Vista.ClicaBotao(1);
        ASSERT_TRUE(RodaAte([&] { return Conta(Codigo(ComandoTarvik::Reset)) == 2; }, 60000));
        EXPECT_EQ(Vista.Contagem.last(), "0");
        const qint64 reset = Sim->Agora();

        ASSERT_TRUE(RodaAte([&] { return Terminou() || Vista.Dialogos.size() > 1; }, 20000));
        EXPECT_EQ(caso.DispositivoMudo ? Enviados.last() : Vista.Dialogos.last(), caso.Fim);
        if (!caso.DispositivoMudo) {
            EXPECT_GE(Sim->Agora() - reset, 1500) << "the inactive protocol was told at once";
        }
    }
}

// While another dialog is open the countdown neither runs nor resets, so 45 s pass with only the
// preparation's reset. Once the dialog closes, the count starts again from 10 or more.
TEST_F(LogicaDiagnosticoTest, OpenDialogAtThirtySecondsRestartsTheCount) {
    Inicia(123, Cenario(123, 600000, PerguntaAC));
    ASSERT_TRUE(Perguntou());
    Vista.ClicaBotao(1);
    Vista.DialogoExterno = true;

    RodaAte([] { return false; }, 45000);
    EXPECT_EQ(Conta(Codigo(ComandoTarvik::Reset)), 1) << "only the preparation's reset";
    EXPECT_TRUE(Vista.Contagem.isEmpty());

    Vista.DialogoExterno = false;
    RodaAte([&] { return !Vista.Contagem.isEmpty(); }, 2000);
    ASSERT_FALSE(Vista.Contagem.isEmpty());
    EXPECT_GE(Vista.Contagem.first().toInt(), 10);
    EXPECT_FALSE(Terminou());
}

// System 124 counts down and checks the link with DiagnosticoAtivo. Native system 700 has no
// countdown and checks with ConexaoAtiva. Both keep checking over 6 s without ending.
TEST_F(LogicaDiagnosticoTest, SystemDecidesCountdownAndLinkCheck) {
    struct {
        int Sistema;
        bool Contagem;
        quint8 Checagem;
    } const casos[] = {
        {124, true, ComandoTarvik::DiagnosticoAtivo},
        {700, false, ComandoTarvik::ConexaoAtiva},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Sistema);
        Inicia(caso.Sistema, Cenario(caso.Sistema, 2500));
        ASSERT_TRUE(ProtocoloAtivo());
        EXPECT_EQ(!Vista.Contagem.isEmpty(), caso.Contagem);
        const int antes = Conta(Codigo(caso.Checagem));
        RodaAte([] { return false; }, 6000);
        EXPECT_GT(Conta(Codigo(caso.Checagem)), antes);
        EXPECT_FALSE(Terminou());
    }
}

// Instead of the catalogue question, system 525 asks for the year. 2015 is sent as the answer to
// question 43h, and the protocol then comes up.
TEST_F(LogicaDiagnosticoTest, System525AsksTheYearInsteadOfItsQuestions) {
    Inicia(525, Cenario(525, 300, PerguntaAno));
    ASSERT_TRUE(Perguntou());
    EXPECT_EQ(Vista.Dialogos, QStringList{"PedeAno"});

    Vista.DigitaAno(2015);

    EXPECT_EQ(Sim->RespostasInfo().value(0x43), 2015);
    EXPECT_TRUE(ProtocoloAtivo());
}

// Refusing the year cancels the load, so the start of communication is never sent.
TEST_F(LogicaDiagnosticoTest, CancelledYearCancelsTheLoad) {
    Inicia(525, Cenario(525, 300, PerguntaAno));
    ASSERT_TRUE(Perguntou());

    Vista.ClicaNao();

    EXPECT_EQ(Vista.Dialogos.last(), "Mensagem Informacao CargaCancelada");
    EXPECT_EQ(Conta(Codigo(ComandoTarvik::InicioComunicacao)), 0);
}

// Pulling the cable through the raw Link must end in a fatal error within 2 s, with no timer left
// running.
TEST_F(LogicaDiagnosticoTest, CablePulledEndsWithFatalErrorAndNoTimerLeft) {
    Comunicando();
    Link->PuxaCabo();

    EXPECT_TRUE(RodaAte([&] { return Terminou(); }, 2000));
    EXPECT_EQ(Enviados.last(), FatalError);
    EXPECT_EQ(Timers->Ligados(), 0);
}

// The cable is pulled at the moment the "IniciandoCarga" status shows, partway through
// preparation.
TEST_F(LogicaDiagnosticoTest, CablePulledDuringTheLoadEndsTheDiagnosisAfterItsMessages) {
    Inicia(123, Cenario(123, 300, PerguntaAC));
    Vista.AoStatus = [this](const QString& chave) {
        if (chave == QStringLiteral("IniciandoCarga"))
            Link->PuxaCabo();
    };

    // Whatever the device left unanswered is told, and each message acknowledged leads on.
    for (int mensagens = 0; mensagens < 3 && !Terminou(); ++mensagens) {
        // Each wait ends either at the end or at a dialog, and each dialog is acknowledged. At
        // most three messages are allowed before the test expects the end.
        RodaAte([&] { return Terminou() || !Vista.Dialogos.isEmpty(); }, 60000);
        Vista.ClicaOk();
    }

    EXPECT_TRUE(Terminou()) << Vista.Dialogos.join(u'\n');
    EXPECT_EQ(Conta(Codigo(ComandoTarvik::InicioComunicacao)), 0);
    EXPECT_EQ(Timers->Ligados(), 0);
}

// A lost link reported from outside must close the open screens before the fatal error, and must
// leave no timer running.
TEST_F(LogicaDiagnosticoTest, LostLinkReportedByAnOpenScreenClosesItFirst) {
    Comunicando();
    Logica->SetEvent_FechaTelas([&] { Enviados.append(QStringLiteral("FechaTelas")); });

    Logica->PerdaComunicacao();

    EXPECT_EQ(Enviados.mid(Enviados.size() - 2), (QStringList{"FechaTelas", FatalError}));
    EXPECT_EQ(Timers->Ligados(), 0);
}

// Actuator 7 is started on the device. Confirming the exit must send FinalizaAtuador before Close,
// and the simulator must leave its test state.
TEST_F(LogicaDiagnosticoTest, LeavingEndsTheRunningActuatorBeforeClosing) {
    Comunicando();
    Diag->SetAtuador(7);
    ASSERT_TRUE(Diag->ComandosIniciaAtuador());
    ASSERT_TRUE(Sim->EmTeste());

    Logica->Sair();
    Vista.ClicaSim();

    const qsizetype fim = Enviados.indexOf(Codigo(ComandoTarvik::FinalizaAtuador));
    ASSERT_GE(fim, 0);
    EXPECT_EQ(Enviados.last(), Close);
    EXPECT_LT(fim, Enviados.indexOf(Close));
    EXPECT_FALSE(Sim->EmTeste());
}

// System 124's catalogue row has zero in the parameter and adjustment group columns, so only its
// faults and actuators buttons are on.
TEST_F(LogicaDiagnosticoTest, FunctionButtonsFollowTheSystemsContent) {
    struct {
        int Sistema;
        QList<bool> Botoes; // faults, parameters, actuators, adjustments
    } const casos[] = {
        {123, {true, true, true, true}},
        {124, {true, false, true, false}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Sistema);
        Inicia(caso.Sistema, Cenario(caso.Sistema, 300));
        ASSERT_TRUE(RodaAte([&] { return Logica->Showing(); }, 1000));
        EXPECT_EQ(Vista.Botoes, caso.Botoes);
    }
}

// Message 503 comes with two buttons, and answer 1 closes it. Message 504 is a notice that only
// shows a status line. The last step reports an unavailable request.
TEST_F(LogicaDiagnosticoTest, DeviceMessagesAreShownAndAnswered) {
    // A question half a second into the link whose answer 1 closes it; then a notice.
    Comunicando(R"([{"apos_ms": 500, "passos": [{"mensagem": 503, "botoes": [1, 2],
                      "respostas": {"1": [{"fecha_mensagem": true}]}}]},
                    {"apos_ms": 3000, "passos": [{"mensagem": 504}]},
                    {"apos_ms": 5000, "passos": [{"indisponivel": true}]}])");
    ASSERT_TRUE(RodaAte([&] { return Vista.Dialogos.size() > 1; }, 2000));
    EXPECT_EQ(Vista.Dialogos.last(),
              QString::fromUtf8("PerguntaBotoes Informacao Ligue a ignição [OK|00 01] "
                                "[Cancelar|00 02]"));

    const qsizetype antes = Enviados.size();
    Vista.ClicaBotao(1);
    // The answer to the device's question goes out as command 50.
    EXPECT_TRUE(Enviados.mid(antes).contains(QStringLiteral("50")));
    ASSERT_TRUE(RodaAte([&] { return Vista.Linhas.last() == "EscondeStatus"; }, 1000))
        << "the device did not take answer 1";
    EXPECT_TRUE(
        RodaAte([&] { return Vista.Linhas.last() == "Informacao Aguarde o motor aquecer"; }, 4000));
    ASSERT_TRUE(RodaAte([&] { return Vista.Dialogos.size() > 2; }, 3000));
    EXPECT_EQ(Vista.Dialogos.last(), "Mensagem Indisponivel SolicitacaoNaoDisponivel");
    EXPECT_FALSE(Terminou());
}

// Faults requested reach the frame only while the faults tab is open. Erasing first shows a
// notice, and the FalhasApagadas event follows at least 1.5 s later, with the status hidden.
TEST_F(LogicaDiagnosticoTest, FaultEventsReachTheFaultFrame) {
    Comunicando();
    QStringList frame;
    Logica->SetEvent_FalhaRecebida([&] { frame << QStringLiteral("FalhaRecebida"); });
    Logica->SetEvent_FalhasApagadas([&] { frame << QStringLiteral("FalhasApagadas"); });

    Diag->SolicitaFalhas();
    RodaAte([&] { return !frame.isEmpty(); }, 2000);
    EXPECT_EQ(frame, QStringList{"FalhaRecebida"});
    Logica->MudaAba(TAbaDiagnostico::tbiAjustes);
    Diag->SolicitaFalhas();
    Roda(2000);
    EXPECT_EQ(frame, QStringList{"FalhaRecebida"}) << "only the faults tab reloads its list";

    Diag->ApagaFalhas();
    ASSERT_TRUE(RodaAte([&] { return Vista.Linhas.last() == "Informacao FalhasApagadas"; }, 2000));
    const qint64 aviso = Sim->Agora();
    ASSERT_TRUE(RodaAte([&] { return frame.size() > 1; }, 3000));
    EXPECT_EQ(frame.last(), "FalhasApagadas");
    EXPECT_GE(Sim->Agora() - aviso, 1500);
    EXPECT_EQ(Vista.Linhas.last(), "EscondeStatus");
}

// Each case gives the control unit's part of the scenario, whether an EncerraTeste hook is set,
// and the dialog expected. It also gives the least delay before that dialog and how many screens
// were closed or tests ended.
TEST_F(LogicaDiagnosticoTest, InactiveProtocolEndsTheDiagnosis) {
    // An actuator screen that ends its own test (EncerraTeste) does so when the link drops; the
    // other screens are closed outright.
    struct {
        const char* Caso;
        QByteArray Uce;
        bool ComEncerraTeste;
        QString Dialogo;
        qint64 AtrasoMinimo;
        int TelasFechadas, TestesEncerrados;
    } const casos[] = {
        {"link drops later", R"(, "perde_apos_ms": 3000)", false,
         "Mensagem Informacao ProtocoloInativo", 1500, 1, 0},
        {"link drops later, test screen hooked", R"(, "perde_apos_ms": 3000)", true,
         "Mensagem Informacao ProtocoloInativo", 1500, 0, 1},
        {"control unit never answers", R"(, "responde": false, "inativo": "3D")", true,
         "Mensagem Informacao ProtocoloInativoGen", 0, 1, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Inicia(123, Cenario(123, 300, PerguntaAC, "[]", caso.Uce));
        // The counters are fresh for each case. The EncerraTeste hook is set only where the case
        // says, so without it the screens are closed instead.
        int telasFechadas = 0, testesEncerrados = 0;
        Logica->SetEvent_FechaTelas([&] { ++telasFechadas; });
        if (caso.ComEncerraTeste)
            Logica->SetEvent_EncerraTeste([&] { ++testesEncerrados; });
        ASSERT_TRUE(Perguntou());
        Vista.ClicaBotao(1);
        // Closing screens or ending a test marks the moment the link was found inactive. The
        // dialog must come at least AtrasoMinimo after it.
        ASSERT_TRUE(RodaAte([&] { return telasFechadas + testesEncerrados > 0; }, 10000));
        const qint64 inativo = Sim->Agora();

        ASSERT_TRUE(RodaAte([&] { return Vista.Dialogos.size() > 1; }, 3000));
        EXPECT_EQ(Vista.Dialogos.last(), caso.Dialogo);
        EXPECT_GE(Sim->Agora() - inativo, caso.AtrasoMinimo);
        EXPECT_FALSE(Terminou());
        Vista.ClicaOk();
        EXPECT_EQ(Enviados.last(), Close);
        EXPECT_EQ(telasFechadas, caso.TelasFechadas);
        EXPECT_EQ(testesEncerrados, caso.TestesEncerrados);
    }
}

// Switching to the parameters tab twice fills the parameters only once.
TEST_F(LogicaDiagnosticoTest, TabsAndTheScreensOpenedFromThem) {
    Comunicando();
    int preenchimentos = 0;
    Logica->SetEvent_PreencheParametros([&] { ++preenchimentos; });
    Logica->MudaAba(TAbaDiagnostico::tbiParam);
    Logica->MudaAba(TAbaDiagnostico::tbiFalhasNew);
    Logica->MudaAba(TAbaDiagnostico::tbiParam);
    EXPECT_EQ(Vista.Aba, TAbaDiagnostico::tbiParam);
    EXPECT_EQ(Vista.Linhas.filter(QStringLiteral("Titulo")).last(),
              QString::fromUtf8("Titulo PARÂMETROS"));
    EXPECT_EQ(preenchimentos, 1);

    // The parameter screen opens from the link watch, which stays off while it is open.
    bool iniciou = false;
    // AbreParametros reports whether the screen started. false leads, 600 ms later, to the failure
    // message. true keeps the link watch off until ParametrosFechados, and likewise for a test
    // screen until TesteFechado.
    Logica->SetEvent_AbreParametros([&] { return iniciou; });
    Logica->SolicitaContinuo();
    EXPECT_EQ(Vista.Linhas.last(), "Status Aguarde");
    Roda(600);
    EXPECT_EQ(Vista.Dialogos.last(), "Mensagem Falha FalhaIniciarContinuo");
    Vista.ClicaOk();
    iniciou = true;
    Logica->SolicitaContinuo();
    Roda(600);
    const int checagens = Conta(Codigo(ComandoTarvik::DiagnosticoAtivo));
    Roda(10000);
    EXPECT_EQ(Conta(Codigo(ComandoTarvik::DiagnosticoAtivo)), checagens) << "link watch ran";
    Logica->ParametrosFechados();
    Roda(6000);
    EXPECT_GT(Conta(Codigo(ComandoTarvik::DiagnosticoAtivo)), checagens);

    QList<std::pair<int, TTipoTeste>> testes;
    Logica->SetEvent_AbreTeste([&](int id, TTipoTeste tipo) { testes.append({id, tipo}); });
    // Asking for an actuator test with no id only asks the user to select one. An adjustment with
    // id 21 opens its test.
    Logica->IniciaTeste(ttAtuador, std::nullopt);
    EXPECT_EQ(Vista.Dialogos.last(), "Mensagem Atencao SelecioneTeste");
    Vista.ClicaOk();
    Logica->IniciaTeste(ttAjuste, 21);
    EXPECT_EQ(testes, (QList<std::pair<int, TTipoTeste>>{{21, ttAjuste}}));
    const int comTeste = Conta(Codigo(ComandoTarvik::DiagnosticoAtivo));
    Roda(10000);
    EXPECT_EQ(Conta(Codigo(ComandoTarvik::DiagnosticoAtivo)), comTeste) << "link watch ran";
    Logica->TesteFechado();
    Roda(6000);
    EXPECT_GT(Conta(Codigo(ComandoTarvik::DiagnosticoAtivo)), comTeste);
    EXPECT_FALSE(Terminou());
}

// Each screen takes over the keep-alive events while open. Closing it must give them back to the
// hub, which shows when the pause scripted at 3 s reaches Logica->StopKeepAlive.
TEST_F(LogicaDiagnosticoTest, ClosedScreensGiveTheDeviceEventsBackToTheHub) {
    struct {
        const char* Caso;
        std::function<void(TLogicaDiagnostico&)> Fecha;
    } const casos[] = {
        {"actuator screen",
         [](TLogicaDiagnostico& l) {
             l.TesteFechado();
         }},
        {"parameter screen",
         [](TLogicaDiagnostico& l) {
             l.ParametrosFechados();
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Comunicando(R"([{"apos_ms": 3000, "passos": [{"keepalive": false}]}])");
        // The screen took the keep-alive events while it was open.
        Diag->Tarvik().SetEvent_StopKeepAlive([] {});
        Diag->Tarvik().SetEvent_StartKeepAlive([] {});

        caso.Fecha(*Logica);

        EXPECT_TRUE(RodaAte([&] { return Logica->StopKeepAlive(); }, 4000));
    }
}

// The expected text is one line each for vehicle and system, adapter with its id and program,
// script version, and control unit code.
TEST_F(LogicaDiagnosticoTest, SystemInformationNamesVehicleAdapterScriptAndControlUnit) {
    Comunicando();
    Logica->InfoSistema();
    EXPECT_EQ(Vista.TextoInfoSistema, "FIAT - PALIO 1.0 FIRE - IAW 4AF (2000 > 2005)\n"
                                      "OBD (3) V30102030405\nHUB 1.0\nUCE-42");
}

// Whether the logic is closed or destroyed, 3000 further reads from a device that keeps talking
// must leave the view unchanged. Closing must also stop every timer.
TEST_F(LogicaDiagnosticoTest, ClosedOrDestroyedLogicHearsNoMoreDeviceEvents) {
    for (const bool destroi : {false, true}) {
        SCOPED_TRACE(destroi ? "destroyed" : "closed");
        RastroTeste rastro;
        // The device keeps talking: a keep-alive pause and a question.
        Comunicando(R"([{"apos_ms": 1000, "passos": [{"keepalive": false}]},
                        {"apos_ms": 1500, "passos": [{"mensagem": 503, "botoes": [1, 2]}]}])");
        const QStringList linhas = Vista.Linhas;
        if (destroi) {
            Logica.reset();
        } else {
            Logica->Fecha();
            EXPECT_EQ(Timers->Ligados(), 0);
            EXPECT_TRUE(rastro.Linhas().contains(QStringLiteral("PararTimers - saiu")));
        }

        QString erro;
        for (int i = 0; i < 3000; ++i)
            Diag->Tarvik().FazerLeitura(erro);
        EXPECT_EQ(Vista.Linhas, linhas);
        if (!destroi) {
            EXPECT_FALSE(Logica->StopKeepAlive());
        }
    }
}

} // namespace
