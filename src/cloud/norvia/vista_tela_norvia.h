#pragma once

#include "cloud/login/vista_norvia.h"
#include "cloud/norvia/consulta_cep.h"
#include "cloud/norvia/linha_relatorio_norvia.h"
#include "cloud/norvia/tela_empresa_norvia.h"

#include <QDate>
#include <QString>
#include <vector>

namespace travenix {

// The page the opener asks for (in this order).
enum class TTypeTab { tabTermo, tabLogin, tabEmpresa, tabRelatorio };

// The pages of the Norvia screen.
enum class TPaginaNorvia { Empresa, Operador, Relatorios };

// The search kinds of the reports page, in the order of their pictures.
enum class TBuscaNorvia { Veiculo, Placa, Data, Cliente };

// What the Norvia screen `TfrmNorvia` shows for its logic, besides the status box and dialogs.
class TVistaTelaNorvia : public TVistaNorvia {
public:
    // The page with its title, the save picture (not on the reports page), the page buttons
    // coloured after it and `circNext` hidden.
    virtual void MostraPagina(TPaginaNorvia APagina) = 0;
    // The company page's edits; the phone frames replace the old ones.
    virtual void MostraEmpresa(const TTelaEmpresa& ATela) = 0;
    virtual TTelaEmpresa LeEmpresa() const = 0;
    // A new empty phone frame ("+55"), its area code focused.
    virtual void NovoTelefone() = 0;
    virtual void MostraCEP(const QString& ACep) = 0;
    // Street, district and city (upper-cased) and the state of a postal code.
    virtual void MostraEndereco(const TClassWSCEP& AEndereco) = 0;
    virtual void MostraCompartilhar(bool ALigado) = 0;
    virtual void MostraOperador(const TTelaOperador& ATela) = 0;
    virtual TTelaOperador LeOperador() const = 0;
    virtual void FocoSenha() = 0;
    // The search kind at full opacity, the others dimmed; the text search emptied and focused,
    // or the date search with these dates.
    virtual void MostraBusca(TBuscaNorvia ABusca, const QDate& AInicial, const QDate& AFinal) = 0;
    virtual void MostraDataInicial(const QDate& AData) = 0;
    // Replaces the list's lines in one update; the count label's text.
    virtual void MostraRelatorios(const std::vector<TLinhaRelatorioNorvia>& ALinhas,
                                  const QString& AQuantidade) = 0;
    // Opens the stored report on the report screen.
    virtual void AbreRelatorio(const QString& AId) = 0;
    // The close callback: the opener closes the screen.
    virtual void Fecha() = 0;
};

} // namespace travenix
