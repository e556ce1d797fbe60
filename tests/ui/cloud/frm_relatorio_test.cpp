// The report screen alone, fed what a report shows: its fault lines sized as the report says,
// the company and customer blocks. No service is needed.
#include "cloud/relatorio/tela_relatorio.h"
#include "context/program_context.h"
#include "support/qt_gtest.h"
#include "ui/cloud/frm_relatorio.h"
#include "ui/images/dm_images.h"

#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace travenix::teste {
namespace {

// Hosts TfrmRelatorio in a shown 480x800 window, with the image module created and the scale
// factor set to 1, so every size is checked in unscaled pixels.
class FrmRelatorioTest : public ::testing::Test {
protected:
    void SetUp() override {
        CriaDmImages();
        // With scale 1.0, heights such as 18 per text line compare exactly.
        Contexto().FatorEscala = 1.0f;
        FJanela.resize(480, 800);
        FJanela.show();
        FFrm = new TfrmRelatorio(&FJanela);
    }
    void TearDown() override {
        // The form is a child of FJanela but is deleted here explicitly, before the image module
        // is released.
        delete FFrm;
        LiberaDmImages();
    }

    QListWidget* Lista() const { return FFrm->findChild<QListWidget*>("ltbRelatorio"); }
    // Items are told apart by the tag stored under Qt::UserRole; a missing tag fails the test and
    // yields nullptr.
    QListWidgetItem* Item(const QString& tag) const {
        for (int i = 0; i < Lista()->count(); ++i)
            if (Lista()->item(i)->data(Qt::UserRole).toString() == tag)
                return Lista()->item(i);
        ADD_FAILURE() << tag;
        return nullptr;
    }
    // Every fault line carries the tag FALHA, so they come back in list order, matching the order
    // of the cases.
    QList<QListWidgetItem*> ItensFalha() const {
        QList<QListWidgetItem*> itens;
        for (int i = 0; i < Lista()->count(); ++i)
            if (Lista()->item(i)->data(Qt::UserRole).toString() == "FALHA")
                itens << Lista()->item(i);
        return itens;
    }
    QString Texto(const char* label) const {
        return FFrm->findChild<QLabel*>(QString::fromLatin1(label))->text();
    }

    QWidget FJanela;
    TfrmRelatorio* FFrm = nullptr;
};

// Each line: the fault label (and the solution's under it) 18 high per started run of 50
// characters; the item is the fault label + 6, or both labels + 20; a grey rule at its
// bottom. Showing another report replaces the lines.
TEST_F(FrmRelatorioTest, LinhasDeFalhaComAsAlturasDoRelatorio) {
    struct Caso {
        int Falha;
        int Solucao;
        int AlturaFalha;
        int AlturaSolucao;
        int AlturaItem;
    };
    // Label height is 18 × (n/50 + 1) in integer division: 49 characters give 18, 50 give 36, 101
    // give 54. The item adds 6 to a lone fault label (18+6=24) or 20 to both labels (54+36+20=110,
    // 18+18+20=56).
    const std::vector<Caso> casos = {
        {49, 0, 18, 0, 24},
        {50, 0, 36, 0, 42},
        {49, 10, 18, 18, 56},
        {101, 50, 54, 36, 110},
    };
    TTelaRelatorio tela;
    for (const Caso& caso : casos)
        tela.Linhas.push_back({QString(caso.Falha, u'F'), QString(caso.Solucao, u'S')});
    FFrm->MostraRelatorio(tela);
    EXPECT_TRUE(FFrm->isVisible());
    EXPECT_EQ(FFrm->geometry(), FJanela.rect());

    const QList<QListWidgetItem*> itens = ItensFalha();
    ASSERT_EQ(itens.size(), static_cast<qsizetype>(casos.size()));
    for (qsizetype i = 0; i < itens.size(); ++i) {
        const Caso& caso = casos[static_cast<size_t>(i)];
        // The item carries no text of its own; the line shows only through its item widget.
        EXPECT_TRUE(itens[i]->text().isEmpty());
        QWidget* linha = Lista()->itemWidget(itens[i]);
        // Runs the layout now, so heights and positions are final without waiting for queued
        // events.
        linha->layout()->activate();
        auto* falha = linha->findChild<QLabel*>("lblFalha");
        auto* solucao = linha->findChild<QLabel*>("lblSolucao");
        auto* separador = linha->findChild<QWidget*>("linSeparador");
        ASSERT_TRUE(falha && separador) << i;
        EXPECT_EQ(falha->text().size(), caso.Falha) << i;
        EXPECT_EQ(falha->height(), caso.AlturaFalha) << i;
        EXPECT_TRUE(falha->wordWrap());
        EXPECT_EQ(solucao != nullptr, caso.Solucao > 0) << i;
        if (solucao) {
            EXPECT_EQ(solucao->height(), caso.AlturaSolucao) << i;
            EXPECT_GT(solucao->y(), falha->y()) << "the solution goes under its fault";
        }
        EXPECT_EQ(itens[i]->sizeHint().height(), caso.AlturaItem) << i;
        EXPECT_EQ(linha->height(), caso.AlturaItem) << i;
        EXPECT_EQ(separador->height(), 1);
        // The 1-pixel rule sits on the line's last pixel row.
        EXPECT_EQ(separador->geometry().bottom(), linha->height() - 1) << i;
        EXPECT_EQ(separador->x(), 10);
        EXPECT_EQ(falha->x(), 10);
        EXPECT_EQ(falha->y(), 2);
    }

    TTelaRelatorio vazia;
    vazia.Linhas.push_back({NenhumaFalhaNoSistema, {}});
    // A second report replaces the lines rather than appending: only the no-fault placeholder
    // remains.
    FFrm->MostraRelatorio(vazia);
    ASSERT_EQ(ItensFalha().size(), 1);
    EXPECT_EQ(Lista()->itemWidget(ItensFalha()[0])->findChild<QLabel*>("lblFalha")->text(),
              NenhumaFalhaNoSistema);
}

// The company block shows the first two of three phones on the lines of the report; the
// customer block shows only for a customer with an e-mail.
TEST_F(FrmRelatorioTest, BlocosDaEmpresaEDoCliente) {
    auto empresa = std::make_shared<TClassNVEmpresa>();
    empresa->SetRazao_Social(QStringLiteral("Oficina Demonstração Ltda"));
    empresa->SetCNPJ(QStringLiteral("11222333000181"));
    empresa->SetEndereco(QStringLiteral("Rua das Flores"));
    empresa->SetNumero(QStringLiteral("100"));
    empresa->SetCidade(QStringLiteral("Campinas"));
    empresa->SetEstado(QStringLiteral("SP"));
    empresa->SetSite(QStringLiteral("www.oficina.test"));
    // Three phones are given, but only the first two appear on the phone line.
    for (const char* numero : {"32345678", "987654321", "33334444"}) {
        TClassNVTelefone telefone;
        telefone.SetDDD(QStringLiteral("19"));
        telefone.SetTelefone(QString::fromLatin1(numero));
        empresa->ListaTelefone().push_back(telefone);
    }
    auto cliente = std::make_shared<TClassNVCliente>();
    cliente->SetNOME(QStringLiteral("Bruno"));
    cliente->SetEMAIL(QStringLiteral("bruno@cliente.test"));
    TClassNVVeiculo veiculo;
    veiculo.SetPLACA(QStringLiteral("ABC-1234"));
    veiculo.SetMONTADORA_STR(QStringLiteral("FIAT"));
    veiculo.SetGRUPO_MODELO_STR(QStringLiteral("PALIO"));
    veiculo.SetMODELO_STR(QStringLiteral("1.0 FIRE"));
    veiculo.SetANO(2004);
    // The only vehicle is marked selected; its plate, make, models and year fill lblInfoCliente.
    veiculo.SetSelecionado(true);
    cliente->ListaVeiculos().push_back(veiculo);
    TClassNVRelatorio relatorio;
    relatorio.SetEmpresa(empresa);
    relatorio.SetCliente(cliente);

    FFrm->MostraRelatorio(TelaRelatorio(relatorio));
    EXPECT_EQ(Texto("lblNomeEmpresa"), QStringLiteral("Oficina Demonstração Ltda"));
    const QStringList info = Texto("lblInfoEmpresa").split(u'\n');
    ASSERT_EQ(info.size(), 4) << Texto("lblInfoEmpresa");
    // The raw CNPJ digits come out formatted as 11.222.333/0001-81.
    EXPECT_EQ(info[0], QStringLiteral("CNPJ: 11.222.333/0001-81"));
    EXPECT_EQ(info[1], QStringLiteral("End.: Rua das Flores, 100 - Campinas/SP"));
    EXPECT_EQ(info[2], QStringLiteral("Tels: (19) 32345678 / (19) 987654321"));
    EXPECT_EQ(info[3], QStringLiteral("Site: www.oficina.test"));
    EXPECT_FALSE(Item("lbiCliente")->isHidden());
    EXPECT_EQ(Texto("lblNomeCliente"), QStringLiteral("Bruno e-mail: bruno@cliente.test"));
    EXPECT_EQ(Texto("lblInfoCliente"),
              QStringLiteral("Placa: ABC-1234 - Veí.: FIAT PALIO 1.0 FIRE - Ano: 2004"));

    // The same report with the customer's e-mail cleared: the customer block hides while the
    // company's stays.
    cliente->SetEMAIL(QString());
    FFrm->MostraRelatorio(TelaRelatorio(relatorio));
    EXPECT_TRUE(Item("lbiCliente")->isHidden());
    EXPECT_FALSE(Item("lbiEmpresa")->isHidden());
}

} // namespace
} // namespace travenix::teste
