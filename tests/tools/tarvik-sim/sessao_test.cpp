/*
 * Drives whole diagnosis sessions against an in-process TarvikSimulator through TPcTeste, which
 * writes command frames, advances simulated time and returns as hex text the frames the device
 * sent meanwhile. The first test walks one session from greeting to reset in the order the program
 * issues commands. The rest build on the SimuladorTeste fixture for actuator and adjustment
 * dialogues, a typed value checked against a range, refusals and the frames sent when
 * communication starts. Expected frames come from teste::Frame, so a test states only command and
 * data bytes.
 */
#include "device/protocol/crc64.h"
#include "simulador_fixture.h"

#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::DadosDe;
using teste::Frame;
using teste::SimuladorTeste;

// The whole road of one diagnosis, in the order the program drives it.
TEST(SessaoCompleta, DaConexaoAoFim) {
    TarvikSimulator sim(teste::OpcoesTeste());
    teste::TPcTeste pc(sim);
    // Sends one command and returns the frames of the next ms simulated milliseconds, like the
    // fixture's Pede.
    auto pede = [&pc](const char* comando, const HexaString& dados, qint64 ms = 20) {
        pc.Envia(QString::fromLatin1(comando), dados);
        return pc.Avanca(ms);
    };

    // Connect: the greeting, then 80h.
    sim.PortaAberta();
    ASSERT_TRUE(pc.Aguarda(QStringLiteral("CC"), 2000));
    // Drops the frames collected so far, so each later comparison sees only new ones.
    pc.Frames();
    ASSERT_EQ(pede("80", {}), QStringList{"02 55 80 FF 29"});
    // Information.
    ASSERT_EQ(GetByteHexa(pede("72", {}).value(0), 1), QStringLiteral("72"));
    // 69h answers with data 00 01 87 8A, read as one integer: 100234.
    ASSERT_EQ(HexaToInt(DadosDe(pede("69", {}).value(0))), 100234u);
    // The device lacks the script (CRC 0): upload it in 512-byte packets and compare CRCs.
    HexaString nome = TextoToHexa(QStringLiteral("00123.flx"));
    // Eight zero CRC bytes mean the file is absent, so the upload is needed.
    ASSERT_EQ(pede("B2", QStringLiteral("00 00 ") + nome + QStringLiteral(" 00")),
              QStringList{Frame("B2", "00 00 00 00 00 00 00 00")});
    const QByteArray script = teste::LeCenarioDados(QStringLiteral("00123.flx"));
    ASSERT_GT(script.size(), 512);
    // Data for B0: 00 00, the size in four bytes low first, then the name without the 00 ending
    // that B2 uses.
    ASSERT_EQ(pede("B0", QStringLiteral("00 00 ") + InverteHexa(IntToHexa(script.size(), 8)) +
                             QLatin1Char(' ') + nome),
              QStringList{Frame("55", "B0")});
    // The script goes as raw bytes in 512-byte slices, not as frames; the device acknowledges
    // once, when all announced bytes have come.
    for (qsizetype inicio = 0; inicio < script.size(); inicio += 512)
        pc.EnviaBrutos(script.mid(inicio, 512));
    ASSERT_TRUE(pc.Aguarda(Frame("55", "B0"), 1000));
    pc.Frames();
    const QStringList crc = pede("B2", QStringLiteral("00 00 ") + nome + QStringLiteral(" 00"));
    // The stored file's CRC equals Crc64 of the script, so every slice arrived in order.
    ASSERT_EQ(HexaToInt(DadosDe(crc.value(0))), Crc64(script));

    // Load, model, the extra question, start communication.
    pc.Envia(QStringLiteral("B3"), QStringLiteral("7B 00 ") + nome + QStringLiteral(" 00"));
    ASSERT_TRUE(pc.Aguarda(QStringLiteral("01 00 FF FF"), 30000));
    pc.Frames();
    // The PC acknowledges a device frame with 55 and that frame's code; here it is the 00 frame
    // that ended the load.
    pede("55", QStringLiteral("00"));
    ASSERT_TRUE(pede("11", QStringLiteral("01 02")).value(0).contains(QStringLiteral("01 01 02")));
    ASSERT_EQ(pede("40", QStringLiteral("01 02 00 01")), QStringList{Frame("55", "40")});
    ASSERT_EQ(pede("12", QStringLiteral("01 02")), QStringList{Frame("55", "12")});
    // The 40h link report comes after the acknowledgement of 12h, so it is awaited separately.
    ASSERT_TRUE(pc.Aguarda(Frame("40", "01 02"), 1000));
    pc.Frames();

    // Faults: the answer, the fault frames, then 37h.
    pc.Envia(QStringLiteral("13"), QStringLiteral("01 02"));
    ASSERT_TRUE(pc.Aguarda(QStringLiteral("37 01 02"), 5000));
    const QStringList falhas = pc.Frames();
    EXPECT_EQ(falhas.first(), Frame("55", "13"));
    // The acknowledgement, three fault frames and the closing 37h.
    EXPECT_EQ(falhas.size(), 5);

    // Parameters: clear, configure two, stream, stop, clear.
    ASSERT_EQ(pede("36", QStringLiteral("01 02")), QStringList{Frame("F8", "01 02")});
    pede("30", QStringLiteral("01 02 00 02 01"));
    pede("30", QStringLiteral("01 02 00 03 01"));
    // 0 ms collects only the immediate acknowledgement, so the stream is counted from here.
    ASSERT_EQ(pede("31", QStringLiteral("01 02"), 0), QStringList{Frame("55", "31")});
    const QStringList stream = pc.Avanca(500);
    // The test options stream 100 frames a second, so 500 ms give about 50; 49 allows for the edge
    // of the window.
    EXPECT_GE(stream.size(), 49);
    for (const QString& frame : stream)
        ASSERT_EQ(GetByteHexa(frame, 1), QStringLiteral("35"));
    ASSERT_EQ(pede("32", QStringLiteral("01 02"), 0), QStringList{"02 55 32 FF 77"});
    pede("36", QStringLiteral("01 02"));

    // One actuator dialogue: configure, start, status, question, answer, timed notice, finish.
    ASSERT_EQ(pede("20", QStringLiteral("01 02 00 07")),
              QStringList{Frame("55", "20 02 01 02 00 07")});
    // 20h configuring actuator 00 07 puts the device in test mode before 21h starts it.
    EXPECT_TRUE(sim.EmTeste());
    pede("30", QStringLiteral("01 02 00 03 01"));
    ASSERT_EQ(pede("21", QStringLiteral("01 02 00 07")),
              (QStringList{Frame("55", "21"), Frame("46", "01 02 00 07 01 36")}));
    // Within 600 ms the device sends a 52h message frame.
    ASSERT_EQ(pc.Avanca(600), QStringList{Frame("52", "01 02 01 37 00 01 00 02")});
    pede("55", QStringLiteral("52"));
    EXPECT_TRUE(pc.Avanca(1000).isEmpty()) << "the device waits for the user's answer";
    ASSERT_EQ(pede("50", QStringLiteral("01 02 00 01")),
              (QStringList{Frame("55", "50"), Frame("53", "01 02 01 38 07 D0")}));
    ASSERT_EQ(pede("22", QStringLiteral("01 02 00 07")),
              (QStringList{Frame("55", "22"), Frame("4F", "01 02 01 39")}));
    ASSERT_EQ(pede("24", QStringLiteral("01 02 00 07")),
              (QStringList{Frame("55", "24"), Frame("54", "01 02"), Frame("43", "01 02 00 07")}));
    // The 43h frame that follows 24h ends the test, which clears EmTeste.
    EXPECT_FALSE(sim.EmTeste());
    pede("55", QStringLiteral("43"));

    // End: the reset.
    ASSERT_EQ(pede("74", {}, 300), QStringList{Frame("55", "74")});
    EXPECT_FALSE(sim.ScriptCarregado());
    EXPECT_TRUE(pc.Bytes().isEmpty()) << "every byte belonged to a frame";
}

TEST_F(SimuladorTeste, AtuadorRespondidoComOSegundoBotaoTermina) {
    PreparaDiagnostico();
    Pede(QStringLiteral("20"), QStringLiteral("01 02 00 07"));
    Pede(QStringLiteral("21"), QStringLiteral("01 02 00 07"), 600);
    // Button 00 02 ends the test at once with 43h, skipping the timed notice that the first button
    // leads to.
    EXPECT_EQ(Pede(QStringLiteral("50"), QStringLiteral("01 02 00 02")),
              (QStringList{Frame("55", "50"), Frame("43", "01 02 00 07")}));
    EXPECT_FALSE(FSim.EmTeste());
    EXPECT_EQ(Pede(QStringLiteral("22"), QStringLiteral("01 02 00 07")),
              QStringList{Frame("F5", "01 02 00 07")})
        << "a test that ended takes no more commands";
    EXPECT_EQ(Pede(QStringLiteral("24"), QStringLiteral("01 02 00 07")),
              QStringList{Frame("55", "24")})
        << "finishing it again is harmless";
}

TEST_F(SimuladorTeste, AjusteComEntradaDeDados) {
    PreparaDiagnostico();
    // After the acknowledgement, 56h asks for data entry 01 40 with 04 characters, the same layout
    // the scenario below shows as entrada 400 = 01 90 and qtd 4.
    EXPECT_EQ(Pede(QStringLiteral("27"), QStringLiteral("01 02 00 15")),
              (QStringList{Frame("55", "27 06 01 02 00 15"), Frame("56", "01 02 01 40 04")}));
    // The PC's answer: the model, the count 04, then the typed bytes.
    EXPECT_EQ(Pede(QStringLiteral("56"), QStringLiteral("01 02 04 01 02 03 04")),
              QStringList{Frame("55", "56")});
    EXPECT_EQ(Pede(QStringLiteral("28"), QStringLiteral("01 02 00 15")),
              (QStringList{Frame("55", "28"), Frame("47", "01 02 00 15 01 41")}));
    // Within a second of 28h starting it, 45h ends the adjustment.
    EXPECT_EQ(FPc.Avanca(1000), QStringList{Frame("45", "01 02 00 15")});
}

// An adjustment that asks for an idle speed in decimal (kind 2) between 700 and 900: an
// accepted value goes on to the adjustment, any other one gets a message and the refusal.
constexpr char CenarioMarchaLenta[] = R"({"formato":"tarvik-sim/1","ajustes":[{"id":30,
    "configura":[{"entrada":400,"qtd":4,"tipo":2,"de":700,"ate":900,
                  "aceita":[{"status2":401}],
                  "outra":[{"mensagem":402,"texto":"Fora"},{"recusa":"F7"}]}],
    "inicia":[{"fim":true}]}]})";

// One typed answer and the frames the device must send after acknowledging it.
struct CasoEntrada {
    const char* Resposta; // data of the PC's 56h after the model
    QStringList Frames;   // what the device sends after its 55 56
};

class AjusteComCriterio : public SimuladorTeste,
                          public ::testing::WithParamInterface<CasoEntrada> {};

TEST_P(AjusteComCriterio, RespostaDigitadaEscolheORamo) {
    PreparaCenario(CenarioMarchaLenta);
    // 00 1E is adjustment 30; 01 90 is entry 400 and 04 its qtd, as in the scenario.
    EXPECT_EQ(Pede(QStringLiteral("27"), QStringLiteral("01 02 00 1E")),
              (QStringList{Frame("55", "27 06 01 02 00 1E"), Frame("56", "01 02 01 90 04")}));
    QStringList esperado{Frame("55", "56")};
    esperado += GetParam().Frames;
    EXPECT_EQ(Pede(QStringLiteral("56"),
                   QStringLiteral("01 02 ") + QString::fromLatin1(GetParam().Resposta)),
              esperado);
}

// Accepted values give status2 401 (01 91) in a 47h frame; rejected or cancelled ones give message
// 402 (01 92) followed by the F7 refusal.
INSTANTIATE_TEST_SUITE_P(Casos, AjusteComCriterio,
                         ::testing::Values(
                             // "0850": the characters' codes 48, 56, 53, 48 in BCD.
                             CasoEntrada{"04 48 56 53 48", {"07 47 01 02 00 1E 01 91 FE FF"}},
                             // "900", the upper bound.
                             CasoEntrada{"03 57 48 48", {"07 47 01 02 00 1E 01 91 FE FF"}},
                             // "0950" is out of range; a cancelled entry (count 0) too.
                             CasoEntrada{"04 48 57 53 48",
                                         {"0E 57 01 02 01 92 00 00 00 00 46 6F 72 61 00 FD 7D",
                                          "05 F7 01 02 00 1E FE E3"}},
                             CasoEntrada{"00",
                                         {"0E 57 01 02 01 92 00 00 00 00 46 6F 72 61 00 FD 7D",
                                          "05 F7 01 02 00 1E FE E3"}}));

TEST_F(SimuladorTeste, TestesRecusados) {
    PreparaDiagnostico();
    EXPECT_EQ(Pede(QStringLiteral("27"), QStringLiteral("01 02 00 16")),
              (QStringList{Frame("55", "27 06 01 02 00 16"), Frame("F6", "01 02 00 16")}))
        << "the script refuses it";
    EXPECT_EQ(Pede(QStringLiteral("20"), QStringLiteral("01 02 00 63")),
              QStringList{Frame("F4", "01 02 00 63")})
        << "an actuator the script does not have";
    // The refusal carries the programmed model 01 02, not the one asked for.
    EXPECT_EQ(Pede(QStringLiteral("20"), QStringLiteral("03 03 00 07")),
              QStringList{Frame("FD", "01 02")})
        << "another vehicle model";
}

TEST_F(SimuladorTeste, MensagemAoComunicarEPausaDoKeepAliveNasFalhas) {
    FPc.Envia(QStringLiteral("B3"), DadosCarga(700, QStringLiteral("00700.v4")));
    ASSERT_TRUE(FPc.Aguarda(QStringLiteral("01 00 FF FF"), 1000));
    Pede(QStringLiteral("11"), QStringLiteral("00 01"));
    Pede(QStringLiteral("43"), QStringLiteral("00 01 07 E3")); // model year 2019
    FPc.Envia(QStringLiteral("12"), QStringLiteral("00 01"));
    ASSERT_TRUE(FPc.Aguarda(Frame("40", "00 01"), 1000));
    const QStringList aoComunicar = FPc.Frames();
    // After Aguarda the buffer holds four frames; the last two, the availability list and a
    // message, are taken by index.
    ASSERT_EQ(aoComunicar.size(), 4);
    EXPECT_EQ(aoComunicar[2], Frame("1E", "01 01 00 64 00 65")) << "only the listed parameters";
    EXPECT_EQ(aoComunicar[3], Frame("52", "00 01 01 F5 00 01 00 00"))
        << "a device message once the link is up";
    EXPECT_TRUE(FPc.Avanca(500).isEmpty()) << "it waits for the user";
    EXPECT_EQ(Pede(QStringLiteral("50"), QStringLiteral("00 01 00 01")),
              (QStringList{Frame("55", "50"), Frame("53", "00 01 01 F6 05 DC")}));
    // 4A 00 comes right after the fault request is acknowledged and 4A 01 after the fault frames,
    // bracketing the read with the keep-alive pause the test name refers to.
    EXPECT_EQ(Pede(QStringLiteral("13"), QStringLiteral("00 01")),
              (QStringList{Frame("55", "13"), Frame("4A", "00")}));
    const QStringList falhas = FPc.Avanca(1600);
    EXPECT_EQ(falhas,
              (QStringList{Frame("34", "00 01 12 34"), Frame("17", "01 01 03 C1 00 87 2F 00 04"),
                           Frame("37", "00 01 02"), Frame("4A", "01")}));
}

} // namespace
} // namespace travenix
