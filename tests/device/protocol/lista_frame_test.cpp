/*
 * Checks TTypeListaFrame, the queue of received frames. ApagarPrimeiroFrame removes the head and,
 * when called with true and frames remain, runs the TrataFrame handler for the next frame.
 * BuscaComando matches only command and data bytes. The Frame* helpers pick out the parts of one
 * frame.
 */
#include "device/protocol/lista_frame.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

// Builds the queue with Add in the given order; no handler is set yet, so nothing fires while
// filling.
TTypeListaFrame ListaCom(const QStringList& frames) {
    TTypeListaFrame lista;
    for (const QString& frame : frames)
        lista.Add(frame);
    return lista;
}

TEST(ListaFrameTest, RemovingTheOnlyFrameFiresNothing) {
    TTypeListaFrame lista = ListaCom({"02 55 32 FF 77"});
    int disparos = 0;
    lista.SetEvent_TrataFrame([&] { ++disparos; });
    lista.ApagarPrimeiroFrame(true);
    EXPECT_TRUE(lista.IsEmpty());
    lista.ApagarPrimeiroFrame(true); // empty: nothing at all
    EXPECT_EQ(disparos, 0);
}

TEST(ListaFrameTest, RemovingWithoutTrataProximoFiresNothing) {
    TTypeListaFrame lista = ListaCom({"01 00 FF FF", "02 55 32 FF 77"});
    int disparos = 0;
    lista.SetEvent_TrataFrame([&] { ++disparos; });
    lista.ApagarPrimeiroFrame(false);
    EXPECT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista[0], "02 55 32 FF 77");
    EXPECT_EQ(disparos, 0);
}

// The engine's handler removes each frame it handled with ATrataProximo; the whole queue
// is worked through in order before the first removal returns, at a fixed nesting depth.
TEST(ListaFrameTest, HandlerWorksThroughTheQueueInOrderWithoutDeepening) {
    // A handler that re-entered once per frame would reach depth 5000. The expected depth of 1
    // shows the outer ApagarPrimeiroFrame drives the loop, while the nested call made from inside
    // the handler does not call the handler again.
    QStringList frames;
    for (int i = 0; i < 5000; ++i)
        frames.append(QStringLiteral("01 %1").arg(i));
    TTypeListaFrame lista = ListaCom(frames);
    QStringList tratados;
    int profundidade = 0;
    int maiorProfundidade = 0;
    lista.SetEvent_TrataFrame([&] {
        ++profundidade;
        maiorProfundidade = std::max(maiorProfundidade, profundidade);
        tratados.append(lista[0]);
        lista.ApagarPrimeiroFrame(true);
        --profundidade;
    });
    // The test handles the head itself before the first removal, as the handler does for each
    // later frame.
    tratados.append(lista[0]);
    lista.ApagarPrimeiroFrame(true);
    EXPECT_TRUE(lista.IsEmpty());
    EXPECT_EQ(tratados, frames);
    EXPECT_EQ(maiorProfundidade, 1);
}

TEST(ListaFrameTest, HandlerThatKeepsItsFrameStopsTheWalk) {
    TTypeListaFrame lista = ListaCom({"A", "B", "C"});
    int disparos = 0;
    lista.SetEvent_TrataFrame([&] { ++disparos; });
    // The handler leaves its frame in place, so the walk stops after one call instead of looping
    // on the same head, and two of the three frames remain.
    lista.ApagarPrimeiroFrame(true);
    EXPECT_EQ(disparos, 1);
    EXPECT_EQ(lista.Count(), 2);
}

TEST(ListaFrameTest, BuscaComandoLooksAtCodeAndData) {
    const TTypeListaFrame lista = ListaCom({"02 55 32 FF 77", "03 35 01 02 FF C5"});
    EXPECT_TRUE(lista.BuscaComando("55 32"));
    EXPECT_TRUE(lista.BuscaComando("35 01 02"));
    EXPECT_FALSE(lista.BuscaComando("02 55")); // the length byte is not part of it
    EXPECT_FALSE(lista.BuscaComando("FF C5")); // nor the checksum
    EXPECT_FALSE(TTypeListaFrame().BuscaComando("55"));
}

TEST(ListaFrameTest, NamedPartsOfAFrame) {
    // The length 04 counts the code plus three data bytes. The checksum FF 9F (04 + 52 + 00 + 0A +
    // 01 = 61h, and 10000h − 61h = FF9Fh) is left out of both FrameDados and FrameComando.
    const TTypeFrameTarvik frame = "04 52 00 0A 01 FF 9F";
    EXPECT_EQ(FrameTamanho(frame), 4);
    EXPECT_EQ(FrameCodigo(frame), 0x52);
    EXPECT_EQ(FrameCodigoHexa(frame), "52");
    EXPECT_EQ(FrameDados(frame), "00 0A 01");
    EXPECT_EQ(FrameComando(frame), "52 00 0A 01");
    // A frame with only a code has empty data but a one-byte command.
    EXPECT_EQ(FrameDados("01 00 FF FF"), "");
    EXPECT_EQ(FrameComando("01 00 FF FF"), "00");
}

} // namespace
