/*
 * Copies catalogue query results into the session's model objects for one model-system pair. Each
 * Carrega function empties its list, asks the catalogue layer for rows and builds one owned object
 * per row. PreencheParametro fills the fields shared by plain, visual-graph and test parameters,
 * and PreencheAcoes builds actuator tests and adjustments, each with its own list of watched
 * parameters. CarregaCatalogoSistema clears all five lists, resolves the pair's association
 * groups, then loads the lists in a fixed order.
 */
#include "diagnosis/session/carrega_catalogo.h"

namespace travenix {

namespace {

// The catalogue keeps wide integers; the session's objects use the sizes the device uses.
template <class Parametro>
void PreencheParametro(const TParametroCatalogo& origem, Parametro& parametro) {
    // The casts narrow to the device's widths; static_cast keeps only the low bits of a larger
    // number.
    parametro.SetGrupoID(static_cast<quint16>(origem.GrupoID));
    parametro.SetID(static_cast<quint32>(origem.ID));
    parametro.SetIndice(static_cast<quint16>(origem.Indice));
    parametro.SetTitulo(origem.Titulo);
    parametro.SetAbreviacao(origem.Abreviacao);
    parametro.SetCategoriaStr(origem.CategoriaStr);
    // A parameter without a unit keeps its default-constructed unit, whose title is empty, so
    // TituloComUnidade adds no brackets.
    if (origem.Unidade)
        parametro.AddUnidade(static_cast<quint32>(origem.Unidade->ID), origem.Unidade->Titulo);
}

// Shared by actuators and adjustments, which the catalogue returns as the same row type.
void PreencheAcoes(const std::vector<TAcaoCatalogo>& acoes, TListaAtuadoresAjustes& lista) {
    for (const auto& acao : acoes) {
        // Each test owns its items and the parameters inside them, so they are freed with the
        // list.
        auto item = std::make_unique<TClassAtuadorAjuste>();
        item->SetID(static_cast<int>(acao.ID));
        item->SetTitulo(acao.Titulo);
        item->SetIniciaExecutando(static_cast<quint8>(acao.IniciaExecutando));
        item->SetEsperaCmdSaida(static_cast<quint8>(acao.EsperaCmdSaida));
        item->SetEntradaDados(static_cast<quint8>(acao.EntradaDados));
        item->SetComandoID(static_cast<quint32>(acao.ComandoID));
        item->SetComandoOn(acao.ComandoOn);
        item->SetComandoOff(acao.ComandoOff);
        item->SetComandoAdd(acao.ComandoAdd);
        // Watched parameters keep the order of the rows; the session registers them on the device
        // one by one when a test starts.
        for (const auto& origem : acao.Parametros) {
            auto parametro = std::make_unique<TClassParametro>();
            PreencheParametro(origem, *parametro);
            item->ListaParam().Add(std::move(parametro));
        }
        lista.Add(std::move(item));
    }
}

} // namespace

void CarregaFalhasDTB(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                      const TGruposAssociacao& grupos, TListaFalhasDTB& lista) {
    // The query takes both fault groups of the pair together.
    lista.Clear();
    for (const auto& origem :
         FalhasDoSistema(dm, opcoes, grupos.GrupoFalhas, grupos.GrupoFalhasGen)) {
        auto falha = std::make_unique<TClassFalhaDTB>();
        falha->SetGrupoID(static_cast<quint32>(origem.GrupoID));
        falha->SetFalhaID(static_cast<quint32>(origem.FalhaID));
        falha->SetCodHexa(origem.CodHexa);
        falha->SetFalhaPC(origem.FalhaPC);
        falha->SetScannerID(origem.ScannerID);
        falha->SetTituloID(static_cast<quint32>(origem.TituloID));
        falha->SetDescricao(origem.Descricao);
        lista.Add(std::move(falha));
    }
}

void CarregaParametros(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                       qint64 idSistema, TListaParametros& lista) {
    lista.Clear();
    for (const auto& origem : ParametrosDoSistema(dm, opcoes, idModelo, idSistema)) {
        auto parametro = std::make_unique<TClassParametro>();
        PreencheParametro(origem, *parametro);
        lista.Add(std::move(parametro));
    }
}

void CarregaParametrosVG(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                         qint64 idSistema, TListaParametrosVG& lista) {
    lista.Clear();
    for (const auto& origem : ParametrosGraficoDoSistema(dm, opcoes, idModelo, idSistema)) {
        auto parametro = std::make_unique<TClassParametroVG>();
        PreencheParametro(origem, *parametro);
        // The limits are copied as they are, as doubles, with no check that the lower one is below
        // the upper.
        parametro->SetLimiteInferior(origem.LimiteInferior);
        parametro->SetLimiteSuperior(origem.LimiteSuperior);
        // Marks these as visual-graph parameters; plain ones keep VisualGraph false, the field's
        // default.
        parametro->SetVisualGraph(true);
        lista.Add(std::move(parametro));
    }
}

void CarregaAtuadores(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 grupoAtuadores,
                      TListaAtuadoresAjustes& lista) {
    lista.Clear();
    PreencheAcoes(AtuadoresDoGrupo(dm, opcoes, grupoAtuadores), lista);
}

void CarregaAjustes(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 grupoAjustes,
                    TListaAtuadoresAjustes& lista) {
    lista.Clear();
    PreencheAcoes(AjustesDoGrupo(dm, opcoes, grupoAjustes), lista);
}

void CarregaCatalogoSistema(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, qint64 idModelo,
                            qint64 idSistema, const TListasSessao& listas) {
    // Cleared here as well because the early return below would skip the Carrega calls that clear
    // each list.
    listas.FalhasDTB.Clear();
    listas.ParametrosSVG.Clear();
    listas.ParametrosCVG.Clear();
    listas.Atuadores.Clear();
    listas.Ajustes.Clear();
    TGruposAssociacao grupos;
    // GruposAssociacao fills grupos and reports whether the pair has an association; false ends
    // the load with every list empty.
    if (!GruposAssociacao(dm, opcoes, idModelo, idSistema, grupos))
        return;
    // Fault lists and tests use the groups, while both parameter lists query by model and system
    // directly.
    CarregaFalhasDTB(dm, opcoes, grupos, listas.FalhasDTB);
    CarregaParametros(dm, opcoes, idModelo, idSistema, listas.ParametrosSVG);
    CarregaParametrosVG(dm, opcoes, idModelo, idSistema, listas.ParametrosCVG);
    // Actuators and adjustments each query their own group.
    CarregaAtuadores(dm, opcoes, grupos.GrupoAtuadores, listas.Atuadores);
    CarregaAjustes(dm, opcoes, grupos.GrupoAjustes, listas.Ajustes);
}

} // namespace travenix
