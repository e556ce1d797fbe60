#pragma once

#include "cloud/login/estado_login.h"
#include "cloud/rest/rest_lib.h"
#include "cloud/solucoes/solucoes_falha.h"
#include "cloud/solucoes/vista_solucoes.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace travenix {

class TClassDiagnostico;

// The cloud side of the fault list: which faults the service knows solutions for (an icon per
// line), the detail view of one fault with the community's solutions and their likes, and the
// login request when no company is logged. The list is shown before the check runs; until the
// check has answered, selecting a line does nothing, and any failure leaves every icon "off".
class TLogicaSolucoes {
public:
    // The diagnosis whose faults are listed; null when there is none.
    using TDiagnosticoAtual = std::function<const TClassDiagnostico*()>;

    TLogicaSolucoes(const TClass_RestLib& rest, TVistaSolucoes& vista, TSolucoesFalha& solucoes,
                    TDiagnosticoAtual diagnostico,
                    const TEstadoLoginNorvia& login = LoginNorviaAtual());
    TLogicaSolucoes(const TLogicaSolucoes&) = delete;
    TLogicaSolucoes& operator=(const TLogicaSolucoes&) = delete;

    // A diagnosis starts: the tutorial's tips are due again, each once in it.
    void NovoDiagnostico();
    // The list was rebuilt: each line's fault as the JSON of its record, empty for a line
    // without a fault. A check still running for the old list is dropped.
    void NovaLista(QStringList linhas);
    // tmrVerificaSolucaoFalhas: asks the service and sets the icons.
    void VerificaSolucoes();
    // A click on a line: its details, or the login request first without a company.
    void SelecionaLinha(int linha);
    void CarregaDetalheFalha(int linha);
    // The arrows: the neighbouring fault line, wrapping at both ends.
    void Anterior() { Move(-1); }
    void Proxima() { Move(+1); }
    // The like button of a solution line.
    void AlternaLike(int indice);
    // The editor stored a solution: the lines again from the shared list.
    void SolucoesAlteradas();
    // "Não mostrar novamente" on a tip: the setting is written off, no tip comes again.
    void NaoMostrarDicas();

    bool ServidorOK() const { return FServidorOK; }
    int LinhaAtual() const { return FLinhaAtual; }
    // FEventSolicitaLogin: the hub logs in, then calls CarregaDetalheFalha with the line.
    void SetEvent_SolicitaLogin(std::function<void(int linha)> evento) {
        FEvent_SolicitaLogin = std::move(evento);
    }

private:
    // The line's fault; nothing for a message line or a record that does not read.
    std::optional<TClassFalhaDTB> FalhaDaLinha(int linha) const;
    // Raises Falha when a fault line does not read.
    TClassListaFalhaObj ListaConsulta(const TClassDiagnostico* diagnostico);
    // Whether the service may be asked: the terms "DICAS" answered (accepted when they were
    // never answered).
    bool TermosDicas(qint64 empresa);
    void MontaIcones(const std::optional<TClassListaFalhaObjQtd>& resposta,
                     const TClassListaFalhaObj& consulta);
    void Move(int passo);
    qint64 Empresa() const;
    // Clears the tip's once-per-diagnosis flag and says whether it is to be shown.
    static bool DicaDevida(bool& devida);

    const TClass_RestLib& FRest;
    TVistaSolucoes& FVista;
    TSolucoesFalha& FSolucoes;
    TDiagnosticoAtual FDiagnostico;
    const TEstadoLoginNorvia& FLogin;
    std::function<void(int)> FEvent_SolicitaLogin;
    QStringList FLinhas;
    bool FServidorOK = false;
    // The first detail view of this list is still to come (writes the access log and may
    // bring the route tips).
    bool FDicasPrimeiraVez = true;
    // Each tip of the tutorial is due once per diagnosis (NovoDiagnostico).
    bool FDicaListaDevida = true;
    bool FDicaRotaDevida = true;
    int FLinhaAtual = -1;
    TDetalheFalha FDetalhe;
    // Bumped by every new list: a check that comes back to another list is dropped.
    int FGeracao = 0;
    // The service calls run a local event loop: the screen may go away meanwhile.
    std::shared_ptr<bool> FVida = std::make_shared<bool>(true);
};

} // namespace travenix
