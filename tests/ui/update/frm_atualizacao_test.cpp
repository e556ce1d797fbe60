/*
 * Tests TfrmAtualizacao, the update panel. In a real update run against a local test server, the
 * panel must show translated titles and both bars' percentages. Coloca must cover a parent and
 * swallow its input, and Remove must hand the panel back to its home widget. LimpaDados must reset
 * titles and bars. The fixture owns the catalogue environment, the server, the home widget FCasa
 * and a visible parent FPai. FFrm is declared last so it is built after the data module it takes
 * by reference.
 */
#include "ui/update/frame_atualizacao.h"
#include "ui/update/frame_progress.h"
#include "ui/update/frm_atualizacao.h"
#include "update/ambiente_catalogo_atualizacao.h"
#include "update/servidor_atualizacao.h"
#include "update/vista_gravada.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace travenix {
namespace {

using teste::ServidorAtualizacao;

class FrmAtualizacaoTest : public ::testing::Test {
protected:
    // FCasa is where the panel goes back to on Remove; FAmbiente is constructed first, so
    // DmTravenix() already exists here.
    FrmAtualizacaoTest() : FFrm(*DmTravenix(), &FCasa) {
        FPai.resize(480, 640);
        FPai.show();
        // The parent must be exposed so later mouse and key events sent to its window handle are
        // delivered.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&FPai));
    }

    // A missing child fails the test without stopping it, and null is still returned.
    template <class T> T* Filho(const char* nome) const {
        T* filho = FFrm.findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(filho, nullptr) << nome;
        return filho;
    }
    // What the panel shows: both titles and both bars' shares.
    QString Estado() const {
        // Titles first, then the overall bar's and the file bar's percentages; empty titles leave
        // bare separators.
        return QStringLiteral("%1 | %2 | %3 | %4")
            .arg(Filho<QLabel>("lblAtualizacao")->text(), Filho<QLabel>("lblArquivo")->text())
            .arg(Filho<TFrameProgress>("pgbAtualizacao")->Porcentagem())
            .arg(Filho<TFrameProgress>("pgbArquivo")->Porcentagem());
    }

    teste::AmbienteCatalogoAtualizacao FAmbiente;
    ServidorAtualizacao FServidor;
    QWidget FCasa;
    QWidget FPai;
    TfrmAtualizacao FFrm;
};

TEST_F(FrmAtualizacaoTest, OPainelMostraOsTitulosTraduzidosEAsPorcentagensDoGerenteEmAndamento) {
    const QString montadoras = QStringLiteral("MONTADORAS");
    // The new list gives montadoras CRC "2" while the installed list has "1" marked installed, so
    // the check marks it for reload.
    FServidor.GravaListaTabelas(ArquivoListaFileCrc, montadoras,
                                {ServidorAtualizacao::Arquivo("montadoras.sql", "2")});
    FServidor.GravaListaTabelas(ArquivoListaFileCrcAtual, montadoras,
                                {ServidorAtualizacao::Arquivo("montadoras.sql", "1", true)});
    // 250 lines: the file's bar goes 0, 40, 80, 100.
    QByteArray sql;
    for (int i = 0; i < 250; ++i)
        sql += "INSERT INTO MONTADORAS VALUES (" + QByteArray::number(i) + ", 'M', 0, 1);\r\n";
    FServidor.PublicaSql(QStringLiteral("montadoras"), sql);
    FFrm.IniciaTela(&FServidor.Http());
    // TemAtualizacao must report work before Atualiza is run.
    ASSERT_TRUE(FFrm.TemAtualizacao(&FPai));

    // The run paints as it goes: a zero timer sees every state the panel breathes in.
    QStringList estados;
    // A zero-interval timer fires on every pass of event processing inside Atualiza, recording a
    // state only when it differs from the last one kept.
    QTimer observador;
    observador.setInterval(0);
    QObject::connect(&observador, &QTimer::timeout, [&] {
        if (estados.isEmpty() || estados.last() != Estado())
            estados << Estado();
    });
    observador.start();
    teste::VistaGravada vista;
    FFrm.Atualiza(&FPai, vista);
    observador.stop();

    // Before any table is inserted, only the download title is shown and both bars read 0.
    EXPECT_TRUE(estados.contains(QStringLiteral(" | Baixando montadoras.zip... | 0 | 0")))
        << estados.join("\n").toStdString();
    for (const char* esperado : {"Inserindo tabela 1 de 1 | Inserindo arquivo 1 de 1 | 100 | 40",
                                 "Inserindo tabela 1 de 1 | Inserindo arquivo 1 de 1 | 100 | 80",
                                 "Inserindo tabela 1 de 1 | Inserindo arquivo 1 de 1 | 100 | 100"})
        EXPECT_TRUE(estados.contains(QString::fromUtf8(esperado)))
            << esperado << "\n"
            << estados.join("\n").toStdString();
    // The recorded view steps contain no message, so the run finished without showing one.
    EXPECT_TRUE(vista.Passos.filter(QStringLiteral("Mensagem")).isEmpty());
}

TEST_F(FrmAtualizacaoTest, ColocaCobreOPaiETomaSeusCliquesERemoveDevolve) {
    auto* botao = new QPushButton(QStringLiteral("botão"), &FPai);
    botao->setGeometry(10, 10, 120, 40);
    botao->show();
    botao->setFocus();
    int cliques = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] { ++cliques; });
    const QPoint noBotao = botao->geometry().center();

    FFrm.SetObjPai(&FPai);
    FFrm.Coloca();
    EXPECT_EQ(FFrm.parentWidget(), &FPai);
    EXPECT_TRUE(FFrm.isVisible());
    EXPECT_EQ(FFrm.geometry(), FPai.rect());
    QWidget* sobOBotao = FPai.childAt(noBotao);
    // The hit test at the button's centre finds the panel or one of its children, so the panel is
    // on top.
    EXPECT_TRUE(sobOBotao == &FFrm || FFrm.isAncestorOf(sobOBotao));
    QTest::mouseClick(FPai.windowHandle(), Qt::LeftButton, {}, noBotao);
    // The button holds focus, so Space would press it if the panel let keys through.
    QTest::keyClick(FPai.windowHandle(), Qt::Key_Space);
    EXPECT_EQ(cliques, 0);
    // The panel must follow the parent's size after it has been placed.
    FPai.resize(600, 500);
    EXPECT_EQ(FFrm.geometry(), FPai.rect());

    FFrm.Remove();
    EXPECT_FALSE(FFrm.isVisible());
    // Remove hands the panel back to FCasa instead of leaving it under FPai.
    EXPECT_EQ(FFrm.parentWidget(), &FCasa);
    QTest::mouseClick(FPai.windowHandle(), Qt::LeftButton, {}, noBotao);
    EXPECT_EQ(cliques, 1);
    // Focus must return to the widget that had it before the panel was placed.
    EXPECT_TRUE(botao->hasFocus());
}

TEST_F(FrmAtualizacaoTest, LimpaDadosEsvaziaOsTitulosEZeraAsBarras) {
    FFrm.TituloAtualizacao(QStringLiteral("a"));
    FFrm.TituloArquivo(QStringLiteral("b"));
    FFrm.PorcentagemAtualizacao(30);
    FFrm.PorcentagemArquivo(60);
    EXPECT_EQ(Estado(), QStringLiteral("a | b | 30 | 60"));
    FFrm.LimpaDados();
    EXPECT_EQ(Estado(), QStringLiteral(" |  | 0 | 0"));
    // Clearing must keep both titles centred.
    EXPECT_EQ(Filho<QLabel>("lblAtualizacao")->alignment(), Qt::AlignCenter);
    EXPECT_EQ(Filho<QLabel>("lblArquivo")->alignment(), Qt::AlignCenter);
}

} // namespace
} // namespace travenix
