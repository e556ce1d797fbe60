#include "params/logica_param_lista.h"

#include "params/disposicao_listas.h"

namespace travenix {

namespace {

template <class TLista>
QList<TLinhaParametro> LinhasDisponiveis(const TLista& lista, QList<quint32>& listados) {
    QList<TLinhaParametro> linhas;
    listados.clear();
    for (const auto& parametro : lista) {
        // The checkmark shows the parameter's choice: a fresh list starts with none chosen.
        parametro->SetSelecionado(false);
        if (!parametro->Disponivel())
            continue;
        linhas.append({parametro->ID(), TituloComUnidade(*parametro)});
        listados.append(parametro->ID());
    }
    return linhas;
}

} // namespace

TLogicaParamLista::TLogicaParamLista(TListaParametrosVG& ACVG, TListaParametros& ASVG,
                                     TVistaParamLista& vista)
    : FCVG(ACVG), FSVG(ASVG), FVista(vista) {}

void TLogicaParamLista::IniciaTela() {
    const QList<TLinhaParametro> cvg = LinhasDisponiveis(FCVG, FListadosCVG);
    const QList<TLinhaParametro> svg = LinhasDisponiveis(FSVG, FListadosSVG);
    FVista.PreencheLista(TListaParam::lpCVG, cvg);
    FVista.PreencheLista(TListaParam::lpSVG, svg);
    FVista.Disposicao(DisposicaoListas(!cvg.isEmpty(), !svg.isEmpty()));
    FVista.SwitchTodos(TListaParam::lpCVG, false);
    FVista.SwitchTodos(TListaParam::lpSVG, false);
    FListaIniciada = true;
}

void TLogicaParamLista::ClicaLinha(TListaParam lista, quint32 id) {
    TClassParametro* parametro = Listados(lista).contains(id) ? Parametro(lista, id) : nullptr;
    if (!parametro)
        return;
    const bool marcado = !parametro->Selecionado();
    parametro->SetSelecionado(marcado);
    FVista.MarcaLinha(lista, id, marcado ? TMarcaLinha::mlMarcada : TMarcaLinha::mlDesmarcada);
}

// Only the lines on the list: a parameter the vehicle does not offer is not on it, and must
// not be read because a switch was turned.
void TLogicaParamLista::Todos(TListaParam lista, bool ligado) {
    for (const quint32 id : Listados(lista)) {
        TClassParametro* parametro = Parametro(lista, id);
        // The session reloads its lists for another system before the tab is filled again.
        if (!parametro)
            continue;
        parametro->SetSelecionado(ligado);
        FVista.MarcaLinha(lista, id,
                          ligado ? TMarcaLinha::mlMarcadaTodos : TMarcaLinha::mlDesmarcada);
    }
}

void TLogicaParamLista::IniciaContinuo() {
    if (!FCVG.TemParamSelecionado() && !FSVG.TemParamSelecionado()) {
        FVista.Mensagem(QStringLiteral("Atencao"), QStringLiteral("NenhumParamSelecionado"));
        return;
    }
    if (FEvent_IniciaContinuo)
        FEvent_IniciaContinuo();
}

TClassParametro* TLogicaParamLista::Parametro(TListaParam lista, quint32 id) const {
    if (lista == TListaParam::lpCVG)
        return FCVG.GetParamByID(id);
    return FSVG.GetParamByID(id);
}

QList<quint32>& TLogicaParamLista::Listados(TListaParam lista) {
    return lista == TListaParam::lpCVG ? FListadosCVG : FListadosSVG;
}

} // namespace travenix
