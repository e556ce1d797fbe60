// The report's building and what its screen shows, without the service.
#include "cloud/relatorio/cria_relatorio.h"
#include "cloud/relatorio/tela_relatorio.h"
#include "diagnosis/session/diagnostico.h"
#include "relatorio_norvia_teste.h"

#include <gtest/gtest.h>

namespace travenix::teste {
namespace {

// A login with the company and operator set, the two parts that building a report requires.
TEstadoLoginNorvia LoginDemo() {
    TEstadoLoginNorvia login;
    login.Empresa.emplace();
    login.Empresa->SetRazao_Social(QStringLiteral("Oficina Demo"));
    login.Operador.emplace();
    login.Operador->SetNome(QStringLiteral("Ana"));
    return login;
}

// The fixed moment of building, which appears in the ids as 240309 and 140509.
const QDateTime Momento(QDate(2024, 3, 9), QTime(14, 5, 9));

TEST(CriaRelatorioDiagnostico, UmaSecaoComAsFalhasEmOrdemSemClienteNemSolucao) {
    const auto d =
        DiagnosticoComFalhas({QStringLiteral("P0100|Sensor MAF"), QStringLiteral("P0200|Injetor")});
    d->SetNrSerie(1234);
    const auto r = CriaRelatorioDiagnostico(*d, 7, QStringLiteral("3.10"), LoginDemo(), Momento);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Empresa()->Razao_Social(), QStringLiteral("Oficina Demo"));
    EXPECT_EQ(r->Usuario()->Nome(), QStringLiteral("Ana"));
    EXPECT_EQ(r->Cliente(), nullptr);
    EXPECT_EQ(r->Nr_Serie(), 1234);
    EXPECT_EQ(r->Service_Pack(), 7);
    EXPECT_EQ(r->Firmware(), QStringLiteral("3.10"));
    EXPECT_TRUE(r->ListaFalhasExtra().empty());
    ASSERT_EQ(r->ListaLogs().size(), 1u);
    const TClassRelatorioLogPorCF& s = r->ListaLogs()[0];
    // The section id is Momento as yyMMddhhmmss, then the serial padded to six digits, then 001:
    // 240309 140509 001234 001.
    EXPECT_EQ(s.ID(), QStringLiteral("240309140509001234001"));
    EXPECT_EQ(s.ID_LOG_SW(), 1);
    // Model, system and their names come from the record. ID_IDE stays empty and QTD_TELAS is
    // zero.
    EXPECT_EQ(QStringList({QString::number(s.MODELO()), QString::number(s.SISTEMA()),
                           s.MONTADORA_STR(), s.GRUPO_MODELO_STR(), s.MODELO_STR(), s.SISTEMA_STR(),
                           s.ID_IDE(), QString::number(s.QTD_TELAS())})
                  .join(u'|'),
              QStringLiteral("41|700|FIAT|PALIO|PALIO 1.0|INJEÇÃO||0"));
    QStringList falhas;
    // Each fault line holds the section id, a 1-based index, the code twice, the four ids from
    // DiagnosticoComFalhas, the hex of the fault id, the description and an empty solution.
    for (const TClassRelatorioFalha& f : s.ListaFalhas())
        falhas << QStringList({f.ID_LOG(), QString::number(f.INDICE()), f.FALHA_PC(), f.FALHA_TK(),
                               f.ID_FALHA(), f.ID_GRUPO(), f.ID_SCANNER(), f.ID_TITULO(),
                               f.FALHA_HEXA(), f.DESCRICAO(), f.Solucao().Descricao()})
                      .join(u'|');
    EXPECT_EQ(falhas.join(u'\n'),
              QStringLiteral("240309140509001234001|1|P0100|P0100|10|11|12|13|000a|Sensor MAF|\n"
                             "240309140509001234001|2|P0200|P0200|20|21|22|23|0014|Injetor|"));
}

TEST(CriaRelatorioDiagnostico, SemLoginNaoHaRelatorio) {
    const auto d = DiagnosticoComFalhas({});
    TEstadoLoginNorvia semOperador = LoginDemo();
    semOperador.Operador.reset();
    // No company or no operator means no report.
    EXPECT_FALSE(CriaRelatorioDiagnostico(*d, 0, {}, TEstadoLoginNorvia(), Momento));
    EXPECT_FALSE(CriaRelatorioDiagnostico(*d, 0, {}, semOperador, Momento));
}

TEST(CriaRelatorioDiagnostico, OIdDoRelatorioSegueDataSerieHora) {
    const auto d = DiagnosticoComFalhas({});
    d->SetNrSerie(1234);
    auto r = CriaRelatorioDiagnostico(*d, 0, {}, LoginDemo(), Momento);
    ASSERT_TRUE(r);
    // GeraID rebuilds the id in a different order: date, serial to six digits, then time. So
    // 14:05:10 gives 240309 001234 140510.
    r->GeraID(Momento.addSecs(1));
    EXPECT_EQ(r->ID(), QStringLiteral("240309001234140510"));
}

// A report fault with only the code, description and solution text, which is all a screen line
// reads.
TClassRelatorioFalha Falha(const QString& pc, const QString& desc, const QString& solucao) {
    TClassRelatorioFalha f;
    f.SetFALHA_PC(pc);
    f.SetDESCRICAO(desc);
    f.Solucao().SetDescricao(solucao);
    return f;
}

TEST(TelaRelatorio, LinhasDasFalhas) {
    struct Caso {
        const char* Nome;
        std::vector<std::vector<TClassRelatorioFalha>> Secoes;
        std::vector<std::pair<QString, QString>> Extras;
        std::vector<TLinhaRelatorio> Linhas;
    };
    // Lines follow the sections in order, then the extras. A report without sections, or a section
    // without faults, yields the no-fault line. Faults become upper-case "CODE - DESCRIPTION",
    // extras are upper-cased, and solutions pass unchanged.
    const std::vector<Caso> casos = {
        {"sem secoes", {}, {}, {{NenhumaFalhaNoSistema, {}}}},
        {"secao sem falhas", {{}}, {}, {{NenhumaFalhaNoSistema, {}}}},
        {"falhas com e sem solucao",
         {{Falha(QStringLiteral("P0100"), QStringLiteral("Sensor maf"), QStringLiteral("Limpar")),
           Falha(QStringLiteral("P0200"), QStringLiteral("Injetor"), {})},
          {}},
         {{QStringLiteral("troca de óleo"), QStringLiteral("Feita")}},
         {{QStringLiteral("P0100 - SENSOR MAF"), QStringLiteral("Limpar")},
          {QStringLiteral("P0200 - INJETOR"), {}},
          {NenhumaFalhaNoSistema, {}},
          {QStringLiteral("TROCA DE ÓLEO"), QStringLiteral("Feita")}}},
    };
    for (const Caso& caso : casos) {
        TClassNVRelatorio r;
        for (const auto& falhas : caso.Secoes) {
            TClassRelatorioLogPorCF secao;
            secao.ListaFalhas() = falhas;
            r.ListaLogs().push_back(secao);
        }
        for (const auto& [falha, solucao] : caso.Extras) {
            TClassRelatorioFalhaExtra extra;
            extra.FalhaExtra().SetDescricao(falha);
            extra.Solucao().SetDescricao(solucao);
            r.ListaFalhasExtra().push_back(extra);
        }
        EXPECT_EQ(TelaRelatorio(r).Linhas, caso.Linhas) << caso.Nome;
    }
}

TEST(TelaRelatorio, ClienteAusenteSemEmailOuComVeiculo) {
    TClassNVRelatorio r;
    r.SetUsuario(std::make_shared<TClassNVUsuario>());
    r.Usuario()->SetNome(QStringLiteral("Ana"));
    r.SetData(QStringLiteral("09/03/2024"));
    r.SetHora(QStringLiteral("14:05:09"));
    TTelaRelatorio tela = TelaRelatorio(r);
    // The title joins operator, date and hour. Without a customer, the customer and company texts
    // stay empty.
    EXPECT_EQ(tela.Titulo, QStringLiteral("Operador: Ana - Dt/Hr: 09/03/2024 14:05:09"));
    EXPECT_FALSE(tela.ClienteVisivel);
    EXPECT_EQ(tela.NomeCliente + tela.InfoCliente + tela.NomeEmpresa, QString());

    auto cliente = std::make_shared<TClassNVCliente>();
    cliente->SetNOME(QStringLiteral("Bruno"));
    r.SetCliente(cliente);
    tela = TelaRelatorio(r);
    // A customer without an e-mail stays hidden.
    EXPECT_FALSE(tela.ClienteVisivel) << "sem e-mail";
    EXPECT_EQ(tela.NomeCliente, QString());

    cliente->SetEMAIL(QStringLiteral("bruno@x.com"));
    TClassNVVeiculo outro, escolhido;
    outro.SetPLACA(QStringLiteral("AAA-0000"));
    escolhido.SetPLACA(QStringLiteral("ABC-1234"));
    escolhido.SetMONTADORA_STR(QStringLiteral("FIAT"));
    escolhido.SetGRUPO_MODELO_STR(QStringLiteral("PALIO"));
    escolhido.SetMODELO_STR(QStringLiteral("1.0"));
    escolhido.SetANO(2010);
    escolhido.SetSelecionado(true);
    // Only the vehicle marked selected is shown, though another comes first in the list.
    cliente->ListaVeiculos() = {outro, escolhido};
    tela = TelaRelatorio(r);
    EXPECT_TRUE(tela.ClienteVisivel);
    EXPECT_EQ(tela.NomeCliente, QStringLiteral("Bruno e-mail: bruno@x.com"));
    EXPECT_EQ(tela.InfoCliente,
              QStringLiteral("Placa: ABC-1234 - Veí.: FIAT PALIO 1.0 - Ano: 2010"));
}

TEST(TelaRelatorio, EmpresaMostraSoOsDoisPrimeirosTelefones) {
    TClassNVEmpresa e;
    e.SetCNPJ(QStringLiteral("11222333000181"));
    e.SetEndereco(QStringLiteral("Rua A"));
    e.SetNumero(QStringLiteral("10"));
    e.SetCidade(QStringLiteral("Campinas"));
    e.SetEstado(QStringLiteral("SP"));
    // Each part of the company text ends with a carriage return; the phone part appears only when
    // a phone exists.
    const QString base = QStringLiteral("CNPJ: ") + e.CNPJFormatado() +
                         QStringLiteral("\rEnd.: Rua A, 10 - Campinas/SP\r");
    EXPECT_EQ(InfoEmpresaRelatorio(e), base + QStringLiteral("Site: "));
    e.AddOuAtualizaTel(QStringLiteral("55"), QStringLiteral("19"), QStringLiteral("33334444"),
                       true);
    // One phone shows under "Tel:" with the number split as 3333-4444.
    EXPECT_EQ(InfoEmpresaRelatorio(e), base + QStringLiteral("Tel: (19) 3333-4444\rSite: "));
    e.AddOuAtualizaTel(QStringLiteral("55"), QStringLiteral("11"), QStringLiteral("933334444"),
                       true);
    e.AddOuAtualizaTel(QStringLiteral("55"), QStringLiteral("21"), QStringLiteral("22223333"),
                       true);
    e.SetSite(QStringLiteral("demo.com"));
    // With three phones only the first two appear, under "Tels:", unsplit and joined by " / ".
    EXPECT_EQ(InfoEmpresaRelatorio(e),
              base + QStringLiteral("Tels: (19) 33334444 / (11) 933334444\rSite: demo.com"));
}

TEST(TelaRelatorio, AlturaDoLabelCresceACada50Caracteres) {
    // 18 per started block of 50 characters: 0 and 49 give 18, 50 gives 36, 100 gives 54.
    const std::vector<std::pair<int, int>> casos = {{0, 18}, {49, 18}, {50, 36}, {100, 54}};
    for (const auto& [tamanho, altura] : casos)
        EXPECT_EQ(AlturaLabelRelatorio(QString(tamanho, u'x')), altura) << tamanho;
}

TEST(TelaRelatorio, AlturaDaLinhaSomaASolucaoQuandoHa) {
    const QString longa(60, u'x');
    // 60 characters make a label of 36. Without a solution the line adds 6; with one it adds the
    // solution label's 18 and then 20.
    EXPECT_EQ(AlturaLinhaRelatorio({longa, {}}), 36 + 6);
    EXPECT_EQ(AlturaLinhaRelatorio({longa, QStringLiteral("Limpar")}), 36 + 18 + 20);
}

} // namespace
} // namespace travenix::teste
