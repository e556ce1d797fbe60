/*
 * Shared fixture for the catalogue tests. SetUp writes a description, opens the database, creates
 * the catalogue schema and loads SqlCatalogo, so every test starts from the same rows. Normal and
 * Teste build the TOpcoesCatalogo values that the catalogue functions take. Coluna flattens one
 * column of a query into text. Derived fixtures refer to rows by the ids seeded here.
 */
#pragma once

#include "banco_teste.h"
#include "database/catalogo_filtros.h"
#include "support/esquema_catalogo.h"

namespace travenix::teste {

// A small catalogue with every table the statements read: published and unpublished makes,
// models and systems, light and heavy vehicles, old and new group tables.
// Rows over SqlEsquemaCatalogo.
inline const char* const SqlCatalogo = R"SQL(
INSERT INTO MONTADORAS VALUES (1, 'FIAT', 0, 1), (2, 'VOLVO (PESADOS)', 1, 1), (3, 'FORD', 3, 0),
  (45, 'OCULTA', 0, 1), (4, 'M&M', 0, 1);
INSERT INTO GRUPO_MODELOS VALUES (10, 1, 'PALIO', 1), (11, 1, 'UNO', 1), (20, 2, 'FH', 1),
  (30, 3, 'KA', 1), (450, 45, 'X', 1), (40, 4, 'G', 1);
INSERT INTO MODELOS VALUES (100, 10, '1.0 FIRE', 1), (101, 10, '1.6 16V', 0), (110, 11, 'MILLE', 1),
  (200, 20, 'FH 440', 1), (300, 30, 'KA 1.0', 1), (4500, 450, 'Y', 1), (400, 40, 'Z', 1);
INSERT INTO SIGLAS_SISTEMA VALUES ('IJ', 'INJEÇÃO ELETRÔNICA'), ('AS', 'FREIOS ABS'),
  ('TA', 'TRANSMISSÃO AUTOMÁTICA');
INSERT INTO SISTEMAS VALUES (1000, 'INJEÇÃO ELETRÔNICA IAW 4AF', 'IJ', 1, 1),
  (1001, 'ABS BOSCH', 'AS', 6, 1), (1002, 'AISIN', 'TA', 0, 0);
INSERT INTO ASSOCIACAO_MODELO_SISTEMA VALUES
  (1, 100, 1000, '2000', '2005', 1, 2, 5, 6, 7, 8, 33, 44, 3, 'Sob o volante'),
  (2, 100, 1001, '--', '--', 3, 0, 0, 0, 0, 0, 1, 2, 101, ''),
  (3, 100, 1002, '2010', '--', 0, 0, 0, 0, 0, 0, 1, 2, 3, ''),
  (4, 101, 1000, '2000', '', 1, 2, 5, 6, 7, 8, 1, 2, 3, ''),
  (5, 110, 1000, '1990', '2010', 2, 0, 0, 0, 0, 0, 1, 2, 3, ''),
  (6, 200, 1001, '--', '--', 0, 0, 0, 0, 0, 0, 1, 2, 3, ''),
  (7, 300, 1000, '--', '--', 0, 0, 0, 0, 0, 0, 1, 2, 3, ''),
  (8, 4500, 1000, '--', '--', 0, 0, 0, 0, 0, 0, 1, 2, 3, ''),
  (9, 400, 1000, '--', '--', 0, 0, 0, 0, 0, 0, 1, 2, 3, '');
INSERT INTO ADAPTADORES VALUES (3, 'OBD', 'obd.png', 'prog obd', 'ma obd'),
  (5, 'CABO A', 'a.png', 'prog a', 'ma a'), (6, 'CABO B', 'b.png', 'prog b', 'ma b');
INSERT INTO grupo_adaptadores VALUES (101, 5, 6);
INSERT INTO TITULOS_FALHAS VALUES (1, 'falha de ignição'), (2, 'sensor de rotação'),
  (3, 'sonda lambda');
INSERT INTO FALHAS_OLD VALUES (11, 1, 'p0300', 'P0300', 1, 1);
INSERT INTO FALHAS VALUES (21, 1, 'P0335', 'P0335', 2, 2), (22, 2, 'P0130', 'P0130', 3, 3),
  (23, 2, 'P0300', 'P0300', 4, 1);
INSERT INTO UNIDADES VALUES (1, 'RPM');
INSERT INTO PARAMETROS VALUES (1, 'rotação', 'ROT', 1), (2, 'tensão da bateria', 'BAT', NULL),
  (3, 'avanço', 'AV', NULL);
INSERT INTO PARAMETROS_POR_GRUPO VALUES (5, 1, 'NOR', 1), (5, 2, NULL, 2), (5, 3, 'VGC', 3);
INSERT INTO PARAMETROS_POR_GRUPO_OLD VALUES (5, NULL, 'NOR', 1);
INSERT INTO STATUS_PARAMETROS VALUES (4, 'Aberto', 'ABT');
INSERT INTO ATUADORES VALUES (1, 'bomba de combustível', 'BC'), (2, 'eletroventilador', 'EV');
INSERT INTO ASSOCIACAO_GRUPO_ATUADORES_OLD VALUES (8, 2, 1, 0, 0, 1), (8, 1, 2, 0, 0, 2);
INSERT INTO AJUSTES VALUES (1, 'adaptação da borboleta', 'AB');
INSERT INTO ASSOCIACAO_GRUPO_AJUSTES VALUES (7, 1, 1, 0, 0, 0, 1);
INSERT INTO STATUS_FALHA VALUES (1, 'Intermitente');
INSERT INTO MSG_ADIC_FALHAS VALUES (1, 'Verifique o chicote');
INSERT INTO MSG_USUARIO VALUES (1, 'Ligue a ignição'), (2, 'OK'), (3, 'Cancelar');
INSERT INTO INFO_SOLICITADA VALUES (40, 'O veículo tem ar condicionado?', 1, 2);
INSERT INTO OPCOES_INFO_SOLICITADA VALUES (1, 'SIM'), (2, 'NÃO');
INSERT INTO ASSOC_INFO_SOLICITADA VALUES (100, 1000, 40);
INSERT INTO COMANDO_ATUADOR VALUES (1, 'LIGAR', 'DESLIGAR', ''), (2, 'ACIONAR', '', 'REPETIR');
INSERT INTO COMANDO_AJUSTE VALUES (1, 'INICIAR', '', '');
INSERT INTO PARAMETRO_POR_ATUADOR VALUES (8, 1, 2, 2), (8, 1, 1, 1), (8, 2, 3, 1);
INSERT INTO PARAMETRO_POR_AJUSTE VALUES (7, 1, 1, 1);
INSERT INTO VISUALGRAPH VALUES (6, 1, 0, 8000, 2), (6, 2, 9.5, 15.5, 1);
INSERT INTO registroDeCriacao VALUES (1, '2024-01-02 03:04:05'), (2, '2025-06-07 08:09:10');
)SQL";

// Uses dm and the helpers of BancoTeste (GravaDescricao, Abre, Executa) directly. Each test gets a
// fresh database through SetUp.
class CatalogoTeste : public BancoTeste {
protected:
    void SetUp() override {
        // A description is written before Abre because opening reads it; DmTravenixAberturaTest
        // shows that opening without one fails. This description names only DESCRITA, and the
        // catalogue tables come from SqlEsquemaCatalogo.
        GravaDescricao({Tabela("DESCRITA", {{"ID", ftInteger, -1, true, false, true}})});
        Abre();
        // The schema has to run before the rows, because every INSERT in SqlCatalogo needs its
        // table.
        Executa(QString::fromUtf8(SqlEsquemaCatalogo));
        Executa(QString::fromUtf8(SqlCatalogo));
    }

    // Sets only the category icon, which is empty by default. Every other option keeps the default
    // of TOpcoesCatalogo.
    static TOpcoesCatalogo Normal(const QString& icone = {}) {
        TOpcoesCatalogo opcoes;
        opcoes.IconeCategoria = icone;
        return opcoes;
    }
    // Builds on Normal, turns on test mode and passes chave through to ChaveModoTeste.
    // GruposAssociacao is checked with chave false.
    static TOpcoesCatalogo Teste(bool chave, const QString& icone = {}) {
        TOpcoesCatalogo opcoes = Normal(icone);
        opcoes.ModoTeste = true;
        opcoes.ChaveModoTeste = chave;
        return opcoes;
    }

    // One column of all rows, as text.
    static QStringList Coluna(TQuery& query, const QString& nome) {
        QStringList valores;
        // Starts from First, so where the query stood before the call does not matter. The query
        // is left at Eof, and an empty query gives an empty list.
        for (query.First(); !query.Eof(); query.Next())
            valores << query.FieldByName(nome).AsString();
        return valores;
    }
};

} // namespace travenix::teste
