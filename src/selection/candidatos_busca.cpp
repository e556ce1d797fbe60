/*
 * Builds the candidate diagnoses for the automatic search and decides whether to offer it.
 * MontaCandidatos walks a systems query and makes one TClassDiagnostico per row. The vehicle comes
 * from the current selection; the system, the device model codes and, when one is found, the
 * adapter come from the catalogue. CandidatosDaLista picks the query by list type, and
 * OfereceBuscaAutomatica counts the candidates that carry an adapter programming.
 */
#include "selection/candidatos_busca.h"

#include "database/catalogo_nomes.h"
#include "database/catalogo_selecao.h"
#include "database/catalogo_sistema.h"
#include "selection/selecao_atual.h"

namespace travenix {

std::unique_ptr<TListaDiagnosticos> MontaCandidatos(TDmTravenix& dm, const TSelecaoAtual& selecao,
                                                    TQuery& sistemas, TTipoListaDiagnostico tipo) {
    auto lista = std::make_unique<TListaDiagnosticos>(tipo);
    // First() rewinds, so a query the list has already walked for its own display is read again
    // from its first row.
    for (sistemas.First(); !sistemas.Eof(); sistemas.Next()) {
        auto candidato = std::make_unique<TClassDiagnostico>(
            selecao.NrSerie, 9999, selecao.ServicePack, selecao.VersaoFirmware);
        // The selection's ids are narrowed to int for the diagnosis setters.
        candidato->SetMontadoraID(static_cast<int>(selecao.MontadoraID));
        candidato->SetMontadoraDesc(selecao.MontadoraDesc);
        candidato->SetGrupoID(static_cast<int>(selecao.GrupoID));
        candidato->SetGrupoDesc(selecao.GrupoDesc);
        candidato->SetModeloID(static_cast<int>(selecao.ModeloID));
        candidato->SetModeloDesc(selecao.ModeloDesc);
        const qint64 sistema = sistemas.FieldByName(QStringLiteral("ID_SISTEMA")).AsInteger();
        const QString nome = sistemas.FieldByName(QStringLiteral("NOME_SISTEMA")).AsString();
        const QString categoria = sistemas.FieldByName(QStringLiteral("NOME_SIGLA")).AsString();
        const QString de = sistemas.FieldByName(QStringLiteral("ANO_DE")).AsString();
        const QString ate = sistemas.FieldByName(QStringLiteral("ANO_ATE")).AsString();
        // Device model codes are looked up for each model and system pair.
        const TModelosDispositivo codigos = ModelosDispositivo(dm, selecao.ModeloID, sistema);
        candidato->SetModeloCF(static_cast<int>(codigos.ModeloCF));
        candidato->SetModeloFlx(static_cast<int>(codigos.ModeloFLX));
        candidato->SetSiglaID(sistemas.FieldByName(QStringLiteral("ID_SIGLA")).AsString());
        candidato->SetSiglaDesc(categoria);
        candidato->SetSistemaID(static_cast<int>(sistema));
        candidato->SetSistemaSimplesDesc(nome);
        // The category and name are joined by DescricaoSistema, then the year range from FaixaAnos
        // is appended.
        candidato->SetSistemaDesc(DescricaoSistema(categoria, nome) + FaixaAnos(de, ate));
        candidato->SetDe(de);
        candidato->SetAte(ate);
        // When no adapter is found, the candidate's adapter fields stay as its constructor left
        // them, and it adds no programming to the count below.
        if (const auto adaptador = AdaptadorCandidato(dm, selecao.ModeloID, sistema)) {
            candidato->SetAdaptadorID(static_cast<int>(adaptador->Id));
            candidato->SetAdaptadorDesc(adaptador->Nome);
            candidato->SetAdaptadorImg(adaptador->Arquivo);
            candidato->SetAdaptadorProg(adaptador->Programacao);
        }
        lista->Add(std::move(candidato));
    }
    return lista;
}

std::unique_ptr<TListaDiagnosticos> CandidatosDaLista(TTipoLista tipo, TDmTravenix& dm,
                                                      const TOpcoesCatalogo& opcoes,
                                                      const TSelecaoAtual& selecao,
                                                      const TListaCatalogo& lista) {
    // The categories list gets a query of all the model's systems, built here; the systems list
    // reuses its own query; any other list gets nullptr.
    if (tipo == TTipoLista::Categorias)
        return MontaCandidatos(dm, selecao, *ListaTodosSistemas(dm, opcoes, selecao.ModeloID),
                               TTipoListaDiagnostico::ldBuscaAutomaticaCategoria);
    if (tipo == TTipoLista::Sistemas)
        return MontaCandidatos(dm, selecao, *lista.Consulta,
                               TTipoListaDiagnostico::ldBuscaAutomaticaSistema);
    return nullptr;
}

bool OfereceBuscaAutomatica(const TListaDiagnosticos* candidatos) {
    // A null list offers nothing.
    if (!candidatos)
        return false;
    int comProgramacao = 0;
    for (int i = 0; i < candidatos->Count(); ++i)
        if (!candidatos->Items(i)->AdaptadorProg().isEmpty())
            ++comProgramacao;
    // At least two candidates with a programming are needed; a single one does not offer the
    // search.
    return comProgramacao > 1;
}

} // namespace travenix
