/*
 * Turns a demo catalogue into SQL row files, one writer for each table in the TClassDbToJson
 * description. TTabelas opens every writer up front, sends each row to its writer by table name
 * and counts the rows per table. EscreveTabelasDemo feeds it in this order: shared texts, fault
 * titles, SAE faults, makers, model groups, models, each system followed by its content groups,
 * and the model–system associations. Finaliza then closes the writers in the description's order.
 * Each row is a list of literals built with Numero, Texto, Real or Nulo, listed in the order of
 * the table's described columns.
 */
#include "tabelas_demo.h"

#include "common/falha.h"

#include <map>

namespace travenix {

namespace {

// The writers of all tables, opened with the described columns.
class TTabelas {
public:
    // A writer is opened for every described table, including tables that get no rows. FOrdem
    // keeps the description's order, which the map would lose because it sorts by name.
    TTabelas(const TClassDbToJson& descricao, const QString& pasta) {
        for (const auto& tabela : descricao.ListaDeTabelas()) {
            QStringList colunas;
            for (const auto& campo : tabela.FieldList())
                colunas << campo.NomeField();
            FOrdem << tabela.TableName();
            // Each writer gets the table's column names from the description, in field order.
            FEscritores.emplace(tabela.TableName(),
                                std::make_unique<TEscritorSql>(pasta, tabela.TableName(), colunas));
        }
    }

    // A row for a table the description does not name throws Falha, so the generation stops
    // instead of dropping those rows.
    void Linha(const QString& tabela, const QStringList& literais) {
        const auto it = FEscritores.find(tabela);
        if (it == FEscritores.end())
            throw Falha(QStringLiteral("Tabela não descrita: ") + tabela);
        it->second->Linha(literais);
        // operator[] starts each table's count at 0.
        ++FLinhas[tabela];
    }

    // Tables that were never written get 0 rows here, because FLinhas[nome] inserts a zero. Each
    // writer's Finaliza supplies that table's file list.
    std::vector<TTabelaSql> Finaliza() {
        std::vector<TTabelaSql> tabelas;
        for (const auto& nome : FOrdem)
            tabelas.push_back({nome, FEscritores.at(nome)->Finaliza(), FLinhas[nome]});
        return tabelas;
    }

private:
    QStringList FOrdem;
    std::map<QString, std::unique_ptr<TEscritorSql>> FEscritores;
    std::map<QString, qint64> FLinhas;
};

// Used for both the SAE faults and each system's faults. The columns are ID, group, hex code, PC
// text, DTC and title ID.
void LinhaFalha(TTabelas& t, const TFalhaGerada& f) {
    t.Linha(QStringLiteral("FALHAS"), {Numero(f.ID), Numero(f.Grupo), Texto(f.CodHexa()),
                                       Texto(f.FalhaPC), Numero(f.Dtc), Numero(f.Titulo)});
}

void Textos(TTabelas& t, const TTextosDemo& textos) {
    // Writes each (ID, text) pair as one row of the given two-column table.
    const auto idTextos = [&](const char* tabela, const std::vector<TIdTexto>& lista) {
        for (const auto& item : lista)
            t.Linha(QLatin1String(tabela), {Numero(item.ID), Texto(item.Texto)});
    };
    idTextos("STATUS_FALHA", textos.StatusFalha);
    idTextos("MSG_ADIC_FALHAS", textos.MsgAdicFalhas);
    idTextos("UNIDADES", textos.Unidades);
    idTextos("MSG_USUARIO", textos.MsgUsuario);
    idTextos("OPCOES_INFO_SOLICITADA", textos.OpcoesInfo);
    for (const auto& s : textos.StatusParametros)
        t.Linha(QStringLiteral("STATUS_PARAMETROS"),
                {Numero(s.ID), Texto(s.Titulo), Texto(s.Abrev)});
    for (const auto& p : textos.Parametros)
        t.Linha(QStringLiteral("PARAMETROS"), {Numero(p.ID), Texto(p.Titulo), Texto(p.Abrev),
                                               p.Unidade ? Numero(p.Unidade) : Nulo()});
    for (const auto& i : textos.Infos)
        t.Linha(QStringLiteral("INFO_SOLICITADA"),
                {Numero(i.ID), Texto(i.Titulo), Numero(i.Opcao1), Numero(i.Opcao2)});
    // Each action gives a row in its own table and a row in its command table. The command row
    // holds the first three commands; value() fills missing ones with empty text, and commands
    // beyond the third are not written.
    const auto acoes = [&](const char* tabela, const char* comando,
                           const std::vector<TAcaoDemo>& lista) {
        for (const auto& a : lista) {
            t.Linha(QLatin1String(tabela), {Numero(a.ID), Texto(a.Titulo), Texto(a.Abrev)});
            t.Linha(QLatin1String(comando),
                    {Numero(a.ID), Texto(a.Comandos.value(0)), Texto(a.Comandos.value(1)),
                     Texto(a.Comandos.value(2))});
        }
    };
    acoes("ATUADORES", "COMANDO_ATUADOR", textos.Atuadores);
    acoes("AJUSTES", "COMANDO_AJUSTE", textos.Ajustes);
    for (const auto& a : textos.Adaptadores)
        t.Linha(QStringLiteral("ADAPTADORES"),
                {Numero(a.ID), Texto(a.Nome), Texto(a.Arquivo), Texto(a.ProgV3), Texto(a.ProgMA)});
    for (const auto& p : textos.Pares)
        t.Linha(QStringLiteral("grupo_adaptadores"),
                {Numero(p.ID), Numero(p.Adaptador1), Numero(p.Adaptador2)});
    for (const auto& c : textos.Categorias)
        t.Linha(QStringLiteral("SIGLAS_SISTEMA"), {Texto(c.Sigla), Texto(c.Titulo)});
    // The creation record is a single row with ID 1.
    t.Linha(QStringLiteral("registroDeCriacao"), {Numero(1), Texto(textos.DataCriacao)});
}

// The content groups of one system.
void ConteudoSistema(TTabelas& t, const TCatalogoDemo& catalogo, const TSistemaGerado& s) {
    const auto& textos = catalogo.Textos();
    for (const auto& falha : catalogo.FalhasDoSistema(s))
        LinhaFalha(t, falha);
    // indice is shared by both loops, so graph parameters continue the numbering. For example, 3
    // NOR parameters and 2 graph parameters give positions 1–3 and then 4–5 as VGC.
    int indice = 1;
    for (int id : s.Parametros)
        t.Linha(QStringLiteral("PARAMETROS_POR_GRUPO"),
                {Numero(s.GrupoParametros), Numero(id), Texto(QStringLiteral("NOR")),
                 Numero(indice++)});
    for (int id : s.ParametrosGrafico) {
        // Graph parameters also stand in the parameter group under their own category, which
        // the parameter list leaves out.
        if (s.GrupoParametros != 0)
            t.Linha(QStringLiteral("PARAMETROS_POR_GRUPO"),
                    {Numero(s.GrupoParametros), Numero(id), Texto(QStringLiteral("VGC")),
                     Numero(indice++)});
    }
    // VisualGraph panels are numbered from 1 in ParametrosGrafico order. An ID with no matching
    // parameter writes no row and uses no number.
    int painel = 1;
    for (int id : s.ParametrosGrafico)
        for (const auto& p : textos.Parametros)
            if (p.ID == id)
                t.Linha(QStringLiteral("VISUALGRAPH"),
                        {Numero(s.GrupoVisualGraph), Numero(id), Real(p.LimiteInferior),
                         Real(p.LimiteSuperior), Numero(painel++)});
    // Walks the system's IDs in their listed order and finds each one in the catalogue list. ordem
    // only advances on a match, so unknown IDs are skipped without leaving gaps.
    const auto acoes = [&](const char* associacao, const char* parametros,
                           const std::vector<TAcaoDemo>& lista, const QList<int>& ids, int grupo,
                           bool ajuste) {
        int ordem = 1;
        for (int id : ids)
            for (const auto& a : lista) {
                if (a.ID != id)
                    continue;
                QStringList linha = {Numero(grupo), Numero(id), Numero(ordem++),
                                     Numero(a.IniciaExecutando), Numero(a.EsperaCmdSaida)};
                // Only adjustments have the EntradaDados column, placed between EsperaCmdSaida and
                // the action ID.
                if (ajuste)
                    linha << Numero(a.EntradaDados);
                linha << Numero(a.ID);
                t.Linha(QLatin1String(associacao), linha);
                // Each action numbers its own parameter panels from 1.
                int painelAcao = 1;
                for (int p : a.Parametros)
                    t.Linha(QLatin1String(parametros),
                            {Numero(grupo), Numero(id), Numero(p), Numero(painelAcao++)});
            }
    };
    acoes("ASSOCIACAO_GRUPO_ATUADORES", "PARAMETRO_POR_ATUADOR", textos.Atuadores, s.Atuadores,
          s.GrupoAtuadores, false);
    acoes("ASSOCIACAO_GRUPO_AJUSTES", "PARAMETRO_POR_AJUSTE", textos.Ajustes, s.Ajustes,
          s.GrupoAjustes, true);
}

} // namespace

std::vector<TTabelaSql> EscreveTabelasDemo(const TCatalogoDemo& catalogo,
                                           const TClassDbToJson& descricao,
                                           const QString& pastaSql) {
    TTabelas t(descricao, pastaSql);
    Textos(t, catalogo.Textos());
    for (const auto& titulo : catalogo.Titulos())
        t.Linha(QStringLiteral("TITULOS_FALHAS"), {Numero(titulo.ID), Texto(titulo.Texto)});
    for (const auto& falha : catalogo.FalhasSae())
        LinhaFalha(t, falha);
    for (const auto& m : catalogo.Montadoras())
        t.Linha(QStringLiteral("MONTADORAS"),
                {Numero(m.ID), Texto(m.Nome), Numero(m.Icone), Numero(1)});
    for (const auto& g : catalogo.Grupos())
        t.Linha(QStringLiteral("GRUPO_MODELOS"),
                {Numero(g.ID), Numero(g.Montadora), Texto(g.Nome), Numero(1)});
    for (const auto& m : catalogo.Modelos())
        t.Linha(QStringLiteral("MODELOS"),
                {Numero(m.ID), Numero(m.Grupo), Texto(m.Nome), Numero(1)});
    // Stores pointers into catalogo.Sistemas(), which stay valid while catalogo lives; the
    // association loop below uses them to look up each system's groups.
    std::map<int, const TSistemaGerado*> sistemas;
    for (const auto& s : catalogo.Sistemas()) {
        sistemas[s.ID] = &s;
        t.Linha(QStringLiteral("SISTEMAS"),
                {Numero(s.ID), Texto(s.Nome), Texto(s.Sigla), Numero(1), Numero(1)});
        // Each system's content groups are written right after its SISTEMAS row.
        ConteudoSistema(t, catalogo, s);
    }
    for (const auto& a : catalogo.Associacoes()) {
        // at() throws std::out_of_range for an association whose system is not in the catalogue.
        const auto& s = *sistemas.at(a.Sistema);
        // Each association row copies its system's six group IDs, so every model linked to a
        // system points to the same content groups.
        t.Linha(QStringLiteral("ASSOCIACAO_MODELO_SISTEMA"),
                {Numero(a.ID), Numero(a.Modelo), Numero(a.Sistema), Texto(a.AnoDe), Texto(a.AnoAte),
                 Numero(s.GrupoFalhas), Numero(s.GrupoFalhasGen), Numero(s.GrupoParametros),
                 Numero(s.GrupoVisualGraph), Numero(s.GrupoAjustes), Numero(s.GrupoAtuadores),
                 Numero(a.ModeloCF), Numero(a.ModeloFlx), Numero(a.Adaptador), Texto(a.Local)});
        // Info 0 means the system has no requested-info row.
        if (s.Info != 0)
            t.Linha(QStringLiteral("ASSOC_INFO_SOLICITADA"),
                    {Numero(a.Modelo), Numero(a.Sistema), Numero(s.Info)});
    }
    return t.Finaliza();
}

} // namespace travenix
