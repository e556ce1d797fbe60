/*
 * Supplies the catalogue and global setup that the selection tests run on. The SQL constants are
 * rows added on top of SqlEsquemaCatalogo. AmbienteSelecao points the global program context at a
 * new temporary folder, loads the PT dictionary, writes a minimal conf.json and opens the data
 * module on it. It then runs the schema plus the rows in one Exec and clears the global selection.
 * The destructor undoes that global state. Since context, dictionary, data module and selection
 * are global, each new environment overwrites what the last one set.
 */
#pragma once

#include "context/program_context.h"
#include "database/banco_programa.h"
#include "i18n/dicionario.h"
#include "selection/selecao_atual.h"
#include "support/esquema_catalogo.h"
#include "support/temp_base.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace travenix::teste {

// A small catalogue shaped for the selection screen: three light makes and a heavy one, a
// model with two systems on the plain OBD adapter and one on an adapter pair, connector
// locations "+", "--", a picture name and none, parameters with and without a unit (rows over
// SqlEsquemaCatalogo).
inline const char* const SqlCatalogoSelecao = R"SQL(
INSERT INTO MONTADORAS VALUES (1, 'FIAT', 0, 1), (2, 'VOLKSWAGEN', 3, 1), (3, 'VOLVO (PESADOS)', 1, 1),
  (4, 'FORD', 0, 1);
INSERT INTO GRUPO_MODELOS VALUES (10, 1, 'PALIO', 1), (11, 1, 'UNO', 1), (20, 2, 'GOL', 1),
  (30, 3, 'FH', 1), (40, 4, 'KA', 1);
INSERT INTO MODELOS VALUES (100, 10, '1.0 FIRE', 1), (101, 10, '1.6 16V', 1), (110, 11, 'MILLE', 1),
  (200, 20, 'G5', 1), (300, 30, 'FH 440', 1), (400, 40, 'KA 1.0', 1);
INSERT INTO SIGLAS_SISTEMA VALUES ('IJ', 'INJEÇÃO ELETRÔNICA'), ('AS', 'FREIOS ABS'),
  ('TA', 'TRANSMISSÃO AUTOMÁTICA');
INSERT INTO SISTEMAS VALUES (1000, 'INJEÇÃO ELETRÔNICA IAW 4AF', 'IJ', 1, 1),
  (1001, 'ABS BOSCH', 'AS', 1, 1), (1002, 'AISIN', 'TA', 1, 1), (1003, 'MARELLI 6F', 'IJ', 1, 1);
INSERT INTO ASSOCIACAO_MODELO_SISTEMA VALUES
  (1, 100, 1000, '2000', '2005', 1, 0, 5, 6, 7, 8, 33, 44, 3, '+'),
  (2, 100, 1001, '--', '--', 0, 0, 0, 0, 0, 0, 1, 2, 101, '--'),
  (3, 100, 1002, '2010', '--', 0, 0, 0, 0, 0, 0, 1, 2, 3, 'A1'),
  (4, 110, 1000, '1990', '2010', 1, 0, 0, 0, 0, 0, 1, 2, 3, NULL),
  (5, 200, 1003, '--', '--', 0, 0, 0, 0, 0, 0, 1, 2, 5, '--'),
  (6, 300, 1001, '--', '--', 0, 0, 0, 0, 0, 0, 1, 2, 3, '--'),
  (7, 101, 1003, '--', '--', 0, 0, 0, 0, 0, 0, 1, 2, 3, '--'),
  (8, 400, 1000, '--', '--', 0, 0, 0, 0, 0, 0, 1, 2, 3, '--');
INSERT INTO ADAPTADORES VALUES (3, 'OBD', 'obd.png', 'PROG OBD', 'MA OBD'),
  (5, 'CABO A', 'a.png', 'PROG A', 'MA A'), (6, 'CABO B', '', 'PROG B', 'MA B');
INSERT INTO grupo_adaptadores VALUES (101, 5, 6);
INSERT INTO TITULOS_FALHAS VALUES (1, 'falha de ignição'), (2, 'sensor de rotação');
INSERT INTO FALHAS VALUES (21, 1, 'P0300', 'P0300', 1, 1), (22, 1, 'P0335', 'P0335', 2, 2);
INSERT INTO UNIDADES VALUES (1, 'RPM'), (2, 'mV');
INSERT INTO PARAMETROS VALUES (1, 'rotação', 'ROT', 1), (2, 'tensão da bateria', 'BAT', NULL),
  (3, 'sonda lambda', 'LBD', 2);
INSERT INTO PARAMETROS_POR_GRUPO VALUES (5, 1, 'NOR', 1), (5, 2, NULL, 2), (5, 3, NULL, 3);
INSERT INTO ATUADORES VALUES (1, 'bomba de combustível', 'BC');
INSERT INTO ASSOCIACAO_GRUPO_ATUADORES VALUES (8, 1, 1, 0, 0, 1);
INSERT INTO AJUSTES VALUES (1, 'adaptação da borboleta', 'AB');
INSERT INTO ASSOCIACAO_GRUPO_AJUSTES VALUES (7, 1, 1, 0, 0, 0, 1);
)SQL";

// A make whose name holds "&", with one model on a system of the catalogue above.
inline const char* const SqlMontadoraComE = R"SQL(
INSERT INTO MONTADORAS VALUES (5, 'M&M', 0, 1);
INSERT INTO GRUPO_MODELOS VALUES (50, 5, 'SERIE X', 1);
INSERT INTO MODELOS VALUES (500, 50, 'X1', 1);
INSERT INTO ASSOCIACAO_MODELO_SISTEMA VALUES
  (9, 500, 1003, '--', '--', 0, 0, 0, 0, 0, 0, 1, 2, 3, '--');
)SQL";

// The program's modules around a catalogue in a temporary data folder: dictionary, data
// module and a clean selection.
class AmbienteSelecao {
public:
    // Defaults to the base catalogue. SqlMontadoraComE can be appended because its IDs (5, 50,
    // 500, 9) are not used by the base rows.
    explicit AmbienteSelecao(const QByteArray& sqlCatalogo = SqlCatalogoSelecao) {
        // The context is reset first so no field from an earlier test survives.
        Contexto() = TContextoPrograma{};
        // The trailing slashes are needed because paths are built by plain concatenation, for
        // example PastaDados + "conf.json".
        Contexto().PastaBase = temp.path() + QStringLiteral("/");
        Contexto().PastaDados = temp.path() + QStringLiteral("/files/");
        // The data folder must exist before conf.json is written into it.
        QDir().mkpath(Contexto().PastaDados);
        TDicionario::Inicializa(QStringLiteral(TRAVENIX_SOURCE_DIR) +
                                    QStringLiteral("/data/i18n/dic_travenix_msgs.ini"),
                                QStringLiteral("PT"));
        GravaArquivo(Contexto().PastaDados + QStringLiteral("conf.json"),
                     R"({"listaDeTabelas":{"ownsObjects":true,"listHelper":[1],"items":[]}})");
        TDmTravenix& dm = CriaDmTravenix();
        // Throwing makes the test fail at setup instead of running against an empty catalogue.
        if (!dm.IniciaDataModule(Contexto().PastaDados, QStringLiteral("conf.json")))
            throw std::runtime_error("catálogo de teste não abriu");
        std::unique_ptr<TQuery> query;
        // Schema and rows run as one script; the query handle is not used afterwards.
        dm.Exec(query, QString::fromUtf8(SqlEsquemaCatalogo) + QString::fromUtf8(sqlCatalogo), true,
                true);
        // Each test starts with nothing chosen.
        SelecaoAtual() = TSelecaoAtual{};
    }
    // Teardown releases in reverse of setup: data module, then dictionary, then context.
    ~AmbienteSelecao() {
        LiberaDmTravenix();
        TDicionario::Finaliza();
        Contexto() = TContextoPrograma{};
    }
    QString Dados() const { return Contexto().PastaDados; }

private:
    // Declared last, so the folder is removed only after the destructor body has released the data
    // module that used it.
    QTemporaryDir temp;
};

} // namespace travenix::teste
