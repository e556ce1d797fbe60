/*
 * Tests TSaidaPrograma's exit on top of an open demo database and a local settings object.
 * PodeFechar hides the dialogs, closes the database and saves the settings before the registered
 * final releases run, then frees the selection. The exit runs only once, and a failing release
 * holds the screen open until its message is confirmed.
 */
#include "app/startup/liberacao_final.h"
#include "app/startup/saida_programa.h"
#include "base_demo.h"
#include "common/falha.h"
#include "tela_inicial_falsa.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

class SaidaProgramaTest : public ::testing::Test {
protected:
    // Points the context at the demo base so the settings file is written there. It also opens the
    // database and installs an empty settings object to be saved.
    void SetUp() override {
        Contexto().PastaBase = base.Base();
        QString mensagem;
        ASSERT_TRUE(AbreBancoDados(base.Dados(), mensagem)) << mensagem.toStdString();
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
    }

    teste::TBaseDemo base;
    teste::TTelaInicialFalsa tela;
    TSaidaPrograma saida{tela};
};

TEST_F(SaidaProgramaTest, ClosesDatabaseSavesSettingsThenFreesObjectsAndTheSelection) {
    AddString("EQUIPAMENTO", "ULTIMA_PORTA", "/dev/ttyUSB0");
    // The release records the database and settings state at the moment it runs. Expecting banco=0
    // and settings=1 proves both were already handled before it.
    RegistraLiberacaoFinal("sessao", [&] {
        tela.Chamadas.append(QStringLiteral("libera banco=%1 settings=%2")
                                 .arg(DmTravenix()->Conectado())
                                 .arg(QFileInfo::exists(base.Base() + ArquivoConfLocais)));
    });

    EXPECT_TRUE(saida.PodeFechar());
    EXPECT_EQ(tela.Chamadas,
              (QStringList{"EscondeDialogos", "libera banco=0 settings=1", "LiberaSelecao"}));
    EXPECT_TRUE(teste::LeArquivo(base.Base() + ArquivoConfLocais).contains("/dev/ttyUSB0"));
    EXPECT_TRUE(saida.Encerrado());

    // The exit runs once, however often the screen is asked to close.
    EXPECT_TRUE(saida.PodeFechar());
    EXPECT_EQ(tela.Chamadas.size(), 3);
}

TEST_F(SaidaProgramaTest, FailureHoldsTheScreenOpenUntilItsMessageIsAcknowledged) {
    int liberacoes = 0;
    RegistraLiberacaoFinal("nuvem", [&] {
        ++liberacoes;
        throw Falha("nuvem não respondeu");
    });

    EXPECT_FALSE(saida.PodeFechar());
    EXPECT_FALSE(saida.Encerrado());
    // The release's Falha becomes a message prefixed FALHA ONCLOSE, and the database is already
    // closed by then.
    EXPECT_EQ(tela.Chamadas.last(), "MostraMensagem FALHA ONCLOSE: nuvem não respondeu");
    EXPECT_FALSE(DmTravenix()->Conectado());

    tela.Confirma();
    EXPECT_EQ(tela.Chamadas.last(), "Fecha");
    EXPECT_TRUE(saida.PodeFechar());
    EXPECT_TRUE(saida.Encerrado());
    // Confirming closes the screen, and the release that threw is not run again.
    EXPECT_EQ(liberacoes, 1);
}

} // namespace
