#pragma once

#include "diagnosis/model/lista_parametros.h"
#include "diagnosis/model/valores_teste.h"

#include <QByteArray>
#include <memory>

namespace travenix::teste {

// A parameter as the catalogue and the device leave it: selected for the list, its format
// known.
template <class Lista>
auto* AddParametro(Lista& lista, quint32 id, const QString& titulo, quint8 formato,
                   bool selecionado = true) {
    using Param = std::remove_pointer_t<decltype(lista.Items(0))>;
    auto p = std::make_unique<Param>();
    p->SetID(id);
    p->SetTitulo(titulo);
    p->SetFormato(formato);
    p->SetSelecionado(selecionado);
    return lista.Add(std::move(p));
}

inline TClassParametroVG* AddParametroVG(TListaParametrosVG& lista, quint32 id,
                                         const QString& titulo, quint8 formato, double lo,
                                         double hi) {
    TClassParametroVG* p = AddParametro(lista, id, titulo, formato);
    p->SetVisualGraph(true);
    p->SetLimiteInferior(lo);
    p->SetLimiteSuperior(hi);
    return p;
}

inline void ValorNumero(TClassParametro& p, float numero) {
    p.SetValue(HexaDeSingle(numero));
}

// A text sent as the device does: three characters a chunk, FFh marking that more follow.
inline void ValorTexto(TClassParametro& p, const QByteArray& texto) {
    QByteArray resto = texto;
    while (resto.size() > 3) {
        p.SetValue(BytesToHexa(resto.left(3) + '\xFF'));
        resto.remove(0, 3);
    }
    p.SetValue(BytesToHexa(resto.leftJustified(4, '\0')));
}

} // namespace travenix::teste
