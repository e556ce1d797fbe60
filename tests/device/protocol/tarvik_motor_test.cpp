/*
 * Exercises the Tarvik protocol engine over the in-memory link from TarvikFixture. Each test
 * queues device frames or chunks on the fake link with a delivery delay on its simulated clock. It
 * then drives the engine through EnviaComando, EnviaAguarda, AguardaComando or FazerLeitura and
 * checks the frames written, the read count, the clock and the recorded callback lines. The groups
 * cover sending, waiting for an answer, unasked frames handled during a wait or a plain read
 * (table-driven in FrameEspecial), protocol state, connection notifications and the real-clock
 * AguardaMs helper. Error reports are checked by reading back the saved files.
 */
#include "support/rastro_teste.h"
#include "support/temp_base.h"
#include "tarvik_fixture.h"

using namespace travenix;
using namespace travenix::teste;

namespace {

// Adds nothing to the fixture; it only gives the plain engine tests their suite name.
class MotorTarvik : public TarvikFixture {};

// What the error report saved (the report empties the trace in memory).
QString TraceSalvo(const QString& padrao) {
    // Joins every file in the log folder whose name matches the pattern, so a test can search all
    // saved reports without knowing an exact file name; with no match it returns an empty string.
    QString texto;
    for (const QString& nome : ArquivosDe(Contexto().PastaLogs, padrao))
        texto += LeArquivo(Contexto().PastaLogs + nome);
    return texto;
}

// ---- Sending ----

TEST_F(MotorTarvik, EnviaComandoBuildsTheFrameAndRelaysItWithItsPrefix) {
    // The relayed copy carries a "> " prefix while the link receives the bare frame; both come
    // from the body DA with no data.
    QStringList relay;
    Tarvik->SetEvent_BytesEnviados([&](const HexaString& t) { relay.append(t); });
    EXPECT_TRUE(Tarvik->EnviaComando(QStringLiteral("DA"), {}));
    EXPECT_EQ(Link->Enviados, QStringList{QStringLiteral("01 DA FF 25")});
    EXPECT_EQ(relay, QStringList{QStringLiteral("> 01 DA FF 25")});
}

// With the link down neither the plain send nor the send-and-wait reaches the transport: no frame
// is written and not a single read is attempted.
TEST_F(MotorTarvik, EnviaComandoWhileDisconnectedWritesNothing) {
    Link->Desconectar();
    EXPECT_FALSE(Tarvik->EnviaComando(QStringLiteral("DA"), {}));
    QString erro;
    EXPECT_FALSE(
        Tarvik->EnviaAguarda(QStringLiteral("DA"), {}, QStringLiteral("55 DA"), 3000, erro));
    EXPECT_TRUE(Link->Enviados.isEmpty());
    EXPECT_EQ(Link->Leituras, 0);
}

// FalhaEscrita makes the fake transport raise on write; EnviaComando must turn that into false,
// since an escaping exception would fail the test.
TEST_F(MotorTarvik, EnviaComandoIsFalseWhenTheTransportRaises) {
    Link->FalhaEscrita = true;
    EXPECT_FALSE(Tarvik->EnviaComando(QStringLiteral("DA"), {}));
}

TEST_F(MotorTarvik, TempoUltComandoIsZeroRightAfterTheReset) {
    Tarvik->ResetTempoUltimoComando();
    EXPECT_EQ(Tarvik->TempoUltComando(), 0);
}

// Worked numbers on the fake clock: 2999 ms gives 2 and one more ms gives 3, so the value is
// truncated whole seconds. Reading a frame resets it to 0, and 65000 ms later it reads 65.
TEST_F(MotorTarvik, TempoUltComandoCountsWholeSecondsOfTheEngineClockSinceDataArrived) {
    Tarvik->ResetTempoUltimoComando();
    Link->Avanca(2999);
    EXPECT_EQ(Tarvik->TempoUltComando(), 2);
    Link->Avanca(1);
    EXPECT_EQ(Tarvik->TempoUltComando(), 3);
    Link->EntregaFrame(QStringLiteral("55 12"));
    QString erro;
    Tarvik->FazerLeitura(erro);
    EXPECT_EQ(Tarvik->TempoUltComando(), 0);
    Link->Avanca(65000);
    EXPECT_EQ(Tarvik->TempoUltComando(), 65);
}

// ---- Waiting ----

TEST_F(MotorTarvik, AnswerAlreadyQueuedIsTakenWithoutReadingThePort) {
    // A frame put straight into the engine's queue is matched before any port read, so Leituras
    // stays 0 and the queue ends empty.
    Tarvik->ListaFrames().Add(TConexaoFalsa::Frame(QStringLiteral("55 12")));
    QString erro;
    EXPECT_TRUE(Tarvik->AguardaComando(QStringLiteral("55 12"), 1000, erro));
    EXPECT_EQ(Link->Leituras, 0);
    // FrameConfirmado holds the whole framed text of the matched answer, not only its body.
    EXPECT_EQ(Tarvik->FrameConfirmado(), QStringLiteral("02 55 12 FF 97"));
    EXPECT_FALSE(Tarvik->LendoFrames());
}

// No answer ever comes, so the wait returns false with an empty error: a timeout leaves no error
// text. The clock stops just past the 3000 ms limit, at most 3002, with no more reads than elapsed
// milliseconds.
TEST_F(MotorTarvik, UnansweredWaitEndsAfterItsTimeLimitReadingOnceAMillisecond) {
    QString erro;
    EXPECT_FALSE(
        Tarvik->EnviaAguarda(QStringLiteral("DA"), {}, QStringLiteral("55 DA"), 3000, erro));
    EXPECT_TRUE(erro.isEmpty());
    EXPECT_GT(Link->Agora(), 3000);
    EXPECT_LE(Link->Agora(), 3002);
    EXPECT_LE(Link->Leituras, 3002);
}

// A read error ends the wait at the first read and hands its text back unchanged.
TEST_F(MotorTarvik, AReadErrorEndsTheWaitWithItsText) {
    Link->ErroLeitura = QStringLiteral("Dispositivo desconectado");
    QString erro;
    EXPECT_FALSE(Tarvik->AguardaComando(QStringLiteral("55 DA"), 3000, erro));
    EXPECT_EQ(erro, QStringLiteral("Dispositivo desconectado"));
    EXPECT_EQ(Link->Leituras, 1);
}

// left(5) and mid(6) split the framed text around the space at index 5 and deliver the halves at 5
// and 9 ms; the engine must join the chunks before matching.
TEST_F(MotorTarvik, AnswerSplitOverTwoChunksIsFound) {
    const HexaString frame = TConexaoFalsa::Frame(QStringLiteral("55 DA"));
    Link->Entrega(frame.left(5), 5);
    Link->Entrega(frame.mid(6), 9);
    QString erro;
    EXPECT_TRUE(Tarvik->AguardaComando(QStringLiteral("55 DA"), 100, erro));
}

// Two frames with code 69 arrive in one chunk and the wait matches on the code alone; it keeps the
// later one, so the confirmed data is 00 02, not 00 01.
TEST_F(MotorTarvik, TheLastMatchingFrameOfABurstIsTheAnswer) {
    Link->Entrega(TConexaoFalsa::Frame(QStringLiteral("69 00 01")) + u' ' +
                  TConexaoFalsa::Frame(QStringLiteral("69 00 02")));
    QString erro;
    ASSERT_TRUE(Tarvik->AguardaComando(QStringLiteral("69"), 100, erro));
    EXPECT_EQ(FrameDados(Tarvik->FrameConfirmado()), QStringLiteral("00 02"));
}

// The 52 frame arriving at 3 ms is acknowledged with body 55 52 and raised as MostraMsgUsuario.
// The wait keeps going until the 55 12 answer at 20 ms, and the acknowledgement is the only frame
// written.
TEST_F(MotorTarvik, UserMessageDuringAWaitIsAcknowledgedShownAndTheWaitGoesOn) {
    Link->EntregaFrame(QStringLiteral("52 00 00 00 07 00 01 00 02"), 3);
    Link->EntregaFrame(QStringLiteral("55 12"), 20);
    QString erro;
    EXPECT_TRUE(Tarvik->AguardaComando(QStringLiteral("55 12"), 1000, erro));
    EXPECT_EQ(Link->Enviados, QStringList{QStringLiteral("02 55 52 FF 57")});
    EXPECT_EQ(Eventos, QStringList{QStringLiteral("MostraMsgUsuario 7 1 2 ")});
}

// The same message comes three times with a 54 between the second and third copies. The second
// copy is acknowledged but not shown again, 54 closes it, and the third is shown anew. Ten reads
// drain all four frames.
TEST_F(MotorTarvik, RepeatedUserMessageIsShownOnceUntilItIsClosed) {
    const QString mensagem = QStringLiteral("52 00 00 00 07 00 01 00 02");
    Link->EntregaFrame(mensagem);
    Link->EntregaFrame(mensagem, 1);
    Link->EntregaFrame(QStringLiteral("54"), 2);
    Link->EntregaFrame(mensagem, 3);
    QString erro;
    for (int i = 0; i < 10; ++i)
        Tarvik->FazerLeitura(erro);
    EXPECT_EQ(Eventos,
              (QStringList{QStringLiteral("MostraMsgUsuario 7 1 2 "), QStringLiteral("FechaMsg"),
                           QStringLiteral("MostraMsgUsuario 7 1 2 ")}));
    // Every one of them was acknowledged.
    EXPECT_EQ(CorposEnviados(), (QStringList{QStringLiteral("55 52"), QStringLiteral("55 52"),
                                             QStringLiteral("55 54"), QStringLiteral("55 52")}));
}

// A 5A frame ends a 20000 ms wait early, with the clock still under 100 ms, and counts toward
// Qtd5ARecebidos. Only the second one in the same diagnostic fires FalhaCarga, and
// IniciaNovoDiagnostico sets the count back to 0.
TEST_F(MotorTarvik, LoadFailureEndsTheWaitAndTheSecondOneFiresFalhaCarga) {
    Tarvik->IniciaNovoDiagnostico();
    QString erro;
    Link->EntregaFrame(QStringLiteral("5A"), 10);
    EXPECT_FALSE(Tarvik->AguardaComando(QStringLiteral("55 B3"), 20000, erro));
    EXPECT_LT(Link->Agora(), 100);
    EXPECT_TRUE(Eventos.isEmpty());
    EXPECT_EQ(Tarvik->Qtd5ARecebidos(), 1);

    Link->EntregaFrame(QStringLiteral("5A"), 10);
    EXPECT_FALSE(Tarvik->AguardaComando(QStringLiteral("55 B3"), 20000, erro));
    EXPECT_EQ(Eventos, QStringList{QStringLiteral("FalhaCarga")});

    Tarvik->IniciaNovoDiagnostico();
    EXPECT_EQ(Tarvik->Qtd5ARecebidos(), 0);
}

// While 55 74 is awaited, the message and the 40 frame ahead of it are dropped: no
// acknowledgement, no callback, and the state stays protNone though 40 otherwise sets it active.
TEST_F(MotorTarvik, WhileAResetIsAwaitedEveryOtherFrameIsDiscarded) {
    Link->EntregaFrame(QStringLiteral("52 00 00 00 07 00 01 00 02"), 2);
    Link->EntregaFrame(QStringLiteral("40"), 3);
    Link->EntregaFrame(QStringLiteral("55 74"), 4);
    QString erro;
    EXPECT_TRUE(Tarvik->AguardaComando(QStringLiteral("55 74"), 8000, erro));
    EXPECT_TRUE(Link->Enviados.isEmpty()); // no acknowledgement
    EXPECT_TRUE(Eventos.isEmpty());
    EXPECT_EQ(Tarvik->ProtocoloAtivo(), protNone);
}

// Unknown code 99 fires PerdaComunicacao and is written to the saved report with its framed text.
// The wait still finds the 55 DA answer behind it, and the queue is left empty.
TEST_F(MotorTarvik, AFrameWithAnUnknownCodeIsReportedAndLeavesTheQueue) {
    RastroTeste rastro;
    Link->EntregaFrame(QStringLiteral("99 01"));
    Link->EntregaFrame(QStringLiteral("55 DA"), 2);
    QString erro;
    EXPECT_TRUE(Tarvik->AguardaComando(QStringLiteral("55 DA"), 1000, erro));
    EXPECT_EQ(Eventos, QStringList{QStringLiteral("PerdaComunicacao")});
    EXPECT_TRUE(TraceSalvo(QStringLiteral("*_Erro_00000.dbg"))
                    .contains(QStringLiteral(
                        "TrataFrameEspecial - Comando não aguardado - 02 99 01 FF 64")));
    EXPECT_FALSE(Tarvik->LendoFrames());
}

// The FimPids handler throws Falha; the engine catches it and reports it as PerdaComunicacao plus
// a trace line. It then still handles the 38 frame from the same chunk.
TEST_F(MotorTarvik, AHandlerThatFailsIsReportedAndTheNextFrameIsStillHandled) {
    RastroTeste rastro;
    Tarvik->SetEvent_FimPids([] { throw Falha(QStringLiteral("quebrou")); });
    Link->Entrega(TConexaoFalsa::Frame(QStringLiteral("39")) + u' ' +
                  TConexaoFalsa::Frame(QStringLiteral("38")));
    QString erro;
    Tarvik->FazerLeitura(erro);
    EXPECT_EQ(Eventos,
              (QStringList{QStringLiteral("PerdaComunicacao"), QStringLiteral("FalhasApagadas")}));
    EXPECT_TRUE(TraceSalvo(QStringLiteral("*_Erro_00000.dbg"))
                    .contains(QStringLiteral("TrataFrameEspecial - erro geral - 01 39 FF C6")));
    EXPECT_FALSE(Tarvik->LendoFrames());
}

TEST_F(MotorTarvik, ErrorReportSavesTheTraceUnderTheSystemTag) {
    RastroTeste rastro;
    // ReportaErro both writes the text into the saved error file and fires PerdaComunicacao.
    Tarvik->ReportaErro(QStringLiteral("algo falhou"));
    EXPECT_TRUE(
        TraceSalvo(QStringLiteral("*_Erro_00000.dbg")).contains(QStringLiteral("algo falhou")));
    EXPECT_EQ(Eventos, QStringList{QStringLiteral("PerdaComunicacao")});
}

TEST_F(MotorTarvik, FaultDataDuringContinuousReadingIsDiscarded) {
    // Command 31 is answered so ComandoIniciaContinuo succeeds; its events are cleared before the
    // check, which expects the 16 fault data to raise nothing and leave FalhaRespondida false.
    RespondePor({{QStringLiteral("31"), {QStringLiteral("55 31")}}});
    Tarvik->ComandoIniciaContinuo();
    ASSERT_TRUE(Tarvik->EmContinuo());
    Eventos.clear();
    Link->EntregaFrame(QStringLiteral("16 01 02"));
    QString erro;
    Tarvik->FazerLeitura(erro);
    EXPECT_TRUE(Eventos.isEmpty());
    EXPECT_FALSE(Tarvik->FalhaRespondida());
}

// ---- Unasked frames: one row per code ----

struct CasoFrameEspecial {
    const char* Corpo;   // code and data of the device frame
    const char* Ack;     // the acknowledgement body written, or ""
    const char* Eventos; // the callbacks fired, joined by "|"
};

// Prints only the frame body, so a failing row is named by its code in the test output.
void PrintTo(const CasoFrameEspecial& caso, std::ostream* os) {
    *os << caso.Corpo;
}

class FrameEspecial : public TarvikFixture,
                      public ::testing::WithParamInterface<CasoFrameEspecial> {};

// Each row delivers one frame, does a single read, then compares the one acknowledgement (or none)
// and the callbacks split on "|"; whatever the code, the queue must be empty afterwards.
TEST_P(FrameEspecial, HandlesTheCodeAsTheTableSays) {
    const CasoFrameEspecial& caso = GetParam();
    Link->EntregaFrame(QString::fromUtf8(caso.Corpo));
    QString erro;
    Tarvik->FazerLeitura(erro);
    const QString ack = QString::fromUtf8(caso.Ack);
    EXPECT_EQ(CorposEnviados(), ack.isEmpty() ? QStringList{} : QStringList{ack});
    const QString esperado = QString::fromUtf8(caso.Eventos);
    EXPECT_EQ(Eventos, esperado.isEmpty() ? QStringList{} : esperado.split(u'|'));
    EXPECT_FALSE(Tarvik->LendoFrames());
}

// Rows with empty Ack and Eventos expect the code to be swallowed silently. Codes 43, 45, 4F, 50
// through 54 and 56 are acknowledged with 55 plus the code. 57 and 58 show a message without any
// acknowledgement.
INSTANTIATE_TEST_SUITE_P(
    Tabela, FrameEspecial,
    ::testing::Values(
        CasoFrameEspecial{"00", "", ""}, CasoFrameEspecial{"04 01", "", ""},
        CasoFrameEspecial{"42", "", ""}, CasoFrameEspecial{"44", "", ""},
        CasoFrameEspecial{"55 13", "", ""}, CasoFrameEspecial{"BB", "", ""},
        CasoFrameEspecial{"CC", "", ""}, CasoFrameEspecial{"F3", "", ""},
        CasoFrameEspecial{"F8", "", ""},
        CasoFrameEspecial{"14 00 01 41 42 00 43", "", "CodigoUCELido AB"},
        CasoFrameEspecial{"15 00 01 41 42 43", "", "CodigoUCELido ABC"},
        CasoFrameEspecial{"16 01 02", "", "DadosFalhasRecebidos 16 01 02"},
        CasoFrameEspecial{"17 03", "", "DadosFalhasRecebidos 17 03"},
        CasoFrameEspecial{"32 04", "", "DadosFalhasRecebidos 32 04"},
        CasoFrameEspecial{"34 05", "", "DadosFalhasRecebidos 34 05"},
        CasoFrameEspecial{"36 06", "", "DadosFalhasRecebidos 36 06"},
        CasoFrameEspecial{"1E 00 01", "", "ParamDisp 03 1E 00 01 FF DE"},
        CasoFrameEspecial{"35 01 02 03", "", "DadosPidsRecebidos 01 02 03"},
        CasoFrameEspecial{"37", "", "FalhaRecebida"}, CasoFrameEspecial{"38", "", "FalhasApagadas"},
        CasoFrameEspecial{"39", "", "FimPids"}, CasoFrameEspecial{"3D", "", "ProtocoloInativoGen"},
        CasoFrameEspecial{"3E", "", "FuncaoIndisp"}, CasoFrameEspecial{"40", "", "ProtocoloAtivo"},
        CasoFrameEspecial{"41", "", "ProtocoloInativo"},
        CasoFrameEspecial{"43", "55 43", "AtuadorAjusteFinalizado"},
        CasoFrameEspecial{"45", "55 45", "AtuadorAjusteFinalizado"},
        CasoFrameEspecial{"46 00 00 00 00 01 02", "", "MostraStatusUsuario 258"},
        CasoFrameEspecial{"47 00 00 00 00 00 09", "", "MostraStatusUsuario 9"},
        CasoFrameEspecial{"4A 00", "", "StopKeepAlive"},
        CasoFrameEspecial{"4A 01", "", "StartKeepAlive"}, CasoFrameEspecial{"4A 02", "", ""},
        CasoFrameEspecial{"4F 00 00 00 05", "55 4F", "MostraStatusSinalizacao 5"},
        CasoFrameEspecial{"50", "55 50", ""}, CasoFrameEspecial{"51", "55 51", ""},
        CasoFrameEspecial{"52 00 00 00 07 00 01 00 02", "55 52", "MostraMsgUsuario 7 1 2 "},
        CasoFrameEspecial{"53 00 00 00 07 00 1E", "55 53", "MostraMsgTemporizada 7 30"},
        CasoFrameEspecial{"54", "55 54", "FechaMsg"},
        CasoFrameEspecial{"56 00 00 00 08 04", "55 56", "EntradaDados 8 4"},
        CasoFrameEspecial{"57 00 00 00 07 00 01 00 02 4F 4B 00 58", "",
                          "MostraMsgUsuario 7 1 2 OK"},
        CasoFrameEspecial{"58 00 00 00 07 00 00 00 00 41", "", "MostraMsgUsuario 7 0 0 A"},
        CasoFrameEspecial{"5A", "", ""}, CasoFrameEspecial{"F4", "", "AtuadorAjusteInvalido"},
        CasoFrameEspecial{"F7", "", "AtuadorAjusteInvalido"},
        CasoFrameEspecial{"F9", "", "AtuadorAjusteInvalido"},
        CasoFrameEspecial{"FC", "", "AtuadorAjusteInvalido"}, CasoFrameEspecial{"FD", "", ""},
        CasoFrameEspecial{"FE", "", ""}, CasoFrameEspecial{"FF", "", ""},
        CasoFrameEspecial{"99", "", "PerdaComunicacao"}));

// 40 and 41 set the state active and inactive, and clearing the frame list puts it back to
// protNone.
TEST_F(MotorTarvik, ProtocolStateFollowsTheLinkFrames) {
    QString erro;
    Link->EntregaFrame(QStringLiteral("40"));
    Tarvik->FazerLeitura(erro);
    EXPECT_EQ(Tarvik->ProtocoloAtivo(), protAtivo);
    Link->EntregaFrame(QStringLiteral("41"));
    Tarvik->FazerLeitura(erro);
    EXPECT_EQ(Tarvik->ProtocoloAtivo(), protInativo);
    Tarvik->LimpaListaFrames();
    EXPECT_EQ(Tarvik->ProtocoloAtivo(), protNone);
}

// ---- Connection notifications ----

TEST_F(MotorTarvik, ConnectedAndDisconnectedEmptyTheQueueAndTellTheOwner) {
    // Both OnConectado and the link's disconnect empty a queued frame and forward Conectado, then
    // Desconectado, to the owner.
    Tarvik->ListaFrames().Add(TConexaoFalsa::Frame(QStringLiteral("55 12")));
    Tarvik->OnConectado();
    EXPECT_FALSE(Tarvik->LendoFrames());
    Tarvik->ListaFrames().Add(TConexaoFalsa::Frame(QStringLiteral("55 12")));
    Link->Desconectar();
    EXPECT_FALSE(Tarvik->LendoFrames());
    EXPECT_EQ(Eventos, (QStringList{QStringLiteral("Conectado"), QStringLiteral("Desconectado")}));
}

TEST_F(MotorTarvik, StatusTextsOfTheLinkReachTheOwner) {
    QStringList textos;
    Tarvik->SetEvent_DebugStatus([&](const QString& t) { textos.append(t); });
    // Setting the engine's DebugStatus handler also installs one on the link, through which link
    // status texts pass unchanged.
    ASSERT_TRUE(Link->Event_DebugStatus);
    Link->Event_DebugStatus(QStringLiteral("Verificando Online BT-1"));
    EXPECT_EQ(textos, QStringList{QStringLiteral("Verificando Online BT-1")});
}

// Outside a wait, FazerLeitura still returns the read error text and writes it to the trace.
TEST_F(MotorTarvik, ReadErrorsOutsideAWaitAreTraced) {
    RastroTeste rastro;
    Link->ErroLeitura = QStringLiteral("EXCP_USB_R_0001");
    QString erro;
    Tarvik->FazerLeitura(erro);
    EXPECT_EQ(erro, QStringLiteral("EXCP_USB_R_0001"));
    EXPECT_TRUE(rastro.Linhas().contains(QStringLiteral("FazerLeitura - Erro: EXCP_USB_R_0001")));
}

// Uses the real monotonic clock, not the fake one: a 20 ms wait must take at least 20 ms, and a
// negative time must return in well under 15 ms.
TEST(AguardaMs, WaitsAtLeastTheGivenTimeAndANegativeValueReturnsAtOnce) {
    const qint64 inicio = RelogioMonotonico()();
    AguardaMs(20);
    EXPECT_GE(RelogioMonotonico()() - inicio, 20);
    const qint64 meio = RelogioMonotonico()();
    AguardaMs(-5);
    EXPECT_LT(RelogioMonotonico()() - meio, 15);
}

} // namespace
