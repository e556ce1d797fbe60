// The diagnosis report's logic against the local cloud service in this process: stored, read
// back, e-mailed and opened by id, with the service failing at each step.
#include "cloud/rest/chamadas_relatorio.h"
#include "cloud/rest/respostas_rest.h"
#include "relatorio_norvia_teste.h"
#include "report/relatorio_local.h"

#include <gtest/gtest.h>

namespace travenix::teste {
namespace {

// Two faults in the "code|description" form that DiagnosticoComFalhas splits at the first bar. The
// screen and storage checks below expect them in this order.
const QStringList FalhasDemo = {QStringLiteral("P0100|Sensor de fluxo de ar"),
                                QStringLiteral("P0300|Falha de ignição")};

// Sections and faults as "system: code description solution; ...".
QString Conteudo(const TClassNVRelatorio& r) {
    // Renders a report as one line per section, "id system: fault;fault", with each fault as "code
    // description solution". This lets a report read back from the service be compared as text
    // with the one in memory. An empty solution still leaves its separating space, so a section
    // holding only P0300 gives "<id> INJEÇÃO: P0300 Falha de ignição ".
    QStringList secoes;
    for (const TClassRelatorioLogPorCF& s : r.ListaLogs()) {
        QStringList falhas;
        for (const TClassRelatorioFalha& f : s.ListaFalhas())
            falhas << f.FALHA_PC() + u' ' + f.DESCRICAO() + u' ' + f.Solucao().Descricao();
        secoes << s.ID() + u' ' + s.SISTEMA_STR() + QStringLiteral(": ") + falhas.join(u';');
    }
    return secoes.join(u'\n');
}

TEST_F(BancadaRelatorio, DiagnosticoComFalhasViraRelatorioGuardadoEAnotadoNoHistorico) {
    const auto d = DiagnosticoComFalhas(FalhasDemo);
    // Service pack 7 and firmware "3.10" go into the report as given. True means the screen was
    // shown.
    ASSERT_TRUE(FLogica.RelatorioDoDiagnostico(*d, 7, QStringLiteral("3.10")));
    const TClassNVRelatorio* atual = FLogica.Atual();
    ASSERT_NE(atual, nullptr);
    // Only the prefix is checked: today's date as yyMMdd and the next six characters. The id ends
    // with the time of storing, which the test cannot know.
    EXPECT_TRUE(atual->ID().startsWith(QDate::currentDate().toString(QStringLiteral("yyMMdd")) +
                                       QStringLiteral("100234")));
    // Storing writes the report's id back into the record. Later calls use that id to open the
    // stored report instead of storing it again.
    EXPECT_EQ(d->RelatorioID(), atual->ID());
    EXPECT_EQ(FVista.Vistos(), QStringLiteral("MostraRelatorio"));
    EXPECT_EQ(FVista.Statuses.join(u' '), QStringLiteral("PreparandoRelatorio Aguarde"));
    EXPECT_EQ(FVista.Abertos, 0);
    ASSERT_EQ(FVista.Telas.size(), 1u);
    // The company name comes from the login. With no customer in the report, the customer area
    // stays hidden.
    EXPECT_EQ(FVista.Telas[0].NomeEmpresa, FEstado.Empresa->Razao_Social());
    EXPECT_FALSE(FVista.Telas[0].ClienteVisivel);
    // Each fault becomes one line "CODE - DESCRIPTION" in upper case, with an empty solution since
    // the record's faults have none.
    EXPECT_EQ(FVista.Telas[0].Linhas,
              (std::vector<TLinhaRelatorio>{{QStringLiteral("P0100 - SENSOR DE FLUXO DE AR"), {}},
                                            {QStringLiteral("P0300 - FALHA DE IGNIÇÃO"), {}}}));

    // Reading the report back by id shows what the service actually stored, not only what the
    // logic kept in memory.
    const auto lido = GetRelatorio(Rest(), atual->ID());
    ASSERT_TRUE(lido);
    EXPECT_EQ(Conteudo(*lido), Conteudo(*atual));
    EXPECT_EQ(lido->ListaLogs().at(0).ListaFalhas().size(), 2u);
    // The login's operator is stored as the report's user, and no customer is stored.
    EXPECT_EQ(lido->Usuario()->Nome(), FEstado.Operador->Nome());
    EXPECT_EQ(lido->Cliente(), nullptr);
}

// The stored report and the local one tell the same faults of a record.
TEST_F(BancadaRelatorio, RelatorioLocalTemAsMesmasFalhasDoGuardado) {
    const auto d = DiagnosticoComFalhas(FalhasDemo);
    ASSERT_TRUE(FLogica.RelatorioDoDiagnostico(*d, 7, QStringLiteral("3.10")));
    // The local report is built from the record alone, with nothing passed in the second argument.
    const QString html = HtmlRelatorioLocal(*d, {});
    for (const TClassRelatorioFalha& f : FLogica.Atual()->ListaLogs().at(0).ListaFalhas()) {
        EXPECT_TRUE(html.contains(f.FALHA_PC())) << f.FALHA_PC().toStdString();
        // The description is searched for in its HTML-escaped form, as it appears in the page.
        EXPECT_TRUE(html.contains(f.DESCRICAO().toHtmlEscaped())) << f.DESCRICAO().toStdString();
    }
}

// The record keeps every fault seen; after an erase the report holds those of the last scan,
// as the local report ends with them, not the erased ones.
TEST_F(BancadaRelatorio, AposApagarOGuardadoTemAsFalhasDaUltimaLeitura) {
    const auto d = DiagnosticoComFalhas(FalhasDemo);
    // todas holds both of the record's faults as scan entries; restante holds only the last one,
    // P0300.
    std::vector<TFalhaVarredura> todas, restante;
    for (const auto& f : d->ListaFalhas())
        todas.push_back(FalhaVarredura(*f));
    restante.push_back(todas.back());
    const QDateTime t0(QDate(2024, 3, 9), QTime(14, 0));
    // A first scan sees both faults, an erase is marked, and a scan a minute later sees only
    // P0300. The report must follow the scans after the last erase.
    d->Varreduras().Registra(t0, todas);
    d->Varreduras().MarcaApagamento();
    d->Varreduras().Registra(t0.addSecs(60), restante);
    ASSERT_TRUE(FLogica.RelatorioDoDiagnostico(*d, 7, {}));
    // The id is set, so the report was stored even though the firmware is empty.
    ASSERT_FALSE(d->RelatorioID().isEmpty());
    const auto guardado = GetRelatorio(Rest(), d->RelatorioID());
    ASSERT_TRUE(guardado && guardado->ListaLogs().size() == 1);
    EXPECT_EQ(Conteudo(*guardado),
              guardado->ListaLogs()[0].ID() + QStringLiteral(" INJEÇÃO: P0300 Falha de ignição "));
    // FalhasFinais, which the local report ends with, agrees with the stored report: only P0300 is
    // left.
    ASSERT_EQ(FalhasFinais(*d).size(), 1u);
    EXPECT_EQ(FalhasFinais(*d)[0]->FalhaPC(), QStringLiteral("P0300"));
}

// A record whose report the service did not store keeps no id: it would show "not found"
// forever. The report stays on screen with the service's answer.
TEST_F(BancadaRelatorio, GuardarFalhoNaoAnotaOHistorico) {
    // Each case breaks the service before storing. ERRO makes the Relatorio method answer with an
    // ERRO envelope. Offline leaves no answer at all, so the message ends after its last slash.
    struct Caso {
        const char* Nome;
        std::function<void(TServidorNuvem&)> Falha;
        QString Mensagem;
    };
    const std::vector<Caso> casos = {
        {"ERRO", [](TServidorNuvem& s) { s.Falhas().LigaErro(QStringLiteral("Relatorio")); },
         QStringLiteral(
             R"(MostraRelatorio Mensagem:Falha/FalhaSalvarRelatorio/{"result":["ERRO"]})")},
        {"offline", [](TServidorNuvem& s) { s.SetOffline(true); },
         QStringLiteral("MostraRelatorio Mensagem:Falha/FalhaSalvarRelatorio/")},
    };
    for (const Caso& caso : casos) {
        // Vistos joins every event recorded so far, so each case clears them first. startsWith
        // lets further events follow the expected ones.
        FVista.Eventos.clear();
        caso.Falha(Servidor());
        const auto d = DiagnosticoComFalhas(FalhasDemo);
        // The report is still shown, so the call returns true even though storing failed.
        EXPECT_TRUE(FLogica.RelatorioDoDiagnostico(*d, 7, {})) << caso.Nome;
        // A failed store must leave the record without an id. Otherwise opening the record later
        // would look for a report that was never stored.
        EXPECT_TRUE(d->RelatorioID().isEmpty()) << caso.Nome;
        EXPECT_TRUE(FVista.Vistos().startsWith(caso.Mensagem)) << FVista.Vistos().toStdString();
        EXPECT_EQ(FVista.Abertos, 0) << caso.Nome;
        // The service is restored before reading back, so the read below fails only because
        // nothing was stored, and the next case starts from a working service.
        Servidor().Falhas().LimpaTodas();
        Servidor().SetOffline(false);
        // Reading back the id the logic gave the report yields no company, so nothing was stored
        // under it.
        EXPECT_FALSE(GetRelatorio(Rest(), FLogica.Atual()->ID())->Empresa()) << caso.Nome;
    }
}

TEST_F(BancadaRelatorio, SemLoginNenhumaTelaAbre) {
    // Drops the login made in SetUp.
    FEstado.Descarrega();
    const auto d = DiagnosticoComFalhas(FalhasDemo);
    // Without a login no report is built, nothing is shown, and no request naming Relatorio
    // reaches the service.
    EXPECT_FALSE(FLogica.RelatorioDoDiagnostico(*d, 7, {}));
    EXPECT_EQ(FLogica.Atual(), nullptr);
    EXPECT_EQ(FVista.Vistos(), QString());
    EXPECT_TRUE(Servidor().Pedidos.filter(QStringLiteral("Relatorio")).isEmpty());
}

TEST_F(BancadaRelatorio, RegistroComRelatorioAbreOGuardadoSemGuardarDeNovo) {
    const auto d = DiagnosticoComFalhas(FalhasDemo);
    ASSERT_TRUE(FLogica.RelatorioDoDiagnostico(*d, 7, {}));
    const QString id = d->RelatorioID();
    const QString conteudo = Conteudo(*FLogica.Atual());
    // Requests and events of the first call are cleared so the checks below see only the second
    // call.
    Servidor().Pedidos.clear();
    FVista.Eventos.clear();

    ASSERT_TRUE(FLogica.RelatorioDoDiagnostico(*d, 7, {}));
    // The second call makes one GET of the stored report by the record's id and stores nothing
    // again.
    EXPECT_EQ(Servidor().Pedidos,
              QStringList(QStringLiteral("GET /norvia/metodos/Relatorio/") + id));
    EXPECT_EQ(FLogica.Atual()->ID(), id);
    EXPECT_EQ(Conteudo(*FLogica.Atual()), conteudo);
    EXPECT_EQ(FVista.Vistos(), QStringLiteral("MostraRelatorio"));
}

TEST_F(BancadaRelatorio, RelatorioNaoLocalizado) {
    struct Caso {
        const char* Nome;
        std::function<void(TServidorNuvem&)> Prepara;
    };
    // Three ways a stored report goes unfound: an id the service never had, an ERRO answer, and no
    // service at all. The user gets the same warning in each.
    const std::vector<Caso> casos = {
        {"inexistente",
         [](TServidorNuvem&) {
         }},
        {"ERRO",
         [](TServidorNuvem& s) {
             s.Falhas().LigaErro(QStringLiteral("Relatorio"));
         }},
        {"offline",
         [](TServidorNuvem& s) {
             s.SetOffline(true);
         }},
    };
    for (const Caso& caso : casos) {
        FVista.Eventos.clear();
        caso.Prepara(Servidor());
        // The call returns false and leaves no current report, so no screen opens.
        EXPECT_FALSE(FLogica.AbreRelatorioSalvo(QStringLiteral("240309100234140509")));
        EXPECT_EQ(FLogica.Atual(), nullptr) << caso.Nome;
        EXPECT_EQ(FVista.Vistos(), QStringLiteral("Mensagem:Atencao/Relatório não localizado"))
            << caso.Nome;
    }
}

// A report without customer: the address is asked, confirmed after the timer, and the
// stored report goes to it by the GET call.
TEST_F(BancadaRelatorio, EmailDigitadoConfirmadoEnviaOGuardado) {
    const auto d = DiagnosticoComFalhas(FalhasDemo);
    ASSERT_TRUE(FLogica.RelatorioDoDiagnostico(*d, 7, {}));
    const QString id = FLogica.Atual()->ID();
    FVista.Eventos.clear();
    Servidor().Pedidos.clear();
    // Mensagens counts the e-mails the local service has sent; antes marks where this test's
    // e-mails start.
    const qsizetype antes = Mensagens().size();

    FVista.EmailDigitado = QStringLiteral("Cliente@Exemplo.com");
    // The report has no customer, so sending first asks for an address and then starts the
    // confirmation timer.
    FLogica.EnviarEmail();
    EXPECT_EQ(
        FVista.Vistos(),
        QStringLiteral("PedeEmail:Email/Digite o e-mail para onde enviar o relatório: Timer"));
    FVista.Eventos.clear();
    // The test calls ConfirmaEmail itself where the timer would fire. The fake view answers yes to
    // the question, and the report is sent.
    FLogica.ConfirmaEmail();
    EXPECT_EQ(FVista.Vistos(),
              QStringLiteral("Pergunta:Confirmacao/EnviarRelatorioPara/Cliente@Exemplo.com "
                             "Mensagem:Informacao/RelatorioEnviadoPorEmail"));
    // The GET path carries the report id, then the address lower-cased with its @ percent-encoded.
    EXPECT_EQ(Servidor().Pedidos,
              QStringList(QStringLiteral("GET /norvia/metodos/RelatorioPorEmail/") + id +
                          QStringLiteral("/cliente%40exemplo.com")));
    EXPECT_EQ(DestinosDesde(antes), QStringLiteral("cliente@exemplo.com"));
    const QString mensagem = TextosDesde(antes).join(QString());
    EXPECT_TRUE(mensagem.contains(id));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Sensor de fluxo de ar")));

    // The typed address is kept: the next press goes straight to the confirmation.
    FVista.Eventos.clear();
    FLogica.EnviarEmail();
    EXPECT_EQ(FVista.Vistos(), QStringLiteral("Timer"));
    // Cancelling the confirmation forgets it.
    FVista.RespondeSim = false;
    // Answering no clears the kept address and sends nothing.
    FLogica.ConfirmaEmail();
    EXPECT_EQ(FLogica.EmailCliente(), QString());
    FVista.Eventos.clear();
    // An empty string, not an absent one, so the fake view still takes the OK path, with nothing
    // typed.
    FVista.EmailDigitado = QString();
    // An empty address gets a message, and the timer is not started.
    FLogica.EnviarEmail();
    EXPECT_EQ(FVista.Vistos(),
              QStringLiteral("PedeEmail:Email/Digite o e-mail para onde enviar o relatório: "
                             "Mensagem:Informacao/Nenhum e-mail informado"));
    // Only the confirmed send produced an e-mail; the cancelled and empty attempts sent none.
    EXPECT_EQ(Mensagens().size(), antes + 1);
}

TEST_F(BancadaRelatorio, EmailComServicoFalhando) {
    const auto d = DiagnosticoComFalhas(FalhasDemo);
    ASSERT_TRUE(FLogica.RelatorioDoDiagnostico(*d, 7, {}));
    FVista.EmailDigitado = QStringLiteral("c@x.com");
    FLogica.EnviarEmail();
    // Counted after setup, so any new e-mail could only come from the failing sends.
    const qsizetype antes = Mensagens().size();
    // First the RelatorioPorEmail method answers ERRO, then the whole service is offline.
    for (const bool offline : {false, true}) {
        FVista.Eventos.clear();
        if (offline)
            Servidor().SetOffline(true);
        else
            Servidor().Falhas().LigaErro(QStringLiteral("RelatorioPorEmail"));
        FLogica.ConfirmaEmail();
        // The service's answer is shown under the text.
        EXPECT_TRUE(FVista.Eventos.value(1).startsWith(
            offline ? QStringLiteral("Mensagem:Falha/FalhaAoEnviarEmail/")
                    : QStringLiteral(R"(Mensagem:Falha/FalhaAoEnviarEmail/{"result":["ERRO"]})")))
            << FVista.Vistos().toStdString();
        // The address stays for the next attempt.
        EXPECT_EQ(FLogica.EmailCliente(), QStringLiteral("c@x.com"));
        EXPECT_EQ(FVista.Abertos, 0);
    }
    Servidor().SetOffline(false);
    // Neither failing attempt delivered an e-mail.
    EXPECT_EQ(Mensagens().size(), antes);
}

// A report stored with a customer's e-mail: opened by id, shown with the customer, sent to
// that address with the PUT call.
TEST_F(BancadaRelatorio, RelatorioComClienteVaiAoEmailDoCliente) {
    const auto d = DiagnosticoComFalhas(FalhasDemo);
    ASSERT_TRUE(FLogica.RelatorioDoDiagnostico(*d, 7, {}));
    // A copy of the current report gets a customer with an address and is written back with PUT,
    // so the stored report now carries that customer.
    TClassNVRelatorio comCliente = *FLogica.Atual();
    auto cliente = std::make_shared<TClassNVCliente>();
    cliente->SetNOME(QStringLiteral("Bruno"));
    cliente->SetEMAIL(QStringLiteral("bruno@x.com"));
    comCliente.SetCliente(cliente);
    ASSERT_EQ(PutRelatorio(Rest(), comCliente), TextoOk);

    FVista.Eventos.clear();
    // Opening by id shows the customer's name with the e-mail, since the screen shows customers
    // only when they have an address.
    ASSERT_TRUE(FLogica.AbreRelatorioSalvo(comCliente.ID()));
    EXPECT_TRUE(FVista.Telas.back().ClienteVisivel);
    EXPECT_EQ(FVista.Telas.back().NomeCliente, QStringLiteral("Bruno e-mail: bruno@x.com"));
    const qsizetype antes = Mensagens().size();
    Servidor().Pedidos.clear();
    FVista.Eventos.clear();
    // With a customer address there is no prompt and no timer. One confirmation follows, and the
    // send is a PUT to RelatorioPorEmail with no address in the path.
    FLogica.EnviarEmail();
    EXPECT_EQ(FVista.Vistos(),
              QStringLiteral("Pergunta:Confirmacao/EnviarRelatorioPara/bruno@x.com "
                             "Mensagem:Informacao/RelatorioEnviadoPorEmail"));
    EXPECT_EQ(Servidor().Pedidos,
              QStringList(QStringLiteral("PUT /norvia/metodos/RelatorioPorEmail")));
    EXPECT_EQ(DestinosDesde(antes), QStringLiteral("bruno@x.com"));

    FVista.Eventos.clear();
    Servidor().SetOffline(true);
    // With the service offline, the event after the question is the failure message.
    FLogica.EnviarEmail();
    EXPECT_TRUE(
        FVista.Eventos.value(1).startsWith(QStringLiteral("Mensagem:Falha/FalhaAoEnviarEmail")))
        << FVista.Vistos().toStdString();
    EXPECT_EQ(FVista.Abertos, 0);
}

} // namespace
} // namespace travenix::teste
