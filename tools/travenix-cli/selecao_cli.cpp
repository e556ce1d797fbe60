/*
 * Builds the selection that the selection screen would leave for a model-system pair taken from
 * the command line. It first checks that the pair has association groups, then names the vehicle
 * from the model's row, sets both IDs and loads the groups. It then walks the categories to find
 * the one whose system list holds the system, and copies the device model codes. Last, it stores
 * the pair's adapters in `escolhido` and checks `adaptador` against them; a usage problem comes
 * back as text, and nullopt means the selection is ready.
 */
#include "selecao_cli.h"

#include "selection/busca_entre_listas.h"
#include "selection/listas_selecao.h"
#include "selection/selecao_atual.h"

#include <algorithm>

namespace travenix {

namespace {

// Category and system of the pair, through the lists the user walks down.
void AplicaSistema(TDmTravenix& dm, const TOpcoesCatalogo& opcoes, TSelecaoAtual& selecao) {
    const TListaCatalogo categorias =
        CarregaLista(TTipoLista::Categorias, dm, opcoes, selecao, QString());
    for (const TItemLista& categoria : categorias.Itens) {
        // Each category is tried on a copy, so a category whose system list lacks the pair's
        // system leaves `selecao` untouched.
        TSelecaoAtual naCategoria = selecao;
        naCategoria.Aplica(categoria.Linha);
        const TListaCatalogo sistemas =
            CarregaLista(TTipoLista::Sistemas, dm, opcoes, naCategoria, QString());
        const auto item = std::ranges::find_if(sistemas.Itens, [&](const TItemLista& i) {
            return i.Linha.SistemaID == selecao.SistemaID;
        });
        // The first category that lists the system wins, and both of its rows go onto the real
        // selection; when no category lists it, the selection keeps the texts it already had.
        if (item != sistemas.Itens.end()) {
            selecao.Aplica(categoria.Linha);
            selecao.Aplica(item->Linha);
            return;
        }
    }
}

QString ListaAdaptadores(const std::vector<TAdaptadorCatalogo>& adaptadores) {
    QStringList nomes;
    for (const TAdaptadorCatalogo& a : adaptadores)
        nomes << QString::number(a.Id) + u' ' + a.Nome;
    return nomes.join(QStringLiteral(", "));
}

} // namespace

std::optional<QString> SelecionaSistemaCli(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                           qint64 modelo, qint64 sistema,
                                           std::optional<qint64> adaptador, TSelecaoAtual& selecao,
                                           TSistemaCli& escolhido) {
    TGruposAssociacao grupos;
    // A pair with no association groups is the one case treated as absent from the catalogue.
    if (!GruposAssociacao(dm, opcoes, modelo, sistema, grupos))
        return QStringLiteral("the catalogue has no system %1 for model %2")
            .arg(sistema)
            .arg(modelo);
    // Named as the lists name them, for the diagnosis record and its report.
    if (const auto veiculo = LinhaDoModelo(dm, opcoes, modelo))
        selecao.Aplica(*veiculo);
    // The IDs must be set before the groups load and before AplicaSistema, which matches systems
    // against `selecao.SistemaID`.
    selecao.ModeloID = modelo;
    selecao.SistemaID = sistema;
    selecao.CarregaGruposAssociacao(dm, opcoes);
    AplicaSistema(dm, opcoes, selecao);
    const TModelosDispositivo codigos = ModelosDispositivo(dm, modelo, sistema);
    selecao.ModeloCF = codigos.ModeloCF;
    selecao.ModeloFlx = codigos.ModeloFLX;

    // The adapters are stored before any check, so `escolhido` is filled even when an error text
    // comes back.
    escolhido.Adaptadores = AdaptadoresSistema(dm, modelo, sistema);
    const auto& adaptadores = escolhido.Adaptadores;
    if (!adaptador) {
        // Without --adapter, only two or more adapters is an error; zero or one passes.
        if (adaptadores.size() >= 2)
            return QStringLiteral("system %1 of model %2 runs with one of two adapters, give "
                                  "--adapter: %3")
                .arg(sistema)
                .arg(modelo)
                .arg(ListaAdaptadores(adaptadores));
        return std::nullopt;
    }
    // A given id must equal one adapter's Id; with an empty list the message says "it has none"
    // instead of listing adapters.
    if (std::ranges::none_of(adaptadores,
                             [&](const TAdaptadorCatalogo& a) { return a.Id == *adaptador; }))
        return QStringLiteral("--adapter %1 is not an adapter of system %2 of model %3: %4")
            .arg(*adaptador)
            .arg(sistema)
            .arg(modelo)
            .arg(adaptadores.empty() ? QStringLiteral("it has none")
                                     : ListaAdaptadores(adaptadores));
    return std::nullopt;
}

} // namespace travenix
