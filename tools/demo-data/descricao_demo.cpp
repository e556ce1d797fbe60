/*
 * Describes every table of the demo catalogue as one TClassDbToJson that holds one
 * TClassQuorvaneTable per table, in push order. Each table's columns are written as short strings
 * that Tabela parses into fields. Tables that share a column list, such as the _OLD twins, are
 * built from one QStringList, so the copies cannot drift apart.
 */
#include "descricao_demo.h"

#include <QStringList>

namespace travenix {

namespace {

// "NAME" an integer, "NAME:n" a text of n characters, "NAME:f" a float; the first column
// marked "*" is the key.
TClassQuorvaneTable Tabela(const QString& nome, const QStringList& colunas) {
    TClassQuorvaneTable tabela(nome, QStringLiteral("SQLITE"));
    // Taken by value so that the '*' can be stripped from the copy.
    for (QString coluna : colunas) {
        const bool chave = coluna.startsWith(u'*');
        if (chave)
            coluna.remove(0, 1);
        // Without a colon, value(1) is empty and the column is an integer: "ICONE" becomes an
        // integer of size -1, "LIMITE_INFERIOR:f" a float of size 0, and "NOME_MONTADORA_PT:60" a
        // text of 60. Any other suffix goes to toInt, and a non-number there gives a text of
        // length 0.
        const auto partes = coluna.split(u':');
        const QString tipo = partes.value(1);
        // Every column marked with '*' passes the key flag, not only the first one.
        if (tipo.isEmpty())
            tabela.FieldList().AddField(partes[0], -1, ftInteger, chave, false, chave);
        else if (tipo == QStringLiteral("f"))
            tabela.FieldList().AddField(partes[0], 0, ftFloat, chave, false, chave);
        else
            tabela.FieldList().AddField(partes[0], tipo.toInt(), ftString, chave, false, chave);
    }
    return tabela;
}

} // namespace

TClassDbToJson DescricaoCatalogoDemo() {
    // Used for both FALHAS and FALHAS_OLD, so the two tables keep the same columns.
    const QStringList falhas = {"*ID_FALHA",   "ID_GRUPO_FALHAS", "COD_HEXA:10",
                                "FALHA_PC:10", "ID_SCANNER",      "ID_TITULO"};
    // This list, the graph list and the actuator and adjustment group lists mark no column with
    // '*', so their tables are built without a key.
    const QStringList parametrosGrupo = {"ID_GRUPO_PARAMETROS", "ID_PARAMETRO",
                                         "CATEGORIA_PARAMETRO:3", "INDICE_PAINEL"};
    const QStringList visualGraph = {"ID_GRUPO_VISUALGRAPH", "ID_PARAMETRO", "LIMITE_INFERIOR:f",
                                     "LIMITE_SUPERIOR:f", "INDICE_PAINEL"};
    const QStringList grupoAtuadores = {"ID_GRUPO_ATUADORES", "ID_ATUADOR",       "INDICE",
                                        "INICIA_ATUANDO",     "ESPERA_CMD_SAIDA", "ID_COMANDO"};
    const QStringList grupoAjustes = {"ID_GRUPO_AJUSTES", "ID_AJUSTE",        "INDICE",
                                      "INICIA_AJUSTANDO", "ESPERA_CMD_SAIDA", "ENTRADA_DADOS",
                                      "ID_COMANDO"};
    // Used by both COMANDO_ATUADOR and COMANDO_AJUSTE.
    const QStringList comando = {"*ID_COMANDO", "COMANDO_ON_PT:30", "COMANDO_OFF_PT:30",
                                 "COMANDO_ADD_PT:30"};

    TClassDbToJson descricao;
    auto& tabelas = descricao.ListaDeTabelas();
    tabelas.push_back(
        Tabela("MONTADORAS", {"*ID_MONTADORA", "NOME_MONTADORA_PT:60", "ICONE", "liberado"}));
    tabelas.push_back(Tabela("GRUPO_MODELOS", {"*ID_GRUPO_MODELO", "ID_MONTADORA",
                                               "NOME_GRUPO_MODELO_PT:60", "liberado"}));
    tabelas.push_back(
        Tabela("MODELOS", {"*ID_MODELO", "ID_GRUPO_MODELO", "NOME_MODELO_PT:60", "liberado"}));
    tabelas.push_back(Tabela("SIGLAS_SISTEMA", {"*ID_SIGLA:4", "TITULO_PT:60"}));
    tabelas.push_back(Tabela(
        "SISTEMAS", {"*ID_SISTEMA", "NOME_SISTEMA_PT:80", "ID_SIGLA:4", "status", "liberado"}));
    // Besides the model, system, years, device models, adapter and connector place, each row holds
    // the fault, generic fault, parameter, graph, adjustment and actuator group ids.
    tabelas.push_back(
        Tabela("ASSOCIACAO_MODELO_SISTEMA",
               {"*ID_ASSOCIACAO_MODELO_SISTEMA", "ID_MODELO", "ID_SISTEMA", "ANO_DE:4", "ANO_ATE:4",
                "ID_GRUPO_FALHAS", "ID_GRUPO_FALHAS_GEN", "ID_GRUPO_PARAMETROS",
                "ID_GRUPO_VISUALGRAPH", "ID_GRUPO_AJUSTES", "ID_GRUPO_ATUADORES", "ID_MODELO_CF",
                "ID_MODELO_FLX", "id_adap", "local_conect:10"}));
    tabelas.push_back(
        Tabela("ADAPTADORES", {"*id_adaptador", "nome_adaptador_v3:40", "arquivo_adaptador_v3:40",
                               "programacao_v3:20", "PROGRAMACAO_MA:20"}));
    tabelas.push_back(
        Tabela("grupo_adaptadores", {"*id_grupo_adaptador", "id_adaptador_1", "id_adaptador_2"}));
    tabelas.push_back(Tabela("FALHAS", falhas));
    tabelas.push_back(Tabela("FALHAS_OLD", falhas));
    tabelas.push_back(Tabela("TITULOS_FALHAS", {"*ID_TITULO", "TITULO_PT:200"}));
    tabelas.push_back(Tabela("STATUS_FALHA", {"*ID_STATUS_FALHA", "TITULO_PT:60"}));
    tabelas.push_back(Tabela("MSG_ADIC_FALHAS", {"*ID_MSG", "TITULO_PT:200"}));
    tabelas.push_back(
        Tabela("PARAMETROS", {"*ID_PARAMETRO", "TITULO_PT:80", "ABREV_DIAG_PT:20", "ID_UNIDADE"}));
    tabelas.push_back(Tabela("UNIDADES", {"*ID_UNIDADE", "TITULO_PT:20"}));
    tabelas.push_back(Tabela("PARAMETROS_POR_GRUPO", parametrosGrupo));
    tabelas.push_back(Tabela("PARAMETROS_POR_GRUPO_OLD", parametrosGrupo));
    tabelas.push_back(Tabela("VISUALGRAPH", visualGraph));
    tabelas.push_back(Tabela("VISUALGRAPH_OLD", visualGraph));
    tabelas.push_back(Tabela("STATUS_PARAMETROS", {"*ID_STATUS", "TITULO_PT:60", "ABREV_PT:20"}));
    tabelas.push_back(Tabela("ATUADORES", {"*ID_ATUADOR", "TITULO_PT:80", "abrev_kp_PT:20"}));
    tabelas.push_back(Tabela("ASSOCIACAO_GRUPO_ATUADORES", grupoAtuadores));
    tabelas.push_back(Tabela("ASSOCIACAO_GRUPO_ATUADORES_OLD", grupoAtuadores));
    tabelas.push_back(Tabela("COMANDO_ATUADOR", comando));
    // Neither this table nor PARAMETRO_POR_AJUSTE and ASSOC_INFO_SOLICITADA has a key column.
    tabelas.push_back(Tabela("PARAMETRO_POR_ATUADOR", {"ID_GRUPO_ATUADORES", "ID_ATUADOR",
                                                       "ID_PARAMETRO", "INDICE_PAINEL"}));
    tabelas.push_back(Tabela("AJUSTES", {"*ID_AJUSTE", "TITULO_PT:80", "abrev_kp_PT:20"}));
    tabelas.push_back(Tabela("ASSOCIACAO_GRUPO_AJUSTES", grupoAjustes));
    tabelas.push_back(Tabela("ASSOCIACAO_GRUPO_AJUSTES_OLD", grupoAjustes));
    tabelas.push_back(Tabela("COMANDO_AJUSTE", comando));
    tabelas.push_back(Tabela("PARAMETRO_POR_AJUSTE",
                             {"ID_GRUPO_AJUSTES", "ID_AJUSTE", "ID_PARAMETRO", "INDICE_PAINEL"}));
    tabelas.push_back(Tabela("MSG_USUARIO", {"*ID_MSGUSER", "TITULO_PT:200"}));
    tabelas.push_back(
        Tabela("INFO_SOLICITADA", {"*ID_INFO", "TITULO_PT:200", "OPCAO_1", "OPCAO_2"}));
    tabelas.push_back(Tabela("OPCOES_INFO_SOLICITADA", {"*ID_OPCAO", "TITULO_PT:40"}));
    tabelas.push_back(Tabela("ASSOC_INFO_SOLICITADA", {"ID_MODELO", "ID_SISTEMA", "ID_INFO"}));
    // The last table; its createDate is a 19-character text column.
    tabelas.push_back(Tabela("registroDeCriacao", {"*id", "createDate:19"}));
    return descricao;
}

} // namespace travenix
