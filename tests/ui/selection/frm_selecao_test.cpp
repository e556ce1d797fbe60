/*
 * Tests for the selection form TfrmSelecao. They drive it with real mouse clicks and key presses
 * over the catalogue that teste::AmbienteTelaSelecao sets up. Each check reads back the current
 * tab's object name, the title and breadcrumb labels, the visible widgets and the global
 * SelecaoAtual(). The fixture builds a fresh form for every test only after the environment member
 * exists. Mensagem() and Responde() read and answer the message box the form raises. The last few
 * tests build their own environment and form without the fixture, for the broken history file,
 * test mode and names holding an ampersand.
 */
#include "ambiente_tela_selecao.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "servidor_nuvem.h"
#include "settings/conf_locais.h"
#include "support/dialogo_mensagem.h"
#include "ui/selection/frm_selecao.h"
#include "ui/toolkit/frm_mensagem.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace travenix;
using travenix::teste::Mensagem;
using travenix::teste::Responde;

namespace {

class FrmSelecaoTest : public ::testing::Test {
protected:
    // The form has no parent and is sized 480x800. It is waited on until exposed, because Clica
    // aims at on-screen item rectangles; a fatal assert here skips the test body when the window
    // never appears.
    void SetUp() override {
        frm = std::make_unique<TfrmSelecao>(nullptr);
        frm->resize(480, 800);
        frm->ShowModalidades();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    }
    // Destroys the form first, so the environment it was built over outlives it.
    void TearDown() override { frm.reset(); }

    // Looks the child up by object name at any depth. A miss is a non-fatal failure naming the
    // child, and the null pointer is still returned.
    template <class T> T* Filho(const char* nome) const {
        T* filho = frm->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(filho, nullptr) << nome;
        return filho;
    }
    QListWidget* Lista(const char* nome) const { return Filho<QListWidget>(nome); }
    QString Aba() const { return frm->TabAtual()->objectName(); }
    QString Titulo() const { return Filho<QLabel>("lblTitulo")->text(); }
    QString Breadcrumb() const { return Filho<QLabel>("lblBreadcrumb")->text(); }

    // Item texts in row order; an empty list yields an empty QStringList.
    static QStringList Textos(QListWidget* lista) {
        QStringList textos;
        for (int i = 0; i < lista->count(); ++i)
            textos << lista->item(i)->text();
        return textos;
    }
    // A real mouse click on the entry whose text or tag is given.
    static void Clica(QListWidget* lista, const QString& chave) {
        for (int i = 0; i < lista->count(); ++i) {
            QListWidgetItem* item = lista->item(i);
            if (item->text() == chave || item->data(Qt::UserRole).toString() == chave) {
                lista->scrollToItem(item);
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                  lista->visualItemRect(item).center());
                return;
            }
        }
        ADD_FAILURE() << "sem a entrada " << chave.toStdString() << " em "
                      << Textos(lista).join(" | ").toStdString();
    }
    // The default tag icon_auto is the light vehicles entry, as the walk-down test checks through
    // SelecaoAtual().IconeCategoria.
    void Inicia(const QString& modalidade = QStringLiteral("icon_auto")) {
        Clica(Lista("lstModalidades"), modalidade);
    }
    // The box gets focus first so that Esc, which targets the focused widget, reaches it
    // afterwards. Return on the box starts the search.
    void Pesquisa(const QString& texto) {
        auto* busca = Filho<QLineEdit>("edtBusca");
        busca->setFocus();
        busca->setText(texto);
        QTest::keyClick(busca, Qt::Key_Return);
    }
    // Escape goes to whichever widget has focus, or to the form itself when nothing has.
    void Esc() {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frm.get(),
                        Qt::Key_Escape);
    }
    // Light vehicles down to the model 1.0 FIRE of FIAT PALIO.
    void AteCategorias() {
        Inicia();
        Clica(Lista("lstMontadoras"), "FIAT");
        Clica(Lista("lstGrupos"), "PALIO");
        Clica(Lista("lstModelos"), "1.0 FIRE");
    }
    // The category is matched by its text and the system by its numeric tag as a string, so 1000
    // matches the entry tagged "1000".
    void AteSistema(const QString& categoria, qint64 sistema) {
        AteCategorias();
        Clica(Lista("lstCategorias"), categoria);
        Clica(Lista("lstSistemas"), QString::number(sistema));
    }

    teste::AmbienteTelaSelecao ambiente;
    std::unique_ptr<TfrmSelecao> frm;
};

// Only the first five texts are compared; the sixth entry is checked by the count alone. On the
// start tab the title, back button and options panel are hidden and only the exit button shows.
TEST_F(FrmSelecaoTest, StartListHasSixEntriesAndAResetHeader) {
    EXPECT_EQ(Aba(), "tbiModalidades");
    EXPECT_EQ(Textos(Lista("lstModalidades")).mid(0, 5),
              (QStringList{"VEÍCULOS LEVES", "VEÍCULOS PESADOS", "ÚLTIMOS SISTEMAS TESTADOS",
                           "ÚLTIMA BUSCA AUTOMÁTICA", "DIAGNÓSTICO GENÉRICO OBD"}));
    EXPECT_EQ(Lista("lstModalidades")->count(), 6);
    EXPECT_FALSE(Filho<QLabel>("lblTitulo")->isVisible());
    EXPECT_FALSE(Filho<QPushButton>("btnVoltar")->isVisible());
    EXPECT_TRUE(Filho<QPushButton>("btnSair")->isVisible());
    EXPECT_FALSE(Filho<QWidget>("retOpcoes")->isVisible());
    EXPECT_EQ(Filho<QLabel>("lblCaracteristicas")->text(), "CARACTERÍSTICAS DO SISTEMA");
}

TEST_F(FrmSelecaoTest, WalkDownToOneSystemAndBackWithTitlesAndBreadcrumbs) {
    // Expected state of one tab on the way down. Every title, including the final system
    // description, goes through Traduz before comparing.
    struct Passo {
        const char* Aba;
        const char* Titulo;
        const char* Breadcrumb;
    };
    Inicia();
    EXPECT_EQ(SelecaoAtual().IconeCategoria, "icon_auto");
    EXPECT_EQ(Textos(Lista("lstMontadoras")), (QStringList{"FIAT", "FORD", "VOLKSWAGEN"}));
    const Passo descida[] = {
        {"tbiMontadora", "MONTADORAS", ""},
        {"tbiGrupo", "GRUPOMODELOS", "FIAT"},
        {"tbiModelo", "MODELOS", "FIAT - PALIO"},
        {"tbiCategoria", "CATEGORIAS", "FIAT - PALIO 1.0 FIRE"},
        {"tbiSistema", "SISTEMAS", "FIAT - PALIO 1.0 FIRE - INJ"},
        {"tbiSistemaSelecionado", "IAW 4AF (2000 > 2005)", "FIAT - PALIO 1.0 FIRE - INJ"},
    };
    // cliques[i] is clicked in listas[i] to move from descida[i] to descida[i+1]. The last click
    // uses the system tag rather than its text.
    const QStringList cliques = {"FIAT", "PALIO", "1.0 FIRE", "INJEÇÃO ELETRÔNICA", "1000"};
    const char* listas[] = {"lstMontadoras", "lstGrupos", "lstModelos", "lstCategorias",
                            "lstSistemas"};
    // Six tabs are checked and five clicks made: the sixth tab, the chosen system, is only
    // checked.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(descida[i].Aba);
        EXPECT_EQ(Aba(), descida[i].Aba);
        EXPECT_EQ(Titulo(), Traduz(descida[i].Titulo));
        EXPECT_EQ(Breadcrumb(), descida[i].Breadcrumb);
        if (i < 5)
            Clica(Lista(listas[i]), cliques[i]);
    }
    // After the walk down, SelecaoAtual() holds the chosen system's values, for example SistemaID
    // 1000 with description "INJEÇÃO ELETRÔNICA IAW 4AF" and De "2000".
    const TSelecaoAtual& s = SelecaoAtual();
    EXPECT_EQ(s.MontadoraID, 1);
    EXPECT_EQ(s.GrupoDesc, "PALIO");
    EXPECT_EQ(s.ModeloID, 100);
    EXPECT_EQ(s.SiglaID, "IJ");
    EXPECT_EQ(s.SistemaID, 1000);
    EXPECT_EQ(s.SistemaSimplesDesc, QString("INJEÇÃO ELETRÔNICA IAW 4AF"));
    EXPECT_EQ(s.De, "2000");
    EXPECT_EQ(s.IDGrupoFalhas, 1);
    EXPECT_TRUE(Filho<QWidget>("retOpcoes")->isVisible());
    EXPECT_FALSE(Filho<QWidget>("laySearch")->isVisible());

    // Escape climbs back the same way; the selection stays as it was.
    for (int i = 4; i >= 0; --i) {
        SCOPED_TRACE(descida[i].Aba);
        Esc();
        EXPECT_EQ(Aba(), descida[i].Aba);
        EXPECT_EQ(Titulo(), Traduz(descida[i].Titulo));
        EXPECT_EQ(Breadcrumb(), descida[i].Breadcrumb);
    }
    Esc();
    EXPECT_EQ(Aba(), "tbiModalidades");
    EXPECT_TRUE(Filho<QPushButton>("btnSair")->isVisible());
    EXPECT_EQ(SelecaoAtual().SistemaID, 1000);
    Esc();
    EXPECT_EQ(Mensagem(), Traduz("ConfirmaFecharSW"));
}

TEST_F(FrmSelecaoTest, HomeGoesToTheStartList) {
    AteCategorias();
    QTest::mouseClick(Filho<QPushButton>("btnHome"), Qt::LeftButton);
    EXPECT_EQ(Aba(), "tbiModalidades");
    EXPECT_FALSE(Filho<QLabel>("lblBreadcrumb")->isVisible());
}

// A single match skips the filtered list and opens the make at once. The breadcrumb shows "VW"
// while SelecaoAtual() keeps the description "VOLKSWAGEN", and the search box is emptied.
TEST_F(FrmSelecaoTest, SearchWithOneResultOpensItAtOnce) {
    Inicia();
    Pesquisa("VOLKS");
    EXPECT_EQ(Aba(), "tbiGrupo");
    EXPECT_EQ(Breadcrumb(), "VW");
    EXPECT_EQ(SelecaoAtual().MontadoraDesc, "VOLKSWAGEN");
    EXPECT_TRUE(Filho<QLineEdit>("edtBusca")->text().isEmpty());
}

// Filtering by "F" leaves FIAT and FORD. After choosing FORD and typing "K" without searching,
// Escape back to the makes reloads all three and clears the box.
TEST_F(FrmSelecaoTest, BackToAFilteredListReloadsItWhole) {
    Inicia();
    Pesquisa("F");
    EXPECT_EQ(Textos(Lista("lstMontadoras")), (QStringList{"FIAT", "FORD"}));
    Clica(Lista("lstMontadoras"), "FORD");
    Filho<QLineEdit>("edtBusca")->setText("K");
    Esc();
    EXPECT_EQ(Aba(), "tbiMontadora");
    EXPECT_EQ(Textos(Lista("lstMontadoras")), (QStringList{"FIAT", "FORD", "VOLKSWAGEN"}));
    EXPECT_TRUE(Filho<QLineEdit>("edtBusca")->text().isEmpty());
}

// From the makes tab a model name lands on the combined group-with-model list. Choosing from it
// goes straight to the categories with ModeloID 110, and Escape climbs back through that list. A
// system name lands on the systems tab instead, and a text with no match only raises the message.
TEST_F(FrmSelecaoTest, CrossListSearchByModelThenBySystemThenNothing) {
    Inicia();
    Pesquisa("MILLE");
    EXPECT_EQ(Aba(), "tbiGrupoComModelo");
    EXPECT_EQ(Titulo(), Traduz("GRUPOCOMMODELOS"));
    EXPECT_EQ(Textos(Lista("lstGrupoComModelo")), QStringList{"UNO MILLE"});
    Clica(Lista("lstGrupoComModelo"), "UNO MILLE");
    EXPECT_EQ(Aba(), "tbiCategoria");
    EXPECT_EQ(Breadcrumb(), "FIAT - UNO MILLE");
    EXPECT_EQ(SelecaoAtual().ModeloID, 110);
    Esc();
    EXPECT_EQ(Aba(), "tbiGrupoComModelo");
    Esc();
    EXPECT_EQ(Aba(), "tbiMontadora");

    Pesquisa("AISIN");
    EXPECT_EQ(Aba(), "tbiSistema");
    EXPECT_EQ(Titulo(), Traduz("SISTEMAS"));
    ASSERT_EQ(Lista("lstSistemas")->count(), 1);
    Clica(Lista("lstSistemas"), "1002");
    // Once the system is chosen, the title is its description followed by the year range.
    EXPECT_EQ(Titulo(), "AISIN (2010 >)");
    EXPECT_EQ(SelecaoAtual().ModeloDesc, "1.0 FIRE");
    EXPECT_EQ(SelecaoAtual().SiglaID, "TA");
    EXPECT_EQ(Breadcrumb(), "FIAT - PALIO 1.0 FIRE - TA");
    Esc();
    EXPECT_EQ(Aba(), "tbiSistema");
    Esc();
    EXPECT_EQ(Aba(), "tbiMontadora");

    Pesquisa("ZZZ");
    EXPECT_EQ(Mensagem(), Traduz("NenhumRegistroEncontrado"));
}

// A search started on the categories tab that finds a system returns to the categories on Escape,
// not to the makes.
TEST_F(FrmSelecaoTest, CategorySearchFindingASystemComesBackToTheCategories) {
    AteCategorias();
    Pesquisa("AISIN");
    EXPECT_EQ(Aba(), "tbiSistema");
    EXPECT_EQ(Lista("lstSistemas")->count(), 1);
    Esc();
    EXPECT_EQ(Aba(), "tbiCategoria");
    EXPECT_EQ(Titulo(), Traduz("CATEGORIAS"));
}

TEST_F(FrmSelecaoTest, ChosenSystemShowsConnectorAndAdapters) {
    // One chosen system: whether the connector location tab shows, the location text, the visible
    // tab captions in order, and the adapter labels.
    struct Caso {
        const char* Categoria;
        qint64 Sistema;
        bool Localizacao;
        const char* TextoLocal;
        QStringList Abas;
        QStringList Adaptadores;
    };
    const Caso casos[] = {
        {"INJEÇÃO ELETRÔNICA",
         1000,
         true,
         "A localização do conector depende da carroceria.",
         {"Localização", "Adaptador"},
         {"OBD"}},
        {"FREIOS ABS", 1001, false, "", {"Adaptador 1", "Adaptador 2"}, {"CABO A", "CABO B"}},
        {"TRANSMISSÃO AUTOMÁTICA", 1002, true, "", {"Localização", "Adaptador"}, {"OBD"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Sistema);
        // Home first, so that every case starts its walk from the start list.
        Filho<QPushButton>("btnHome")->click();
        AteSistema(c.Categoria, c.Sistema);
        ASSERT_EQ(Aba(), "tbiSistemaSelecionado");
        auto* abas = Filho<QTabWidget>("tbcSistema");
        QStringList visiveis;
        for (int i = 0; i < abas->count(); ++i)
            if (abas->isTabVisible(i))
                visiveis << abas->tabText(i);
        EXPECT_EQ(visiveis, c.Abas);
        // With a location the first tab, index 0, is current; without one the adapter tab at index
        // 1 is.
        EXPECT_EQ(abas->currentIndex(), c.Localizacao ? 0 : 1);
        EXPECT_EQ(Filho<QLabel>("lblLocalizacao")->text(), c.TextoLocal);
        // value(0) gives an empty string when no adapter is listed. The second label is compared
        // only when two adapters are expected.
        EXPECT_EQ(Filho<QLabel>("lblAdaptador1")->text(), c.Adaptadores.value(0));
        if (c.Adaptadores.size() > 1) {
            EXPECT_EQ(Filho<QLabel>("lblAdaptador2")->text(), c.Adaptadores.value(1));
        }
    }
}

// System 1000 enables all four information buttons and 1001 none. The two Escapes climb from the
// chosen system through the systems back to the categories.
TEST_F(FrmSelecaoTest, OptionButtonsFollowTheAssociationGroups) {
    AteSistema("INJEÇÃO ELETRÔNICA", 1000);
    EXPECT_TRUE(Filho<QPushButton>("btnFalhas")->isEnabled());
    EXPECT_TRUE(Filho<QPushButton>("btnAtuadores")->isEnabled());
    EXPECT_TRUE(Filho<QPushButton>("btnAjustes")->isEnabled());
    EXPECT_TRUE(Filho<QPushButton>("btnParametros")->isEnabled());
    Esc();
    Esc();
    Clica(Lista("lstCategorias"), "FREIOS ABS");
    Clica(Lista("lstSistemas"), "1001");
    for (const char* botao : {"btnFalhas", "btnAtuadores", "btnAjustes", "btnParametros"})
        EXPECT_FALSE(Filho<QPushButton>(botao)->isEnabled()) << botao;
}

// The fault list shows the search box and its total as the translated label plus the count, e.g.
// "... 2". A lowercase code still finds P0335, and an unknown code raises its own message. Each
// message is hidden before the next step.
TEST_F(FrmSelecaoTest, InformationListsWithTotalsAndTheFaultCodeSearch) {
    AteSistema("INJEÇÃO ELETRÔNICA", 1000);
    QTest::mouseClick(Filho<QPushButton>("btnFalhas"), Qt::LeftButton);
    EXPECT_EQ(Aba(), "tbiInfoSistema");
    EXPECT_EQ(Filho<QLabel>("lblInfoTitulo")->text(), TraduzUpper("FalhasSistema"));
    EXPECT_EQ(Textos(Lista("lstInfo")), (QStringList{"FALHA DE IGNIÇÃO", "SENSOR DE ROTAÇÃO"}));
    EXPECT_EQ(Filho<QLabel>("lblInfoTotal")->text(), TraduzUpper("TotalFalhas") + " 2");
    EXPECT_TRUE(Filho<QWidget>("laySearch")->isVisible());
    Pesquisa("p0335");
    EXPECT_EQ(Mensagem(), "P0335 - sensor de rotação");
    ControllerHideMensagens();
    Pesquisa("P9999");
    EXPECT_EQ(Mensagem(), Traduz("NenhumaFalhaEncontrada"));
    ControllerHideMensagens();
    Esc();
    EXPECT_EQ(Aba(), "tbiSistemaSelecionado");

    // The parameter list has no search box, and clicking an entry shows its text as the message.
    QTest::mouseClick(Filho<QPushButton>("btnParametros"), Qt::LeftButton);
    EXPECT_EQ(Textos(Lista("lstInfo")),
              (QStringList{"ROTAÇÃO (RPM)", "TENSÃO DA BATERIA", "SONDA LAMBDA (mV)"}));
    EXPECT_EQ(Filho<QLabel>("lblInfoTotal")->text(), TraduzUpper("TotalParametros") + " 3");
    EXPECT_FALSE(Filho<QWidget>("laySearch")->isVisible());
    Clica(Lista("lstInfo"), "ROTAÇÃO (RPM)");
    EXPECT_EQ(Mensagem(), "ROTAÇÃO (RPM)");
}

// With this model, the first category row is the automatic search entry tagged BUSCAAUTOMATICA. It
// covers three systems, two of them with an OBD adapter. Choosing it sets the connection origin
// and, with no device found on the serial ports, offers Bluetooth. The UNO MILLE walk lists only
// one category and no automatic search row.
TEST_F(FrmSelecaoTest, AutomaticSearchEntryOnlyWithTwoOrMoreObdSystems) {
    AteCategorias();
    auto* categorias = Lista("lstCategorias");
    ASSERT_GT(categorias->count(), 0);
    EXPECT_EQ(categorias->item(0)->data(Qt::UserRole).toString(), "BUSCAAUTOMATICA");
    EXPECT_EQ(categorias->item(0)->text(), TraduzUpper("BuscaAutomatica"));
    ASSERT_NE(frm->ListaBuscaAutomaticaCategorias(), nullptr);
    EXPECT_EQ(frm->ListaBuscaAutomaticaCategorias()->Count(), 3);
    EXPECT_EQ(frm->ListaBuscaAutomaticaCategorias()->QtdSistemasComAdaptadorOBD(), 2);
    Clica(categorias, "BUSCAAUTOMATICA");
    EXPECT_EQ(frm->OrigemConexao(), TOrigemConexao::ocBuscaAutomCateg);
    // The search needs the device first: none is on the serial ports here.
    EXPECT_EQ(Mensagem(), Traduz("TentarBluetooth"));
    ControllerHideMensagens();

    Filho<QPushButton>("btnHome")->click();
    Inicia();
    Clica(Lista("lstMontadoras"), "FIAT");
    Clica(Lista("lstGrupos"), "UNO");
    Clica(Lista("lstModelos"), "MILLE");
    EXPECT_EQ(Textos(Lista("lstCategorias")), QStringList{"INJEÇÃO ELETRÔNICA"});
}

// Return on row 0 of the start list opens the makes. Down from row 0 then Return picks row 1,
// FORD.
TEST_F(FrmSelecaoTest, ListsWorkFromTheKeyboard) {
    auto* modalidades = Lista("lstModalidades");
    modalidades->setFocus();
    modalidades->setCurrentRow(0);
    QTest::keyClick(modalidades, Qt::Key_Return);
    EXPECT_EQ(Aba(), "tbiMontadora");
    auto* montadoras = Lista("lstMontadoras");
    montadoras->setFocus();
    montadoras->setCurrentRow(0);
    QTest::keyClick(montadoras, Qt::Key_Down);
    QTest::keyClick(montadoras, Qt::Key_Return);
    EXPECT_EQ(SelecaoAtual().MontadoraDesc, "FORD");
    EXPECT_EQ(Aba(), "tbiGrupo");
}

// The generic OBD entry fills a fixed selection with no list to walk. Ate is the current year's
// last two digits, padded by rightJustified, so a year ending in 7 gives "07".
TEST_F(FrmSelecaoTest, GenericObdEntryFillsTheFixedSystemAndLooksForTheDevice) {
    Inicia("icon_generico");
    const TSelecaoAtual& s = SelecaoAtual();
    EXPECT_EQ(s.MontadoraID, 48);
    EXPECT_EQ(s.ModeloID, 1107);
    EXPECT_EQ(s.SistemaID, 700);
    EXPECT_EQ(s.AdaptadorID, 76);
    EXPECT_EQ(s.AdaptadorProg, "0x0000000000");
    EXPECT_EQ(s.De, "09");
    EXPECT_EQ(s.Ate, QString::number(QDate::currentDate().year() % 100).rightJustified(2, '0'));
    EXPECT_EQ(frm->OrigemConexao(), TOrigemConexao::ocGenericoAuto);
    // No device on any serial port here: Bluetooth is offered.
    EXPECT_TRUE(Mensagem().contains("Bluetooth")) << Mensagem();
}

// Local settings are replaced by a fresh TClass_JsonIni, and the navigation bar value is stored as
// false before the menu opens, so its switch shows off. The click at x=5 hits the tutorial
// switch's indicator at its left edge. Its new value is read with default true, so only a written
// false passes. The settings file must exist under PastaBase, and the settings object is cleared
// at the end.
TEST_F(FrmSelecaoTest, SideMenuSwitchesShowAndWriteTheSettings) {
    DefineConfLocais(std::make_unique<TClass_JsonIni>());
    AddBoolean("NAVBAR", "VISIVEL", false);
    QTest::mouseClick(Filho<QPushButton>("btnMenu"), Qt::LeftButton);
    ASSERT_TRUE(Filho<QWidget>("pnlMenu")->isVisible());
    auto* tutorial = Filho<QCheckBox>("swtTutorialNorvia");
    EXPECT_TRUE(tutorial->isChecked());
    EXPECT_FALSE(Filho<QCheckBox>("swtBarraNavegacao")->isChecked());
    QTest::mouseClick(tutorial, Qt::LeftButton, {}, QPoint(5, tutorial->height() / 2));
    EXPECT_FALSE(ReadBoolean("TUTORIAL_NORVIA", "MOSTRAR_DICAS_FALHA", true));
    EXPECT_TRUE(QFile::exists(Contexto().PastaBase + ArquivoConfLocais));
    DefineConfLocais(nullptr);
}

// Exit asks for confirmation first. Only after "imgOk" is answered does the close callback run,
// and the exit button is then disabled.
TEST_F(FrmSelecaoTest, ExitAsksAndThenCallsTheCloseEvent) {
    bool fechou = false;
    frm->SetEventClose([&] { fechou = true; });
    QTest::mouseClick(Filho<QPushButton>("btnSair"), Qt::LeftButton);
    EXPECT_EQ(Mensagem(), Traduz("ConfirmaFecharSW"));
    Responde("imgOk");
    EXPECT_TRUE(fechou);
    EXPECT_FALSE(Filho<QPushButton>("btnSair")->isEnabled());
}

// With no history the message shows and the form stays on the start list.
TEST_F(FrmSelecaoTest, LastTestedSystemsEmptyShowsTheMessage) {
    Inicia("icon_testados");
    EXPECT_EQ(Mensagem(), Traduz("NenhumUltSistemas"));
    EXPECT_EQ(Aba(), "tbiModalidades");
}

// Writes two diagnostics to ult_testados.ini before the base SetUp builds the form, which then
// finds them. Entry 0 is PALIO 1.0 FIRE (ModeloID 100) at 10:00; entry 1, DIAG1, is UNO MILLE
// (ModeloID 110) at 10:01.
class FrmSelecaoHistoricoTest : public FrmSelecaoTest {
protected:
    void SetUp() override {
        TListaDiagnosticos lista(TTipoListaDiagnostico::ldUltimosSistemas);
        for (int i = 0; i < 2; ++i) {
            auto d = std::make_unique<TClassDiagnostico>(123, i, 4, "1.2");
            d->SetDiagID(QStringLiteral("DIAG%1").arg(i));
            d->SetMontadoraID(1);
            d->SetMontadoraDesc("FIAT");
            d->SetGrupoID(10 + i);
            d->SetGrupoDesc(i == 0 ? "PALIO" : "UNO");
            d->SetModeloID(i == 0 ? 100 : 110);
            d->SetModeloDesc(i == 0 ? "1.0 FIRE" : "MILLE");
            d->SetSistemaID(1000);
            d->SetSistemaDesc("IAW 4AF");
            d->SetData("01/02/2026");
            d->SetHora(QStringLiteral("10:0%1").arg(i));
            lista.Add(std::move(d));
        }
        // A failed save stops SetUp before any form is built.
        ASSERT_TRUE(lista.SaveToFileIni(ambiente.Dados() + "ult_testados.ini"));
        FrmSelecaoTest::SetUp();
    }
};

// Each history row has click zones. The centre raises no message. Near the top-right corner it
// connects the row's system, so origin and ModeloID 110 come from DIAG1, the first row. Sixty
// pixels down it asks the cloud service for a report.
TEST_F(FrmSelecaoHistoricoTest, ClickZonesOfALastTestedEntry) {
    Inicia("icon_testados");
    ASSERT_EQ(Aba(), "tbiUltSistemas");
    EXPECT_EQ(Titulo(), TraduzUpper("UltimosSistemas"));
    auto* lista = Lista("lstUltSistemas");
    ASSERT_EQ(lista->count(), 2);
    // Newest first.
    EXPECT_EQ(lista->item(0)->data(Qt::UserRole).toString(), "DIAG1");
    const QRect area = lista->visualItemRect(lista->item(0));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, area.center());
    EXPECT_FALSE(ControllerMensagemVisivel());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      QPoint(area.right() - 10, area.top() + 10));
    EXPECT_EQ(frm->OrigemConexao(), TOrigemConexao::ocUltSistemas);
    EXPECT_EQ(SelecaoAtual().ModeloID, 110);
    EXPECT_EQ(SelecaoAtual().IDGrupoFalhas, 1);
    ControllerHideMensagens();
    // The cloud report asks the service first: nothing listens on the port.
    qputenv("TRAVENIX_SERVICE_HOST", "http://127.0.0.1:1");
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      QPoint(area.right() - 10, area.top() + 60));
    qunsetenv("TRAVENIX_SERVICE_HOST");
    EXPECT_EQ(Mensagem(), Traduz("ServidorOffline"));
    ControllerHideMensagens();
    Esc();
    EXPECT_EQ(Aba(), "tbiModalidades");
}

// A history file that cannot be read is deleted while the start list is shown, and the form keeps
// an empty list rather than none.
TEST(FrmSelecaoHistoricoQuebrado, ABrokenHistoryFileIsDeleted) {
    teste::AmbienteTelaSelecao ambiente;
    const QString arquivo = ambiente.Dados() + "ult_testados.ini";
    teste::GravaArquivo(arquivo, "isto não é um histórico {");
    TfrmSelecao frm(nullptr);
    frm.ShowModalidades();
    EXPECT_FALSE(QFile::exists(arquivo));
    ASSERT_NE(frm.UltimosTestados(), nullptr);
    EXPECT_EQ(frm.UltimosTestados()->Count(), 0);
}

// In test mode the start tab names the host's catalogue date as the cloud service reports it;
// without internet the service is not asked.
TEST(FrmSelecaoModoTeste, TheHostVersionComesFromTheService) {
    // A local cloud server listens and its address is exported, so the form asks it. The expected
    // date is read straight from the server's own database.
    teste::AmbienteTelaSelecao ambiente;
    QTemporaryDir dados;
    TServidorNuvem servidor(dados.path());
    servidor.Escuta();
    qputenv("TRAVENIX_SERVICE_HOST", servidor.Endereco().toUtf8());
    const QString data =
        servidor.Servico()
            .Banco()
            .Consulta(QStringLiteral("SELECT valor FROM info WHERE chave = 'data_base'"))
            .Linhas.at(0)
            .at(0)
            .toString();
    ASSERT_FALSE(data.isEmpty());
    // With internet the label reads "Versão Host: " plus that date; without it, the prefix alone.
    for (const bool internet : {true, false}) {
        SCOPED_TRACE(internet);
        Contexto().ModoTeste = true;
        Contexto().InternetDisponivel = internet;
        TfrmSelecao frm(nullptr);
        frm.resize(480, 800);
        frm.ShowModalidades();

        auto* host = frm.findChild<QLabel*>(QStringLiteral("lblVersaoHost"));
        ASSERT_NE(host, nullptr);
        EXPECT_TRUE(host->isVisible());
        EXPECT_EQ(host->text(), QStringLiteral("Versão Host: ") + (internet ? data : QString()));
    }
    qunsetenv("TRAVENIX_SERVICE_HOST");
}

// The catalogue gains a make whose name holds "&". The lambda emits itemClicked directly instead
// of clicking, so this form is never waited on until exposed. Breadcrumb and search results show
// the name as stored. Buscar() runs the search without a key press, and the single system entry is
// a multi-line text that begins with the make.
TEST(FrmSelecaoNomes, AMakeWithAnAmpersandIsShownAndSearchedAsItIsNamed) {
    teste::AmbienteTelaSelecao ambiente(QByteArray(teste::SqlCatalogoSelecao) +
                                        teste::SqlMontadoraComE);
    TfrmSelecao frm(nullptr);
    frm.resize(480, 800);
    frm.ShowModalidades();
    const auto clica = [&](const char* lista, const QString& chave) {
        auto* widget = frm.findChild<QListWidget*>(QString::fromLatin1(lista));
        for (int i = 0; i < widget->count(); ++i)
            if (widget->item(i)->text() == chave ||
                widget->item(i)->data(Qt::UserRole).toString() == chave) {
                emit widget->itemClicked(widget->item(i));
                return;
            }
        ADD_FAILURE() << "sem a entrada " << chave.toStdString() << " em " << lista;
    };
    clica("lstModalidades", "icon_auto");
    clica("lstMontadoras", "M&M");
    EXPECT_EQ(frm.findChild<QLabel*>("lblBreadcrumb")->text(), "M&M");
    frm.findChild<QLineEdit*>("edtBusca")->setText("MARELLI");
    frm.Buscar();
    EXPECT_EQ(frm.TabAtual()->objectName(), "tbiSistema");
    auto* sistemas = frm.findChild<QListWidget*>("lstSistemas");
    ASSERT_EQ(sistemas->count(), 1);
    EXPECT_TRUE(sistemas->item(0)->text().startsWith("M&M\nSERIE X X1\n"))
        << sistemas->item(0)->text().toStdString();
}

} // namespace
