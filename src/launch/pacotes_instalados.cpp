/*
 * Loads the installed packages' list from the zips folder. Dados combines that list with the
 * program context's settings into the script check's data.
 */
#include "launch/pacotes_instalados.h"

#include "context/program_context.h"
#include "update/atualizacao.h"
#include "update/lista_zip_info.h"

namespace travenix {

TPacotesInstalados::TPacotesInstalados(const TContextoPrograma& AContexto) : FContexto(AContexto) {}

TPacotesInstalados::~TPacotesInstalados() = default;

TDadosVerificacaoScript TPacotesInstalados::Dados() {
    // Each call reloads the list. ListaZip points into FLista, so it stays valid only until the
    // next call or until this object is destroyed.
    FLista = TLista_ZipInfo::LoadFromFile(FContexto.PastaZips + ArquivoZinfoCrc);
    TDadosVerificacaoScript dados;
    dados.ListaZip = FLista.get();
    dados.ServicePackLista = SP(FLista.get(), FContexto.PastaZips);
    dados.PastaZips = FContexto.PastaZips;
    dados.ModoTeste = FContexto.ModoTeste;
    dados.PastaScriptsTeste = FContexto.PastaScriptsTeste;
    dados.InternetDisponivel = FContexto.InternetDisponivel;
    return dados;
}

} // namespace travenix
