#pragma once

#include "cloud/login/estado_login.h"
#include "cloud/norvia/vista_tela_norvia.h"
#include "cloud/rest/rest_lib.h"

#include <QDate>
#include <QString>
#include <functional>

namespace travenix {

// The logged company's own Norvia area behind its screen: the company page (address, phones,
// sharing of repair tips), the operator page and the report list with its searches. The logged
// company and operator are edited in place; a save that fails leaves the edits in them and on
// the screen.
class TLogicaNorvia {
public:
    TLogicaNorvia(TVistaTelaNorvia& AVista, const TClass_RestLib& ARest,
                  std::function<bool()> ATemInternet,
                  TEstadoLoginNorvia& AEstado = LoginNorviaAtual());

    // The placeholder texts (translations), handed to the login state as well.
    void SetTextosProvisorios(const TTextosProvisorios& ATextos);
    // The page the opener asks for and its e-mail; both pages reload from the records on first
    // use.
    void OpenTab(TTypeTab ATab, const QString& AEmail);
    // The end of the start timer: opens the requested page (others leave the reports page
    // unloaded).
    void Inicializa();
    // The sharing switch as the service has it (with the internet only).
    void LeCompartilhar();

    void AbreEmpresa();
    void AbreOperador();
    void AbreRelatorios();

    bool EmpresaAlterada() const;
    bool OperadorAlterado() const;
    // True when the service took the edits.
    bool SalvaEmpresa();
    bool SalvaOperador();
    // The save picture: saves the active page's changes, or says there are none.
    void SalvarAlteracoes();
    // Asks to save the changes first; the screen closes only once they are saved or dropped.
    void Fechar();

    void AdicionaTelefone();
    void BuscaCEP(const QString& ACep);
    void AlteraCompartilhar(bool ALigado);

    void EscolheBusca(TBuscaNorvia ABusca);
    void BuscaTexto(const QString& ATexto);
    void BuscaData(const QDate& AInicial, const QDate& AFinal);
    void AbreRelatorio(const QString& AId);

    TPaginaNorvia Pagina() const { return FPagina; }
    const QString& EmailLido() const { return FEmailLido; }

private:
    bool Online() const;
    // The check of the CNPJ (or CPF) typed; false after its message.
    bool ValidaDocumento(const QString& ADigitos);
    // POSTs a record under the statuses; false after the message of a refusal or failure.
    bool Envia(const std::function<QString()>& AEnvio, const QString& AChaveFalha);
    void MostraLista(const std::optional<TClassNVListaRelatorios>& ALista);
    void Mostra(TPaginaNorvia APagina);

    TVistaTelaNorvia& FVista;
    const TClass_RestLib& FRest;
    std::function<bool()> FTemInternet;
    TEstadoLoginNorvia& FEstado;
    TTextosProvisorios FTextos;
    TTypeTab FTab = TTypeTab::tabRelatorio;
    QString FEmailLido;
    TPaginaNorvia FPagina = TPaginaNorvia::Relatorios;
    TBuscaNorvia FBusca = TBuscaNorvia::Data;
    // The pages' tags: loaded from the records since the screen was shown.
    bool FEmpresaCarregada = false;
    bool FOperadorCarregado = false;
};

} // namespace travenix
