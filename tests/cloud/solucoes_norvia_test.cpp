// The fault solutions' logic against the local cloud service: the icons of a fault list, the
// detail view with its solutions and likes, and the editor of a new solution.
#include "cloud/rest/chamadas_solucoes.h"
#include "cloud/solucoes/logica_nova_solucao.h"
#include "cloud/solucoes/logica_solucoes.h"
#include "diagnosis/session/diagnostico.h"
#include "diagnosis/session/lista_diagnosticos_json.h"
#include "i18n/dicionario.h"
#include "login_norvia_teste.h"
#include "settings/conf_locais.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// The detail view and the icons as the fake frame shows them.
class TVistaSolucoesFalsa : public TDialogosNorviaGravados<TVistaSolucoes> {
public:
    // Keeps the last state each line was given; a line never given an icon stays out of the map,
    // which TextoIcones shows as "-".
    void IconeLinha(int linha, bool comSolucoes) override {
        Icones[linha] = comSolucoes ? QStringLiteral("on") : QStringLiteral("off");
    }
    void SelecionaLinha(int linha) override { Selecionada = linha; }
    // Each call counts as one detail view, so tests can tell whether a click or an arrow reached
    // the view.
    void MostraDetalhe(const TDetalheFalha& detalhe,
                       const TClassListaSolucoesComEmpresaObj& solucoes) override {
        Detalhe = detalhe;
        Solucoes = solucoes;
        ++Detalhes;
    }
    void AtualizaSolucao(int indice, const TClassSolucaoComEmpresaViewModel& solucao) override {
        // at() throws on an index outside the shown list, so an update for a solution that is not
        // shown fails the test.
        Solucoes.at(indice) = solucao;
    }
    void MostraDicasLista() override { ++DicasLista; }
    void MostraDicasRota() override { ++DicasRota; }

    // "on off -" for the lines that got an icon, "-" for one that got none.
    QString TextoIcones(int linhas) const {
        QStringList textos;
        for (int i = 0; i < linhas; ++i)
            textos << Icones.value(i, QStringLiteral("-"));
        return textos.join(u' ');
    }
    // "likes:liked" of each solution line.
    QString Likes() const {
        QStringList textos;
        for (const auto& s : Solucoes)
            textos << QStringLiteral("%1:%2").arg(s.LIKES()).arg(s.LIKED());
        return textos.join(u' ');
    }

    QMap<int, QString> Icones;
    int Selecionada = -1;
    TDetalheFalha Detalhe;
    TClassListaSolucoesComEmpresaObj Solucoes;
    int Detalhes = 0;
    int DicasLista = 0;
    int DicasRota = 0;
};

class TVistaNovaSolucaoFalsa : public TDialogosNorviaGravados<TVistaNovaSolucao> {
public:
    void MostraEditor(const QString& titulo, const QString& falha,
                      const QString& botaoSalvar) override {
        Eventos << QStringLiteral("Editor:") + titulo + u'|' + falha + u'|' + botaoSalvar;
    }
    void Contador(const QString& texto) override { TextoContador = texto; }
    void EscondeBotaoSalvar() override { Eventos << QStringLiteral("EscondeBotao"); }
    void Resultado(int codigo) override { Eventos << QStringLiteral("Resultado:%1").arg(codigo); }

    QString TextoContador;
};

// The same text fills the fault list and is used to look up the fault the service returned, so
// both must stay equal.
const QString DescP0100 =
    QStringLiteral("Circuito do sensor de fluxo de massa de ar (MAF) - mau funcionamento");

// An empty message leaves the description alone; otherwise the service stores and shows the
// description followed by " - " and the message.
TClassFalhaDTB Falha(const QString& codigo, const QString& descricao,
                     const QString& mensagem = {}) {
    TClassFalhaDTB falha;
    falha.SetFalhaPC(codigo);
    falha.SetDescricao(descricao);
    falha.SetMsgAdicionalDesc(mensagem);
    return falha;
}

// Compact JSON keeps each fault on one list line, the form NovaLista reads.
QString Json(const TClassFalhaDTB& falha) {
    return QString::fromUtf8(QJsonDocument(FalhaParaJson(falha)).toJson(QJsonDocument::Compact));
}

// The demo company's device read three faults of system 1000: P0100 and P0101 (solutions on
// the service), P0112 (known there without one); the list also holds a fault the service has
// never seen and, last, a message line.
class SolucoesNorvia : public BancadaNuvem {
protected:
    void SetUp() override {
        BancadaNuvem::SetUp();
        // The dictionary's PT texts are what the counter, editor and message expectations compare
        // against.
        TDicionario::Inicializa(
            QStringLiteral(TRAVENIX_SOURCE_DIR "/data/i18n/dic_travenix_msgs.ini"),
            QStringLiteral("PT"));
        // The tips' setting, in a settings file of the test's own.
        ASSERT_TRUE(QDir().mkpath(FDados.filePath(QStringLiteral("base"))));
        // The settings are loaded from and written to this folder, so the tips' setting stays in
        // the test's own data directory.
        Contexto().PastaBase = FDados.filePath(QStringLiteral("base")) + u'/';
        // A fresh settings object for each test, so the tips' setting starts at its default.
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
        FDiagnostico.SetSistemaID(1000);
        FDiagnostico.SetSistemaSimplesDesc(QStringLiteral("IJ"));
        FDiagnostico.SetNrSerie(SerieDemo);
        // The diagnosis holds the same three faults as the list; the counter and the arrows follow
        // the diagnosis, not the list.
        for (const TClassFalhaDTB& falha : FFalhas)
            FDiagnostico.ListaFalhas().Add(std::make_unique<TClassFalhaDTB>(falha));
        QStringList linhas;
        for (const TClassFalhaDTB& falha : FFalhas)
            linhas << Json(falha);
        // The empty fourth line is the message line. The expectations show it gets an "off" icon,
        // asks for no login and is skipped by the arrows.
        linhas << QString();
        FLogica.NovaLista(linhas);
    }
    void TearDown() override {
        DefineConfLocais(nullptr);
        TDicionario::Finaliza();
        BancadaNuvem::TearDown();
    }

    void Loga() {
        TVistaLoginFalsa dialogos;
        // FLogin is shared with FLogica and the editor, so once the demo company is obtained here
        // they all act for it.
        ASSERT_TRUE(TSessaoNorvia(FRest, dialogos, FLogin).ObtemEmpresa(EmailDemo));
    }
    // Logged in, with the icons in: the details of the line.
    void Detalhe(int linha) {
        ASSERT_NO_FATAL_FAILURE(Loga());
        // A selection does nothing until a check has answered, so the check must come first and
        // succeed.
        FLogica.VerificaSolucoes();
        ASSERT_TRUE(FLogica.ServidorOK());
        FLogica.SelecionaLinha(linha);
    }
    // Reads the solutions straight from the service for company 1 as "description:likes:liked". A
    // failed call gives an empty string through value_or.
    QString SolucoesNoServico(qint64 falha) {
        QStringList textos;
        for (const auto& s :
             GetSolucoes(FRest, 1, falha).value_or(TClassListaSolucoesComEmpresaObj{}))
            textos << QStringLiteral("%1:%2:%3").arg(s.DESCRICAO()).arg(s.LIKES()).arg(s.LIKED());
        return textos.join(u' ');
    }

    const std::vector<TClassFalhaDTB> FFalhas{
        Falha(QStringLiteral("P0100"), DescP0100),
        Falha(QStringLiteral("P0112"),
              QStringLiteral("Sensor de temperatura do ar de admissão - sinal baixo")),
        Falha(QStringLiteral("P0455"), QStringLiteral("Vazamento grande no sistema EVAP"),
              QStringLiteral("Verifique a tampa")),
    };
    TEstadoLoginNorvia FLogin;
    TClassDiagnostico FDiagnostico;
    TSolucoesFalha FSolucoes;
    TVistaSolucoesFalsa FVista;
    // Members are built in declaration order, so everything FLogica holds exists before it. The
    // lambda hands it the diagnosis whenever the logic needs it.
    TLogicaSolucoes FLogica{FRest, FVista, FSolucoes, [this] { return &FDiagnostico; }, FLogin};
};

TEST_F(SolucoesNorvia, IconsShowWhichFaultsTheServiceKnowsSolutionsFor) {
    FLogica.VerificaSolucoes();
    EXPECT_TRUE(FLogica.ServidorOK());
    EXPECT_EQ(FVista.TextoIcones(5), "on off off off -");
    // Without a company the terms are asked and accepted for company 0.
    EXPECT_EQ(UltimaLinha(QStringLiteral("SELECT empresa_id, termo, aceito FROM termos")),
              "0|DICAS|1");
    // The service learnt the new fault under the description with its message.
    EXPECT_EQ(UltimaLinha(QStringLiteral("SELECT codigo, sistema_id, sistema, descricao FROM "
                                         "falhas WHERE codigo = 'P0455'")),
              "P0455|1000|IJ|Vazamento grande no sistema EVAP - Verifique a tampa");
    // Every fault asked is kept with the service's id and count.
    ASSERT_EQ(FSolucoes.FalhasNuvem.size(), 3u);
    // The stored fault is found by code and description together.
    const TClassFalhaObj* p0100 = FSolucoes.FalhaNuvem(QStringLiteral("P0100"), DescP0100);
    ASSERT_NE(p0100, nullptr);
    EXPECT_EQ(p0100->ID(), 1);
    EXPECT_EQ(p0100->QTD_SOLUCOES(), 2);
    EXPECT_EQ(p0100->SISTEMA_ID(), 1000);
}

TEST_F(SolucoesNorvia, AFaultKnownWithSolutionsIsNotAskedAgainAndKeepsItsIcon) {
    FLogica.VerificaSolucoes();
    // qtd_travenix is read after the first check so the second check can be shown to leave it
    // unchanged.
    const QString lida = UltimaLinha(QStringLiteral("SELECT qtd_travenix FROM falhas WHERE "
                                                    "codigo = 'P0100'"));
    // Clearing the icons makes the second check set them again, even without asking the service.
    FVista.Icones.clear();
    FLogica.VerificaSolucoes();
    EXPECT_EQ(FVista.TextoIcones(5), "on off off off -");
    EXPECT_EQ(UltimaLinha(QStringLiteral("SELECT qtd_travenix FROM falhas WHERE codigo = 'P0100'")),
              lida);
}

// A named way to break the service; the name labels the test instance.
struct CasoFalhaServico {
    const char* Nome;
    std::function<void(TServidorNuvem&)> Prepara;
};

// gtest prints the case by this overload, so failures show the case name.
void PrintTo(const CasoFalhaServico& caso, std::ostream* os) {
    *os << caso.Nome;
}

class SolucoesNorviaFalhas : public SolucoesNorvia,
                             public ::testing::WithParamInterface<CasoFalhaServico> {};

// Whatever fails, every fault line is "off" and selecting a line does nothing.
TEST_P(SolucoesNorviaFalhas, LeaveEveryIconOffAndTheLinesInert) {
    ASSERT_NO_FATAL_FAILURE(Loga());
    // The service is broken only after the login, so the login itself still succeeds.
    GetParam().Prepara(Servidor());
    FLogica.VerificaSolucoes();
    EXPECT_FALSE(FLogica.ServidorOK());
    EXPECT_EQ(FVista.TextoIcones(5), "off off off off -");
    bool pediuLogin = false;
    // The hook would catch a login request, which a line must not make while the check has failed.
    FLogica.SetEvent_SolicitaLogin([&](int) { pediuLogin = true; });
    FLogica.SelecionaLinha(0);
    EXPECT_EQ(FVista.Detalhes, 0);
    EXPECT_FALSE(pediuLogin);
    EXPECT_EQ(FVista.Abertos, 0);
    // The tips would tell of lines that do nothing: they wait for a check that answers.
    EXPECT_EQ(FVista.DicasLista, 0);
    // Restoring the service and clearing its faults lets the same logic recover on the next check.
    Servidor().SetOffline(false);
    Servidor().Falhas().LimpaTodas();
    FLogica.VerificaSolucoes();
    ASSERT_TRUE(FLogica.ServidorOK());
    EXPECT_EQ(FVista.DicasLista, 1);
}

// The four cases break the whole service, the terms call, or the count call with an error or with
// a cut JSON.
INSTANTIATE_TEST_SUITE_P(
    Servico, SolucoesNorviaFalhas,
    ::testing::Values(CasoFalhaServico{"offline",
                                       [](TServidorNuvem& s) {
                                           s.SetOffline(true);
                                       }},
                      CasoFalhaServico{"termos_com_erro",
                                       [](TServidorNuvem& s) {
                                           s.Falhas().LigaErro(QStringLiteral("TermosUso"));
                                       }},
                      CasoFalhaServico{"contagem_com_erro",
                                       [](TServidorNuvem& s) {
                                           s.Falhas().LigaErro(QStringLiteral("Falhas"));
                                       }},
                      CasoFalhaServico{"contagem_quebrada",
                                       [](TServidorNuvem& s) {
                                           s.Falhas().LigaJsonQuebrado(QStringLiteral("Falhas"));
                                       }}),
    [](const auto& caso) { return std::string(caso.param.Nome); });

// ---- the tutorial's tips ----

TEST_F(SolucoesNorvia, EachTipComesOncePerDiagnosis) {
    // The first check of the diagnosis brings the list tip, and its first detail view brings the
    // route tip.
    ASSERT_NO_FATAL_FAILURE(Detalhe(0));
    EXPECT_EQ(FVista.DicasLista, 1);
    EXPECT_EQ(FVista.DicasRota, 1);
    // The same diagnosis: a new list, checked and opened again, brings no tip.
    FLogica.NovaLista({Json(FFalhas[0])});
    FLogica.VerificaSolucoes();
    FLogica.SelecionaLinha(0);
    FLogica.Proxima();
    // The detail views come from Detalhe, from the new selection and from Proxima, which makes
    // three.
    EXPECT_EQ(FVista.Detalhes, 3);
    EXPECT_EQ(FVista.DicasLista, 1);
    EXPECT_EQ(FVista.DicasRota, 1);
    // The next diagnosis shows them again.
    FLogica.NovoDiagnostico();
    FLogica.NovaLista({Json(FFalhas[0])});
    FLogica.VerificaSolucoes();
    EXPECT_EQ(FVista.DicasLista, 2);
    FLogica.SelecionaLinha(0);
    EXPECT_EQ(FVista.DicasRota, 2);
}

// The route tips come with the first detail view of a list only: a diagnosis whose first
// list was opened without them (not yet due) keeps them for its next list.
TEST_F(SolucoesNorvia, TheRouteTipsComeOnTheFirstDetailViewOfAList) {
    ASSERT_NO_FATAL_FAILURE(Detalhe(0));
    FLogica.NovoDiagnostico();
    FLogica.SelecionaLinha(1);
    EXPECT_EQ(FVista.Detalhes, 2);
    EXPECT_EQ(FVista.DicasRota, 1);
    // A new list resets the first-view rule, and the pending route tip comes with its first detail
    // view.
    FLogica.NovaLista({Json(FFalhas[0])});
    FLogica.VerificaSolucoes();
    FLogica.SelecionaLinha(0);
    EXPECT_EQ(FVista.DicasRota, 2);
}

TEST_F(SolucoesNorvia, WithTheSettingOffNoTipIsShown) {
    // The setting is written before the first check reads it.
    AddBoolean(QStringLiteral("TUTORIAL_NORVIA"), QStringLiteral("MOSTRAR_DICAS_FALHA"), false);
    ASSERT_NO_FATAL_FAILURE(Detalhe(0));
    EXPECT_EQ(FVista.Detalhes, 1);
    EXPECT_EQ(FVista.DicasLista, 0);
    EXPECT_EQ(FVista.DicasRota, 0);
}

TEST_F(SolucoesNorvia, DoNotShowAgainWritesTheSettingOffInTheSettingsFile) {
    FLogica.VerificaSolucoes();
    ASSERT_EQ(FVista.DicasLista, 1);
    FLogica.NaoMostrarDicas();
    // Dropping the settings object and loading the folder again proves the value came from the
    // file, not from memory.
    DefineConfLocais(nullptr);
    CarregaConfLocais(Contexto().PastaBase);
    // The default is true, so a false result can only come from the saved setting.
    EXPECT_FALSE(ReadBoolean(QStringLiteral("TUTORIAL_NORVIA"),
                             QStringLiteral("MOSTRAR_DICAS_FALHA"), true));
    // Neither the route tips of this diagnosis nor any tip of the next one.
    ASSERT_NO_FATAL_FAILURE(Detalhe(0));
    FLogica.NovoDiagnostico();
    FLogica.NovaLista({Json(FFalhas[0])});
    FLogica.VerificaSolucoes();
    FLogica.SelecionaLinha(0);
    // The count stays at the single tip shown before the refusal.
    EXPECT_EQ(FVista.DicasLista, 1);
    EXPECT_EQ(FVista.DicasRota, 0);
}

TEST_F(SolucoesNorvia, ALineThatDoesNotReadIsToldAndLightsNoIcon) {
    // The second line is cut JSON, so building the query fails.
    FLogica.NovaLista({Json(FFalhas[0]), QStringLiteral("{\"falhaPC\": 3")});
    FLogica.VerificaSolucoes();
    EXPECT_FALSE(FLogica.ServidorOK());
    EXPECT_EQ(FVista.TextoIcones(2), "off off");
    ASSERT_EQ(FVista.Eventos.size(), 1);
    EXPECT_TRUE(FVista.Eventos[0].startsWith(
        QStringLiteral("Mensagem:Falha/Falha ao montar lista para consulta: \n")));
    // The list is rejected before any request, so the service sees nothing.
    EXPECT_TRUE(Servidor().Pedidos.isEmpty());
}

TEST_F(SolucoesNorvia, ClicksBeforeTheCheckAnsweredDoNothing) {
    ASSERT_NO_FATAL_FAILURE(Loga());
    // No check has answered yet, so the click is ignored.
    FLogica.SelecionaLinha(0);
    EXPECT_EQ(FVista.Detalhes, 0);
    // A new list drops the check's answer until it is checked again.
    FLogica.VerificaSolucoes();
    // The new list discards the check that just answered.
    FLogica.NovaLista({Json(FFalhas[0])});
    FLogica.SelecionaLinha(0);
    EXPECT_EQ(FVista.Detalhes, 0);
}

TEST_F(SolucoesNorvia, TheDetailViewShowsTheFaultItsSolutionsAndTheCounter) {
    ASSERT_NO_FATAL_FAILURE(Detalhe(0));
    ASSERT_EQ(FVista.Detalhes, 1);
    EXPECT_EQ(FVista.Detalhe.Codigo, "P0100");
    EXPECT_EQ(FVista.Detalhe.Descricao, DescP0100);
    // The counter shows the position among the diagnosis' three faults, padded to three digits.
    EXPECT_EQ(FVista.Detalhe.Contador, "Total de falhas: 001 / 003");
    EXPECT_TRUE(FVista.Detalhe.Setas);
    EXPECT_EQ(FVista.Selecionada, 0);
    ASSERT_EQ(FVista.Solucoes.size(), 2u);
    EXPECT_EQ(FVista.Solucoes[0].NOME_EMPRESA(), "Oficina Demonstração Ltda");
    // Both solutions shown as "likes:liked": the first has 2 likes from other workshops and the
    // second none; the demo company has liked neither.
    EXPECT_EQ(FVista.Likes(), "2:0 0:0");
    EXPECT_EQ(FVista.Statuses, QStringList{"Aguarde"});
    EXPECT_EQ(FVista.Abertos, 0);
    // The first detail view of the list writes the access log, the next ones do not.
    const QString acessos =
        QStringLiteral("SELECT count(*), empresa_id, serie, sistema FROM acessos");
    // The log holds one row with company 1, the demo serial and system 1000.
    EXPECT_EQ(UltimaLinha(acessos), "1|1|100234|1000");
    FLogica.Proxima();
    EXPECT_EQ(UltimaLinha(acessos), "1|1|100234|1000");
}

TEST_F(SolucoesNorvia, AFaultWithoutSolutionsShowsAnEmptyList) {
    ASSERT_NO_FATAL_FAILURE(Detalhe(2));
    ASSERT_EQ(FVista.Detalhes, 1);
    EXPECT_EQ(FVista.Detalhe.Descricao, "Vazamento grande no sistema EVAP - Verifique a tampa");
    EXPECT_TRUE(FVista.Solucoes.empty());
}

TEST_F(SolucoesNorvia, ArrowsMoveOverTheFaultLinesWrappingAtBothEnds) {
    ASSERT_NO_FATAL_FAILURE(Detalhe(0));
    FLogica.Anterior(); // past the first: the last fault, the message line skipped
    EXPECT_EQ(FVista.Selecionada, 2);
    EXPECT_EQ(FVista.Detalhe.Contador, "Total de falhas: 003 / 003");
    FLogica.Proxima();
    EXPECT_EQ(FVista.Selecionada, 0);
    FLogica.Proxima();
    EXPECT_EQ(FVista.Detalhe.Codigo, "P0112");
    EXPECT_EQ(FVista.Detalhe.Contador, "Total de falhas: 002 / 003");
}

TEST_F(SolucoesNorvia, OneRecordedFaultHidesTheArrows) {
    // The diagnosis now holds one fault while the list keeps its lines, so the counter reads 001 /
    // 001 and the arrows hide.
    FDiagnostico.ListaFalhas().Clear();
    FDiagnostico.ListaFalhas().Add(std::make_unique<TClassFalhaDTB>(FFalhas[0]));
    ASSERT_NO_FATAL_FAILURE(Detalhe(0));
    EXPECT_FALSE(FVista.Detalhe.Setas);
    EXPECT_EQ(FVista.Detalhe.Contador, "Total de falhas: 001 / 001");
}

TEST_F(SolucoesNorvia, WithoutACompanyASelectedLineAsksForTheLogin) {
    FLogica.VerificaSolucoes();
    std::vector<int> pedidos;
    // Records the line of each login request.
    FLogica.SetEvent_SolicitaLogin([&](int linha) { pedidos.push_back(linha); });
    FLogica.SelecionaLinha(1);
    FLogica.SelecionaLinha(3); // the message line
    EXPECT_EQ(pedidos, std::vector<int>{1});
    EXPECT_EQ(FVista.Detalhes, 0);
}

TEST_F(SolucoesNorvia, LikeAndUnlikeFollowTheServiceCounts) {
    ASSERT_NO_FATAL_FAILURE(Detalhe(0));
    // The second solution goes from 0 likes to 1 and is now liked; the view takes the count the
    // service returned.
    FLogica.AlternaLike(1);
    EXPECT_EQ(FVista.Likes(), "2:0 1:1");
    EXPECT_EQ(FSolucoes.Solucoes[1].LIKED(), true);
    // The first solution goes from 2 to 3.
    FLogica.AlternaLike(0);
    EXPECT_EQ(FVista.Likes(), "3:1 1:1");
    // The service holds the same counts as the view.
    EXPECT_EQ(
        SolucoesNoServico(1),
        QStringLiteral("Conector do MAF oxidado: limpar os terminais e refazer a vedação.:3:1 "
                       "Chicote do MAF rompido junto ao filtro de ar; emendar e isolar.:1:1"));
    // A second toggle removes the like: 1 becomes 0 and liked goes false.
    FLogica.AlternaLike(1);
    EXPECT_EQ(FVista.Likes(), "3:1 0:0");
    EXPECT_EQ(FSolucoes.Solucoes[1].LIKED(), false);
}

TEST_F(SolucoesNorvia, ALikeTheServiceDidNotTakeChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Detalhe(0));
    // With the solutions call answering an error, the like is not taken, so the view keeps the old
    // counts.
    Servidor().Falhas().LigaErro(QStringLiteral("Solucoes"));
    FLogica.AlternaLike(1);
    EXPECT_EQ(FVista.Likes(), "2:0 0:0");
}

// ---- the editor -----------------------------------------------------------------------------

class NovaSolucaoNorvia : public SolucoesNorvia {
protected:
    TVistaNovaSolucaoFalsa FEditorVista;
    bool FInternet = true;
    // The editor shares FSolucoes with FLogica, so it works on the fault and solutions of the open
    // detail view. The lambda reads FInternet on each call, so a test can cut the connection
    // midway.
    TLogicaNovaSolucao FEditor{FRest, FEditorVista, FSolucoes, [this] { return FInternet; },
                               FLogin};
};

TEST_F(NovaSolucaoNorvia, OpensForTheCurrentFaultAndCountsTheCharactersLeft) {
    ASSERT_NO_FATAL_FAILURE(Detalhe(2));
    // Detalhe(2) made P0455 the current fault, so the editor's title shows its code and full
    // description.
    FEditor.AddSolucao();
    EXPECT_EQ(FEditorVista.Vistos(),
              QStringLiteral("Editor:NOVA SOLUÇÃO|P0455 - Vazamento grande no sistema EVAP - "
                             "Verifique a tampa|Salvar solução"));
    EXPECT_EQ(FEditorVista.TextoContador, "Caracteres disponíveis: 100 de 100");
    FEditor.TextoAlterado(QStringLiteral("Trocar a tampa"));
    // The text has 14 characters, which leaves 100 - 14 = 86.
    EXPECT_EQ(FEditorVista.TextoContador, "Caracteres disponíveis: 86 de 100");
    FEditor.Cancelar();
    // Cancelling ends the editor with result 2, and a save ends it with 1.
    EXPECT_EQ(FEditorVista.Eventos.last(), "Resultado:2");
}

// A stored solution goes after the company's own ones at the head of the list.
TEST_F(NovaSolucaoNorvia, ASavedSolutionIsStoredAndJoinsTheListAfterTheCompanysOwn) {
    ASSERT_NO_FATAL_FAILURE(Detalhe(0));
    FEditor.Salvar(QStringLiteral("Sensor MAF contaminado: limpar com spray próprio."));
    EXPECT_EQ(FEditorVista.Vistos(), "EscondeBotao Resultado:1");
    EXPECT_EQ(FEditorVista.Abertos, 0);
    ASSERT_EQ(FSolucoes.Solucoes.size(), 3u);
    // Both shown solutions belong to the demo company, so the new one goes after them at index 2.
    EXPECT_EQ(FSolucoes.Solucoes[2].DESCRICAO(),
              "Sensor MAF contaminado: limpar com spray próprio.");
    EXPECT_EQ(FSolucoes.Solucoes[2].NOME_EMPRESA(), "Oficina Demonstração Ltda");
    EXPECT_EQ(UltimaLinha(QStringLiteral("SELECT falha_id, empresa_id, descricao FROM solucoes")),
              "1|1|Sensor MAF contaminado: limpar com spray próprio.");
    // SolucoesAlteradas redraws the detail view from the shared list, which now has three.
    FLogica.SolucoesAlteradas();
    EXPECT_EQ(FVista.Solucoes.size(), 3u);
}

TEST_F(NovaSolucaoNorvia, AnotherCompanysSolutionFirstPutsTheNewOneAtTheFront) {
    ASSERT_NO_FATAL_FAILURE(Detalhe(0));
    // With the first solution another company's, the company has no solutions at the head, so the
    // new one goes to index 0.
    FSolucoes.Solucoes[0].SetNOME_EMPRESA(QStringLiteral("Outra Oficina"));
    FEditor.Salvar(QStringLiteral("Medir a alimentação do sensor."));
    ASSERT_EQ(FSolucoes.Solucoes.size(), 3u);
    EXPECT_EQ(FSolucoes.Solucoes[0].DESCRICAO(), "Medir a alimentação do sensor.");
    // INDICE counts from 1, so the front position reads 1.
    EXPECT_EQ(FSolucoes.Solucoes[0].INDICE(), 1);
}

TEST_F(NovaSolucaoNorvia, RefusesWhatCannotBeSaved) {
    ASSERT_NO_FATAL_FAILURE(Detalhe(0));
    const QString total = QStringLiteral("SELECT count(*) FROM solucoes");
    const QString antes = UltimaLinha(total);
    // The same text in other letter case.
    FEditor.Salvar(
        QStringLiteral("CHICOTE DO MAF ROMPIDO JUNTO AO FILTRO DE AR; EMENDAR E ISOLAR."));
    FInternet = false;
    FEditor.Salvar(QStringLiteral("Outra"));
    FInternet = true;
    // A fault the service was never asked about.
    FSolucoes.FalhaAtual = Falha(QStringLiteral("P0999"), QStringLiteral("Nunca consultada"));
    FEditor.Salvar(QStringLiteral("Outra"));
    EXPECT_EQ(FEditorVista.Vistos(), "Mensagem:Atencao/SolucaoRepetida "
                                     "Mensagem:Atencao/NaoTemInternet "
                                     "Mensagem:Atencao/ErroLocalizarFalha");
    // The service refuses it.
    FSolucoes.FalhaAtual = FFalhas[0];
    // With the service offline the save is refused, and the editor stays open.
    Servidor().SetOffline(true);
    FEditor.Salvar(QStringLiteral("Outra"));
    EXPECT_EQ(FEditorVista.Eventos.last(), "Mensagem:Atencao/FalhaSalvarSolucao");
    EXPECT_EQ(FEditorVista.Abertos, 0);
    Servidor().SetOffline(false);
    // None of the refused saves reached the database or the shared list.
    EXPECT_EQ(UltimaLinha(total), antes);
    EXPECT_EQ(FSolucoes.Solucoes.size(), 2u);
}

} // namespace
