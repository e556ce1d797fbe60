/*
 * Builds a new history record from the current selection. The device serial, the index, the
 * service pack and the firmware go to the constructor. The company, the user and each vehicle and
 * system field of the selection are then copied through setters.
 */
#include "launch/novo_diagnostico.h"

namespace travenix {

std::unique_ptr<TClassDiagnostico> NovoDiagnostico(const TSelecaoAtual& selecao, quint32 indice,
                                                   quint32 empresaID, quint32 usuarioID) {
    auto d = std::make_unique<TClassDiagnostico>(selecao.NrSerie, indice, selecao.ServicePack,
                                                 selecao.VersaoFirmware);
    d->SetEmpresaID(empresaID);
    d->SetUsuarioID(usuarioID);
    d->SetMontadoraID(static_cast<int>(selecao.MontadoraID));
    d->SetMontadoraDesc(selecao.MontadoraDesc);
    d->SetGrupoID(static_cast<int>(selecao.GrupoID));
    d->SetGrupoDesc(selecao.GrupoDesc);
    d->SetModeloID(static_cast<int>(selecao.ModeloID));
    d->SetModeloDesc(selecao.ModeloDesc);
    d->SetModeloFlx(static_cast<int>(selecao.ModeloFlx));
    d->SetModeloCF(static_cast<int>(selecao.ModeloCF));
    d->SetSiglaID(selecao.SiglaID);
    d->SetSiglaDesc(selecao.SiglaDesc);
    d->SetSistemaID(static_cast<int>(selecao.SistemaID));
    d->SetSistemaSimplesDesc(selecao.SistemaSimplesDesc);
    d->SetSistemaDesc(selecao.SistemaDesc);
    d->SetDe(selecao.De);
    d->SetAte(selecao.Ate);
    d->SetAdaptadorID(static_cast<int>(selecao.AdaptadorID));
    d->SetAdaptadorDesc(selecao.AdaptadorDesc);
    d->SetAdaptadorProg(selecao.AdaptadorProg);
    // This is always set to true, whatever the selection holds.
    d->SetComunicou(true);
    return d;
}

} // namespace travenix
