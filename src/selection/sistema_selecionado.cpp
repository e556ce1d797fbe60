/*
 * Describes what the chosen-system tab shows for the selection's model-system pair: the connector
 * location, up to two adapters with their picture paths, and which option buttons are on.
 * DescreveSistema reads the connector, then the adapters, and only then sets Lido, so a read that
 * throws leaves no result. The option buttons come from the association groups the selection must
 * already hold.
 */
#include "selection/sistema_selecionado.h"

#include "database/catalogo_sistema.h"
#include "i18n/dicionario.h"

namespace travenix {

namespace {

void LeConector(TDmTravenix& dm, const TSelecaoAtual& selecao, const QString& pastaDados,
                TSistemaSelecionado& sistema) {
    const auto q = LocalConector(dm, selecao.ModeloID, selecao.SistemaID);
    // An empty result reads as a null value, which hides the tab just as "--" does.
    const QVariant valor = q->IsEmpty() ? QVariant() : q->Fields(0).Value();
    const QString local = valor.toString();
    sistema.Localizacao = !valor.isNull() && local != QStringLiteral("--");
    if (!sistema.Localizacao)
        return;
    // "+" gives a fixed text and no picture; any other value names a picture, e.g. "12" gives
    // pastaDados + "localizacao/LOC_GEN_12.png", so pastaDados must end with its separator.
    if (local == QStringLiteral("+"))
        sistema.TextoLocalizacao =
            QStringLiteral("A localização do conector depende da carroceria.");
    else
        sistema.ImagemLocalizacao =
            pastaDados + QStringLiteral("localizacao/LOC_GEN_") + local + QStringLiteral(".png");
}

void LeAdaptadores(TDmTravenix& dm, const TSelecaoAtual& selecao, const QString& pastaDados,
                   TSistemaSelecionado& sistema) {
    const auto adaptadores = AdaptadoresSistema(dm, selecao.ModeloID, selecao.SistemaID);
    // A second adapter counts when it names a picture or itself.
    const bool doisAdaptadores = adaptadores.size() > 1 && (!adaptadores[1].Arquivo.isEmpty() ||
                                                            !adaptadores[1].Nome.isEmpty());
    // With three adapters whose second has neither picture nor name, one is shown; with a named
    // second, two, and the third never; with none, the loop does not run and the titles are
    // "Adaptador" and empty.
    const size_t quantos = doisAdaptadores ? 2 : std::min<size_t>(adaptadores.size(), 1);
    for (size_t i = 0; i < quantos; ++i) {
        const TAdaptadorCatalogo& a = adaptadores[i];
        // An adapter without its own picture shows the default "OBD.png".
        const QString arquivo = a.Arquivo.isEmpty() ? QStringLiteral("OBD.png") : a.Arquivo;
        sistema.Adaptadores.push_back(
            {a.Id, a.Nome, pastaDados + QStringLiteral("adaptadores/") + arquivo});
    }
    const QString adaptador = Traduz(QStringLiteral("Adaptador"));
    sistema.TituloAdaptador1 = doisAdaptadores ? adaptador + QStringLiteral(" 1") : adaptador;
    sistema.TituloAdaptador2 = doisAdaptadores ? adaptador + QStringLiteral(" 2") : QString();
}

} // namespace

TSistemaSelecionado DescreveSistema(TDmTravenix& dm, const TSelecaoAtual& selecao,
                                    const QString& pastaDados) {
    TSistemaSelecionado sistema;
    LeConector(dm, selecao, pastaDados, sistema);
    LeAdaptadores(dm, selecao, pastaDados, sistema);
    sistema.Lido = true;
    HabilitaOpcoes(sistema, selecao);
    return sistema;
}

void HabilitaOpcoes(TSistemaSelecionado& sistema, const TSelecaoAtual& selecao) {
    sistema.Falhas = selecao.IDGrupoFalhas != 0 || selecao.IDGrupoFalhasGen != 0;
    sistema.Atuadores = selecao.IDGrupoAtuadores != 0;
    sistema.Ajustes = selecao.IDGrupoAjustes != 0;
    sistema.Parametros = selecao.IDGrupoParametros != 0 || selecao.IDGrupoVisualGraph != 0;
}

} // namespace travenix
