/*
 * Drives TLogicaSelecao through a VistaGravada that records every list, header, message and
 * hand-over, using the catalogue set up by teste::AmbienteSelecao. Members are built in
 * declaration order, so the environment and the view exist before the logic is built from the
 * view. Tests pick rows by visible text or tag, type search text into the view's Busca field
 * before calling Buscar, and then check TelaAtual, the recorded header and the shared
 * SelecaoAtual. A second fixture saves a one-entry history and makes the view throw in a named
 * step. It checks that the logic catches the failure, saves the trace under the step's tag and
 * shows the message.
 */
#include "catalogo_selecao_teste.h"
#include "selection/logica_selecao.h"
#include "support/qt_gtest.h"
#include "trace/debug.h"
#include "vista_gravada.h"

using namespace travenix;

namespace {

using TT = TTelaSelecao;

class LogicaSelecaoTest : public ::testing::Test {
protected:
    // Inicia runs before every test body, so each test starts on the start list with the
    // CorrigeScale and MostraVersao steps already recorded.
    void SetUp() override { logica.Inicia(); }

    // The row is found by text or tag in the list last shown. A missing key fails here and prints
    // the list's texts instead of clicking row -1. ASSERT inside a void helper only returns from
    // the helper.
    void Clica(TTelaSelecao lista, const QString& chave) {
        const int linha = vista.Linha(lista, chave);
        ASSERT_GE(linha, 0) << chave << " em " << vista.Textos(lista).join(" | ");
        logica.ItemClicado(lista, linha);
    }
    // The logic reads the search text from the view, so it must be set on the recorded view before
    // Buscar is called.
    void Pesquisa(const QString& texto) {
        vista.Busca = texto;
        logica.Buscar();
    }
    // Reaches the category list by clicking the start entry, a maker, a group and a model. This
    // depends on those rows being in the test catalogue.
    void AteCategorias() {
        Clica(TT::Modalidades, "icon_auto");
        Clica(TT::Montadoras, "FIAT");
        Clica(TT::Grupos, "PALIO");
        Clica(TT::Modelos, "1.0 FIRE");
    }

    teste::AmbienteSelecao ambiente;
    teste::VistaGravada vista;
    TLogicaSelecao logica{vista};
};

// The start list must hold exactly six entries, checked by picture name in this order. The first
// entry's text is the upper-cased translation of VeiculosLeves.
TEST_F(LogicaSelecaoTest, StartListHasSixEntriesByPictureName) {
    EXPECT_EQ(logica.TelaAtual(), TT::Modalidades);
    const auto& itens = vista.Itens[TT::Modalidades];
    ASSERT_EQ(itens.size(), 6u);
    QStringList imagens;
    for (const TItemLista& item : itens)
        imagens << item.Imagem;
    EXPECT_EQ(imagens, (QStringList{"icon_auto", "icon_diesel", "icon_testados",
                                    "icon_last_buscaautom", "icon_generico", "icon_osciloscopio"}));
    EXPECT_EQ(itens[0].Texto, TraduzUpper("VeiculosLeves"));
    EXPECT_TRUE(vista.Passos.contains("CorrigeScale"));
    EXPECT_TRUE(vista.Passos.contains("MostraVersao"));
}

// Each row of descida gives the screen expected after the previous click, its title key,
// breadcrumb and focus, and the row to click next. The last click leads on to SistemaSelecionado.
TEST_F(LogicaSelecaoTest, WalkDownChoosesAndBackClimbsWithTitlesBreadcrumbsAndFocus) {
    struct Passo {
        TTelaSelecao Tela;
        const char* Titulo;
        const char* Breadcrumb;
        const char* Clique;
        TFoco Foco;
    };
    // The breadcrumb grows by one part per level, and focus leaves the search box from Categorias
    // onward.
    const Passo descida[] = {
        {TT::Montadoras, "MONTADORAS", "", "FIAT", TFoco::Busca},
        {TT::Grupos, "GRUPOMODELOS", "FIAT", "PALIO", TFoco::Busca},
        {TT::Modelos, "MODELOS", "FIAT - PALIO", "1.0 FIRE", TFoco::Busca},
        {TT::Categorias, "CATEGORIAS", "FIAT - PALIO 1.0 FIRE", "INJEÇÃO ELETRÔNICA", TFoco::Tela},
        {TT::Sistemas, "SISTEMAS", "FIAT - PALIO 1.0 FIRE - INJ", "1000", TFoco::Tela},
    };
    Clica(TT::Modalidades, "icon_auto");
    for (const Passo& p : descida) {
        SCOPED_TRACE(p.Titulo);
        EXPECT_EQ(logica.TelaAtual(), p.Tela);
        EXPECT_EQ(vista.Tela, p.Tela);
        EXPECT_EQ(vista.Cabecalho.Titulo, Traduz(p.Titulo));
        EXPECT_EQ(vista.Cabecalho.Breadcrumb, p.Breadcrumb);
        EXPECT_EQ(vista.Cabecalho.Foco, p.Foco);
        Clica(p.Tela, QString::fromUtf8(p.Clique));
    }
    // After the system click the title is the system's own text, search is hidden and options are
    // shown. SelecaoAtual holds every ID picked on the way, including the fault group that enables
    // the faults button.
    EXPECT_EQ(logica.TelaAtual(), TT::SistemaSelecionado);
    EXPECT_EQ(vista.Cabecalho.Titulo, "IAW 4AF (2000 > 2005)");
    EXPECT_FALSE(vista.Cabecalho.Busca);
    EXPECT_TRUE(vista.Cabecalho.Opcoes);
    const TSelecaoAtual& s = SelecaoAtual();
    EXPECT_EQ(s.MontadoraID, 1);
    EXPECT_EQ(s.GrupoID, 10);
    EXPECT_EQ(s.ModeloID, 100);
    EXPECT_EQ(s.SiglaID, "IJ");
    EXPECT_EQ(s.SistemaID, 1000);
    EXPECT_EQ(s.IDGrupoFalhas, 1);
    EXPECT_TRUE(vista.Sistema.Falhas);

    // Back replays the table in reverse, from index 4 down to 0, and must restore each screen with
    // its breadcrumb.
    for (int i = 4; i >= 0; --i) {
        SCOPED_TRACE(descida[i].Titulo);
        logica.Voltar();
        EXPECT_EQ(logica.TelaAtual(), descida[i].Tela);
        EXPECT_EQ(vista.Cabecalho.Breadcrumb, descida[i].Breadcrumb);
    }
    // One more back reaches the start list but keeps the selection, so SistemaID is still 1000.
    // Back from the start list only asks for confirmation, and Encerra runs only when the stored
    // callback is called.
    logica.Voltar();
    EXPECT_EQ(logica.TelaAtual(), TT::Modalidades);
    EXPECT_EQ(SelecaoAtual().SistemaID, 1000);
    logica.Voltar();
    EXPECT_EQ(vista.Mensagens.last(), "Confirmacao: ConfirmaFecharSW");
    ASSERT_TRUE(vista.Confirmacao);
    vista.Confirmacao();
    EXPECT_EQ(vista.Passos.last(), "Encerra");
}

// A search that matches a single maker opens it directly on its groups and clears the search text.
TEST_F(LogicaSelecaoTest, ASearchWithOneResultOpensIt) {
    Clica(TT::Modalidades, "icon_auto");
    Pesquisa("VOLKS");
    EXPECT_EQ(logica.TelaAtual(), TT::Grupos);
    EXPECT_EQ(SelecaoAtual().MontadoraDesc, "VOLKSWAGEN");
    EXPECT_EQ(vista.Cabecalho.Breadcrumb, "VW");
    EXPECT_TRUE(vista.Busca.isEmpty());
}

// The filter leaves two makers. After going down and typing "K", back must reload the whole maker
// list and clear the typed text.
TEST_F(LogicaSelecaoTest, BackToAFilteredListReloadsItWhole) {
    Clica(TT::Modalidades, "icon_auto");
    Pesquisa("F");
    EXPECT_EQ(vista.Textos(TT::Montadoras), (QStringList{"FIAT", "FORD"}));
    Clica(TT::Montadoras, "FORD");
    vista.Busca = "K";
    logica.Voltar();
    EXPECT_EQ(logica.TelaAtual(), TT::Montadoras);
    EXPECT_EQ(vista.Textos(TT::Montadoras), (QStringList{"FIAT", "FORD", "VOLKSWAGEN"}));
    EXPECT_TRUE(vista.Busca.isEmpty());
}

// A maker search that matches no maker falls through to models and shows the hits on
// GrupoComModelo. Clicking a hit skips the model list and goes straight to Categorias. Back then
// retraces GrupoComModelo and Montadoras.
TEST_F(LogicaSelecaoTest, CrossListSearchByModelThenBySystemThenNothing) {
    Clica(TT::Modalidades, "icon_auto");
    Pesquisa("MILLE");
    EXPECT_EQ(logica.TelaAtual(), TT::GrupoComModelo);
    EXPECT_EQ(vista.Textos(TT::GrupoComModelo), QStringList{"UNO MILLE"});
    Clica(TT::GrupoComModelo, "UNO MILLE");
    EXPECT_EQ(logica.TelaAtual(), TT::Categorias);
    EXPECT_EQ(vista.Cabecalho.Breadcrumb, "FIAT - UNO MILLE");
    logica.Voltar();
    EXPECT_EQ(logica.TelaAtual(), TT::GrupoComModelo);
    logica.Voltar();
    EXPECT_EQ(logica.TelaAtual(), TT::Montadoras);

    // A search matching a system opens Sistemas with an empty breadcrumb. Choosing one fills the
    // breadcrumb from that system's own maker, group, model and category.
    Pesquisa("AISIN");
    EXPECT_EQ(logica.TelaAtual(), TT::Sistemas);
    EXPECT_EQ(vista.Cabecalho.Breadcrumb, "");
    Clica(TT::Sistemas, "1002");
    EXPECT_EQ(SelecaoAtual().SiglaID, "TA");
    EXPECT_EQ(vista.Cabecalho.Breadcrumb, "FIAT - PALIO 1.0 FIRE - TA");
    logica.Voltar();
    EXPECT_EQ(logica.TelaAtual(), TT::Sistemas);
    // The search text is still there: back leads where the search was made.
    logica.Voltar();
    EXPECT_EQ(logica.TelaAtual(), TT::Montadoras);

    // A search that matches nothing in any list only shows a message under the Pesquisa title.
    Pesquisa("ZZZ");
    EXPECT_EQ(vista.Mensagens.last(), "Pesquisa: NenhumRegistroEncontrado");
}

// A system found from the category list returns there on back, with the title restored, the search
// cleared and all four rows shown.
TEST_F(LogicaSelecaoTest, CategorySearchFindingASystemComesBackToTheCategories) {
    AteCategorias();
    Pesquisa("AISIN");
    EXPECT_EQ(logica.TelaAtual(), TT::Sistemas);
    logica.Voltar();
    EXPECT_EQ(logica.TelaAtual(), TT::Categorias);
    EXPECT_EQ(vista.Cabecalho.Titulo, Traduz("CATEGORIAS"));
    EXPECT_TRUE(vista.Busca.isEmpty());
    EXPECT_EQ(vista.Textos(TT::Categorias).size(), 4);
}

// The extra automatic-search row comes first, and its list counts the model's three systems.
// Clicking it sets the connection origin and hands over to Diagnostico.
TEST_F(LogicaSelecaoTest, AutomaticSearchEntryOnlyWithTwoOrMoreObdSystems) {
    AteCategorias();
    const auto& categorias = vista.Itens[TT::Categorias];
    ASSERT_FALSE(categorias.empty());
    EXPECT_TRUE(categorias[0].BuscaAutomatica);
    EXPECT_EQ(categorias[0].Tag, "BUSCAAUTOMATICA");
    ASSERT_NE(logica.ListaBuscaAutomaticaCategorias(), nullptr);
    EXPECT_EQ(logica.ListaBuscaAutomaticaCategorias()->Count(), 3);
    // The full count leaves the entry out: the list is not taken for a filtered one.
    EXPECT_EQ(SelecaoAtual().QtdCategorias, 3);
    logica.ItemClicado(TT::Categorias, 0);
    EXPECT_EQ(logica.OrigemConexao(), TOrigemConexao::ocBuscaAutomCateg);
    EXPECT_EQ(vista.Passos.last(), "Diagnostico");

    // Home goes back to the start list so a new walk can begin. A model with a single category
    // gets no automatic-search row.
    logica.Home();
    Clica(TT::Modalidades, "icon_auto");
    Clica(TT::Montadoras, "FIAT");
    Clica(TT::Grupos, "UNO");
    Clica(TT::Modelos, "MILLE");
    EXPECT_EQ(vista.Textos(TT::Categorias), QStringList{"INJEÇÃO ELETRÔNICA"});
}

// On the fault information list, search matches codes regardless of case. A miss shows
// NenhumaFalhaEncontrada, and clicking row 1 shows that fault's text. Back returns to the selected
// system and clears the search.
TEST_F(LogicaSelecaoTest, InformationListsAndTheFaultCodeSearch) {
    AteCategorias();
    Clica(TT::Categorias, "IJ");
    Clica(TT::Sistemas, "1000");
    logica.MostraInfo(TTipoInfo::Falhas);
    EXPECT_EQ(logica.TelaAtual(), TT::InfoSistema);
    EXPECT_TRUE(vista.Info.Busca);
    Pesquisa("p0335");
    EXPECT_EQ(vista.Mensagens.last(), "PesquisaFalhas: P0335 - sensor de rotação");
    Pesquisa("P9999");
    EXPECT_EQ(vista.Mensagens.last(), "PesquisaFalhas: NenhumaFalhaEncontrada");
    logica.ItemClicado(TT::InfoSistema, 1);
    EXPECT_EQ(vista.Mensagens.last(), TraduzUpper("FalhasSistema") + ": SENSOR DE ROTAÇÃO");
    logica.Voltar();
    EXPECT_EQ(logica.TelaAtual(), TT::SistemaSelecionado);
    EXPECT_TRUE(vista.Busca.isEmpty());
}

// VersaoLocal reads the creation table. Once the table is dropped, the line reads <indefinida>
// instead.
TEST_F(LogicaSelecaoTest, TestModeVersionLineWithoutTheCreationTable) {
    EXPECT_TRUE(logica.VersaoLocal().startsWith(QString("Versão Local: ")));
    std::unique_ptr<TQuery> query;
    DmTravenix()->Exec(query, "DROP TABLE registroDeCriacao", true, true);
    EXPECT_EQ(logica.VersaoLocal(), QString("Versão Local: <indefinida>"));
}

// The generic entry fills a fixed system and adapter and hands over at once, without any list
// screens.
TEST_F(LogicaSelecaoTest, GenericObdEntryFillsTheFixedSystemAndHandsOver) {
    Clica(TT::Modalidades, "icon_generico");
    EXPECT_EQ(SelecaoAtual().SistemaID, 700);
    EXPECT_EQ(SelecaoAtual().AdaptadorID, 76);
    EXPECT_EQ(logica.OrigemConexao(), TOrigemConexao::ocGenericoAuto);
    EXPECT_EQ(vista.Passos.last(), "Diagnostico");
}

// With no saved files these two entries only warn, and the screen stays on the start list.
TEST_F(LogicaSelecaoTest, LastAutomaticSearchAndLastTestedWithoutFilesTellTheUser) {
    Clica(TT::Modalidades, "icon_last_buscaautom");
    EXPECT_EQ(vista.Mensagens.last(), "Atencao: NenhumaBuscaAutomatica");
    Clica(TT::Modalidades, "icon_testados");
    EXPECT_EQ(vista.Mensagens.last(), "Atencao: NenhumUltSistemas");
    EXPECT_EQ(logica.TelaAtual(), TT::Modalidades);
}

// Handlers of steps that must not stop the screen: the trace is saved under the place's tag
// and the user sees the message.
class LogicaSelecaoFalhasTest : public ::testing::Test {
protected:
    // Logs go to a folder under the base, and debug is switched on so traces get saved. A
    // one-entry history with DiagID DIAG7 is written so the last-tested list (start row 2) has
    // something to click.
    void SetUp() override {
        Contexto().PastaLogs = Contexto().PastaBase + "logs/";
        QDir().mkpath(Contexto().PastaLogs);
        Contexto().DebugAtivo = true;
        TListaDiagnosticos historico(TTipoListaDiagnostico::ldUltimosSistemas);
        auto d = std::make_unique<TClassDiagnostico>(123, 0, 4, "1.2");
        d->SetDiagID("DIAG7");
        historico.Add(std::move(d));
        ASSERT_TRUE(historico.SaveToFileIni(ambiente.Dados() + ArquivoUltTestados));
    }
    // Switching debug off and releasing the debug object keeps the debug state from reaching other
    // tests.
    void TearDown() override {
        Contexto().DebugAtivo = false;
        DebugPrograma().LiberaObjetoDebug();
    }

    teste::AmbienteSelecao ambiente;
    teste::VistaGravada vista;
    TLogicaSelecao logica{vista};
};

// Each case empties the logs folder and the messages, then names the step that must throw. It
// expects a warning with the view's "<step> falhou" text and exactly one .dbg file named with the
// tag. Both report cases share acnNorviaErro, and the report message carries DIAG7 because the
// step name ends with the diag ID.
TEST_F(LogicaSelecaoFalhasTest, EachHandlerSavesTheTraceUnderItsTagAndShowsTheMessage) {
    struct Caso {
        const char* Passo;
        const char* Tag;
        const char* Mensagem;
        std::function<void(TLogicaSelecao&)> Acao;
    };
    const Caso casos[] = {
        {"CorrigeScale", "CorrigeScaleErro", "CorrigeScale falhou",
         [](TLogicaSelecao& l) {
             l.Inicia();
         }},
        {"MostraVersao", "GetVersionAppErro", "MostraVersao falhou",
         [](TLogicaSelecao& l) {
             l.Inicia();
         }},
        {"RelatorioNorvia", "acnNorviaErro", "RelatorioNorvia DIAG7 falhou",
         [](TLogicaSelecao& l) {
             l.Inicia();
             l.ItemClicado(TT::Modalidades, 2);
             l.UltimoSistemaClicado(0, TZonaUltimo::Relatorio);
         }},
        {"Norvia", "acnNorviaErro", "Norvia falhou",
         [](TLogicaSelecao& l) {
             l.Norvia();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Passo);
        QDir(Contexto().PastaLogs).removeRecursively();
        QDir().mkpath(Contexto().PastaLogs);
        vista.Mensagens.clear();
        vista.FalhaEm = c.Passo;
        c.Acao(logica);
        const QString mensagem = QString::fromLatin1(c.Mensagem);
        EXPECT_TRUE(vista.Mensagens.contains("Atencao: " + mensagem))
            << vista.Mensagens.join(" | ");
        const QStringList salvos =
            teste::ArquivosDe(Contexto().PastaLogs, QStringLiteral("*_%1.dbg").arg(c.Tag));
        ASSERT_EQ(salvos.size(), 1) << teste::ArquivosDe(Contexto().PastaLogs, "*").join(" ");
        EXPECT_TRUE(teste::LeArquivo(Contexto().PastaLogs + salvos[0]).contains(mensagem));
    }
    // Without a failure the steps run and nothing is saved.
    QDir(Contexto().PastaLogs).removeRecursively();
    vista.FalhaEm.clear();
    logica.Inicia();
    logica.Norvia();
    // Inicia records two steps and the last call one, so the last three entries are all that is
    // checked.
    EXPECT_EQ(vista.Passos.mid(vista.Passos.size() - 3),
              (QStringList{"CorrigeScale", "MostraVersao", "Norvia"}));
    EXPECT_TRUE(teste::ArquivosDe(Contexto().PastaLogs, "*.dbg").isEmpty());
}

// The PDF of a last tested system: written into the data folder's reports, then opened; the
// cloud report's button stays the cloud's.
TEST_F(LogicaSelecaoFalhasTest, TheLocalReportOfALastTestedSystemIsWrittenAndOpened) {
    // Start row 2 lists the last tested systems. Entry 0 in the local-report zone writes a PDF
    // named after the DiagID and opens it, and the HTML carries the first number given to the
    // history record.
    logica.Inicia();
    logica.ItemClicado(TT::Modalidades, 2);
    logica.UltimoSistemaClicado(0, TZonaUltimo::RelatorioLocal);
    const QString arquivo = ambiente.Dados() + "relatorios/relatorio_DIAG7.pdf";
    EXPECT_EQ(vista.Relatorios.Gravados, QStringList{arquivo});
    EXPECT_EQ(vista.Relatorios.Abertos, QStringList{arquivo});
    EXPECT_TRUE(vista.Relatorios.Html.contains("123")) << "the device's serial number";
    EXPECT_TRUE(vista.Mensagens.isEmpty()) << vista.Mensagens.join(" | ");
    EXPECT_FALSE(vista.Passos.contains("RelatorioNorvia DIAG7"));

    // Without a viewer the file is still written. The user is told where it is, with the path in
    // native separators.
    vista.Relatorios.TemVisualizador = false;
    logica.UltimoSistemaClicado(0, TZonaUltimo::RelatorioLocal);
    EXPECT_EQ(vista.Mensagens, QStringList{"Informacao: " + Traduz("RelatorioLocalSalvoEm") + "\n" +
                                           QDir::toNativeSeparators(arquivo)});
}

} // namespace
