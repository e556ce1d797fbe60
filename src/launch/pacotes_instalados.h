#pragma once

#include "launch/verificacao_script.h"

#include <memory>

namespace travenix {

struct TContextoPrograma;

// The installed package list and the folders the script check works from. The list is read
// anew for each check: an update run in between may have replaced it.
class TPacotesInstalados {
public:
    explicit TPacotesInstalados(const TContextoPrograma& AContexto);
    ~TPacotesInstalados();

    // The device's fields are left for the caller; the list stays owned here.
    TDadosVerificacaoScript Dados();

private:
    const TContextoPrograma& FContexto;
    std::unique_ptr<TLista_ZipInfo> FLista;
};

} // namespace travenix
