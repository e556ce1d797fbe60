/*
 * Fakes the Norvia screen and builds the fixture that the Norvia logic tests run on.
 * TVistaNorviaFalsa keeps company and operator edits in fields, so each Le* returns what the last
 * Mostra* or edit left there. It records pages, searches, openings and closings as strings in
 * Eventos, which tests read back through Vistos(). BancadaNorvia seeds the demo reports and logs
 * in with the demo account. It then sets placeholder texts, opens the company tab and clears the
 * recorded events and statuses, so each test sees only its own calls.
 */
#pragma once

#include "cloud/login/sessao_norvia.h"
#include "cloud/norvia/logica_norvia.h"
#include "cloud/rest/chamadas_empresa.h"
#include "common/falha.h"
#include "login_norvia_teste.h"
#include "semente_nuvem.h"

namespace travenix::teste {

// The Norvia screen as its logic sees it: the edits kept as the screen would keep them, the
// rest recorded with the dialogs ("Pagina:Empresa", "Busca:Placa", "Abre:ID", "Fecha").
class TVistaNorviaFalsa : public TDialogosNorviaGravados<TVistaTelaNorvia> {
public:
    // The enum value indexes the list, so these names must stay in TPaginaNorvia's order.
    void MostraPagina(TPaginaNorvia pagina) override {
        static const QStringList nomes{QStringLiteral("Empresa"), QStringLiteral("Operador"),
                                       QStringLiteral("Relatorios")};
        Eventos << QStringLiteral("Pagina:") + nomes.at(static_cast<int>(pagina));
    }
    // Throwing here lets a test see how the logic handles a company page that fails while loading.
    void MostraEmpresa(const TTelaEmpresa& tela) override {
        if (FalhaAoMostrarEmpresa)
            throw Falha(QStringLiteral("Tela da empresa quebrada"));
        Empresa = tela;
    }
    TTelaEmpresa LeEmpresa() const override { return Empresa; }
    // A new phone row starts with country code +55, empty area code and number, and its flag set
    // to true.
    void NovoTelefone() override {
        Empresa.Telefones.push_back(TTelefoneTela{QStringLiteral("+55"), {}, {}, true});
    }
    void MostraCEP(const QString& cep) override { Empresa.CEP.Texto = cep; }
    void MostraEndereco(const TClassWSCEP& endereco) override {
        Empresa.Endereco.Texto = endereco.FLogradouro;
        Empresa.Bairro.Texto = endereco.FBairro;
        Empresa.Cidade.Texto = endereco.FCidade;
        Empresa.Estado = endereco.FEstado;
    }
    void MostraCompartilhar(bool ligado) override { Compartilhar = ligado; }
    void MostraOperador(const TTelaOperador& tela) override { Operador = tela; }
    TTelaOperador LeOperador() const override { return Operador; }
    void FocoSenha() override { Eventos << QStringLiteral("FocoSenha"); }
    // Names follow TBuscaNorvia's order. The proposed date range is kept so tests can read it.
    void MostraBusca(TBuscaNorvia busca, const QDate& inicial, const QDate& final) override {
        static const QStringList nomes{QStringLiteral("Veiculo"), QStringLiteral("Placa"),
                                       QStringLiteral("Data"), QStringLiteral("Cliente")};
        Eventos << QStringLiteral("Busca:") + nomes.at(static_cast<int>(busca));
        DataInicial = inicial;
        DataFinal = final;
    }
    void MostraDataInicial(const QDate& data) override { DataInicial = data; }
    // Each call replaces the previous list and count, so the view always reflects only the latest
    // search.
    void MostraRelatorios(const std::vector<TLinhaRelatorioNorvia>& linhas,
                          const QString& quantidade) override {
        Linhas = linhas;
        Quantidade = quantidade;
    }
    void AbreRelatorio(const QString& id) override { Eventos << QStringLiteral("Abre:") + id; }
    void Fecha() override { Eventos << QStringLiteral("Fecha"); }

    // Gives the listed IDs in display order, for comparing against the expected ones.
    QStringList Ids() const {
        QStringList ids;
        for (const TLinhaRelatorioNorvia& linha : Linhas)
            ids << linha.ID;
        return ids;
    }

    TTelaEmpresa Empresa;
    TTelaOperador Operador;
    bool Compartilhar = false;
    // The company page failing while it loads.
    bool FalhaAoMostrarEmpresa = false;
    QDate DataInicial;
    QDate DataFinal;
    std::vector<TLinhaRelatorioNorvia> Linhas;
    QString Quantidade;
};

inline const TTextosProvisorios TextosProvisoriosTeste{QStringLiteral("Cadastrar Empresa"),
                                                       QStringLiteral("Cadastrar Operador"),
                                                       QStringLiteral("Indefinido")};

// The Norvia screen's logic against the local service with its demo reports, logged in to the
// demo company.
class BancadaNorvia : public BancadaNuvem {
protected:
    // Base setup comes first, then seeding, so the demo reports exist before login. A failed login
    // stops the test.
    void SetUp() override {
        BancadaNuvem::SetUp();
        SemeiaRelatoriosDemo(FServidor->Servico().Banco());
        ASSERT_TRUE(TSessaoNorvia(FRest, FVista, FEstado).LoginNorvia(EmailDemo, SenhaDemo));
        FLogica.SetTextosProvisorios(TextosProvisoriosTeste);
        FLogica.OpenTab(TTypeTab::tabEmpresa, EmailDemo);
        // Opening the company tab records events, and they are cleared so each test starts with an
        // empty log.
        FVista.Eventos.clear();
        FVista.Statuses.clear();
    }
    // The demo company as the service has it now.
    TClassNVEmpresa EmpresaNoServico() {
        // Gives a default-constructed company when GetEmpresa returns nothing.
        return GetEmpresa(FRest, EmailDemo).value_or(TClassNVEmpresa());
    }

    TEstadoLoginNorvia FEstado;
    TVistaNorviaFalsa FVista;
    // Tests set this to false to simulate having no internet connection.
    bool FInternet = true;
    // Declared after FVista and FEstado because members are built in declaration order, and the
    // logic receives both at construction. The lambda reads FInternet on each call.
    TLogicaNorvia FLogica{FVista, FRest, [this] { return FInternet; }, FEstado};
};

} // namespace travenix::teste
