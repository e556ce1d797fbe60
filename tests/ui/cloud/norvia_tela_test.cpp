/*
 * End-to-end runs of the Norvia screen opened through the TelaNorvia fixture: searching and
 * opening a report, editing the company page, and a failed operator save. Each test drives the
 * widgets by object name and then checks what the service stored, with GetEmpresa, and how many
 * times the screen was closed, with FFechamentos. Messages are answered through Responde, and
 * screens that delete themselves are watched through QPointer.
 */
#include "norvia_tela_teste.h"
#include "support/espera_eventos.h"
#include "ui/cloud/abre_relatorio.h"
#include "ui/cloud/frm_relatorio.h"

namespace travenix::teste {
namespace {

// Opened by the selection screen: the reports page lists the company's last reports; a plate
// search narrows the list, a chosen line shows the round button, which opens that report.
TEST_F(TelaNorvia, BuscaPorPlacaEAbreORelatorioEscolhido) {
    // The reports page starts on the date search, with the save image hidden and the round button
    // hidden until a line is chosen.
    QPointer<TfrmNorvia> frm = Abre(TTypeTab::tabRelatorio);
    auto* lista = Filho<QListWidget>(frm, "ltvEscolheRelatorio");
    EXPECT_TRUE(EsperaAte([&] { return lista->count() == 4; }));
    EXPECT_EQ(Pagina(frm), "tbiListaRelatorio");
    EXPECT_EQ(Filho<QLabel>(frm, "lblQtdRel")->text(), "Qtd. de Relatórios: 4");
    EXPECT_FALSE(Filho<QWidget>(frm, "imgSalva")->isVisible());
    EXPECT_TRUE(Filho<QWidget>(frm, "layBuscaData")->isVisible());
    auto* next = Filho<QWidget>(frm, "circNext");
    EXPECT_FALSE(next->isVisible());

    Clica(frm, "imgOpcaoPlaca");
    EXPECT_EQ(lista->count(), 0);
    EXPECT_TRUE(Filho<QWidget>(frm, "layBuscaEdit")->isVisible());
    Digita(frm, "edtBuscaFalhasExtra", QStringLiteral("abc"));
    // Return in the search field runs the search just as the search image does.
    QTest::keyClick(Filho<QLineEdit>(frm, "edtBuscaFalhasExtra"), Qt::Key_Return);
    ASSERT_EQ(lista->count(), 1);
    // Kept to check that the report screen opens this very report.
    const QString id = Ids(lista).first();
    EXPECT_TRUE(lista->item(0)
                    ->data(TPaginaRelatoriosNorvia::PapelTexto)
                    .toString()
                    .startsWith(QStringLiteral("Data/Hora: ")));
    EXPECT_EQ(lista->item(0)->data(TPaginaRelatoriosNorvia::PapelDet1).toString(),
              "Cliente: Ana Souza");

    // Clicking the row's centre selects it, and only a selected line shows the round button.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(0)).center());
    ASSERT_TRUE(next->isVisible());
    // The chosen report opens on the report screen over this one; closing it leaves this one.
    Clica(frm, "circNext");
    QPointer<TfrmRelatorio> relatorio = FrmRelatorio();
    ASSERT_FALSE(relatorio.isNull()) << Mensagem().toStdString();
    EXPECT_TRUE(relatorio->isVisible());
    ASSERT_NE(relatorio->Logica().Atual(), nullptr);
    EXPECT_EQ(relatorio->Logica().Atual()->ID(), id);
    EXPECT_TRUE(Filho<QLabel>(relatorio, "lblNomeCliente")->text().startsWith("Ana Souza"));
    // The cancel image is clicked directly, as it is a TImagemIcone rather than a button.
    QTest::mouseClick(Filho<TImagemIcone>(relatorio, "imgCancelaRelatorio"), Qt::LeftButton);
    EXPECT_TRUE(EsperaAte([&] { return relatorio.isNull(); }));
    EXPECT_TRUE(frm->isVisible());

    Clica(frm, "imgExit");
    EXPECT_TRUE(EsperaAte([&] { return frm.isNull(); }));
    // Leaving the screen counts exactly one close.
    EXPECT_EQ(FFechamentos, 1);
}

// The company page: a phone deleted alone is saved away, the postal code fills the address,
// and closing with changes asks first and saves them.
TEST_F(TelaNorvia, EmpresaApagaTelefoneBuscaCEPESalvaAoFechar) {
    QPointer<TfrmNorvia> frm = Abre(TTypeTab::tabEmpresa);
    EXPECT_TRUE(EsperaAte([&] { return Pagina(frm) == QStringLiteral("vertEmpresa"); }));
    EXPECT_EQ(Filho<QLineEdit>(frm, "edtCNPJ")->text(), "11.222.333/0001-81");
    EXPECT_EQ(Filho<QLineEdit>(frm, "edtRazao")->text(), "Oficina Demonstração Ltda");
    EXPECT_TRUE(Filho<QWidget>(frm, "imgSalva")->isVisible());
    // Deleting the first phone and saving goes through without any message, and the service then
    // keeps a single phone.
    Clica(Filho<QWidget>(frm, "frameTelefone0"), "btnApagar");
    Clica(frm, "imgSalva");
    EXPECT_EQ(Mensagem(), "") << Mensagem().toStdString();
    EXPECT_EQ(GetEmpresa(FRest, EmailDemo)->ListaTelefone().size(), 1u);
    // A second save with nothing left to send is refused as no change.
    Clica(frm, "imgSalva");
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("NaoHouveAlteracao")));
    ControllerHideMensagens();

    Clica(frm, "imgAddTel");
    // The second add is refused while the first new row is still empty.
    Clica(frm, "imgAddTel");
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("ExisteTelefoneVazio")));
    ControllerHideMensagens();
    auto* novo = Filho<QWidget>(frm, "frameTelefone2");
    Digita(novo, "edtDDD", QStringLiteral("21"));
    // Typing the two area digits moves the focus on to the number field.
    EXPECT_EQ(FJanela.focusWidget(), Filho<QLineEdit>(novo, "edtTelefone")) << "two digits move on";
    QTest::keyClicks(Filho<QLineEdit>(novo, "edtTelefone"), QStringLiteral("22223333"));

    Digita(frm, "edtCEP", QStringLiteral("20040020"));
    Clica(frm, "spbBuscaCEP");
    // The postal code is shown formatted, and the lookup fills the street and the city.
    EXPECT_EQ(Filho<QLineEdit>(frm, "edtCEP")->text(), "20040-020");
    EXPECT_EQ(Filho<QLineEdit>(frm, "edtEndereco")->text(), "AVENIDA RIO BRANCO");
    EXPECT_EQ(Filho<QLineEdit>(frm, "edtCidade")->text(), "RIO DE JANEIRO");

    // Leaving with unsaved edits asks first; Ok saves before the screen closes.
    Clica(frm, "imgExit");
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("SalvarAlteracoes")));
    Responde("imgOk");
    EXPECT_TRUE(EsperaAte([&] { return frm.isNull(); }));
    EXPECT_EQ(FFechamentos, 1);
    const TClassNVEmpresa salva = *GetEmpresa(FRest, EmailDemo);
    EXPECT_EQ(salva.Cidade(), "RIO DE JANEIRO");
    // The state was never typed: it was saved from the postal code lookup.
    EXPECT_EQ(salva.Estado(), "RJ");
    ASSERT_EQ(salva.ListaTelefone().size(), 2u);
    EXPECT_EQ(salva.ListaTelefone().back().Telefone(), "22223333");
}

// The operator page keeps the edits of a failed save: the screen stays open.
TEST_F(TelaNorvia, OperadorComFalhaAoSalvarNaoFecha) {
    QPointer<TfrmNorvia> frm = Abre(TTypeTab::tabRelatorio);
    Clica(frm, "btnGridBtn03");
    EXPECT_EQ(Pagina(frm), "tbiOperador");
    EXPECT_EQ(Filho<QLineEdit>(frm, "edtUsuarioCPF")->text(), "529.982.247-25");
    Digita(frm, "edtUsuarioNome", QStringLiteral("Outro Nome"));
    Digita(frm, "edtUsuarioPass", QStringLiteral("segredo1"));
    // The service goes down after the edits, so only the save at exit fails.
    FServidor->SetOffline(true);
    Clica(frm, "imgExit");
    // Ok answers the save question; the failed save then shows its own message.
    Responde("imgOk");
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("ServidorOffline")));
    ControllerHideMensagens();
    // Gives any pending close a chance to run before the screen is checked as still open, with its
    // edits kept and no close counted.
    QTest::qWait(50);
    ASSERT_FALSE(frm.isNull());
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(Filho<QLineEdit>(frm, "edtUsuarioNome")->text(), "Outro Nome");
    EXPECT_EQ(FFechamentos, 0);
}

} // namespace
} // namespace travenix::teste
