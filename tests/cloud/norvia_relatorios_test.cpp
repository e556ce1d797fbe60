/*
 * Tests the reports page and the postal-code lookup of the Norvia screen logic. Each test drives
 * TLogicaNorvia through the BancadaNorvia fixture and checks what the fake view recorded: events,
 * statuses, report lines, count text and dates. The fixture seeds four demo reports whose IDs are
 * built from today's date, so the date windows select the same reports on any day. Some tests
 * switch the local service offline to reach the failure paths.
 */
#include "norvia_teste.h"
#include "settings/conf_locais.h"

namespace travenix::teste {
namespace {

using RelatoriosNorvia = BancadaNorvia;

// Every expected date and ID below derives from this one value, read once when the program starts.
const QDate Hoje = QDate::currentDate();

// An ID is the yyMMdd of the day diasAtras days back, then the serial 100234, then the time as
// hhmmss. IdDemo(2, "093000") therefore gives an 18-character ID ending in "100234093000". That
// serial is also the one shown in each line's "Nr. Série".
QString IdDemo(int diasAtras, const char* hora) {
    return Hoje.addDays(-diasAtras).toString(QStringLiteral("yyMMdd")) + QStringLiteral("100234") +
           QString::fromLatin1(hora);
}

// The demo reports, newest first: Ana's, one without customer, Bruno's, Carla's.
const QStringList Todos = {IdDemo(2, "093000"), IdDemo(5, "141000"), IdDemo(12, "164500"),
                           IdDemo(45, "080500")};

// Opening the page selects the date search and lists the latest reports. The initial date comes
// from the oldest report found, 45 days back, rather than from a fixed window.
TEST_F(RelatoriosNorvia, UltimosRelatoriosComLinhasSemCliente) {
    FLogica.AbreRelatorios();
    EXPECT_EQ(FVista.Vistos(), "Pagina:Relatorios Busca:Data");
    EXPECT_EQ(FVista.Statuses, QStringList{"PesquisandoUltimosRelatorios"});
    EXPECT_EQ(FVista.Abertos, 0);
    EXPECT_EQ(FVista.Ids(), Todos);
    EXPECT_EQ(FVista.Quantidade, "Qtd. de Relatórios: 4");
    EXPECT_EQ(FVista.DataInicial, Hoje.addDays(-45)) << "the last report's date";
    EXPECT_EQ(FVista.DataFinal, Hoje);
    ASSERT_EQ(FVista.Linhas.size(), 4u);
    // A line holds date and time, customer, serial with plate, vehicle, and the ID used to open
    // the report.
    EXPECT_EQ(FVista.Linhas[0],
              (TLinhaRelatorioNorvia{"Data/Hora: " + Hoje.addDays(-2).toString("dd/MM/yyyy") +
                                         " 09:30:00",
                                     "Cliente: Ana Souza", "Nr. Série: 100234 - Placa: ABC-1234",
                                     "FIAT - PALIO PALIO 1.0 Ano: 2012", Todos[0]}));
    // The program stores its own reports without a customer.
    EXPECT_EQ(FVista.Linhas[1],
              (TLinhaRelatorioNorvia{"Data/Hora: " + Hoje.addDays(-5).toString("dd/MM/yyyy") +
                                         " 14:10:00",
                                     "", "Nr. Série: 100234", "", Todos[1]}));
}

// Builds a line straight from a report. A customer with no vehicles leaves the plate out of Det2
// and leaves Det3 empty.
TEST_F(RelatoriosNorvia, LinhaDeClienteSemVeiculo) {
    TClassNVRelatorio relatorio;
    relatorio.SetNr_Serie(7);
    auto cliente = std::make_shared<TClassNVCliente>();
    cliente->SetEMAIL(QStringLiteral("x@y.br"));
    cliente->SetNOME(QStringLiteral("Xis"));
    relatorio.SetCliente(cliente);
    const TLinhaRelatorioNorvia linha = LinhaRelatorioNorvia(relatorio);
    EXPECT_EQ(linha.Det1, "Cliente: Xis");
    EXPECT_EQ(linha.Det2, "Nr. Série: 7");
    EXPECT_EQ(linha.Det3, "");
    // The report holds the same shared customer, so clearing its e-mail changes the next line
    // built from it.
    cliente->SetEMAIL({});
    EXPECT_EQ(LinhaRelatorioNorvia(relatorio).Det1, "") << "without e-mail there is no customer";
}

// Choosing a kind clears the list before any search runs. The texts are lowercase, yet "abc" still
// finds the plate ABC-1234. A text that matches nothing gives an empty list and a count of zero.
TEST_F(RelatoriosNorvia, BuscasPorTipoEPorData) {
    const struct {
        TBuscaNorvia busca;
        const char* texto;
        QStringList ids;
    } casos[] = {
        {TBuscaNorvia::Placa, "abc", {Todos[0]}},   {TBuscaNorvia::Cliente, "lima", {Todos[2]}},
        {TBuscaNorvia::Veiculo, "uno", {Todos[1]}}, {TBuscaNorvia::Veiculo, "ford ka", {Todos[3]}},
        {TBuscaNorvia::Placa, "zzz", {}},
    };
    for (const auto& caso : casos) {
        FLogica.EscolheBusca(caso.busca);
        EXPECT_TRUE(FVista.Linhas.empty()) << "choosing a kind empties the list";
        FLogica.BuscaTexto(QString::fromUtf8(caso.texto));
        EXPECT_EQ(FVista.Ids(), caso.ids) << caso.texto;
        EXPECT_EQ(FVista.Quantidade, TextoQtdRelatorios(caso.ids.size()));
    }
    // The request path carries page 1, the text URL-encoded with the space as %20, and the kind in
    // uppercase. Finding exactly one such request shows the search went to the service.
    EXPECT_TRUE(FServidor->Pedidos.filter("GetListaRelatorios/1/ford%20ka/VEICULO").size() == 1)
        << FServidor->Pedidos.join(u'\n').toStdString();

    // Choosing Data proposes a 30-day window ending today. The 45-day-old report therefore falls
    // outside it, and only the first three are listed.
    FLogica.EscolheBusca(TBuscaNorvia::Data);
    EXPECT_EQ(FVista.DataInicial, Hoje.addDays(-30));
    FLogica.BuscaData(FVista.DataInicial, FVista.DataFinal);
    EXPECT_EQ(FVista.Ids(), Todos.mid(0, 3));
    FVista.Eventos.clear();
    // A final date before the initial one only shows a failure message. No search runs and the
    // previous list stays.
    FLogica.BuscaData(QDate(2024, 5, 10), QDate(2024, 5, 9));
    EXPECT_EQ(FVista.Vistos(), "Mensagem:Falha/DataFinalInferior");
    EXPECT_EQ(FVista.Ids(), Todos.mid(0, 3)) << "nothing searched";
}

// With the service offline, the list empties and the count reads zero. Saving the company returns
// false and shows an offline warning without opening any dialog.
TEST_F(RelatoriosNorvia, ServicoForaDoArDeixaAListaVazia) {
    FLogica.AbreRelatorios();
    FServidor->SetOffline(true);
    FLogica.BuscaData(Hoje.addDays(-60), Hoje);
    EXPECT_TRUE(FVista.Linhas.empty());
    EXPECT_EQ(FVista.Quantidade, "Qtd. de Relatórios: 0");
    FLogica.AbreEmpresa();
    FVista.Empresa.Numero = QStringLiteral("1");
    FVista.Eventos.clear();
    EXPECT_FALSE(FLogica.SalvaEmpresa());
    EXPECT_EQ(FVista.Vistos(), "Mensagem:Atencao/ServidorOffline");
    EXPECT_EQ(FVista.Abertos, 0);
}

// The chosen ID is handed to the view to open, with the AbrindoRelatorio status and no dialog.
TEST_F(RelatoriosNorvia, AbreORelatorioEscolhido) {
    FLogica.AbreRelatorio(Todos[2]);
    EXPECT_EQ(FVista.Vistos(), "Abre:" + Todos[2]);
    EXPECT_EQ(FVista.Statuses, QStringList{"AbrindoRelatorio"});
    EXPECT_EQ(FVista.Abertos, 0);
}

// On the reports page there is nothing to save, so the call records no event at all.
TEST_F(RelatoriosNorvia, SalvarNaPaginaDeRelatoriosNaoFazNada) {
    FLogica.AbreRelatorios();
    FVista.Eventos.clear();
    FLogica.SalvarAlteracoes();
    EXPECT_EQ(FVista.Vistos(), "");
}

// The digits come back formatted with a hyphen, and the address fields are filled from the local
// service's answer. The Aguarde status is shown while it waits.
TEST_F(RelatoriosNorvia, ConsultaCEPPreencheOEndereco) {
    FLogica.AbreEmpresa();
    FLogica.BuscaCEP(QStringLiteral("01001000"));
    EXPECT_EQ(FVista.Empresa.CEP.Texto, "01001-000");
    EXPECT_EQ(FVista.Empresa.Endereco.Texto, "PRAÇA DA SÉ");
    EXPECT_EQ(FVista.Empresa.Bairro.Texto, "SÉ");
    EXPECT_EQ(FVista.Empresa.Cidade.Texto, "SÃO PAULO");
    EXPECT_EQ(FVista.Empresa.Estado, "SP");
    EXPECT_EQ(FVista.Statuses, QStringList{"Aguarde"});
    EXPECT_EQ(FVista.Abertos, 0);

    // The code is empty, has seven digits, or is unknown. A hyphenated code still counts its eight
    // digits and gets as far as the lookup.
    const struct {
        const char* cep;
        const char* mensagem;
    } falhas[] = {
        {"", "CEP em branco. Verifique!"},
        {"0100100", "CEP inválido, não possui 8 dígitos."},
        {"99999-999", "CEP não encontrado."},
    };
    for (const auto& caso : falhas) {
        FVista.Eventos.clear();
        FLogica.BuscaCEP(QString::fromLatin1(caso.cep));
        EXPECT_EQ(FVista.Vistos(),
                  QStringLiteral("Mensagem:Falha/") + QString::fromUtf8(caso.mensagem));
    }
    // Called directly while offline, the lookup returns false. The message starts with a fixed
    // text and \r, followed by the details.
    FServidor->SetOffline(true);
    TClassWSCEP endereco;
    QString mensagem;
    EXPECT_FALSE(ConsultaCEP(QStringLiteral("20040020"), endereco, mensagem));
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Falha ao consultar CEP.\r"))) << mensagem;
}

// Without local settings the address points at the local server. A URL_CEP setting without a
// trailing slash gets one appended. With neither the settings nor the TRAVENIX_SERVICE_HOST
// variable, the address falls back to an https one.
TEST_F(RelatoriosNorvia, EnderecoDoCEPVemDaConfiguracao) {
    EXPECT_EQ(EnderecoConsultaCEP(), FServidor->Endereco() + "/cep/ws/");
    DefineConfLocais(std::make_unique<TClass_JsonIni>());
    AddString(QStringLiteral("NORVIA"), QStringLiteral("URL_CEP"),
              FServidor->Endereco() + "/cep/ws");
    EXPECT_EQ(EnderecoConsultaCEP(), FServidor->Endereco() + "/cep/ws/");
    TClassWSCEP endereco;
    QString mensagem;
    // The hyphenated form is accepted here too.
    EXPECT_TRUE(ConsultaCEP(QStringLiteral("20040-020"), endereco, mensagem)) << mensagem;
    EXPECT_EQ(endereco.FCidade, "Rio de Janeiro");
    DefineConfLocais(nullptr);
    qunsetenv("TRAVENIX_SERVICE_HOST");
    EXPECT_TRUE(EnderecoConsultaCEP().startsWith(QStringLiteral("https://")));
}

} // namespace
} // namespace travenix::teste
