/*
 * Table-driven edge cases of the Norvia screen, each opened fresh through AbreNaPagina on the
 * company page and then moved by a grid button when one is given. A case edits fields or clicks
 * searches, then checks the shown message and lists, and finally what really reached the service:
 * the requests recorded by FServidor and the records read back with GetEmpresa and GetUsuario.
 * Each case closes the screen with FechaTela, so edits and messages never carry into the next one.
 * The outage cases switch the service off only after the screen has loaded and switch it on again
 * before closing.
 */
#include "cloud/norvia/linha_relatorio_norvia.h"
#include "norvia_tela_teste.h"
#include "support/espera_eventos.h"
#include "support/rastro_teste.h"
#include "support/temp_base.h"

#include <QDateEdit>
#include <functional>
#include <utility>
#include <vector>

namespace travenix::teste {
namespace {

// Read once when the program loads; every date expected below is counted from it.
const QDate Hoje = QDate::currentDate();

// The screen opened on one of its pages, loaded from the records.
class CasosTelaNorvia : public TelaNorvia {
protected:
    // Always opens on the company page and waits until it shows, so the button click lands on a
    // loaded screen; a null button leaves it on the company page.
    TfrmNorvia* AbreNaPagina(const char* botao) {
        TfrmNorvia* frm = Abre(TTypeTab::tabEmpresa);
        EXPECT_TRUE(EsperaAte([&] { return Pagina(frm) == QStringLiteral("vertEmpresa"); }));
        if (botao)
            Clica(frm, botao);
        return frm;
    }
    // Messages are hidden before the delete so that the next case's Mensagem() starts empty rather
    // than showing this case's leftover text.
    void FechaTela() {
        ControllerHideMensagens();
        delete FrmNorvia();
    }
    // The second text line of a report row, read through the role the reports page stores it
    // under.
    static QString Det1(QListWidget* lista, int linha) {
        return lista->item(linha)->data(TPaginaRelatoriosNorvia::PapelDet1).toString();
    }
};

// Every check of the company and operator pages stops the save with its message before the
// records or the service change.
TEST_F(CasosTelaNorvia, ValidacoesDaEmpresaEDoOperador) {
    // The service gives the operator without his password: any change needs it typed again.
    const QString senha = QStringLiteral("segredo1");
    // One refused save per row: the page's grid button, the edits typed there, and the key of the
    // message expected.
    const struct {
        const char* pagina;
        std::vector<std::pair<const char*, QString>> edits;
        const char* mensagem;
    } casos[] = {
        {"btnGridBtn02", {{"edtCNPJ", QStringLiteral("11.222.333/0001-00")}}, "CnpjInvalido"},
        {"btnGridBtn02", {{"edtCNPJ", QStringLiteral("123.456.789-00")}}, "CpfInvalido"},
        {"btnGridBtn02", {{"edtCNPJ", QStringLiteral("1234567890")}}, "CpfOuCnpjInvalido"},
        {"btnGridBtn02", {{"edtCNPJ", QStringLiteral("112223330001812")}}, "CpfOuCnpjInvalido"},
        {"btnGridBtn03",
         {{"edtUsuarioCPF", QStringLiteral("123.456.789-00")}, {"edtUsuarioPass", senha}},
         "CpfInvalido"},
        {"btnGridBtn03", {{"edtUsuarioNome", QStringLiteral("Outro Nome")}}, "PreenchaSenha"},
        {"btnGridBtn03", {}, "NaoHouveAlteracao"},
    };
    // A fresh screen for each row, so a field left edited by one case cannot trigger or hide the
    // check of the next.
    for (const auto& caso : casos) {
        TfrmNorvia* frm = AbreNaPagina(caso.pagina);
        for (const auto& [edit, texto] : caso.edits)
            Digita(frm, QString::fromLatin1(edit), texto);
        Clica(frm, "imgSalva");
        EXPECT_EQ(Mensagem(), Traduz(QString::fromLatin1(caso.mensagem))) << caso.mensagem;
        // Only the missing password also moves the focus, straight to the password edit.
        if (QLatin1String(caso.mensagem) == QLatin1String("PreenchaSenha")) {
            EXPECT_EQ(FJanela.focusWidget(), Filho<QLineEdit>(frm, "edtUsuarioPass"));
        }
        // A refused save leaves the logged-in copies of the company and the operator as they were
        // loaded.
        EXPECT_EQ(LoginNorviaAtual().Empresa->CNPJ(), "11222333000181");
        EXPECT_EQ(LoginNorviaAtual().Operador->CPF(), "52998224725");
        FechaTela();
    }
    // The service's records are unchanged too, and no POST was ever recorded, so every check ran
    // before anything was sent.
    EXPECT_EQ(GetEmpresa(FRest, EmailDemo)->CNPJ(), "11222333000181");
    EXPECT_EQ(GetUsuario(FRest, EmailDemo)->CPF(), "52998224725");
    EXPECT_TRUE(FServidor->Pedidos.filter(QStringLiteral("POST")).isEmpty());
}

// The searches by each kind and by date: each kind empties the list, asks the service with its
// own name and counts what came back; an end date before the start is refused.
TEST_F(CasosTelaNorvia, BuscasPorTipoEPorData) {
    TfrmNorvia* frm = AbreNaPagina("btnGridBtn04");
    auto* lista = Filho<QListWidget>(frm, "ltvEscolheRelatorio");
    auto* quantidade = Filho<QLabel>(frm, "lblQtdRel");
    // Each kind of search: the option image, the text typed, the part of the path the service must
    // receive, and the expected second line of the single row, or empty when nothing matches.
    const struct {
        const char* opcao;
        const char* texto;
        const char* pedido;
        QString det1;
    } casos[] = {
        {"imgOpcaoVeiculo", "ford ka", "/ford%20ka/VEICULO", QStringLiteral("Cliente: Carla Dias")},
        {"imgOpcaoCliente", "lima", "/lima/CLIENTE", QStringLiteral("Cliente: Bruno Lima")},
        {"imgOpcaoPlaca", "xyz", "/xyz/PLACA", QStringLiteral("Cliente: Bruno Lima")},
        {"imgOpcaoCliente", "ninguem", "/ninguem/CLIENTE", QString()},
    };
    for (const auto& caso : casos) {
        Clica(frm, caso.opcao);
        // Choosing a kind empties the list and swaps the date fields for the text field before any
        // search runs.
        EXPECT_EQ(lista->count(), 0) << caso.opcao;
        EXPECT_TRUE(Filho<QWidget>(frm, "layBuscaEdit")->isVisible());
        EXPECT_FALSE(Filho<QWidget>(frm, "layBuscaData")->isVisible());
        Digita(frm, "edtBuscaFalhasExtra", QString::fromUtf8(caso.texto));
        Clica(frm, "imgSearchEdit");
        // Exactly one request carrying both the typed text and the kind's name; the space in the
        // text is sent percent-encoded.
        EXPECT_EQ(FServidor->Pedidos.filter(QString::fromLatin1(caso.pedido)).size(), 1)
            << caso.pedido;
        // An empty det1 means the service found nothing, so the list must stay empty.
        ASSERT_EQ(lista->count(), caso.det1.isEmpty() ? 0 : 1) << caso.texto;
        if (!caso.det1.isEmpty()) {
            EXPECT_EQ(Det1(lista, 0), caso.det1);
        }
        EXPECT_EQ(quantidade->text(), TextoQtdRelatorios(lista->count()));
    }

    Clica(frm, "imgOpcaoData");
    EXPECT_TRUE(Filho<QWidget>(frm, "layBuscaData")->isVisible());
    auto* inicial = Filho<QDateEdit>(frm, "dedDataInicial");
    auto* final = Filho<QDateEdit>(frm, "dedDataFinal");
    // The date search starts on the last 30 days, ending today.
    EXPECT_EQ(inicial->date(), Hoje.addDays(-30));
    EXPECT_EQ(final->date(), Hoje);
    Clica(frm, "imgSearchData");
    EXPECT_EQ(lista->count(), 3) << "the last 30 days";
    inicial->setDate(Hoje.addDays(-60));
    Clica(frm, "imgSearchData");
    // Widening the window to 60 days brings in one report more, four in all, and the counter
    // follows.
    EXPECT_EQ(lista->count(), 4);
    EXPECT_EQ(quantidade->text(), "Qtd. de Relatórios: 4");
    // The request carries both ends of the window as ISO dates.
    EXPECT_EQ(FServidor->Pedidos
                  .filter(QStringLiteral("GetListaRelatoriosPorData/1/") +
                          Hoje.addDays(-60).toString(Qt::ISODate) + u'/' +
                          Hoje.toString(Qt::ISODate))
                  .size(),
              1);

    // The number of requests before the refused search, so the check below can show nothing was
    // sent.
    const qsizetype pedidos = FServidor->Pedidos.size();
    inicial->setDate(QDate(2024, 5, 10));
    // The end date falls one day before the start, which the screen refuses before it asks the
    // service.
    final->setDate(QDate(2024, 5, 9));
    Clica(frm, "imgSearchData");
    EXPECT_EQ(Mensagem(), Traduz(QStringLiteral("DataFinalInferior")));
    EXPECT_EQ(FServidor->Pedidos.size(), pedidos) << "nothing searched";
    // The refused search also leaves the previous four results in place.
    EXPECT_EQ(lista->count(), 4);
}

// The service going down under each action of the screen: lists stay empty, saves say so and
// keep the edits, the postal code and the sharing switch tell their failure.
TEST_F(CasosTelaNorvia, ServicoForaDoArEmCadaPasso) {
    const struct {
        const char* passo;
        const char* pagina;
        // Compared as a prefix, since some of these messages go on with the failure's own text.
        QString mensagem; // the start of the message shown, empty for none
        std::function<void(TfrmNorvia*)> faz;
    } casos[] = {
        {"lista de relatórios", "btnGridBtn04", QString(),
         [](TfrmNorvia* frm) {
             EXPECT_EQ(Filho<QListWidget>(frm, "ltvEscolheRelatorio")->count(), 0);
             EXPECT_EQ(Filho<QLabel>(frm, "lblQtdRel")->text(), "Qtd. de Relatórios: 0");
         }},
        {"busca", nullptr, QString(),
         [](TfrmNorvia* frm) {
             Clica(frm, "btnGridBtn04");
             Clica(frm, "imgOpcaoCliente");
             Digita(frm, "edtBuscaFalhasExtra", QStringLiteral("lima"));
             Clica(frm, "imgSearchEdit");
             EXPECT_EQ(Filho<QListWidget>(frm, "ltvEscolheRelatorio")->count(), 0);
         }},
        {"salvar empresa", nullptr, Traduz(QStringLiteral("ServidorOffline")),
         [](TfrmNorvia* frm) {
             Digita(frm, "edtNumero", QStringLiteral("999"));
             Clica(frm, "imgSalva");
             EXPECT_EQ(Filho<QLineEdit>(frm, "edtNumero")->text(), "999");
         }},
        {"salvar operador", nullptr, Traduz(QStringLiteral("ServidorOffline")),
         [](TfrmNorvia* frm) {
             Clica(frm, "btnGridBtn03");
             Digita(frm, "edtUsuarioNome", QStringLiteral("Outro Nome"));
             Digita(frm, "edtUsuarioPass", QStringLiteral("segredo1"));
             Clica(frm, "imgSalva");
         }},
        {"CEP", nullptr, QStringLiteral("Falha ao consultar CEP."),
         [](TfrmNorvia* frm) {
             Digita(frm, "edtCEP", QStringLiteral("01001000"));
             Clica(frm, "spbBuscaCEP");
             EXPECT_EQ(Filho<QLineEdit>(frm, "edtCEP")->text(), "01001-000");
         }},
        {"compartilhar", nullptr, QStringLiteral("Falha ao salvar opção de compartilhamento: "),
         [](TfrmNorvia* frm) {
             auto* chave = Filho<QAbstractButton>(frm, "swtCompartilhar");
             const bool antes = chave->isChecked();
             chave->click();
             EXPECT_EQ(chave->isChecked(), antes) << "the switch shows what the service keeps";
         }},
    };
    // The screen loads while the service is up, and only then does the service go down, so the
    // failure falls on the step itself.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.passo);
        TfrmNorvia* frm = AbreNaPagina(nullptr);
        FServidor->SetOffline(true);
        if (caso.pagina)
            Clica(frm, caso.pagina);
        caso.faz(frm);
        if (caso.mensagem.isEmpty()) {
            EXPECT_EQ(Mensagem(), QString());
        } else {
            EXPECT_TRUE(Mensagem().startsWith(caso.mensagem)) << Mensagem().toStdString();
        }
        // Switched back on before closing, so closing the screen and the next case run against a
        // working service.
        FServidor->SetOffline(false);
        FechaTela();
    }
    // After every case, neither the changed number nor the changed name reached the service.
    const TClassNVEmpresa empresa = *GetEmpresa(FRest, EmailDemo);
    EXPECT_NE(empresa.Numero(), "999");
    EXPECT_NE(GetUsuario(FRest, EmailDemo)->Nome(), "Outro Nome");
}

// A form dictionary that cannot be read is traced and saved under the screen's tag; the screen
// opens all the same and lists the reports.
TEST_F(CasosTelaNorvia, FalhaAoCriarATelaVaiParaORastro) {
    RastroTeste rastro;
    // A directory created under the dictionary file's name makes that file impossible to read,
    // which forces the creation failure.
    ASSERT_TRUE(QDir().mkpath(Contexto().PastaBase + QStringLiteral("dic_travenix_frmNorvia.ini")));
    QPointer<TfrmNorvia> frm = Abre(TTypeTab::tabRelatorio);
    ASSERT_FALSE(frm.isNull());
    EXPECT_TRUE(frm->isVisible());
    // Exactly one dump file, named with the screen's tag, and it names the dictionary that failed.
    const QStringList salvos = ArquivosDe(Contexto().PastaLogs, "*_TfrmNorviaErro.dbg");
    ASSERT_EQ(salvos.size(), 1);
    EXPECT_TRUE(
        LeArquivo(Contexto().PastaLogs + salvos.first()).contains("dic_travenix_frmNorvia"));
    auto* lista = Filho<QListWidget>(frm, "ltvEscolheRelatorio");
    // Despite the failure, the reports page still fills with all four reports.
    EXPECT_TRUE(EsperaAte([&] { return lista->count() == 4; }));
}

} // namespace
} // namespace travenix::teste
