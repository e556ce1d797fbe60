/*
 * Checks how LeOpcoesCli turns a travenix-cli command line into options or an exact error message.
 * A parameterized table pairs each line with the error it must produce, or with an empty text when
 * it is accepted. Each row gets a program name prepended and is split on spaces, and an option set
 * must come back exactly when the error is empty. The tests after the table read the parsed fields
 * back: port, command, positional arguments, hex numbers, the two kinds of --info answer, a test's
 * presses and inputs, and set-clock's optional time. They also cover --help, the one case that
 * returns nothing and reports no error.
 */
#include "opcoes_cli.h"
#include "support/qt_gtest.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

// One table row: a command line without the program name, and the message LeOpcoesCli must leave
// in its error output.
struct CasoOpcoes {
    const char* Linha;
    const char* Erro; // empty: accepted
};

// gtest calls this overload to name a parameter in its failure output, so a failing row is shown
// by its command line.
void PrintTo(const CasoOpcoes& caso, std::ostream* os) {
    *os << caso.Linha;
}

class OpcoesCli : public ::testing::TestWithParam<CasoOpcoes> {};

// Splitting on single spaces with SkipEmptyParts means no row can hold an argument with a space or
// an empty argument. For example, "--port p crc" becomes {"travenix-cli", "--port", "p", "crc"}.
TEST_P(OpcoesCli, AcceptsOrExplains) {
    QString erro;
    const QStringList argumentos =
        QStringList{QStringLiteral("travenix-cli")} +
        QString::fromUtf8(GetParam().Linha).split(u' ', Qt::SkipEmptyParts);
    const auto opcoes = LeOpcoesCli(argumentos, erro);
    // The comparison is exact, so the wording, punctuation and quoted input in each expected
    // message are part of what is tested.
    EXPECT_EQ(erro, QString::fromUtf8(GetParam().Erro));
    // Ties the two outputs together: a returned value with an error, or no value and no error,
    // fails here. --help breaks this pairing and is tested separately below.
    EXPECT_EQ(opcoes.has_value(), erro.isEmpty());
}

// Rows to note. 2026-11-31 has the right shape but is refused because it is not a real date. 0x102
// is accepted as a model, hex for 258. --info takes either KIND=CODE lists or CODE:BUTTON, and 4:1
// is refused where 40:1 passes. Values such as 70000 are refused where 4660 and 2003 pass. The
// --add-solution text in the last cloud rows is 70 plus 31, or 101 characters, one over the limit
// the message states.
INSTANTIATE_TEST_SUITE_P(
    Tabela, OpcoesCli,
    ::testing::Values(
        CasoOpcoes{"--port /dev/ttyUSB0 info", ""}, CasoOpcoes{"--port p set-clock", ""},
        CasoOpcoes{"--port p set-clock 2026-11-23T14:37:52", ""},
        CasoOpcoes{"--port p set-clock 2026-11-31T14:37:52",
                   "set-clock: expected YYYY-MM-DDTHH:MM:SS, got 2026-11-31T14:37:52"},
        CasoOpcoes{"--port p set-clock 23/11/2026",
                   "set-clock: expected YYYY-MM-DDTHH:MM:SS, got 23/11/2026"},
        CasoOpcoes{"--port p set-clock 2026-11-23T14:37:52 x",
                   "wrong number of arguments for set-clock"},
        CasoOpcoes{"--scan --trace reset", ""}, CasoOpcoes{"--port p crc 00123.flx", ""},
        CasoOpcoes{"--port p upload a.flx B.FLX", ""},
        CasoOpcoes{"--port p load 123 --model 258", ""},
        CasoOpcoes{"--port p params 4660 2 --system 123 --model 0x102 --seconds 2", ""},
        CasoOpcoes{"--port p params 4660 --model 258", "params needs --system S"},
        CasoOpcoes{"info", "give either --port PATH or --scan"},
        CasoOpcoes{"--port p --scan info", "give either --port PATH or --scan"},
        CasoOpcoes{"--port p", "no command given"},
        CasoOpcoes{"--port p fly", "unknown command: fly"},
        CasoOpcoes{"--port p crc", "wrong number of arguments for crc"},
        CasoOpcoes{"--port p load 123", "load needs --model ID"},
        CasoOpcoes{"--port p faults --system 1 --model x", "--model: not a valid number: x"},
        CasoOpcoes{"--port p params 70000 --system 1 --model 1", "not a valid identifier: 70000"},
        CasoOpcoes{"--port p info --fast", "unknown option: --fast"},
        CasoOpcoes{"--port p faults --system 1 --model 2 --info 40:1 --info 41:2", ""},
        CasoOpcoes{"--port p faults --system 1 --model 2 --info 4:1",
                   "--info: expected CODE:BUTTON, got 4:1"},
        CasoOpcoes{"--port", "--port needs a value"}, CasoOpcoes{"update --base /tmp/b", ""},
        CasoOpcoes{"update --base /tmp/b --check", ""},
        CasoOpcoes{"update", "update needs --base DIR"},
        CasoOpcoes{"update --base", "--base needs a value"},
        CasoOpcoes{"update --base b now", "wrong number of arguments for update"},
        CasoOpcoes{"--port p diagnose --base b --system 1004 --model 2000 --adapter 2 --faults",
                   ""},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --info 1=2,99=2003 --info 40:1",
                   ""},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --report r.pdf --workshop W",
                   ""},
        CasoOpcoes{"--port p faults --system 1 --model 2 --report r.pdf",
                   "--report belongs to diagnose"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --params 4660,2 --csv v.csv",
                   ""},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --params 4660,x",
                   "--params: not a parameter id: x"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --csv v.csv",
                   "--csv needs --params"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --params 1 --faults",
                   "give either --faults or --params"},
        CasoOpcoes{"--port p faults --system 1 --model 2 --params 1",
                   "--params belongs to diagnose"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --report",
                   "--report needs a value"},
        CasoOpcoes{"--scan diagnose --base b --system 1 --model 2", "diagnose needs --port PATH"},
        CasoOpcoes{"--port p diagnose --system 1 --model 2", "diagnose needs --base DIR"},
        CasoOpcoes{"--port p diagnose --base b --model 2", "diagnose needs --system S"},
        CasoOpcoes{"--port p diagnose --base b --system 1", "diagnose needs --model ID"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --info 1=2,x",
                   "--info: expected KIND=CODE, got x"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --info 1=70000",
                   "--info: expected KIND=CODE, got 1=70000"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --actuator 3 --press 1,3 "
                   "--answer 2 --input 12,AB --seconds 2",
                   ""},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --adjustment 6", ""},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --actuator 3 --adjustment 6",
                   "give either --actuator or --adjustment"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --actuator 3 --faults",
                   "a test runs alone: no --faults or --params with it"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --adjustment 6 --params 1",
                   "a test runs alone: no --faults or --params with it"},
        CasoOpcoes{"--port p faults --system 1 --model 2 --actuator 3",
                   "--actuator belongs to diagnose"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --press 1",
                   "--press needs --actuator or --adjustment"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --input 1234",
                   "--input needs --actuator or --adjustment"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --actuator 3 --press 1,4",
                   "--press: not a button (1 to 3): 4"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --actuator 3 --answer 0",
                   "--answer: not a button (1 to 2): 0"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --actuator x",
                   "--actuator: not a valid number: x"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --adjustment 70000",
                   "--adjustment: not a valid number: 70000"},
        CasoOpcoes{"--port p autosearch --base b --model 2 --category IJ --stop-after 3", ""},
        CasoOpcoes{"--port p autosearch --base b", "autosearch needs --model ID"},
        CasoOpcoes{"--port p autosearch --model 2", "autosearch needs --base DIR"},
        CasoOpcoes{"--scan autosearch --base b --model 2", "autosearch needs --port PATH"},
        CasoOpcoes{"--port p autosearch --base b --model 2 --system 1",
                   "autosearch tries the model's systems: no --system"},
        CasoOpcoes{"--port p autosearch --base b --model 2 --stop-after x",
                   "--stop-after: not a valid number: x"},
        CasoOpcoes{"--port p autosearch --base b --model 2 --category", "--category needs a value"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --category IJ",
                   "--category belongs to autosearch"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --stop-after 2",
                   "--stop-after belongs to autosearch"},
        CasoOpcoes{"cloud-report --base b --email e --password p --diag 1", ""},
        CasoOpcoes{"cloud-report --base b --email e --password p --open 1 --send-to c@x", ""},
        CasoOpcoes{"cloud-report --email e --password p --diag 1", "cloud-report needs --base DIR"},
        CasoOpcoes{"cloud-report --base b --email e --diag 1",
                   "cloud-report needs --email E and --password P"},
        CasoOpcoes{"cloud-report --base b --email e --password p",
                   "cloud-report needs either --diag ID or --open REPORT_ID"},
        CasoOpcoes{"cloud-report --base b --email e --password p --diag 1 --open 2",
                   "cloud-report needs either --diag ID or --open REPORT_ID"},
        CasoOpcoes{"--port p cloud-report --base b --email e --password p --diag 1",
                   "cloud-report uses no device: no --port or --scan"},
        CasoOpcoes{"--port p info --send-to c@x",
                   "--diag, --open and --send-to belong to cloud-report"},
        CasoOpcoes{"--port p info --email e --password p",
                   "--email and --password belong to cloud-report and diagnose --solutions"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --faults --solutions "
                   "--email e --password p --fault P0100 --like 2",
                   ""},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --faults --solutions "
                   "--email e",
                   "--solutions needs --email E and --password P"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --solutions --email e "
                   "--password p",
                   "--solutions belongs to diagnose --faults"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --faults --fault P0100",
                   "--fault, --like and --add-solution need --solutions"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --faults --solutions "
                   "--email e --password p --add-solution x",
                   "--like and --add-solution need --fault CODE"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --faults --solutions "
                   "--email e --password p --fault P0100 --like 0",
                   "--like: not a solution number (from 1): 0"},
        CasoOpcoes{"--port p diagnose --base b --system 1 --model 2 --faults --solutions "
                   "--email e --password p --fault P0100 --add-solution "
                   "0123456789012345678901234567890123456789012345678901234567890123456789"
                   "0123456789012345678901234567890",
                   "--add-solution: at most 100 characters"},
        CasoOpcoes{"cloud-report --base b --email e --password p --diag 1 --send-to",
                   "--send-to needs a value"}));

// With --help there is no option set and no error, so a caller can only tell help from a failure
// by the empty error. The usage text must describe the exit codes.
TEST(OpcoesCliAjuda, HelpIsNotAnError) {
    QString erro;
    // The empty optional converts to false, which is what this checks.
    EXPECT_FALSE(LeOpcoesCli({QStringLiteral("x"), QStringLiteral("--help")}, erro));
    EXPECT_TRUE(erro.isEmpty());
    EXPECT_TRUE(UsoCli().contains(QStringLiteral("Exit codes")));
}

// Both --info forms may be mixed and repeated. '=' entries go into RespostasPorTipo keyed by kind,
// and ':' entries go into Respostas as code text with a button.
TEST(OpcoesCliValores, AnswersByKindAndByCodeAreKeptApart) {
    QString erro;
    const auto opcoes = LeOpcoesCli(QStringLiteral("x --port /p diagnose --base b --system 1 "
                                                   "--model 2 --info 1=2,99=2003 --info 40:1 "
                                                   "--info 1=1")
                                        .split(u' '),
                                    erro);
    ASSERT_TRUE(opcoes) << erro;
    // The later "--info 1=1" replaces the earlier 1=2 for kind 1, so the map holds {1:1, 99:2003}
    // and not two entries for kind 1.
    EXPECT_EQ(opcoes->RespostasPorTipo, (QMap<int, int>{{1, 1}, {99, 2003}}));
    ASSERT_EQ(opcoes->Respostas.size(), 1);
    // The code stays text ("40"), not a number, while the button becomes an int.
    EXPECT_EQ(opcoes->Respostas[0], qMakePair(QStringLiteral("40"), 1));
}

// Checks that positional arguments after the command are kept as strings in the order given, and
// that the numeric options land in their own fields.
TEST(OpcoesCliValores, KeepsWhatWasGiven) {
    QString erro;
    const auto opcoes = LeOpcoesCli(
        QStringLiteral("x --port /p params 1 2 --system 123 --model 258 --seconds 3").split(u' '),
        erro);
    ASSERT_TRUE(opcoes);
    EXPECT_EQ(opcoes->Porta, QStringLiteral("/p"));
    EXPECT_EQ(opcoes->Comando, QStringLiteral("params"));
    EXPECT_EQ(opcoes->Argumentos, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(opcoes->Modelo, 258);
    EXPECT_EQ(opcoes->Sistema, 123);
    EXPECT_EQ(opcoes->Segundos, 3);

    const auto diagnostico = LeOpcoesCli(
        QStringLiteral("x --port /p diagnose --base b --system 1 --model 2 --params 0x1234,7 "
                       "--csv v.csv --report r.pdf --workshop W")
            .split(u' '),
        erro);
    ASSERT_TRUE(diagnostico) << erro.toStdString();
    // --params accepts hex per item: 0x1234 is stored as 4660, the same id the table passes in
    // decimal.
    EXPECT_EQ(diagnostico->Parametros, (QList<int>{0x1234, 7}));
    EXPECT_EQ(diagnostico->Csv, QStringLiteral("v.csv"));
    EXPECT_EQ(diagnostico->Relatorio, QStringLiteral("r.pdf"));
    // --workshop is kept as given in Oficina, alongside the report path it goes with.
    EXPECT_EQ(diagnostico->Oficina, QStringLiteral("W"));
}

// Checks that a test's lists keep their order and repeats, and that empty items survive.
TEST(OpcoesCliValores, ATestKeepsItsPressesAnswersAndInputsInOrder) {
    QString erro;
    const auto opcoes =
        LeOpcoesCli(QStringLiteral("x --port /p diagnose --base b --system 1 --model 2 "
                                   "--adjustment 0x10 --press 3,1,3 --answer 2,1 --input 12,,AB "
                                   "--input 7")
                        .split(u' '),
                    erro);
    ASSERT_TRUE(opcoes) << erro;
    // --adjustment 0x10 reads as hex, giving 16.
    EXPECT_EQ(opcoes->Ajuste, 16);
    // With --adjustment given, Atuador stays empty, matching the table's rule that only one of the
    // two may appear.
    EXPECT_FALSE(opcoes->Atuador);
    // Repeats are kept: pressing button 3, then 1, then 3 again stays {3, 1, 3} and is not merged.
    EXPECT_EQ(opcoes->Botoes, (QList<int>{3, 1, 3}));
    EXPECT_EQ(opcoes->RespostasTeste, (QList<int>{2, 1}));
    // "12,,AB" keeps its empty middle item, and a second --input appends after it: {"12", "",
    // "AB", "7"}.
    EXPECT_EQ(opcoes->Entradas, (QStringList{"12", "", "AB", "7"}));
}

// set-clock takes an optional time. Given, it is parsed in full; left out, DataHora is invalid,
// which is how the absence is carried.
TEST(OpcoesCliValores, SetClockKeepsTheTimeOrLeavesItToTheComputer) {
    QString erro;
    const auto dada =
        LeOpcoesCli(QStringLiteral("x --port /p set-clock 2026-11-23T14:37:52").split(u' '), erro);
    ASSERT_TRUE(dada);
    // The parsed time must match the given date and time field by field.
    EXPECT_EQ(dada->DataHora, QDateTime(QDate(2026, 11, 23), QTime(14, 37, 52)));
    const auto computador = LeOpcoesCli(QStringLiteral("x --port /p set-clock").split(u' '), erro);
    ASSERT_TRUE(computador);
    EXPECT_FALSE(computador->DataHora.isValid());
}

} // namespace
