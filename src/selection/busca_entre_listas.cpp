/*
 * Turns catalogue search queries into list entries. For both models and systems it walks the query
 * the catalogue search returns and builds a TLinhaCatalogo per row, with make, group and model
 * read by Veiculo. Language-dependent name columns are chosen through opcoes.Coluna from a column
 * prefix. Entries keep the query's row order.
 */
#include "selection/busca_entre_listas.h"

#include "database/catalogo_nomes.h"
#include "selection/listas_selecao.h"

namespace travenix {

namespace {

// Make, group and model of a search row, named as their own lists name them.
TLinhaCatalogo Veiculo(const TQuery& q, const TOpcoesCatalogo& opcoes) {
    TLinhaCatalogo linha;
    // Only these three parts are marked as filled; BuscaSistemas adds category and system.
    linha.Partes = TLinhaCatalogo::Montadora | TLinhaCatalogo::Grupo | TLinhaCatalogo::Modelo;
    linha.MontadoraID = q.FieldByName(QStringLiteral("ID_MONTADORA")).AsInteger();
    // Names are upper-cased like the entries of their own lists, and the make also passes through
    // NomeExibicaoMontadora.
    linha.MontadoraDesc = NomeExibicaoMontadora(
        q.FieldByName(opcoes.Coluna(QStringLiteral("NOME_MONTADORA_"))).AsString().toUpper());
    linha.GrupoID = q.FieldByName(QStringLiteral("ID_GRUPO_MODELO")).AsInteger();
    linha.GrupoDesc =
        q.FieldByName(opcoes.Coluna(QStringLiteral("NOME_GRUPO_MODELO_"))).AsString().toUpper();
    linha.ModeloID = q.FieldByName(QStringLiteral("ID_MODELO")).AsInteger();
    linha.ModeloDesc =
        q.FieldByName(opcoes.Coluna(QStringLiteral("NOME_MODELO_"))).AsString().toUpper();
    return linha;
}

} // namespace

std::vector<TItemLista> BuscaModelos(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                     const QString& texto) {
    std::vector<TItemLista> itens;
    // The query is walked from where it comes until Eof; a search with no rows gives an empty
    // vector.
    for (auto q = BuscaPorModelo(dm, opcoes, texto); !q->Eof(); q->Next()) {
        TItemLista item;
        item.Linha = Veiculo(*q, opcoes);
        item.Texto = item.Linha.GrupoDesc + u' ' + item.Linha.ModeloDesc;
        // The entry's tag is the model id.
        item.Tag = item.Linha.ModeloID;
        itens.push_back(item);
    }
    return itens;
}

std::optional<TLinhaCatalogo> LinhaDoModelo(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                            qint64 idModelo) {
    const auto q = VeiculoDoModelo(dm, opcoes, idModelo);
    // No row for the id gives nullopt; otherwise only the first row is read.
    if (q->Eof())
        return std::nullopt;
    return Veiculo(*q, opcoes);
}

std::vector<TItemLista> BuscaSistemas(TDmTravenix& dm, const TOpcoesCatalogo& opcoes,
                                      const QString& texto, const TPosicaoBusca& posicao) {
    std::vector<TItemLista> itens;
    for (auto q = BuscaPorSistema(dm, opcoes, texto, posicao); !q->Eof(); q->Next()) {
        TLinhaCatalogo linha = Veiculo(*q, opcoes);
        linha.Partes |= TLinhaCatalogo::Categoria | TLinhaCatalogo::Sistema;
        const QString categoria =
            q->FieldByName(opcoes.Coluna(QStringLiteral("TITULO_"))).AsString();
        linha.SiglaID = q->FieldByName(QStringLiteral("ID_SIGLA")).AsString();
        // The category is upper-cased for SiglaDesc but goes into TextoSistema as read.
        linha.SiglaDesc = categoria.toUpper();
        linha.SistemaID = q->FieldByName(QStringLiteral("ID_SISTEMA")).AsInteger();
        linha.SistemaSimplesDesc =
            q->FieldByName(opcoes.Coluna(QStringLiteral("NOME_SISTEMA_"))).AsString();
        linha.De = q->FieldByName(QStringLiteral("ANO_DE")).AsString();
        linha.Ate = q->FieldByName(QStringLiteral("ANO_ATE")).AsString();
        // The displayed system text is composed from the category, the plain system name and the
        // year range.
        linha.SistemaDesc = TextoSistema(categoria, linha.SistemaSimplesDesc, linha.De, linha.Ate);
        itens.push_back(ItemSistema(linha));
    }
    return itens;
}

} // namespace travenix
