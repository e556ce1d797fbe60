#pragma once

#include "cloud/login/estado_login.h"
#include "cloud/rest/rest_lib.h"
#include "cloud/solucoes/solucoes_falha.h"
#include "cloud/solucoes/vista_solucoes.h"

#include <QString>
#include <functional>

namespace travenix {

// The solution editor `TfrmNVSolucoes` without widgets: a logged company writes its own
// solution for the fault of the details; a stored one joins the shared list after the
// company's own ones.
class TLogicaNovaSolucao {
public:
    static constexpr int MaxCaracteres = 100;
    // The editor's results.
    static constexpr int ResultadoSalva = 1;
    static constexpr int ResultadoCancelada = 2;

    TLogicaNovaSolucao(const TClass_RestLib& rest, TVistaNovaSolucao& vista,
                       TSolucoesFalha& solucoes, std::function<bool()> temInternet,
                       const TEstadoLoginNorvia& login = LoginNorviaAtual())
        : FRest(rest), FVista(vista), FSolucoes(solucoes), FTemInternet(std::move(temInternet)),
          FLogin(login) {}

    // Prepares and shows the editor for the current fault.
    void AddSolucao();
    // Every change of the memo: the characters left.
    void TextoAlterado(const QString& texto);
    // acnSalvar.
    void Salvar(const QString& texto);
    // acnCancelar (imgBack).
    void Cancelar() { FVista.Resultado(ResultadoCancelada); }

private:
    // The new solution in the shared list, after the leading run of the company's own ones.
    void Insere(const TClassSolucaoObj& gravada);

    const TClass_RestLib& FRest;
    TVistaNovaSolucao& FVista;
    TSolucoesFalha& FSolucoes;
    std::function<bool()> FTemInternet;
    const TEstadoLoginNorvia& FLogin;
};

} // namespace travenix
