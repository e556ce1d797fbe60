/*
 * Builds the five selection lists from one table of rules, one rule per list kind, each pairing a
 * status key, a catalogue statement and a function that turns the current row into an entry.
 * CarregaLista finds the rule, runs its statement under the current selection and search text,
 * walks the rows once to build the entries, then rewinds the statement and hands it back with
 * them. Each entry carries a TLinhaCatalogo whose Partes bits say which fields a click writes into
 * the selection. Systems entries are assembled by ItemSistema into a four-line text, with the
 * vehicle names taken from the selection.
 */
#include "selection/listas_selecao.h"

#include "database/catalogo_nomes.h"
#include "database/catalogo_selecao.h"

namespace travenix {

namespace {

// Reads a column of the current row, by name, as text.
QString Texto(const TQuery& query, const QString& coluna) {
    return query.FieldByName(coluna).AsString();
}

// Reads a column of the current row, by name, as an integer.
qint64 Inteiro(const TQuery& query, const QString& coluna) {
    return query.FieldByName(coluna).AsInteger();
}

using TConsulta = std::unique_ptr<TQuery> (*)(TDmTravenix&, const TOpcoesCatalogo&,
                                              const TSelecaoAtual&, const QString&);
using TMontaItem = TItemLista (*)(const TQuery&, const TOpcoesCatalogo&, const TSelecaoAtual&);

// A list whose entries are a name and an id: the name column (language suffix added), the id
// column and the part of the selection a click sets.
template <TLinhaCatalogo::TParte Parte>
TItemLista ItemNomeado(const TQuery& query, const QString& nome, const QString& id) {
    TItemLista item;
    // The id goes into Tag first and is read back from it, so the entry's tag and the row's id
    // always agree.
    item.Tag = Inteiro(query, id);
    item.Linha.Partes = Parte;
    // Make names go through NomeExibicaoMontadora after upper-casing; group and model names are
    // only upper-cased. The else branch takes every other Parte, and the table uses it only for
    // models.
    if constexpr (Parte == TLinhaCatalogo::Montadora) {
        item.Texto = NomeExibicaoMontadora(Texto(query, nome).toUpper());
        item.Linha.MontadoraID = item.Tag.toLongLong();
        item.Linha.MontadoraDesc = item.Texto;
    } else if constexpr (Parte == TLinhaCatalogo::Grupo) {
        item.Texto = Texto(query, nome).toUpper();
        item.Linha.GrupoID = item.Tag.toLongLong();
        item.Linha.GrupoDesc = item.Texto;
    } else {
        item.Texto = Texto(query, nome).toUpper();
        item.Linha.ModeloID = item.Tag.toLongLong();
        item.Linha.ModeloDesc = item.Texto;
    }
    return item;
}

// Everything that differs between list kinds: the status key shown while loading, the statement to
// run and how one row becomes an entry.
struct TRegraLista {
    TTipoLista Tipo;
    const char* Status;
    TConsulta Consulta;
    TMontaItem Item;
};

// Rules are found by Tipo, not by position, so their order here need not follow TTipoLista. No
// lambda captures anything, so each converts to the plain function pointers of TRegraLista.
const TRegraLista Regras[] = {
    {TTipoLista::Montadoras, "ListandoMontadoras",
     [](TDmTravenix& dm, const TOpcoesCatalogo& o, const TSelecaoAtual&, const QString& busca) {
         return ListaMontadoras(dm, o, busca);
     },
     [](const TQuery& q, const TOpcoesCatalogo& o, const TSelecaoAtual&) {
         return ItemNomeado<TLinhaCatalogo::Montadora>(
             q, o.Coluna(QStringLiteral("NOME_MONTADORA_")), QStringLiteral("ID_MONTADORA"));
     }},
    {TTipoLista::Grupos, "ListandoGrupo",
     [](TDmTravenix& dm, const TOpcoesCatalogo& o, const TSelecaoAtual& s, const QString& busca) {
         // Groups are narrowed by the chosen make, models by the group, categories by the model,
         // and systems by the model plus the category.
         return ListaGruposModelos(dm, o, s.MontadoraID, busca);
     },
     [](const TQuery& q, const TOpcoesCatalogo& o, const TSelecaoAtual&) {
         return ItemNomeado<TLinhaCatalogo::Grupo>(
             q, o.Coluna(QStringLiteral("NOME_GRUPO_MODELO_")), QStringLiteral("ID_GRUPO_MODELO"));
     }},
    {TTipoLista::Modelos, "ListandoModelos",
     [](TDmTravenix& dm, const TOpcoesCatalogo& o, const TSelecaoAtual& s, const QString& busca) {
         return ListaModelos(dm, o, s.GrupoID, busca);
     },
     [](const TQuery& q, const TOpcoesCatalogo& o, const TSelecaoAtual&) {
         return ItemNomeado<TLinhaCatalogo::Modelo>(q, o.Coluna(QStringLiteral("NOME_MODELO_")),
                                                    QStringLiteral("ID_MODELO"));
     }},
    {TTipoLista::Categorias, "ListandoCategorias",
     [](TDmTravenix& dm, const TOpcoesCatalogo& o, const TSelecaoAtual& s, const QString& busca) {
         return ListaCategorias(dm, o, s.ModeloID, busca);
     },
     [](const TQuery& q, const TOpcoesCatalogo& o, const TSelecaoAtual&) {
         TItemLista item;
         // The category code is both the entry's tag and the key for its icon.
         const QString sigla = Texto(q, QStringLiteral("ID_SIGLA"));
         item.Texto = Texto(q, o.Coluna(QStringLiteral("TITULO_"))).toUpper();
         item.Tag = sigla;
         item.Imagem = IconeCategoria(sigla);
         item.Linha.Partes = TLinhaCatalogo::Categoria;
         item.Linha.SiglaID = sigla;
         item.Linha.SiglaDesc = item.Texto;
         return item;
     }},
    {TTipoLista::Sistemas, "ListandoSistemas",
     [](TDmTravenix& dm, const TOpcoesCatalogo& o, const TSelecaoAtual& s, const QString& busca) {
         return ListaSistemas(dm, o, s.ModeloID, s.SiglaID, busca);
     },
     [](const TQuery& q, const TOpcoesCatalogo&, const TSelecaoAtual& s) {
         // The vehicle is the selection's; only the system is the row's to choose.
         TLinhaCatalogo linha;
         linha.Partes = TLinhaCatalogo::Sistema;
         linha.MontadoraDesc = s.MontadoraDesc;
         linha.GrupoDesc = s.GrupoDesc;
         linha.ModeloDesc = s.ModeloDesc;
         // The category name keeps its catalogue case for TextoSistema; only SiglaDesc is
         // upper-cased here.
         const QString categoria = Texto(q, QStringLiteral("NOME_SIGLA"));
         linha.SiglaDesc = categoria.toUpper();
         linha.SistemaID = Inteiro(q, QStringLiteral("ID_SISTEMA"));
         linha.SistemaSimplesDesc = Texto(q, QStringLiteral("NOME_SISTEMA"));
         linha.De = Texto(q, QStringLiteral("ANO_DE"));
         linha.Ate = Texto(q, QStringLiteral("ANO_ATE"));
         linha.SistemaDesc = TextoSistema(categoria, linha.SistemaSimplesDesc, linha.De, linha.Ate);
         return ItemSistema(linha);
     }},
};

// A type missing from the table falls back to the makes rule instead of failing.
const TRegraLista& Regra(TTipoLista tipo) {
    for (const TRegraLista& regra : Regras)
        if (regra.Tipo == tipo)
            return regra;
    return Regras[0];
}

} // namespace

// The status keys in the table are plain ASCII literals, so Latin-1 reads them unchanged.
QString StatusLista(TTipoLista tipo) {
    return QString::fromLatin1(Regra(tipo).Status);
}

TListaCatalogo CarregaLista(TTipoLista tipo, TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                            const TSelecaoAtual& selecao, const QString& busca) {
    const TRegraLista& regra = Regra(tipo);
    TListaCatalogo lista;
    // The statement is kept in the result, so its rows stay readable after the entries are built.
    lista.Consulta = regra.Consulta(dm, opcoes, selecao, busca);
    // Rows are read once, from where the statement left its cursor; each row gives one entry, in
    // the statement's order.
    for (TQuery& q = *lista.Consulta; !q.Eof(); q.Next())
        lista.Itens.push_back(regra.Item(q, opcoes, selecao));
    // Rewinds the statement so a later reader starts again at its first row.
    lista.Consulta->First();
    return lista;
}

TItemLista ItemSistema(const TLinhaCatalogo& linha) {
    TItemLista item;
    // Example: make A, group G, model M, category C and system text S give "A", "G M", "C" and "S"
    // on four lines.
    item.Texto = linha.MontadoraDesc + u'\n' + linha.GrupoDesc + u' ' + linha.ModeloDesc + u'\n' +
                 linha.SiglaDesc + u'\n' + linha.SistemaDesc;
    // The system id is the tag, and the whole row is kept so that a click can apply it to the
    // selection.
    item.Tag = linha.SistemaID;
    item.Imagem = QStringLiteral("icon_diag");
    item.Linha = linha;
    return item;
}

QString TextoSistema(const QString& categoria, const QString& sistema, const QString& de,
                     const QString& ate) {
    // Upper-casing comes after the two parts are joined, so the year range is upper-cased too.
    return (DescricaoSistema(categoria, sistema) + FaixaAnos(de, ate)).toUpper();
}

} // namespace travenix
