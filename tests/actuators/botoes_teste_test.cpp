// The command buttons of a test: one per caption, in the catalogue's order, each sending the
// command of its own caption whatever buttons come before it.
#include "actuators/botoes_teste.h"
#include "diagnosis/model/atuador_ajuste.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

using C = TComandoTeste;

// The table covers all eight on/off/add combinations: an empty caption gives no button, and the
// others keep the On, Off, Add order with Incrementa, Decrementa and Passo.
TEST(BotoesTesteTest, OneButtonPerCaptionEachWithItsOwnCommand) {
    const struct {
        const char* On;
        const char* Off;
        const char* Add;
        QList<TBotaoTeste> Botoes;
    } casos[] = {
        {"", "", "", {}},
        {"LIGAR", "", "", {{"LIGAR", C::Incrementa}}},
        {"", "DESLIGAR", "", {{"DESLIGAR", C::Decrementa}}},
        {"", "", "PASSO", {{"PASSO", C::Passo}}},
        {"LIGAR", "DESLIGAR", "", {{"LIGAR", C::Incrementa}, {"DESLIGAR", C::Decrementa}}},
        {"LIGAR", "", "PASSO", {{"LIGAR", C::Incrementa}, {"PASSO", C::Passo}}},
        {"", "DESLIGAR", "PASSO", {{"DESLIGAR", C::Decrementa}, {"PASSO", C::Passo}}},
        {"LIGAR",
         "DESLIGAR",
         "PASSO",
         {{"LIGAR", C::Incrementa}, {"DESLIGAR", C::Decrementa}, {"PASSO", C::Passo}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1|%2|%3").arg(c.On, c.Off, c.Add).toStdString());
        // A fresh test object for each case, so captions set in an earlier case cannot carry over.
        TClassAtuadorAjuste teste;
        teste.SetComandoOn(QString::fromUtf8(c.On));
        teste.SetComandoOff(QString::fromUtf8(c.Off));
        teste.SetComandoAdd(QString::fromUtf8(c.Add));
        // Comparing whole lists checks the order and each caption's pairing with its command at
        // once.
        EXPECT_EQ(BotoesTeste(teste), c.Botoes);
    }
}

} // namespace
