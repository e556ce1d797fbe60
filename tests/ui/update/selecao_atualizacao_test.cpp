/*
 * Tests the selection screen's update check end to end. Once the screen is shown, a single-shot
 * timer asks whether to update. Answering yes reloads the makes table from the test server, hides
 * the panel, returns to the start tab and clears the OK_UPDATE setting. The menu's check-files
 * button asks right away instead, and cancelling leaves the catalogue as it was. The fixture wires
 * the selection screen to the update panel, and member order keeps the environment and server
 * alive longer than both.
 */
#include "support/dialogo_mensagem.h"
#include "support/espera_eventos.h"
#include "support/rastro_teste.h"
#include "ui/selection/ambiente_tela_selecao.h"
#include "ui/selection/frm_selecao.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/update/frm_atualizacao.h"
#include "update/http_lib.h"
#include "update/servidor_atualizacao.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::Mensagem;
using teste::Responde;

using teste::ServidorAtualizacao;

// The selection screen on its test catalogue, the program's update screen and downloader, and
// a file server whose makes table is newer than the installed one.
class SelecaoAtualizacaoTest : public ::testing::Test {
protected:
    SelecaoAtualizacaoTest() : FAtualizacao(*DmTravenix()) {
        HttpLibPrograma().SetLimites(2000, 2000);
        const QString montadoras = QStringLiteral("MONTADORAS");
        // The new list's CRC differs from the installed one, so montadoras is seen as needing an
        // update.
        FServidor.GravaListaTabelas(ArquivoListaFileCrc, montadoras,
                                    {ServidorAtualizacao::Arquivo("montadoras.sql", "2")});
        FServidor.GravaListaTabelas(ArquivoListaFileCrcAtual, montadoras,
                                    {ServidorAtualizacao::Arquivo("montadoras.sql", "1", true)});
        ServidorAtualizacao::InstalaZipSql(QStringLiteral("montadoras"));
        // The published SQL holds only FIAT and RENAULT, which become the whole makes table after
        // the update.
        FServidor.PublicaSql(QStringLiteral("montadoras"),
                             "INSERT INTO MONTADORAS VALUES (1, 'FIAT', 0, 1);\r\n"
                             "INSERT INTO MONTADORAS VALUES (5, 'RENAULT', 0, 1);\r\n");
        FFrm = std::make_unique<TfrmSelecao>(nullptr);
        FFrm->resize(480, 800);
        // The screen must be given the panel before it is shown, since its timer uses it.
        FFrm->SetFrmAtualizacao(&FAtualizacao);
    }
    // The screen is released first, while the panel, server and environment it uses still exist.
    ~SelecaoAtualizacaoTest() override { FFrm.reset(); }

    static QStringList Montadoras() {
        QStringList nomes;
        const auto consulta = DmTravenix()->Search(
            QStringLiteral("SELECT NOME_MONTADORA_PT FROM MONTADORAS ORDER BY ID_MONTADORA"));
        for (consulta->First(); !consulta->Eof(); consulta->Next())
            nomes << consulta->Fields(0).AsString();
        return nomes;
    }
    QTimer* Timer() const {
        return FFrm->findChild<QTimer*>(QStringLiteral("tmrVerificaAtualizacao"));
    }

    teste::AmbienteTelaSelecao FAmbiente;
    teste::RastroTeste FRastro;
    ServidorAtualizacao FServidor;
    TfrmAtualizacao FAtualizacao;
    std::unique_ptr<TfrmSelecao> FFrm;
};

TEST_F(SelecaoAtualizacaoTest, AoMostrarATelaOTimerPerguntaESimAtualizaOCatalogo) {
    FFrm->ShowModalidades();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FFrm.get()));
    ASSERT_NE(Timer(), nullptr);
    EXPECT_TRUE(Timer()->isActive());
    // Showing the screen starts the check timer once; it does not repeat.
    EXPECT_TRUE(Timer()->isSingleShot());
    // Into the makes list, so the return to the start list shows.
    auto* modalidades = FFrm->findChild<QListWidget*>(QStringLiteral("lstModalidades"));
    // Clicking the first modality moves to the makes tab, so returning to tbiModalidades after the
    // update can be observed.
    QTest::mouseClick(modalidades->viewport(), Qt::LeftButton, {},
                      modalidades->visualItemRect(modalidades->item(0)).center());
    EXPECT_EQ(FFrm->TabAtual()->objectName(), QStringLiteral("tbiMontadora"));

    // Waits for the timer to fire and show its question.
    ASSERT_TRUE(teste::EsperaAte([] { return ControllerMensagemVisivel(); }));
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("ExisteAtualizacao")));
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_TRUE(FRastro.Linhas().contains(QStringLiteral("Entrou - tmrVerificaAtualizacao")));
    // Before the answer, the catalogue still holds the test catalogue's four makes.
    EXPECT_EQ(Montadoras(), (QStringList{"FIAT", "VOLKSWAGEN", "VOLVO (PESADOS)", "FORD"}));

    // Pressing the OK image accepts the question, which runs the update.
    Responde("imgOk");

    EXPECT_EQ(Montadoras(), (QStringList{"FIAT", "RENAULT"}));
    EXPECT_FALSE(FAtualizacao.isVisible());
    EXPECT_EQ(FFrm->TabAtual()->objectName(), QStringLiteral("tbiModalidades"));
    // Reads with a default of true, so false means the update wrote the value rather than leaving
    // it unset.
    EXPECT_FALSE(ReadBoolean(QStringLiteral("ATUALIZACAO"), QStringLiteral("OK_UPDATE"), true));
}

TEST_F(SelecaoAtualizacaoTest, ConferirArquivosVerificaNaHoraENaoDeixaOCatalogo) {
    FFrm->ShowModalidades();
    // The check button sits in the menu, so the menu is opened first.
    QTest::mouseClick(FFrm->findChild<QPushButton*>(QStringLiteral("btnMenu")), Qt::LeftButton);
    QTest::mouseClick(FFrm->findChild<QPushButton*>(QStringLiteral("btnConferirArquivos")),
                      Qt::LeftButton);

    // Asked at once, not at the timer's end.
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("ExisteAtualizacao")));
    Responde("imgCancel");
    EXPECT_FALSE(ControllerMensagemVisivel());
    // After cancelling, the table is untouched.
    EXPECT_EQ(Montadoras(), (QStringList{"FIAT", "VOLKSWAGEN", "VOLVO (PESADOS)", "FORD"}));
}

} // namespace
} // namespace travenix
