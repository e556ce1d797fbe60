// The device information screen on the simulator in process, clicked as a user does.
#include "context/program_context.h"
#include "device/integration/tarvik_no_simulador.h"
#include "support/qt_gtest.h"
#include "ui/diagnosis/frm_info_equipamento.h"
#include "ui/toolkit/controller_mensagens.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// A fixed moment handed to the screen as the computer's clock, so the set-clock test can compare
// the label with its formatted text.
const QDateTime HoraComputador(QDate(2026, 11, 23), QTime(14, 37, 52));

class FrmInfoEquipamento : public ::testing::Test {
protected:
    // Members are built in declaration order, so Dispositivo exists before Frm takes a reference
    // to its device.
    FrmInfoEquipamento() : Frm(*Dispositivo.Tarvik, nullptr, [] { return HoraComputador; }) {
        Contexto().FatorEscala = 1;
        // The device must be found on the simulated port before Mostra, since the screen shows
        // what it reports.
        EXPECT_TRUE(Dispositivo.Tarvik->LocalizarTarvikNaUSB(QStringLiteral("/dev/ttyUSB0")));
        Frm.resize(360, 640);
        // Counts closings; the back-image test expects exactly one.
        Frm.SetEvent_Fechar([this] { ++Fechamentos; });
        Frm.Mostra();
    }
    // The set-clock test leaves a message on screen; hiding it keeps the next test clear.
    ~FrmInfoEquipamento() override { ControllerHideMensagens(); }

    QString Texto(const char* nome) const {
        auto* label = Frm.findChild<QLabel*>(QString::fromLatin1(nome));
        // A missing label yields a named placeholder, so the failed comparison says which one was
        // absent instead of dereferencing null.
        return label ? label->text() : QStringLiteral("(no %1)").arg(QString::fromLatin1(nome));
    }
    QWidget* Componente(const char* nome) const {
        return Frm.findChild<QWidget*>(QString::fromLatin1(nome));
    }

    // Declared before Frm: built first and destroyed after the screen that uses it.
    TTarvikNoSimulador Dispositivo;
    TfrmInfoEquipamento Frm;
    int Fechamentos = 0;
};

TEST_F(FrmInfoEquipamento, ShowsWhatTheDeviceReportsUnderItsTitle) {
    EXPECT_TRUE(Frm.isVisible());
    EXPECT_EQ(Texto("lblTitulo"), "Meu Tarvik");
    EXPECT_EQ(Texto("lblNrSerie"), "100234");
    EXPECT_EQ(Texto("lblNrSerieRotulo"), "Número de série");
    EXPECT_EQ(Texto("lblTipoEquipamento"), "TarvikV4");
    EXPECT_EQ(Texto("lblVersaoFirmware"), "0312");
    EXPECT_EQ(Texto("lblDataUltAtualizacao"), "15/01/26");
    // No script loaded: the device reports no script version.
    EXPECT_EQ(Texto("lblVersaoScript"), "—");
}

TEST_F(FrmInfoEquipamento, ClickingSetClockShowsTheDevicesNewClock) {
    // Without this, the later equality would not prove the click changed the clock.
    ASSERT_NE(Texto("lblDataHora"), "23/11/26 14:37:52");
    QWidget* botao = Componente("btnAcertarRelogio");
    ASSERT_NE(botao, nullptr);
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(Texto("lblDataHora"), "23/11/26 14:37:52");
    EXPECT_TRUE(ControllerMensagemVisivel());
}

TEST_F(FrmInfoEquipamento, TheBackImageClosesTheScreen) {
    QWidget* voltar = Componente("imgVoltar");
    ASSERT_NE(voltar, nullptr);
    QTest::mouseClick(voltar, Qt::LeftButton);
    EXPECT_FALSE(Frm.isVisible());
    EXPECT_EQ(Fechamentos, 1);
}

} // namespace
