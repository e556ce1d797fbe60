#pragma once

#include "cloud/nv_empresa.h"
#include "cloud/nv_scanner.h"
#include "cloud/nv_usuario.h"

#include <QString>
#include <optional>

namespace travenix {

// Who is logged in to Norvia. The program counts as logged in while a company is loaded.
struct TEstadoLoginNorvia {
    QString Email; // as typed at login
    QString Senha; // as typed; sent Base64 by the client, never written in clear text
    bool ManterConectado = false;
    std::optional<TClassNVEmpresa> Empresa;
    std::optional<TClassNVUsuario> Operador;
    std::optional<TListaNVScanners> Scanners;
    // The translation of "lbl_CadastrarEmpresa", set when the Norvia screen is first created:
    // a company still carrying it as its legal name has not filled in its data.
    QString NomeEmpresaProvisorio;

    bool Logado() const { return Empresa.has_value(); }
    // Drops company, operator and devices: logged out.
    void Descarrega();
};

// The program's one login state.
TEstadoLoginNorvia& LoginNorviaAtual();

// The logged company, operator and device list of the program; null when not loaded.
const TClassNVEmpresa* EmpresaLogada();
const TClassNVUsuario* OperadorLogado();
const TListaNVScanners* ScannersEmpresa();

} // namespace travenix
