/*
 * Tests that TraduzForm replaces the text of each component whose object name matches a section of
 * the form dictionary, on labels, buttons and line-edit placeholders alike. The walk also reaches
 * widgets nested inside an inner widget. A component with no section keeps its text. The fixture
 * writes a message dictionary and a form dictionary into a temporary folder and builds the widget
 * tree under one parent. It clears the global dictionary before and after each test, so one test's
 * loaded files never reach the next.
 */
#include "i18n/dicionario.h"
#include "support/temp_base.h"
#include "ui/toolkit/traduz_form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace travenix;

namespace {

class TraduzFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dictionary is global state, so anything a previous test loaded is cleared before new
        // files are written.
        TDicionario::Finaliza();
        // The message file only declares the PT language; the form file carries one section per
        // object name.
        teste::GravaArquivo(temp.path() + "/msgs.ini", "[_conf_idiomas]\nPT=Português\n");
        teste::GravaArquivo(temp.path() + "/form.ini", R"([_conf_idiomas]
PT=Português
[lblTitulo]
PT=Dados da empresa
[btnSalvar]
PT=Salvar
[edtEmail]
PT=Digite o e-mail
[layInterno]
PT=Nunca usado
)");
        // The form file has a section named layInterno, but no widget here has that name (the
        // inner one is layDados), so that section must leave the tree unchanged.
        tela.setObjectName("frmNorvia");
        auto* layout = new QVBoxLayout(&tela);
        titulo = new QLabel("lblTitulo", &tela);
        titulo->setObjectName("lblTitulo");
        // Button, edit and label hang under this inner widget rather than under tela, so passing
        // requires the walk to recurse.
        auto* interno = new QWidget(&tela);
        interno->setObjectName("layDados");
        salvar = new QPushButton("btnSalvar", interno);
        salvar->setObjectName("btnSalvar");
        email = new QLineEdit(interno);
        email->setObjectName("edtEmail");
        // Its name has no section, so its text must stay as given.
        outro = new QLabel("fixo", interno);
        outro->setObjectName("lblSemChave");
        // No section exists for acnSair, so the action's text must stay equal to its name.
        acao = new QAction("acnSair", &tela);
        acao->setObjectName("acnSair");
        layout->addWidget(titulo);
        layout->addWidget(interno);
    }
    void TearDown() override { TDicionario::Finaliza(); }

    QTemporaryDir temp;
    QWidget tela;
    QLabel* titulo = nullptr;
    QPushButton* salvar = nullptr;
    QLineEdit* email = nullptr;
    QLabel* outro = nullptr;
    QAction* acao = nullptr;
};

TEST_F(TraduzFormTest, ComponentsNamedLikeKeysGetTextsAndInnerWidgetsAreWalked) {
    TDicionario::Inicializa(temp.path() + "/msgs.ini", "PT");
    TDicionario::InicializaForm(temp.path() + "/form.ini");
    TraduzForm(&tela);
    EXPECT_EQ(titulo->text(), QStringLiteral("Dados da empresa"));
    EXPECT_EQ(salvar->text(), QStringLiteral("Salvar"));
    // For a QLineEdit the translation lands in the placeholder, not in the text.
    EXPECT_EQ(email->placeholderText(), QStringLiteral("Digite o e-mail"));
    EXPECT_EQ(outro->text(), QStringLiteral("fixo"));
    EXPECT_EQ(acao->text(), QStringLiteral("acnSair"));
}

// Only the message dictionary is loaded, so TraduzForm finds no form sections and each text stays
// equal to its object name.
TEST_F(TraduzFormTest, WithoutFormDictionaryNothingChanges) {
    TDicionario::Inicializa(temp.path() + "/msgs.ini", "PT");
    TraduzForm(&tela);
    EXPECT_EQ(titulo->text(), QStringLiteral("lblTitulo"));
    EXPECT_EQ(salvar->text(), QStringLiteral("btnSalvar"));
}

} // namespace
