// The fault frame's cloud features clicked through on the diagnosis screen, with the device
// simulator and the local cloud service in process: the icon of the fault line, the detail
// view with its solution and like, and the login the hub asks for when no company is logged.
#include "bancada_nuvem.h"
#include "cloud/login/login_salvo.h"
#include "cloud/login/sessao_norvia.h"
#include "i18n/dicionario.h"
#include "login_norvia_teste.h"
#include "settings/conf_locais.h"
#include "support/dialogo_mensagem.h"
#include "support/espera_eventos.h"
#include "tela_diagnostico.h"
#include "ui/cloud/frm_login_norvia.h"
#include "ui/cloud/frm_nv_solucoes.h"
#include "ui/diagnosis/busca_detalhes.h"
#include "ui/diagnosis/frame_falhas.h"
#include "ui/toolkit/frm_mensagem.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace travenix::teste {
namespace {

// The simulator's vehicle keeps P0300 with a message; the service knows one solution for it.
class SolucoesFalhasTela : public BancadaNuvem {
protected:
    void SetUp() override {
        BancadaNuvem::SetUp();
        LoginNorviaAtual() = TEstadoLoginNorvia{};
        // The service stands for the internet too.
        qputenv("TRAVENIX_INTERNET_CHECK_URL", Servidor().Endereco().toUtf8());
        Servidor().Servico().Banco().Consulta(
            QStringLiteral("INSERT INTO falhas (codigo, descricao) VALUES ('P0300', "
                           "'falha de ignição - Verifique o chicote')"));
        Servidor().Servico().Banco().Consulta(
            QStringLiteral("INSERT INTO solucoes (falha_id, empresa_id, descricao) SELECT id, 1, "
                           "'Trocar as velas e os cabos' FROM falhas WHERE codigo = 'P0300'"));
        FTela = std::make_unique<TelaDiagnostico>(480, 800, 300);
        // The internet answered at program start: the lines carry the cloud icon.
        Contexto().InternetDisponivel = true;
        FTela->Frm->DownloadDoSistema({}, FTela->Selecao.AdaptadorProg);
        // The question of the vehicle, answered: the link comes up.
        ASSERT_TRUE(FTela->RodaAte([] { return ControllerMensagemVisivel(); }, 20000));
        Responde("retBtn01");
        ASSERT_TRUE(FTela->RodaAte(
            [this] { return FTela->Diag->Tarvik().ProtocoloAtivo() == protAtivo; }, 10000));
        FTela->Roda(2000);
    }
    void TearDown() override {
        ControllerHideMensagens();
        FTela.reset();
        DefineConfLocais(nullptr);
        LoginNorviaAtual() = TEstadoLoginNorvia{};
        qunsetenv("TRAVENIX_INTERNET_CHECK_URL");
        Contexto().InternetDisponivel = false;
        BancadaNuvem::TearDown();
    }

    template <class T> T* Filho(const char* nome) const {
        T* filho = FTela->Frm->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(filho, nullptr) << nome;
        return filho;
    }
    static void Clica(QWidget* widget, QPoint ponto = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, {},
                          ponto.isNull() ? widget->rect().center() : ponto);
    }
    void Loga() {
        TVistaLoginFalsa dialogos;
        ASSERT_TRUE(TSessaoNorvia(FRest, dialogos).ObtemEmpresa(EmailDemo));
    }
    // The faults requested and listed; then, unless told otherwise, the cloud check let run.
    void ListaFalhas(bool verifica = true) {
        Clica(Filho<QPushButton>("retSolicitaFalhas"));
        auto* falhas = Filho<QListWidget>("ltvFalhas");
        ASSERT_TRUE(FTela->RodaAte(
            [&] {
                return falhas->count() == 1 &&
                       !falhas->item(0)->data(Qt::UserRole + 1).toString().isEmpty();
            },
            3000));
        if (verifica)
            FTela->Roda(500);
    }
    // The picture of the first line's cloud icon; empty while it has none or is hidden.
    QString Icone() const {
        auto* falhas = Filho<QListWidget>("ltvFalhas");
        auto* imgInfo =
            falhas->itemWidget(falhas->item(0))->findChild<QLabel*>(QStringLiteral("imgInfo"));
        return imgInfo->isVisible() ? imgInfo->property("imagem").toString() : QString();
    }
    void ClicaFalha() {
        auto* falhas = Filho<QListWidget>("ltvFalhas");
        Clica(falhas->viewport(), falhas->visualItemRect(falhas->item(0)).center());
    }
    QString Aba() const {
        return Filho<QStackedWidget>("tbcFalhas")->currentWidget()->objectName();
    }
    QString Texto(const char* label) const { return Filho<QLabel>(label)->text(); }

    std::unique_ptr<TelaDiagnostico> FTela;
};

TEST_F(SolucoesFalhasTela, TheIconOpensTheDetailsWithTheSolutionAndItsLike) {
    ASSERT_NO_FATAL_FAILURE(Loga());
    // The list is shown before the service is asked; meanwhile a click does nothing.
    ASSERT_NO_FATAL_FAILURE(ListaFalhas(false));
    EXPECT_EQ(Icone(), "");
    ClicaFalha();
    EXPECT_EQ(Aba(), "tbiListaFalhas");
    FTela->Roda(500);
    EXPECT_EQ(Icone(), "NVonPreto");
    ClicaFalha();
    ASSERT_EQ(Aba(), "tbiFalhaDetalhada");
    EXPECT_EQ(Texto("lblCodDesc"), "P0300");
    EXPECT_EQ(Texto("lblDescricao"),
              QStringLiteral("falha de ignição - Verifique o chicote - Intermitente"));
    EXPECT_EQ(Texto("lblQtdFalhas"), Traduz(QStringLiteral("TotalFalhas")) + ": 001 / 001");
    EXPECT_FALSE(Filho<QPushButton>("imgProx")->isVisible());
    auto* solucoes = Filho<QListWidget>("ltvSolucoes");
    ASSERT_EQ(solucoes->count(), 1);
    QWidget* linha = solucoes->itemWidget(solucoes->item(0));
    EXPECT_EQ(linha->findChild<QLabel*>("txtSolucao")->text(), "Trocar as velas e os cabos");
    EXPECT_EQ(linha->findChild<QLabel*>("qtdLikes")->text(), "0");

    // The like button sits at the line's right edge; a click on the text does nothing.
    const QRect area = solucoes->visualItemRect(solucoes->item(0));
    Clica(solucoes->viewport(), QPoint(area.left() + 20, area.center().y()));
    EXPECT_EQ(linha->findChild<QLabel*>("qtdLikes")->text(), "0");
    Clica(solucoes->viewport(), QPoint(area.right() - 10, area.center().y()));
    EXPECT_EQ(linha->findChild<QLabel*>("qtdLikes")->text(), "1");
    EXPECT_EQ(linha->findChild<QLabel*>("imgUP")->property("estado").toString(), "LIKED");
    EXPECT_EQ(solucoes->item(0)->data(Qt::UserRole).toInt(), 1);

    // A solution of the company's own, written in the editor over the screen: stored on the
    // service and listed after the company's other ones.
    Clica(Filho<QPushButton>("btnAddSolucao"));
    auto* editor = FTela->Host.findChild<TfrmNVSolucoes*>();
    ASSERT_NE(editor, nullptr);
    QPointer<TfrmNVSolucoes> aberto(editor);
    EXPECT_TRUE(editor->isVisible());
    editor->findChild<QPlainTextEdit*>("memSolucao")->setPlainText("Medir a bobina");
    EXPECT_TRUE(editor->findChild<QLabel*>("lblQtdCharSolucao")->text().contains("86"));
    Clica(editor->findChild<QPushButton*>("rorBtnLabel"));
    EXPECT_TRUE(EsperaAte([&] { return aberto.isNull(); }));
    ASSERT_EQ(solucoes->count(), 2);
    EXPECT_EQ(solucoes->itemWidget(solucoes->item(1))->findChild<QLabel*>("txtSolucao")->text(),
              "Medir a bobina");
    EXPECT_EQ(UltimaLinha(QStringLiteral("SELECT descricao FROM solucoes")), "Medir a bobina");

    // Without a search screen named by the program, the search picture says so; with one, the
    // screen gets the fault.
    Clica(Filho<QPushButton>("imgDetalhes"));
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("BuscaFalhasIndisponivel")));
    ControllerHideMensagens();
    QStringList buscada;
    DefineBuscaDetalhes([&buscada](QWidget* pai, const QString& montadora, const QString& modelo,
                                   const QString& descricao, const QString& falha) {
        EXPECT_NE(pai, nullptr);
        buscada = {montadora, modelo, descricao, falha};
    });
    Clica(Filho<QPushButton>("imgDetalhes"));
    DefineBuscaDetalhes({});
    ASSERT_EQ(buscada.size(), 4);
    EXPECT_FALSE(buscada[0].isEmpty());
    EXPECT_EQ(buscada[3], "P0300");
    Clica(Filho<QPushButton>("imgVolta"));
    EXPECT_EQ(Aba(), "tbiListaFalhas");
}

// The tips of the tutorial: over the list once the check answered, pointing below the first
// line; over the details on the first view. Neither waits for its answer.
TEST_F(SolucoesFalhasTela, TheTipsComeOverTheListAndTheDetailsAndGoWhenAnswered) {
    ASSERT_TRUE(QDir().mkpath(FDados.filePath(QStringLiteral("base"))));
    Contexto().PastaBase = FDados.filePath(QStringLiteral("base")) + u'/';
    DefineConfLocais(std::make_unique<TClass_JsonIni>());
    ASSERT_NO_FATAL_FAILURE(Loga());
    auto* lista = Filho<QWidget>("frmDicasLista");
    auto* rota = Filho<QWidget>("frmDicasRota");
    ASSERT_NO_FATAL_FAILURE(ListaFalhas(false));
    EXPECT_FALSE(lista->isVisible());
    FTela->Roda(500);
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->findChild<QLabel*>("lblDicas")->text(),
              Traduz(QStringLiteral("DicaNuvemFalha")));
    // The balloon hangs below the first line, whose height the frame keeps.
    auto* falhas = Filho<QListWidget>("ltvFalhas");
    auto* frame = Filho<QWidget>("frameFalhas");
    const int fimLinha =
        falhas->viewport()->mapTo(frame, falhas->visualItemRect(falhas->item(0)).bottomLeft()).y();
    EXPECT_EQ(falhas->visualItemRect(falhas->item(0)).height(),
              static_cast<int>(Filho<TframeFalhas>("frameFalhas")->SizePrimeiraFalha()));
    EXPECT_GT(lista->findChild<QWidget*>("retBalaoDicas")->geometry().top(), fimLinha);
    Clica(lista->findChild<QPushButton*>("btnOkDicas"));
    EXPECT_FALSE(lista->isVisible());

    ClicaFalha();
    ASSERT_EQ(Aba(), "tbiFalhaDetalhada");
    ASSERT_TRUE(rota->isVisible());
    EXPECT_EQ(rota->findChild<QLabel*>("lblDicas")->text().count(QStringLiteral("\n\n")), 2);
    Clica(rota->findChild<QPushButton*>("btnNaoMostrar"));
    EXPECT_FALSE(rota->isVisible());
    DefineConfLocais(nullptr);
    CarregaConfLocais(Contexto().PastaBase);
    EXPECT_FALSE(ReadBoolean(QStringLiteral("TUTORIAL_NORVIA"),
                             QStringLiteral("MOSTRAR_DICAS_FALHA"), true));
}

TEST_F(SolucoesFalhasTela, TheTipsGoWithTheScreen) {
    ASSERT_NO_FATAL_FAILURE(Loga());
    ASSERT_NO_FATAL_FAILURE(ListaFalhas());
    auto* lista = Filho<QWidget>("frmDicasLista");
    ASSERT_TRUE(lista->isVisible());
    FTela->Frm->close();
    EXPECT_TRUE(lista->isHidden());
}

TEST_F(SolucoesFalhasTela, AnUnreachableServiceLeavesTheIconOffAndTheLineInert) {
    ASSERT_NO_FATAL_FAILURE(Loga());
    Servidor().SetOffline(true);
    ASSERT_NO_FATAL_FAILURE(ListaFalhas());
    EXPECT_EQ(Icone(), "NVoff2");
    ClicaFalha();
    EXPECT_EQ(Aba(), "tbiListaFalhas");
    EXPECT_EQ(Mensagem(), "");
    EXPECT_FALSE(Filho<QWidget>("frmDicasLista")->isVisible());
}

TEST_F(SolucoesFalhasTela, WithoutTheInternetAtStartTheServiceIsNotAsked) {
    ASSERT_NO_FATAL_FAILURE(Loga());
    Contexto().InternetDisponivel = false;
    const qsizetype antes = Servidor().Pedidos.size();
    ASSERT_NO_FATAL_FAILURE(ListaFalhas());
    EXPECT_EQ(Icone(), "");
    EXPECT_EQ(Servidor().Pedidos.size(), antes);
    ClicaFalha();
    EXPECT_EQ(Aba(), "tbiListaFalhas");
}

// Without a company the hub opens the login form with the device's address; the login brings
// the details of the chosen fault.
TEST_F(SolucoesFalhasTela, WithoutACompanyTheHubLogsInFirst) {
    TCofreFalso cofre;
    TLoginSalvo salvo(&cofre);
    TAmbienteLoginNorvia ambiente;
    ambiente.Rest = &FRest;
    ambiente.Salvo = &salvo;
    ambiente.Equipamento = [] {
        return TEquipamentoNorvia{SerieDemo, {}};
    };
    ambiente.Conectado = [] {
        return true;
    };
    ambiente.TemInternet = [] {
        return true;
    };
    FTela->Frm->SetAmbienteNorvia(ambiente);
    ASSERT_NO_FATAL_FAILURE(ListaFalhas());
    ClicaFalha();
    auto* form = FTela->Frm->findChild<TfrmLoginNorvia*>();
    ASSERT_NE(form, nullptr) << Mensagem().toStdString();
    EXPECT_FALSE(form->findChild<QLineEdit*>("edtLoginEmail")->text().isEmpty());
    QPointer<TfrmLoginNorvia> aberto(form);
    form->findChild<QLineEdit*>("edtLoginEmail")->setText(EmailDemo);
    form->findChild<QLineEdit*>("edtSenha")->setText(SenhaDemo);
    Clica(form->findChild<QPushButton*>("btnEntrar"));
    ASSERT_TRUE(LoginNorviaAtual().Logado()) << Mensagem().toStdString();
    EXPECT_EQ(Aba(), "tbiFalhaDetalhada");
    EXPECT_EQ(Filho<QListWidget>("ltvSolucoes")->count(), 1);
    EXPECT_TRUE(EsperaAte([&] { return aberto.isNull(); }));
}

} // namespace
} // namespace travenix::teste
