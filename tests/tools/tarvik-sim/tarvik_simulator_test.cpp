/*
 * Unit tests of TarvikSimulator's protocol handling, run in-process with simulated time: nothing
 * happens until TPcTeste::Avanca or the simulator's own Avanca is called, so every expected frame
 * is tied to an exact count of milliseconds. The tests cover port open and close, one-frame
 * replies, the information block and clock, raw file upload and CRC query, both resets, script
 * loading, model programming, starting communication, faults, the parameter stream, and
 * scenario-timed messages and link drops. Most start from SimuladorTeste, whose port is already
 * open and whose greeting is already read.
 */
#include "device/protocol/crc64.h"
#include "simulador_fixture.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::DadosDe;
using teste::Frame;
using teste::SimuladorTeste;

TEST(Simulador, SaudaComCCDepoisQueAPortaAbre) {
    TarvikSimulator sim(teste::OpcoesTeste());
    teste::TPcTeste pc(sim);
    // Time passes with the port closed, so no greeting is queued.
    sim.Avanca(100);
    EXPECT_TRUE(pc.Frames().isEmpty()) << "nobody listens before the port opens";
    sim.PortaAberta();
    // The greeting falls between 40 and 60 ms after the open: none in the first 40 ms, then it
    // arrives in the next 20.
    EXPECT_TRUE(pc.Avanca(40).isEmpty());
    EXPECT_EQ(pc.Avanca(20), QStringList{"01 CC FF 33"});
}

TEST(Simulador, PortaFechadaNaoOuveNemFala) {
    TarvikSimulator sim(teste::OpcoesTeste());
    teste::TPcTeste pc(sim);
    // A command written while the port is closed gets no answer.
    pc.Envia(QStringLiteral("80"));
    EXPECT_TRUE(pc.Avanca(100).isEmpty());
}

// One command and its data as hex text, and the single frame it must produce.
struct CasoResposta {
    const char* Comando;
    const char* Dados;
    QString Esperado;
};

class RespostasSimples : public SimuladorTeste,
                         public ::testing::WithParamInterface<CasoResposta> {};

TEST_P(RespostasSimples, RespondeComOFrameExato) {
    EXPECT_EQ(Pede(QString::fromLatin1(GetParam().Comando), QString::fromLatin1(GetParam().Dados)),
              QStringList{GetParam().Esperado});
}

INSTANTIATE_TEST_SUITE_P(
    Comandos, RespostasSimples,
    ::testing::Values(
        CasoResposta{"32", "01 02", "02 55 32 FF 77"}, CasoResposta{"80", "", "02 55 80 FF 29"},
        CasoResposta{"DA", "", "02 55 DA FE CF"},
        CasoResposta{"61", "11 22 33 44 55", Frame("55", "61")},
        CasoResposta{"77", "24 12 31 23 59 58", Frame("55", "77")},
        CasoResposta{"78", "24 06 30", Frame("55", "78")}, CasoResposta{"36", "", Frame("F8")},
        CasoResposta{"69", "", Frame("69", "00 01 87 8A")},
        CasoResposta{"0F", "", Frame("0F", "00")}, CasoResposta{"99", "", "01 FF FF 00"},
        // A command that needs the vehicle model, before any model was set.
        CasoResposta{"13", "01 02", Frame("FE")}));

TEST_F(SimuladorTeste, OComandoDAMontadoPeloCodecEhOFrameConhecido) {
    // The raw bytes of the codec-built DA frame get the same answer as a command sent through
    // Envia.
    EXPECT_EQ(MontaFrame(QStringLiteral("DA"), {}), QStringLiteral("01 DA FF 25"));
    FPc.EnviaBrutos(HexaToBytes(QStringLiteral("01 DA FF 25")));
    EXPECT_EQ(FPc.Avanca(5), QStringList{"02 55 DA FE CF"});
}

TEST_F(SimuladorTeste, BlocoDeInformacao) {
    const QStringList frames = Pede(QStringLiteral("72"));
    ASSERT_EQ(frames.size(), 1);
    const HexaString dados = DadosDe(frames[0]);
    EXPECT_EQ(GetByteHexa(frames[0], 1), QStringLiteral("72"));
    // CopiaHexa's end index is inclusive, so these are bytes 0 and 1; 0C is 12.
    EXPECT_EQ(CopiaHexa(dados, 0, 1), QStringLiteral("03 0C")) << "firmware 0312";
    EXPECT_EQ(HexaToInt(GetByteHexa(dados, 2)), 8u) << "TarvikV4";
    // Bytes 3 and 4, 00 53, make 83.
    EXPECT_EQ(HexaToInt(CopiaHexa(dados, 3, 4)), 83u) << "service pack";
    EXPECT_EQ(GetByteHexa(dados, 5), QStringLiteral("00")) << "PT";
    // Bytes 8 to 15 hold the serial with its bytes in reverse order.
    EXPECT_EQ(HexaSemEspacos(InverteHexa(CopiaHexa(dados, 8, 15))),
              QStringLiteral("0123456789ABCDEF"));
    EXPECT_EQ(CopiaHexa(dados, 16, 18), QStringLiteral("26 01 15")) << "15/01/26 kept in BCD";
    EXPECT_EQ(CopiaHexa(dados, 20, 25), QStringLiteral("26 03 07 14 25 36"));

    // 77h sets the clock at bytes 20 to 25 to 24-12-31 23:59:58, and 78h sets bytes 16 to 18 to
    // 24-06-30.
    Pede(QStringLiteral("77"), QStringLiteral("24 12 31 23 59 58"));
    Pede(QStringLiteral("78"), QStringLiteral("24 06 30"));
    FPc.Avanca(2000);
    const HexaString depois = DadosDe(Pede(QStringLiteral("72")).value(0));
    EXPECT_EQ(CopiaHexa(depois, 16, 18), QStringLiteral("24 06 30"));
    // Two seconds past 23:59:58 on the last day of the year rolls every field over, to 25-01-01
    // 00:00:00.
    EXPECT_EQ(CopiaHexa(depois, 20, 25), QStringLiteral("25 01 01 00 00 00"))
        << "the clock runs on";
}

TEST_F(SimuladorTeste, EnviaArquivoELeSeuCrc) {
    const QByteArray conteudo("123456789");
    HexaString dados = QStringLiteral("00 00");
    // The size 9 in four bytes, low first, before the name.
    AddHexa(dados, InverteHexa(IntToHexa(conteudo.size(), 8)));
    AddHexa(dados, TextoToHexa(QStringLiteral("teste.flx")));
    EXPECT_EQ(Pede(QStringLiteral("B0"), dados), QStringList{Frame("55", "B0")});
    FPc.EnviaBrutos(conteudo.left(4));
    // Only four of the nine bytes have come, so the upload is still open and nothing is sent.
    EXPECT_TRUE(FPc.Avanca(20).isEmpty()) << "raw packets are not answered one by one";
    FPc.EnviaBrutos(conteudo.mid(4));
    EXPECT_EQ(FPc.Avanca(100), QStringList{Frame("55", "B0")});

    HexaString pedido = QStringLiteral("00 00");
    AddHexa(pedido, TextoToHexa(QStringLiteral("TESTE.FLX"))); // the card ignores case
    AddHexa(pedido, QStringLiteral("00"));
    // The upper-case name finds the same stored file, and the eight bytes are its CRC.
    EXPECT_EQ(Pede(QStringLiteral("B2"), pedido),
              QStringList{Frame("B2", "62 EC 59 E3 F1 A4 F0 0A")});
    EXPECT_EQ(FSim.Armazenamento().Le(QStringLiteral("teste.flx")), conteudo);
    // A name that was never stored.
    EXPECT_EQ(Pede(QStringLiteral("B2"), QStringLiteral("00 00 58 00")),
              QStringList{Frame("B2", "00 00 00 00 00 00 00 00")})
        << "a missing file has CRC 0";
    // Commands after the upload are frames again.
    EXPECT_EQ(Pede(QStringLiteral("80")), QStringList{"02 55 80 FF 29"});
}

TEST_F(SimuladorTeste, EnvioParadoEhAbandonado) {
    // 00 00, then 10 00 00 00, announces 16 bytes, low byte first; only 3 follow.
    HexaString dados = QStringLiteral("00 00 10 00 00 00");
    AddHexa(dados, TextoToHexa(QStringLiteral("meio.bin")));
    Pede(QStringLiteral("B0"), dados);
    FPc.EnviaBrutos("abc");
    // 6000 ms of silence abandons the upload: no partial file is kept and frames are parsed again.
    FPc.Avanca(6000);
    EXPECT_FALSE(FSim.Armazenamento().Existe(QStringLiteral("meio.bin")));
    EXPECT_EQ(Pede(QStringLiteral("80")), QStringList{"02 55 80 FF 29"});
}

TEST_F(SimuladorTeste, ResetIgnoraOQueChegaAteResponder) {
    FPc.Envia(QStringLiteral("74"));
    FPc.Envia(QStringLiteral("80"));
    FPc.Envia(QStringLiteral("52"), QStringLiteral("00 01"));
    // 80h and 52h arrive before the reset's reply and are discarded, so within 300 ms only 55 74
    // comes back.
    EXPECT_EQ(FPc.Avanca(300), QStringList{Frame("55", "74")});
    EXPECT_EQ(Pede(QStringLiteral("80")), QStringList{"02 55 80 FF 29"});
}

TEST_F(SimuladorTeste, HardResetNaoRespondeESaudaDeNovo) {
    PreparaDiagnostico();
    // 76h gets no reply for 900 ms; the greeting follows within 200 ms, as after a fresh open, and
    // the script is gone.
    EXPECT_TRUE(Pede(QStringLiteral("76"), {}, 900).isEmpty());
    EXPECT_EQ(FPc.Avanca(200), QStringList{"01 CC FF 33"});
    EXPECT_FALSE(FSim.ScriptCarregado());
}

TEST_F(SimuladorTeste, CargaDoScriptV4PeloNomeFlx) {
    // A V4 system's script is kept as ".v4"; the load command still names the ".flx".
    ASSERT_FALSE(FSim.Armazenamento().Existe(QStringLiteral("00700.flx")));
    FPc.Envia(QStringLiteral("B3"), DadosCarga(700, QStringLiteral("00700.flx")));
    // Acknowledged at once, then 01 00 FF FF when loading ends, within 400 ms.
    EXPECT_EQ(FPc.Avanca(400), (QStringList{Frame("55", "B3"), "01 00 FF FF"}));
    EXPECT_TRUE(FSim.ScriptCarregado());
}

TEST_F(SimuladorTeste, CargaDeScript) {
    // 5A carries the system number, 5 as 05 00 with the low byte first.
    EXPECT_EQ(Pede(QStringLiteral("B3"), DadosCarga(5, QStringLiteral("00005.flx"))),
              QStringList{Frame("5A", "05 00")})
        << "a missing script is refused at once";
    FSim.Armazenamento().Grava(QStringLiteral("00009.flx"), "not a scenario");
    // A file that exists but does not parse is first acknowledged and then refused with 5A.
    EXPECT_EQ(Pede(QStringLiteral("B3"), DadosCarga(9, QStringLiteral("00009.flx")), 200),
              (QStringList{Frame("55", "B3"), Frame("5A", "09 00")}));

    FPc.Envia(QStringLiteral("B3"), DadosCarga(123, QStringLiteral("00123.flx")));
    EXPECT_EQ(FPc.Avanca(400), (QStringList{Frame("55", "B3"), "01 00 FF FF"}));
    EXPECT_TRUE(FSim.ScriptCarregado());
    // 0F returns the loaded script's text with a 00 ending; without a script it was only 00.
    EXPECT_EQ(
        Pede(QStringLiteral("0F")),
        QStringList{MontaFrame(QStringLiteral("0F"), TextoToHexa(QStringLiteral("INJ-ME7 1.04")) +
                                                         QStringLiteral(" 00"))});
}

TEST_F(SimuladorTeste, ProgramacaoDoModelo) {
    EXPECT_EQ(Pede(QStringLiteral("11"), QStringLiteral("01 02")),
              QStringList{Frame("FE", "01 02")})
        << "no script";
    FPc.Envia(QStringLiteral("B3"), DadosCarga(123, QStringLiteral("00123.flx")));
    ASSERT_TRUE(FPc.Aguarda(QStringLiteral("01 00 FF FF"), 1000));
    FPc.Frames();
    EXPECT_EQ(Pede(QStringLiteral("11"), QStringLiteral("07 07")),
              QStringList{Frame("FD", "07 07")})
        << "not a model of the script";
    const QStringList frames = Pede(QStringLiteral("11"), QStringLiteral("01 02"));
    ASSERT_EQ(frames.size(), 1);
    EXPECT_TRUE(frames[0].contains(QStringLiteral("01 01 02")));
    // Modelo holds the two programmed bytes as raw bytes.
    EXPECT_EQ(FSim.Modelo(), QByteArray("\x01\x02", 2));
}

TEST_F(SimuladorTeste, InicioDeComunicacaoPedeAsRespostasDoScript) {
    FPc.Envia(QStringLiteral("B3"), DadosCarga(123, QStringLiteral("00123.flx")));
    ASSERT_TRUE(FPc.Aguarda(QStringLiteral("01 00 FF FF"), 1000));
    Pede(QStringLiteral("11"), QStringLiteral("01 02"));
    // The question 40 unanswered: the vehicle does not answer.
    EXPECT_EQ(Pede(QStringLiteral("12"), QStringLiteral("01 02"), 400),
              (QStringList{Frame("55", "12"), Frame("41", "01 02")}));
    EXPECT_EQ(Pede(QStringLiteral("40"), QStringLiteral("01 02 00 03")),
              QStringList{Frame("55", "40")});
    // value(1) is the frame after the 55 12 acknowledgement.
    EXPECT_EQ(Pede(QStringLiteral("12"), QStringLiteral("01 02"), 400).value(1),
              Frame("41", "01 02"))
        << "3 is not accepted";
    Pede(QStringLiteral("40"), QStringLiteral("01 02 00 02"));
    const QStringList frames = Pede(QStringLiteral("12"), QStringLiteral("01 02"), 400);
    // The acknowledgement, 40h for the link up, then the availability list.
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[1], Frame("40", "01 02"));
    // Availability: one list frame, byte 3 = 1, the five parameters of the script.
    EXPECT_EQ(frames[2], Frame("1E", "01 01 12 34 00 02 00 03 00 04 00 05"));
    // Comunicando is true only after the accepted answer lets the link come up.
    EXPECT_TRUE(FSim.Comunicando());
}

TEST_F(SimuladorTeste, VeiculoQueNaoRespondeDa3D) {
    FPc.Envia(QStringLiteral("B3"), DadosCarga(124, QStringLiteral("00124.flx")));
    ASSERT_TRUE(FPc.Aguarda(QStringLiteral("01 00 FF FF"), 1000));
    Pede(QStringLiteral("11"), QStringLiteral("00 09"));
    // Script 124's vehicle never answers: 3Dh follows the acknowledgement within 600 ms, and a
    // later fault request gets 3Eh.
    EXPECT_EQ(Pede(QStringLiteral("12"), QStringLiteral("00 09"), 600).value(1),
              Frame("3D", "00 09"));
    EXPECT_EQ(Pede(QStringLiteral("13"), QStringLiteral("00 09")),
              (QStringList{Frame("55", "13"), Frame("3E", "00 09")}));
}

TEST_F(SimuladorTeste, CodigoDaUnidadeDeControle) {
    PreparaDiagnostico();
    const QStringList frames = Pede(QStringLiteral("14"), QStringLiteral("01 02"), 200);
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0], Frame("55", "14"));
    EXPECT_EQ(GetByteHexa(frames[1], 1), QStringLiteral("14"));
    // The code text follows the two model bytes in the data of the 14h frame.
    EXPECT_EQ(HexaToTexto(CopiaHexa(DadosDe(frames[1]), 2, 99)), QStringLiteral("0261S04521"));
}

struct CasoFrameCodigo {
    const char* Uce;   // members added to "uce"
    const char* Frame; // the code frame the device sends
};

class FrameDoCodigoUce : public SimuladorTeste,
                         public ::testing::WithParamInterface<CasoFrameCodigo> {};

TEST_P(FrameDoCodigoUce, CodigoNoFrameEscolhidoPeloCenario) {
    // The scenario's uce object with code AB1 plus the case's extra members; system 900, model 01
    // 02.
    PreparaCenario(QByteArray(R"({"formato":"tarvik-sim/1","uce":{"codigo":"AB1")") +
                   GetParam().Uce + "}}");
    EXPECT_EQ(Pede(QStringLiteral("14"), QStringLiteral("01 02"), 200),
              (QStringList{Frame("55", "14"), QString::fromLatin1(GetParam().Frame)}));
}

// Without frame_codigo and with 14 the code goes in a 14h frame; 15 changes the code byte and so
// the checksum.
INSTANTIATE_TEST_SUITE_P(
    Casos, FrameDoCodigoUce,
    ::testing::Values(CasoFrameCodigo{"", "07 14 01 02 41 42 31 00 FF 2E"},
                      CasoFrameCodigo{R"(,"frame_codigo":"14")", "07 14 01 02 41 42 31 00 FF 2E"},
                      CasoFrameCodigo{R"(,"frame_codigo":"15")", "07 15 01 02 41 42 31 00 FF 2D"}));

TEST_F(SimuladorTeste, MensagensDoDispositivoNoTempoDoCenario) {
    // Listed out of order: the 2000 ms message must still come before the 5000 ms notice.
    PreparaCenario(R"({"formato":"tarvik-sim/1","uce":{"mensagens":[
        {"apos_ms":5000,"passos":[{"temporizada":601,"tempo_ms":2000}]},
        {"apos_ms":2000,"passos":[{"mensagem":600,"botoes":[1,0]},{"fecha_mensagem":true}]}]}})");
    EXPECT_TRUE(FPc.Avanca(1999).isEmpty());
    // 02 58 is 600, the message id, and 00 01 00 00 carries its buttons [1,0].
    EXPECT_EQ(FPc.Avanca(1), QStringList{Frame("52", "01 02 02 58 00 01 00 00")});
    EXPECT_TRUE(FPc.Avanca(4000).isEmpty()) << "the notice due at 5 s waits behind the question";
    // Answering with 0 ms collects all three at once: the acknowledgement, 54h from
    // fecha_mensagem, then the overdue notice 601 (02 59) with its 2000 ms (07 D0).
    EXPECT_EQ(
        Pede(QStringLiteral("50"), QStringLiteral("01 02 00 01"), 0),
        (QStringList{Frame("55", "50"), Frame("54", "01 02"), Frame("53", "01 02 02 59 07 D0")}));
}

TEST_F(SimuladorTeste, MensagensEQuedaSoDaLigacaoQueAsAgendou) {
    PreparaCenario(R"({"formato":"tarvik-sim/1","uce":{"perde_apos_ms":3000,
        "mensagens":[{"apos_ms":2000,"passos":[{"sinalizacao":602}]}]}})");
    FPc.Avanca(1000);
    // Programming the model again ends the link; a new one comes up 300 ms after 12h.
    Pede(QStringLiteral("11"), QStringLiteral("01 02"));
    FPc.Envia(QStringLiteral("12"), QStringLiteral("01 02"));
    ASSERT_TRUE(FPc.Aguarda(QStringLiteral("03 40 01 02"), 1000));
    FPc.Frames();
    EXPECT_TRUE(FPc.Avanca(1999).isEmpty()) << "the first link's message and drop stay quiet";
    // The new link's own schedule: 602 (02 5A) at 2000 ms, then the 41h drop at 3000 ms.
    EXPECT_EQ(FPc.Avanca(1), QStringList{Frame("4F", "01 02 02 5A")});
    EXPECT_EQ(FPc.Avanca(1000), QStringList{Frame("41", "01 02")});
    // Nothing from the first link's schedule remains.
    EXPECT_TRUE(FPc.Avanca(5000).isEmpty());
}

TEST_F(SimuladorTeste, SemLigacaoNaoHaMensagens) {
    PreparaCenario(R"({"formato":"tarvik-sim/1","uce":{"perde_apos_ms":1000,
        "mensagens":[{"apos_ms":2000,"passos":[{"sinalizacao":602}]}]}})");
    // The drop at 1000 ms cancels the message due at 2000 ms.
    EXPECT_EQ(FPc.Avanca(1000), QStringList{Frame("41", "01 02")});
    EXPECT_TRUE(FPc.Avanca(5000).isEmpty()) << "the link dropped before the message was due";
}

TEST_F(SimuladorTeste, FalhasPorTipoDeFrameDepoisApagadas) {
    PreparaDiagnostico();
    const QStringList frames = Pede(QStringLiteral("13"), QStringLiteral("01 02"), 400);
    ASSERT_EQ(frames.size(), 5) << frames.join(QStringLiteral(" | "));
    EXPECT_EQ(frames[0], Frame("55", "13"));
    // tfNew: d[0] > 0, n = d[2], code, status, message.
    EXPECT_EQ(frames[1], Frame("16", "01 01 02 16 87 08 01"));
    // tfGenerico: page d[4], count d[5], then code, status, message per fault.
    EXPECT_EQ(frames[2], Frame("32", "01 02 00 00 00 02 01 12 23 03 22 00"));
    // tfOldConhecido: page d[4], count d[5], codes.
    EXPECT_EQ(frames[3], Frame("36", "01 02 00 00 01 01 85"));
    // 37h carries the count: 04 here, and 01 after clearing, when only the 16h fault is left.
    EXPECT_EQ(frames[4], Frame("37", "01 02 04"));

    // 15h clears the faults, and 38h confirms it.
    EXPECT_EQ(Pede(QStringLiteral("15"), QStringLiteral("01 02"), 400),
              (QStringList{Frame("55", "15"), Frame("38", "01 02")}));
    const QStringList depois = Pede(QStringLiteral("13"), QStringLiteral("01 02"), 400);
    EXPECT_EQ(depois, (QStringList{Frame("55", "13"), Frame("16", "01 01 02 16 87 08 01"),
                                   Frame("37", "01 02 01")}))
        << "a permanent fault comes back";
}

TEST_F(SimuladorTeste, ParametrosEmContinuo) {
    PreparaDiagnostico();
    EXPECT_EQ(Pede(QStringLiteral("36"), QStringLiteral("01 02")),
              QStringList{Frame("F8", "01 02")});
    const QStringList configurado = Pede(QStringLiteral("30"), QStringLiteral("01 02 12 34 01"));
    ASSERT_EQ(configurado.size(), 1);
    EXPECT_TRUE(configurado[0].contains(QStringLiteral("30 01 02 12 34")));
    EXPECT_EQ(configurado[0], Frame("55", "30 01 02 12 34 01"));
    EXPECT_EQ(Pede(QStringLiteral("30"), QStringLiteral("01 02 00 05 01")),
              QStringList{Frame("55", "30 01 02 00 05 01")});
    // The last byte of the reply is 01 for a known parameter and 00 for one the vehicle lacks.
    EXPECT_EQ(Pede(QStringLiteral("30"), QStringLiteral("01 02 77 77 01")),
              QStringList{Frame("55", "30 01 02 77 77 00")})
        << "a parameter the vehicle does not have";

    EXPECT_EQ(Pede(QStringLiteral("31"), QStringLiteral("01 02"), 0),
              QStringList{Frame("55", "31")});
    const QStringList dados = FPc.Avanca(1000);
    // 100 data frames a second in the test options.
    EXPECT_GE(dados.size(), 99);
    EXPECT_LE(dados.size(), 101);
    // Two leading bytes, then 7-byte records: id, format, value.
    const HexaString primeiro = DadosDe(dados[0]);
    EXPECT_EQ(GetByteHexa(dados[0], 1), QStringLiteral("35"));
    // Two leading bytes plus two 7-byte records, one for each configured parameter.
    EXPECT_EQ(QtdBytes(primeiro), 2 + 14);
    EXPECT_EQ(CopiaHexa(primeiro, 2, 8), QStringLiteral("12 34 12 41 48 00 00"))
        << "12.5 in format 12h";
    EXPECT_EQ(CopiaHexa(primeiro, 9, 15), QStringLiteral("00 05 6F 39 42 57 FF"))
        << "first chunk of the text";
    // The text parameter's record shows the next chunk in the second frame.
    EXPECT_EQ(CopiaHexa(DadosDe(dados[1]), 9, 15), QStringLiteral("00 05 6F 5A 5A 5A FF"));

    EXPECT_EQ(Pede(QStringLiteral("32"), QStringLiteral("01 02"), 0),
              QStringList{"02 55 32 FF 77"});
    EXPECT_TRUE(FPc.Avanca(200).isEmpty()) << "the stream stops";
    EXPECT_FALSE(FSim.EmContinuo());
}

TEST_F(SimuladorTeste, NovaCargaAnulaOQueOScriptAnteriorTinhaAgendado) {
    FPc.Envia(QStringLiteral("B3"), DadosCarga(123, QStringLiteral("00123.flx")));
    ASSERT_TRUE(FPc.Aguarda(QStringLiteral("01 00 FF FF"), 1000));
    Pede(QStringLiteral("11"), QStringLiteral("01 02"));
    // With 0 ms the link report is still pending when the next load arrives.
    Pede(QStringLiteral("12"), QStringLiteral("01 02"), 0);
    // A new load before the link report, and a second one before the first finished.
    Pede(QStringLiteral("B3"), DadosCarga(124, QStringLiteral("00124.flx")), 0);
    FPc.Frames();
    // Within 1000 ms only the acknowledgement and end of the 700 load arrive; whatever the earlier
    // loads had scheduled is gone.
    const QStringList frames =
        Pede(QStringLiteral("B3"), DadosCarga(700, QStringLiteral("00700.v4")), 1000);
    EXPECT_EQ(frames, (QStringList{Frame("55", "B3"), "01 00 FF FF"}));
    // 0F confirms that the V4 script is the one loaded.
    EXPECT_EQ(Pede(QStringLiteral("0F")).value(0),
              MontaFrame(QStringLiteral("0F"),
                         TextoToHexa(QStringLiteral("BSI-V4 3.10")) + QStringLiteral(" 00")));
}

TEST_F(SimuladorTeste, PortaFechadaParaOContinuo) {
    PreparaDiagnostico();
    Pede(QStringLiteral("35"), QStringLiteral("01 02"));
    Pede(QStringLiteral("31"), QStringLiteral("01 02"), 100);
    ASSERT_TRUE(FSim.EmContinuo());
    // Closing the port stops the stream at once; reopening brings only the greeting and no
    // leftover data frames.
    FSim.PortaFechada();
    EXPECT_FALSE(FSim.EmContinuo());
    FSim.PortaAberta();
    EXPECT_EQ(FPc.Avanca(500), QStringList{"01 CC FF 33"}) << "only the greeting on the new open";
}

TEST_F(SimuladorTeste, SelecionaTodosUsaADisponibilidade) {
    PreparaDiagnostico();
    Pede(QStringLiteral("36"), QStringLiteral("01 02"));
    EXPECT_EQ(Pede(QStringLiteral("35"), QStringLiteral("01 02")), QStringList{Frame("55", "35")});
    Pede(QStringLiteral("31"), QStringLiteral("01 02"), 0);
    QSet<QString> ids;
    for (const QString& frame : FPc.Avanca(200)) {
        const HexaString dados = DadosDe(frame);
        // Records of 7 bytes start at data byte 2; the loop takes one only if its last byte, 6
        // past its start, exists.
        for (int r = 0; 2 + 7 * r + 6 < QtdBytes(dados); ++r)
            ids.insert(CopiaHexa(dados, 2 + 7 * r, 3 + 7 * r));
    }
    // 35h selected exactly the five ids of the availability list sent when communication started.
    EXPECT_EQ(ids, (QSet<QString>{"12 34", "00 02", "00 03", "00 04", "00 05"}));
}

} // namespace
} // namespace travenix
