#pragma once

#include "cloud/nv_empresa.h"
#include "cloud/nv_usuario.h"

#include <QString>
#include <vector>

namespace travenix {

// The placeholder values of a company or operator that has not filled in its data: the
// translations of "lbl_CadastrarEmpresa", "lbl_CadastrarOperador" and "lbl_Indefinido".
struct TTextosProvisorios {
    QString Empresa;
    QString Operador;
    QString Indefinido;
};

// The postal code of a company without one.
inline const QString CepProvisorio = QStringLiteral("00000-000");

// An edit that may stand for a placeholder: never shown as text, the placeholder is its grey
// prompt and its tag text, and an edit left empty saves it back.
struct TCampoNorvia {
    QString Texto;
    QString Provisorio;

    bool operator==(const TCampoNorvia&) const = default;
};

// One phone frame: shown stands for an active phone, hidden for one deleted.
struct TTelefoneTela {
    QString DDI;
    QString DDD;
    QString Telefone;
    bool Visivel = true;

    bool operator==(const TTelefoneTela&) const = default;
};

// The company page's edits. Estado is empty while no state is selected.
struct TTelaEmpresa {
    QString CNPJ;
    TCampoNorvia Razao;
    TCampoNorvia CEP;
    TCampoNorvia Endereco;
    TCampoNorvia Bairro;
    TCampoNorvia Cidade;
    QString Numero;
    QString Complemento;
    QString Email;
    QString Site;
    QString Estado;
    std::vector<TTelefoneTela> Telefones;
};

// The operator page's edits; the password as typed.
struct TTelaOperador {
    QString CPF;
    TCampoNorvia Nome;
    QString Senha;
};

// The 27 state codes of the state box, in its order.
const QStringList& EstadosBrasil();

TTelaEmpresa TelaDaEmpresa(const TClassNVEmpresa& AEmpresa, const TTextosProvisorios& ATextos);
// Whether the edits differ from the company: the CNPJ, a placeholder edit that is filled and
// differs, a plain edit, a selected state, or the phones the shown frames stand for (so that
// deleting a phone alone is a change).
bool EmpresaAlterada(const TClassNVEmpresa& AEmpresa, const TTelaEmpresa& ATela);
// Copies the edits (not the CNPJ, which is validated first) into the company; the phones of
// hidden frames, and those no shown frame stands for any more (a number edited in its frame),
// are removed.
void CopiaParaEmpresa(const TTelaEmpresa& ATela, TClassNVEmpresa& AEmpresa);

TTelaOperador TelaDoOperador(const TClassNVUsuario& AOperador, const TTextosProvisorios& ATextos);
bool OperadorAlterado(const TClassNVUsuario& AOperador, const TTelaOperador& ATela);

} // namespace travenix
