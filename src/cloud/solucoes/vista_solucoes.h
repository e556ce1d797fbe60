#pragma once

#include "cloud/falhas_nuvem.h"
#include "cloud/login/vista_norvia.h"

#include <QString>

namespace travenix {

// The detail view's title and bottom bar.
struct TDetalheFalha {
    QString Codigo;     // lblCodDesc
    QString Descricao;  // lblDescricao
    QString Contador;   // lblQtdFalhas: "Total de falhas: 001 / 003"
    bool Setas = false; // previous and next: only with more than one recorded fault
};

// What the fault solutions need from the fault frame, besides the status box and the dialogs.
// Lines are the fault list's lines by index.
class TVistaSolucoes : public TVistaNorvia {
public:
    // The cloud icon of a line: the service knows solutions for its fault, or not.
    virtual void IconeLinha(int linha, bool comSolucoes) = 0;
    // The line the detail view shows (the arrows move it).
    virtual void SelecionaLinha(int linha) = 0;
    // Shows the detail tab with these texts and solution lines.
    virtual void MostraDetalhe(const TDetalheFalha& detalhe,
                               const TClassListaSolucoesComEmpresaObj& solucoes) = 0;
    // One solution line after its like changed.
    virtual void AtualizaSolucao(int indice, const TClassSolucaoComEmpresaViewModel& solucao) = 0;
    // The tutorial's tips: over the fault list, at the first line (its height) and its cloud
    // icon; over the detail view, at the like, add-solution and search buttons. Neither waits
    // for the user; "Não mostrar novamente" comes back as NaoMostrarDicas.
    virtual void MostraDicasLista() = 0;
    virtual void MostraDicasRota() = 0;
};

// What the solution editor's logic needs from `TfrmNVSolucoes`.
class TVistaNovaSolucao : public TVistaNorvia {
public:
    // Empties the memo and shows the editor's page with these texts, the memo focused.
    virtual void MostraEditor(const QString& titulo, const QString& falha,
                              const QString& botaoSalvar) = 0;
    virtual void Contador(const QString& texto) = 0;
    virtual void EscondeBotaoSalvar() = 0;
    // FEvent_Result: 1 saved, 2 cancelled.
    virtual void Resultado(int codigo) = 0;
};

} // namespace travenix
