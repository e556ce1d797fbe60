/*
 * Keeps the one program-wide login state in a function-local static and hands out pointers into
 * its optional records, null while a record is not loaded.
 */
#include "cloud/login/estado_login.h"

namespace travenix {

void TEstadoLoginNorvia::Descarrega() {
    Empresa.reset();
    Operador.reset();
    Scanners.reset();
}

TEstadoLoginNorvia& LoginNorviaAtual() {
    static TEstadoLoginNorvia estado;
    return estado;
}

const TClassNVEmpresa* EmpresaLogada() {
    const auto& empresa = LoginNorviaAtual().Empresa;
    // The pointer aims inside the static state, so it goes stale once Descarrega or a reload
    // resets the record.
    return empresa ? &*empresa : nullptr;
}

const TClassNVUsuario* OperadorLogado() {
    const auto& operador = LoginNorviaAtual().Operador;
    return operador ? &*operador : nullptr;
}

const TListaNVScanners* ScannersEmpresa() {
    const auto& scanners = LoginNorviaAtual().Scanners;
    return scanners ? &*scanners : nullptr;
}

} // namespace travenix
