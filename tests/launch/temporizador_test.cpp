// The screen timers: the Qt ones tick in the event loop until switched off, and the virtual
// ones the logic tests run on fire in time order on the clock they are given.
#include "launch/temporizador.h"
#include "support/espera_eventos.h"
#include "support/qt_gtest.h"
#include "support/temporizadores_virtuais.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

TEST(TemporizadorQt, TicksUntilSwitchedOffInItsOwnTick) {
    int ticks = 0;
    std::unique_ptr<ITemporizador> timer;
    timer = FabricaTemporizadorQt()(5, [&] {
        if (++ticks == 3)
            timer->Desliga();
    });
    EXPECT_FALSE(timer->Ligado());
    timer->Liga();
    EXPECT_TRUE(timer->Ligado());
    EXPECT_TRUE(EsperaAte([&] { return !timer->Ligado(); }, 2000));
    ProcessaEventos(30);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timer->Intervalo(), 5);
}

TEST(TemporizadoresVirtuais, FireInTimeOrderAndRestartOnSwitchingOn) {
    qint64 agora = 0;
    TTemporizadoresVirtuais timers([&] { return agora; }, [&](qint64 ms) { agora += ms; });
    QStringList disparos;
    std::unique_ptr<ITemporizador> rapido, lento, unico;
    rapido = timers.Fabrica()(200, [&] { disparos << QStringLiteral("rapido %1").arg(agora); });
    lento = timers.Fabrica()(500, [&] { disparos << QStringLiteral("lento %1").arg(agora); });
    unico = timers.Fabrica()(300, [&] {
        unico->Desliga();
        disparos << QStringLiteral("unico %1").arg(agora);
        agora += 50; // a device wait inside the tick
        rapido->Liga();
    });
    rapido->Liga();
    lento->Liga();
    unico->Liga();
    timers.Roda(1000);
    // The one-shot's wait moved the clock to 350, so the restarted fast timer is due at 550.
    EXPECT_EQ(disparos, (QStringList{"rapido 200", "unico 300", "lento 500", "rapido 550",
                                     "rapido 750", "rapido 950", "lento 1000"}));
    EXPECT_EQ(agora, 1000);
    EXPECT_EQ(timers.Ligados(), 2);
}

TEST(TemporizadoresVirtuais, StopAtTheConditionAndForgetDestroyedTimers) {
    qint64 agora = 0;
    TTemporizadoresVirtuais timers([&] { return agora; }, [&](qint64 ms) { agora += ms; });
    int ticks = 0;
    auto timer = timers.Fabrica()(100, [&] { ++ticks; });
    timer->Liga();
    EXPECT_TRUE(timers.RodaAte([&] { return ticks == 4; }, 10000));
    EXPECT_EQ(agora, 400);
    timer.reset();
    EXPECT_FALSE(timers.RodaAte([&] { return ticks > 4; }, 1000));
    EXPECT_EQ(agora, 1400);
}
