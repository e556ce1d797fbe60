/*
 * Checks TRecepcaoFrames, which takes received hex chunks through RecebeBytes and adds them to a
 * pending buffer. It cuts complete frames off the buffer's front into ListaFrames and keeps an
 * incomplete tail for the next chunk. Each case compares the queue, the leftover buffer and the
 * trace lines captured by RastroTeste. In continuous reading, set with SetEmContinuo, corruption
 * makes it keep only the newest 35h frame, and a long queue makes it drop incoming chunks.
 */
#include "common/falha.h"
#include "device/protocol/recepcao_frames.h"
#include "support/qt_gtest.h"
#include "support/rastro_teste.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

// Each constant is a whole valid frame, for example 03 + 35 + 01 + 02 = 3Bh, and 10000h − 3Bh =
// FFC5h.
const QString Resposta32 = "02 55 32 FF 77";
const QString Carregado = "01 00 FF FF";
const QString Dados35 = "03 35 01 02 FF C5";
const QString Dados35B = "03 35 09 09 FF B6";

// Copies the queue into a QStringList so it can be compared with the expected frames in one
// EXPECT_EQ.
QStringList Fila(const TRecepcaoFrames& recepcao) {
    QStringList frames;
    for (int i = 0; i < recepcao.ListaFrames().Count(); ++i)
        frames.append(recepcao.ListaFrames()[i]);
    return frames;
}

// fila is the expected queue, buffer the expected pending text, and rastro the expected trace
// lines in order, with each received chunk traced first under the "< " prefix.
struct CasoRecepcao {
    const char* nome;
    bool continuo;
    QStringList pedacos;
    QStringList fila;
    QString buffer;
    QStringList rastro;
};

class RecepcaoFramesTest : public ::testing::TestWithParam<CasoRecepcao> {};

// Every case starts from a fresh receiver and feeds its chunks in order; rastro collects the trace
// lines written while it is alive.
TEST_P(RecepcaoFramesTest, CutsChunksIntoQueuedFrames) {
    const CasoRecepcao& caso = GetParam();
    teste::RastroTeste rastro;
    TRecepcaoFrames recepcao;
    recepcao.SetEmContinuo(caso.continuo);
    for (const QString& pedaco : caso.pedacos)
        recepcao.RecebeBytes(pedaco);
    EXPECT_EQ(Fila(recepcao), caso.fila);
    EXPECT_EQ(recepcao.Buffer(), caso.buffer);
    EXPECT_EQ(rastro.Linhas(), caso.rastro);
}

// Outside continuous reading, a frame that fails its checksum is traced as "Frame inválido" with
// the candidate frame's bytes, and only its first byte is dropped. A zero length byte is traced as
// "Erro? :" with the buffer from that byte on, and is dropped. In continuous reading, corruption
// clears the buffer and keeps only the newest 35h frame, if there is one. The final lambda names
// each case after its nome.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecepcaoFramesTest,
    ::testing::Values(
        CasoRecepcao{"OneFrame",
                     false,
                     {Resposta32},
                     {Resposta32},
                     "",
                     {"< " + Resposta32, "Frame Adicionado na lista: " + Resposta32}},
        CasoRecepcao{"SplitFrame",
                     false,
                     {"02 55", "32 FF 77"},
                     {Resposta32},
                     "",
                     {"< 02 55", "< 32 FF 77", "Frame Adicionado na lista: " + Resposta32}},
        CasoRecepcao{"TwoFramesInOneChunk",
                     false,
                     {Resposta32 + " " + Carregado},
                     {Resposta32, Carregado},
                     "",
                     {"< " + Resposta32 + " " + Carregado,
                      "Frame Adicionado na lista: " + Resposta32,
                      "Frame Adicionado na lista: " + Carregado}},
        CasoRecepcao{"PartialFrameWaits",
                     false,
                     {Resposta32 + " 03 35 01"},
                     {Resposta32},
                     "03 35 01",
                     {"< " + Resposta32 + " 03 35 01", "Frame Adicionado na lista: " + Resposta32}},
        CasoRecepcao{"LeadingGarbageByte",
                     false,
                     {"03 " + Resposta32},
                     {Resposta32},
                     "",
                     {"< 03 " + Resposta32, "Frame inválido: 03 " + Resposta32,
                      "Frame Adicionado na lista: " + Resposta32}},
        CasoRecepcao{"LeadingZeroByte",
                     false,
                     {"00 " + Resposta32},
                     {Resposta32},
                     "",
                     {"< 00 " + Resposta32, "Erro? : 00 " + Resposta32,
                      "Frame Adicionado na lista: " + Resposta32}},
        CasoRecepcao{"LoneZeroByte", false, {"00"}, {}, "", {"< 00", "Erro? : 00"}},
        // Outside continuous reading a bad frame costs one byte; here the next length
        // byte (55h) asks for more bytes than arrived, so they wait.
        CasoRecepcao{"BadChecksumResynchronises",
                     false,
                     {"02 55 32 FF 00 " + Dados35},
                     {},
                     "55 32 FF 00 " + Dados35,
                     {"< 02 55 32 FF 00 " + Dados35, "Frame inválido: 02 55 32 FF 00"}},
        CasoRecepcao{
            "ContinuousCorruptionKeepsLastDataFrame",
            true,
            {"02 55 32 FF 00 " + Dados35 + " " + Dados35B + " 07"},
            {Dados35B},
            "",
            {"< 02 55 32 FF 00 " + Dados35 + " " + Dados35B + " 07", "Achou ult. 35: " + Dados35B}},
        CasoRecepcao{"ContinuousCorruptionWithoutDataFrame",
                     true,
                     {"02 55 32 FF 00 07"},
                     {},
                     "",
                     {"< 02 55 32 FF 00 07", "Não encontrou 35: 02 55 32 FF 00 07"}},
        CasoRecepcao{"ContinuousDataChunkTracedShort",
                     true,
                     {Dados35},
                     {Dados35},
                     "",
                     {"< 03 35 01 02 FF", "Frame Adicionado na lista: " + Dados35}},
        CasoRecepcao{"ShortChunkTracedWhole", true, {"02 35"}, {}, "02 35", {"< 02 35"}}),
    [](const auto& caso) { return caso.param.nome; });

// The two frames make 11 bytes, so the cut runs from 1 to 10. Wherever the cut falls, the receiver
// must join the halves into both frames and leave nothing pending.
TEST(RecepcaoFramesCortes, EveryCutOfTwoFramesGivesBothFrames) {
    const QByteArray fluxo = HexaToBytes(Resposta32 + " " + Dados35);
    for (qsizetype corte = 1; corte < fluxo.size(); ++corte) {
        TRecepcaoFrames recepcao;
        recepcao.RecebeBytes(BytesToHexa(fluxo.left(corte)));
        recepcao.RecebeBytes(BytesToHexa(fluxo.mid(corte)));
        EXPECT_EQ(Fila(recepcao), (QStringList{Resposta32, Dados35})) << corte;
        EXPECT_EQ(recepcao.Buffer(), "") << corte;
    }
}

// Continuous reading drops chunks while more than nine frames wait, except the stop
// answer; outside it every chunk is taken.
TEST(RecepcaoFramesFila, QueueLimitInContinuousReading) {
    struct Caso {
        bool continuo;
        int jaNaFila;
        QString pedaco;
        bool aceito;
    };
    // With ten frames queued, the 35h chunk alone is dropped, but the same chunk followed by
    // Resposta32 is taken. Nine queued is under the limit, and outside continuous reading ten is
    // accepted too. In every case the chunk still reaches BytesRecebidos with the "< " prefix, and
    // the frames already queued stay as they were.
    const Caso casos[] = {
        {true, 10, Dados35, false},
        {true, 10, Dados35 + " " + Resposta32, true},
        {true, 9, Dados35, true},
        {false, 10, Dados35, true},
    };
    for (const Caso& caso : casos) {
        TRecepcaoFrames recepcao;
        for (int i = 0; i < caso.jaNaFila; ++i)
            recepcao.ListaFrames().Add(Carregado);
        recepcao.SetEmContinuo(caso.continuo);
        QStringList vistos;
        recepcao.SetEvent_BytesRecebidos([&](const HexaString& texto) { vistos.append(texto); });
        recepcao.RecebeBytes(caso.pedaco);
        EXPECT_EQ(vistos, QStringList{"< " + caso.pedaco}) << caso.pedaco.toStdString();
        EXPECT_EQ(recepcao.ListaFrames().Count() > caso.jaNaFila, caso.aceito)
            << caso.continuo << ' ' << caso.jaNaFila << ' ' << caso.pedaco;
        EXPECT_EQ(recepcao.ListaFrames()[caso.jaNaFila - 1], Carregado);
    }
}

TEST(RecepcaoFramesFila, QueueHandlerRunsOnceAfterTheScanWhenFramesWait) {
    TRecepcaoFrames recepcao;
    QList<int> tamanhosVistos;
    recepcao.SetEvent_TrataFrameEmLista(
        [&] { tamanhosVistos.append(recepcao.ListaFrames().Count()); });
    // The handler runs once per RecebeBytes call that ends with frames waiting, not once per
    // frame. The half frame queues and fires nothing, and the call that completes two frames fires
    // once, with both already queued.
    recepcao.RecebeBytes("02 55");
    EXPECT_TRUE(tamanhosVistos.isEmpty());
    recepcao.RecebeBytes("32 FF 77 " + Carregado);
    EXPECT_EQ(tamanhosVistos, QList<int>{2});
}

TEST(RecepcaoFramesFila, BuscaUltimo35FindsTheNewestDataFrame) {
    TRecepcaoFrames recepcao;
    recepcao.SetEmContinuo(true);
    // BuscaUltimo35 scans the pending buffer for the newest complete 35h frame; the trailing lone
    // 35 is not complete, so Dados35B is returned. After LimpaBuffer the buffer is empty and
    // nothing is found.
    recepcao.RecebeBytes("FE " + Dados35 + " " + Dados35B + " 35");
    // FEh waits for 258 bytes, so everything stays pending.
    EXPECT_EQ(recepcao.BuscaUltimo35(), Dados35B);
    recepcao.LimpaBuffer();
    EXPECT_EQ(recepcao.BuscaUltimo35(), "");
    EXPECT_EQ(recepcao.Buffer(), "");
}

TEST(RecepcaoFramesFila, ArrivalTimeIsReadFromTheGivenClock) {
    // The constructor takes a clock function. NowUltComando starts at the clock's value when the
    // receiver is built and is updated by RecebeBytes and ResetTempoUltimoComando, so the test
    // sets the time by changing agora.
    qint64 agora = 500;
    TRecepcaoFrames recepcao([&agora] { return agora; });
    EXPECT_EQ(recepcao.NowUltComando(), 500);
    agora = 1750;
    recepcao.RecebeBytes("02");
    EXPECT_EQ(recepcao.NowUltComando(), 1750);
    agora = 4000;
    recepcao.ResetTempoUltimoComando();
    EXPECT_EQ(recepcao.NowUltComando(), 4000);
}

TEST(RecepcaoFramesFila, TextThatIsNotHexadecimalLeavesTheBufferAlone) {
    TRecepcaoFrames recepcao;
    recepcao.RecebeBytes("02 55");
    // The bad chunk throws Falha before anything is added, so the earlier "02 55" stays pending
    // unchanged.
    EXPECT_THROW(recepcao.RecebeBytes("ZZ"), Falha);
    EXPECT_EQ(recepcao.Buffer(), "02 55");
}

// A burst of zero bytes with tracing on must not put the whole buffer in every line.
TEST(RecepcaoFramesFila, GarbageTraceShowsAtMostOneLongestFrame) {
    teste::RastroTeste rastro;
    TRecepcaoFrames recepcao;
    // 600 zero bytes give one "< " line, then one "Erro? :" line per byte, 601 lines in all. Each
    // line shows at most 258 bytes, the longest possible frame (1 + 255 + 2), followed by " ..."
    // when more bytes remain; the last line shows the single byte left.
    recepcao.RecebeBytes(BytesToHexa(QByteArray(600, '\0')));
    const QStringList linhas = rastro.Linhas();
    ASSERT_EQ(linhas.size(), 601);
    EXPECT_EQ(linhas[1], "Erro? : " + BytesToHexa(QByteArray(258, '\0')) + " ...");
    EXPECT_EQ(linhas.last(), "Erro? : 00");
}

} // namespace
