/*
 * Turns the program's argument list into a TOpcoesCli, and supplies the usage text that goes with
 * it. LeOpcoesCli walks the arguments once: each option takes its value from the next argument,
 * the first bare word becomes the command and later bare words its arguments. It then checks, in a
 * fixed order, which options may go together, the command's name and argument count, and what each
 * command requires. It stops at the first problem and leaves that problem's text in `erro`. The
 * small helpers parse numbers and comma lists, and the Comandos table is the only list of known
 * command names.
 */
#include "opcoes_cli.h"

#include "cloud/solucoes/logica_nova_solucao.h"

#include <QRegularExpression>

namespace travenix {

namespace {

// Subcommand and how many arguments it takes (minimum, maximum; -1 for any).
struct TComandoCli {
    // Compared with the command word as Latin-1 text.
    const char* Nome;
    // The fewest bare arguments allowed after the command word.
    int Minimo;
    // The most bare arguments allowed; -1 means no upper limit, so "params 1 2 3 4" passes.
    int Maximo;
};
// This table is the only place a command name is accepted; a word not listed here fails with
// "unknown command", even when its options were all valid.
constexpr TComandoCli Comandos[] = {
    {"info", 0, 0},   {"set-clock", 0, 1}, {"crc", 1, 1},        {"upload", 1, 2},
    {"load", 1, 1},   {"faults", 0, 0},    {"params", 1, -1},    {"reset", 0, 0},
    {"update", 0, 0}, {"diagnose", 0, 0},  {"autosearch", 0, 0}, {"cloud-report", 0, 0},
};

// Base 0 lets toInt read the C prefixes: "0x1F" gives 31 and a leading 0 means octal, so "010"
// gives 8. Empty or non-numeric text, or text that overflows an int, leaves `ok` false and gives
// nullopt.
std::optional<int> Inteiro(const QString& texto) {
    bool ok = false;
    const int valor = texto.toInt(&ok, 0);
    return ok ? std::optional<int>(valor) : std::nullopt;
}

// "KIND=CODE,KIND=CODE": numbers up to 0xFFFF.
bool LeRespostasPorTipo(const QString& texto, QMap<int, int>& respostas, QString& erro) {
    // Static, so the pattern is compiled once per process. The anchors make each part match whole,
    // with 1 to 5 decimal digits on each side; "99=70000" still matches the pattern, which is why
    // the 0xFFFF check follows.
    static const QRegularExpression formato(QStringLiteral("^(\\d{1,5})=(\\d{1,5})$"));
    // Splitting keeps empty parts, so a trailing comma ("99=1,") yields an empty part that fails
    // the pattern and rejects the whole value.
    for (const QString& parte : texto.split(u',')) {
        const QRegularExpressionMatch m = formato.match(parte);
        if (!m.hasMatch() || m.captured(1).toInt() > 0xFFFF || m.captured(2).toInt() > 0xFFFF) {
            erro = QStringLiteral("--info: expected KIND=CODE, got ") + parte;
            return false;
        }
        // QMap::insert replaces an existing key, so a KIND given twice, in one --info or in
        // separate ones, keeps its last CODE.
        respostas.insert(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return true;
}

// "N,N,...": button numbers from 1 to `maximo`.
bool LeBotoes(const QString& nome, const QString& texto, int maximo, QList<int>& botoes,
              QString& erro) {
    // For example "1,3" with maximo 3 appends 1 and then 3, while "0" or "4" fails. Parts appended
    // before a failing part stay in `botoes`, but the caller gives up on the whole parse anyway.
    for (const QString& parte : texto.split(u',')) {
        const auto botao = Inteiro(parte);
        if (!botao || *botao < 1 || *botao > maximo) {
            erro = nome + QStringLiteral(": not a button (1 to %1): ").arg(maximo) + parte;
            return false;
        }
        botoes.append(*botao);
    }
    return true;
}

} // namespace

// The usage text is fixed; main prints it after every parse error and on --help.
QString UsoCli() {
    return QStringLiteral(
        "Usage: travenix-cli (--port PATH | --scan) [--trace] COMMAND [ARGS]\n"
        "       travenix-cli update --base DIR [--check]\n"
        "       travenix-cli --port PATH diagnose --base DIR --system S --model M\n"
        "                    [--adapter A] [--info KIND=CODE,...] [--faults] [--seconds N]\n"
        "                    [--params ID,... [--csv FILE]] [--report FILE.pdf [--workshop NAME]]\n"
        "                    [--actuator ID | --adjustment ID] [--press N,...] [--answer N,...]\n"
        "                    [--input TEXT,...]\n"
        "                    [--solutions --email E --password P [--fault CODE [--like N]\n"
        "                    [--add-solution TEXT]]]\n"
        "       travenix-cli --port PATH autosearch --base DIR --model M [--category SIGLA]\n"
        "                    [--stop-after N]\n"
        "       travenix-cli cloud-report --base DIR --email E --password P\n"
        "                    (--diag ID | --open REPORT_ID) [--send-to E]\n"
        "\n"
        "Commands:\n"
        "  info                      serial, type, firmware, service pack, language, UUID,\n"
        "                            dates, script version, diagnosis count\n"
        "  set-clock [YYYY-MM-DDTHH:MM:SS]\n"
        "                            set the device's clock (default: the computer's) and\n"
        "                            print it as the device then reports it\n"
        "  crc NAME                  CRC-64 of a file in the device's storage\n"
        "  upload FILE [NAME]        store a file on the device (progress on stderr)\n"
        "  load SYSTEM --model ID    load a system's script and program the model\n"
        "  faults --system S --model ID [--seconds N]\n"
        "                            load, start communication, print the raw fault records\n"
        "                            as they arrive\n"
        "  params ID... --system S --model ID [--seconds N]\n"
        "                            load, start communication, stream the parameters' raw\n"
        "                            values as CSV (time_ms,id,format,raw,value)\n"
        "  reset                     reset the device\n"
        "  update --base DIR [--check]\n"
        "                            fetch the file server's manifests into the base folder,\n"
        "                            check the catalogue and packages against them and, without\n"
        "                            --check, apply the update; progress as lines on stdout\n"
        "  diagnose --base DIR --system S --model M [--adapter A] [--info KIND=CODE,...]\n"
        "           [--faults | --params ID,... [--csv FILE] | --actuator ID | --adjustment ID]\n"
        "           [--press N,...] [--answer N,...] [--input TEXT,...] [--seconds N]\n"
        "           [--report FILE.pdf [--workshop NAME]]\n"
        "                            the program's road to a diagnosis of catalogue model M's\n"
        "                            system S: device checks, adapter, script (uploaded from\n"
        "                            the base folder's packages when the device's differs),\n"
        "                            load, questions, vehicle link; each status, message and\n"
        "                            question a line \"<ms> ms  <what>\" on stdout; ends the\n"
        "                            diagnosis once the link is up, or with --faults prints\n"
        "                            the raw fault records first (listening up to N seconds),\n"
        "                            then each fault line as the fault tab lists it; with\n"
        "                            --report writes the diagnosis report (PDF) at the end;\n"
        "                            with --params reads the parameters continuously for N\n"
        "                            seconds, each value as its tile shows it, a line\n"
        "                            \"<ms> ms  <id> <title> = <value>\" when it changes;\n"
        "                            with --actuator or --adjustment runs that test of the\n"
        "                            system as its screen does: its title, buttons, status,\n"
        "                            notices, device messages and data requests, and each\n"
        "                            parameter \"<title>: <value>\" when it changes, in the\n"
        "                            program's language; presses the --press buttons about a\n"
        "                            second apart, then after N seconds leaves the test unless\n"
        "                            the device ended it; with --faults --solutions logs in\n"
        "                            to Norvia as E and prints each fault line again as\n"
        "                            \"known solutions: <line>\" or \"no solutions: <line>\",\n"
        "                            then \"solutions for <CODE>:\" and each solution with its\n"
        "                            company and likes\n"
        "  autosearch --base DIR --model M [--category SIGLA] [--stop-after N]\n"
        "                            the program's automatic system search: tries every\n"
        "                            system of catalogue model M (or of its category SIGLA)\n"
        "                            on the plain OBD adapter in turn (script, load, vehicle\n"
        "                            link, faults); each change of a result row a line\n"
        "                            \"<ms> ms  row <system> <text>: <status> [ok|nok]\",\n"
        "                            then \"answered <system> <text>: <n> faults\" for every\n"
        "                            system that answered; stores the list in the data\n"
        "                            folder's busca_automatica.json as the screen does\n"
        "  cloud-report --base DIR --email E --password P (--diag ID | --open REPORT_ID)\n"
        "               [--send-to E]\n"
        "                            the diagnosis report on the Norvia service (no device):\n"
        "                            logs in as E; --diag builds the report of the history\n"
        "                            record ID (the last tested systems), stores it and notes\n"
        "                            its id in the record; --open prints a stored report; the\n"
        "                            title, company, customer and each fault line (with its\n"
        "                            solution), then \"report: <id>\"; --send-to e-mails it\n"
        "\n"
        "Options:\n"
        "  --port PATH     the device's serial port (a device path)\n"
        "  --scan          try every listed serial port (TRAVENIX_EXTRA_PORTS included)\n"
        "  --system S      vehicle system whose script is loaded\n"
        "  --model ID      vehicle model number (diagnose: the catalogue's model id)\n"
        "  --adapter A     diagnose: the catalogue adapter, needed when the system has two\n"
        "  --info CODE:BTN answer to an extra-information question of the system (CODE two\n"
        "                  hex digits, BTN the button number); repeatable\n"
        "  --info KIND=CODE,...\n"
        "                  diagnose: answer questions of kind KIND (99: the model year) with\n"
        "                  answer CODE; unanswered questions are asked on the terminal (type\n"
        "                  1 or 2; end of input cancels); repeatable\n"
        "  --faults        diagnose: read the faults once the vehicle link is up\n"
        "  --solutions     diagnose --faults: ask Norvia (logged in with --email and\n"
        "                  --password) which faults it knows solutions for, and list them\n"
        "  --fault CODE    --solutions: the fault whose solutions come last, which --like\n"
        "                  and --add-solution act on\n"
        "  --like N        like the fault's solution N (as numbered); unlike when liked\n"
        "  --add-solution TEXT\n"
        "                  store TEXT (up to 100 characters) as a new solution of the fault\n"
        "  --seconds N     how long faults and params listen, and a test runs after its\n"
        "                  last press (default 5)\n"
        "  --params ID,... diagnose: the catalogue's parameter ids (as the parameter list\n"
        "                  shows them) to read continuously\n"
        "  --csv FILE      diagnose --params: record every value to FILE (time, parameter,\n"
        "                  value, unit; \";\" separated, decimal commas)\n"
        "  --actuator ID, --adjustment ID\n"
        "                  diagnose: the catalogue's actuator test or adjustment to run\n"
        "  --press N,...   the test's buttons (1 to 3, as listed) to press in turn\n"
        "  --answer N,...  the buttons (1 or 2) that answer the device's questions in turn;\n"
        "                  once used up, the first button answers\n"
        "  --input TEXT,...\n"
        "                  the values typed at the device's data requests in turn; once used\n"
        "                  up, a request is cancelled (an empty value is sent)\n"
        "  --report FILE.pdf\n"
        "                  diagnose: write the diagnosis report, in the program's language\n"
        "  --workshop NAME the workshop the report names (default: the one the program knows)\n"
        "  --trace         print the traffic: \"> \" sent, \"< \" received\n"
        "  --base DIR      the program's base folder (settings, data, packages)\n"
        "  --check         update: only report whether an update is waiting\n"
        "  --category SIGLA\n"
        "                  autosearch: probe only the systems of this category (IJ, AB, ...)\n"
        "  --stop-after N  autosearch: press the stop button after N seconds (the search\n"
        "                  stops when it next goes to a step)\n"
        "\n"
        "The device is hard-reset when the program ends: every run starts afresh.\n"
        "The file server is TRAVENIX_FILE_SERVER (scheme://host[:port]).\n"
        "Exit codes: 0 done, 1 the device did not answer or refused (update: something\n"
        "failed; diagnose: the road stopped or the test could not start, was refused, a\n"
        "command failed or the link was lost, its message key on stderr; autosearch: no\n"
        "system answered or the search ended with an error, its key on stderr; cloud-report:\n"
        "the login, the store, the report or the e-mail failed, its key on stderr; diagnose\n"
        "--solutions: the service, the login, the fault, the like or the new solution\n"
        "failed, its key on stderr, after the faults), 2 bad command line,\n"
        "3 no device found, 10 update --check found an update.\n");
}

// Returns nullopt in two cases: with `erro` set for a bad command line, and with `erro` empty when
// help was asked for. Options and bare words may come in any order.
std::optional<TOpcoesCli> LeOpcoesCli(const QStringList& argumentos, QString& erro) {
    TOpcoesCli opcoes;
    erro.clear();
    // Moves `i` onto the value so the loop does not read it again as a command or option. The
    // value is taken as it stands, even when it starts with "--": "--port --scan" sets the port to
    // "--scan".
    auto valorDe = [&](qsizetype& i, const QString& nome) -> std::optional<QString> {
        if (i + 1 >= argumentos.size()) {
            erro = nome + QStringLiteral(" needs a value");
            return std::nullopt;
        }
        return argumentos[++i];
    };
    // Index 0 is the program name and is skipped.
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        const QString& arg = argumentos[i];
        // Help returns at once, so nothing after it on the line is checked.
        if (arg == QStringLiteral("--help") || arg == QStringLiteral("-h"))
            return std::nullopt;
        if (arg == QStringLiteral("--scan")) {
            opcoes.Varre = true;
        } else if (arg == QStringLiteral("--trace")) {
            opcoes.Rastro = true;
        } else if (arg == QStringLiteral("--check")) {
            opcoes.SoVerifica = true;
        } else if (arg == QStringLiteral("--faults")) {
            opcoes.Falhas = true;
        } else if (arg == QStringLiteral("--solutions")) {
            opcoes.Solucoes = true;
        } else if (arg == QStringLiteral("--fault") || arg == QStringLiteral("--add-solution")) {
            const auto valor = valorDe(i, arg);
            if (!valor)
                return std::nullopt;
            (arg == QStringLiteral("--fault") ? opcoes.FalhaEscolhida : opcoes.NovaSolucao) =
                *valor;
        } else if (arg == QStringLiteral("--like")) {
            const auto valor = valorDe(i, arg);
            if (!valor)
                return std::nullopt;
            // Solution numbers start at 1, so 0 and negative values are rejected even though
            // Inteiro accepts them.
            opcoes.Curtir = Inteiro(*valor);
            if (!opcoes.Curtir || *opcoes.Curtir < 1) {
                erro = QStringLiteral("--like: not a solution number (from 1): ") + *valor;
                return std::nullopt;
            }
        } else if (arg == QStringLiteral("--base")) {
            const auto valor = valorDe(i, arg);
            if (!valor)
                return std::nullopt;
            opcoes.Base = *valor;
        } else if (arg == QStringLiteral("--port")) {
            const auto valor = valorDe(i, arg);
            if (!valor)
                return std::nullopt;
            opcoes.Porta = *valor;
        } else if (arg == QStringLiteral("--category")) {
            const auto valor = valorDe(i, arg);
            if (!valor)
                return std::nullopt;
            opcoes.Categoria = *valor;
        } else if (arg == QStringLiteral("--report") || arg == QStringLiteral("--workshop") ||
                   arg == QStringLiteral("--csv")) {
            const auto valor = valorDe(i, arg);
            if (!valor)
                return std::nullopt;
            (arg == QStringLiteral("--report")     ? opcoes.Relatorio
             : arg == QStringLiteral("--workshop") ? opcoes.Oficina
                                                   : opcoes.Csv) = *valor;
        } else if (arg == QStringLiteral("--email") || arg == QStringLiteral("--password") ||
                   arg == QStringLiteral("--diag") || arg == QStringLiteral("--open") ||
                   arg == QStringLiteral("--send-to")) {
            const auto valor = valorDe(i, arg);
            if (!valor)
                return std::nullopt;
            (arg == QStringLiteral("--email")      ? opcoes.Email
             : arg == QStringLiteral("--password") ? opcoes.Senha
             : arg == QStringLiteral("--diag")     ? opcoes.Diagnostico
             : arg == QStringLiteral("--open")     ? opcoes.AbrirRelatorio
                                                   : opcoes.EnviarPara) = *valor;
        } else if (arg == QStringLiteral("--params")) {
            const auto valor = valorDe(i, arg);
            if (!valor)
                return std::nullopt;
            // Every id must fit in 16 bits. A repeated --params appends to the earlier list, and
            // an id may appear more than once.
            for (const QString& parte : valor->split(u',')) {
                const auto id = Inteiro(parte);
                if (!id || *id < 0 || *id > 0xFFFF) {
                    erro = QStringLiteral("--params: not a parameter id: ") + parte;
                    return std::nullopt;
                }
                opcoes.Parametros.append(*id);
            }
        } else if (arg == QStringLiteral("--press") || arg == QStringLiteral("--answer")) {
            const auto valor = valorDe(i, arg);
            if (!valor)
                return std::nullopt;
            // --press allows buttons 1 to 3 and --answer buttons 1 or 2; either option can be
            // repeated, and each adds to its own list.
            const bool press = arg == QStringLiteral("--press");
            if (!LeBotoes(arg, *valor, press ? 3 : 2, press ? opcoes.Botoes : opcoes.RespostasTeste,
                          erro))
                return std::nullopt;
        } else if (arg == QStringLiteral("--input")) {
            const auto valor = valorDe(i, arg);
            if (!valor)
                return std::nullopt;
            // Values are not checked, and empty parts are kept: "a,,b" adds three entries, the
            // middle one empty.
            opcoes.Entradas += valor->split(u',');
        } else if (arg == QStringLiteral("--model") || arg == QStringLiteral("--system") ||
                   arg == QStringLiteral("--seconds") || arg == QStringLiteral("--adapter") ||
                   arg == QStringLiteral("--actuator") || arg == QStringLiteral("--adjustment") ||
                   arg == QStringLiteral("--stop-after")) {
            const auto valor = valorDe(i, arg);
            if (!valor)
                return std::nullopt;
            // Negative values are rejected for every one of these options. Only --seconds and
            // --stop-after may exceed 0xFFFF, since they count time rather than naming a catalogue
            // id.
            const auto numero = Inteiro(*valor);
            if (!numero || *numero < 0 ||
                (arg != QStringLiteral("--seconds") && arg != QStringLiteral("--stop-after") &&
                 *numero > 0xFFFF)) {
                erro = arg + QStringLiteral(": not a valid number: ") + *valor;
                return std::nullopt;
            }
            // A repeated option keeps its last value.
            if (arg == QStringLiteral("--model"))
                opcoes.Modelo = *numero;
            else if (arg == QStringLiteral("--system"))
                opcoes.Sistema = *numero;
            else if (arg == QStringLiteral("--adapter"))
                opcoes.Adaptador = *numero;
            else if (arg == QStringLiteral("--actuator"))
                opcoes.Atuador = *numero;
            else if (arg == QStringLiteral("--adjustment"))
                opcoes.Ajuste = *numero;
            else if (arg == QStringLiteral("--stop-after"))
                opcoes.PararApos = *numero;
            else
                opcoes.Segundos = *numero;
        } else if (arg == QStringLiteral("--info")) {
            const auto valor = valorDe(i, arg);
            if (!valor)
                return std::nullopt;
            // KIND=CODE answers diagnose's questions; CODE:BUTTON is the older form of faults
            // and params.
            if (valor->contains(u'=')) {
                if (!LeRespostasPorTipo(*valor, opcoes.RespostasPorTipo, erro))
                    return std::nullopt;
                continue;
            }
            // Two hex digits, a colon, then a decimal button number; the code is upper-cased, so
            // "0a:2" is stored as "0A" with button 2.
            static const QRegularExpression formato(
                QStringLiteral("^([0-9A-Fa-f]{2}):(\\d{1,5})$"));
            const QRegularExpressionMatch partes = formato.match(*valor);
            if (!partes.hasMatch() || partes.captured(2).toInt() > 0xFFFF) {
                erro = QStringLiteral("--info: expected CODE:BUTTON, got ") + *valor;
                return std::nullopt;
            }
            opcoes.Respostas.append({partes.captured(1).toUpper(), partes.captured(2).toInt()});
        } else if (arg.startsWith(QStringLiteral("--"))) {
            erro = QStringLiteral("unknown option: ") + arg;
            return std::nullopt;
        } else if (opcoes.Comando.isEmpty()) {
            opcoes.Comando = arg;
        } else {
            opcoes.Argumentos.append(arg);
        }
    }

    // The checks from here run in a fixed order, and only the first failing one is reported: a
    // command line with two problems shows just the earlier one.
    const bool atualizacao = opcoes.Comando == QStringLiteral("update");
    const bool diagnostico = opcoes.Comando == QStringLiteral("diagnose");
    const bool busca = opcoes.Comando == QStringLiteral("autosearch");
    const bool nuvem = opcoes.Comando == QStringLiteral("cloud-report");
    // These four commands work on the program's base folder; the other commands never read --base.
    if ((atualizacao || diagnostico || busca || nuvem) && opcoes.Base.isEmpty()) {
        erro = opcoes.Comando + QStringLiteral(" needs --base DIR");
        return std::nullopt;
    }
    // These three options only make sense for cloud-report and are rejected with any other
    // command.
    const bool opcaoRelatorioNuvem = !opcoes.Diagnostico.isEmpty() ||
                                     !opcoes.AbrirRelatorio.isEmpty() ||
                                     !opcoes.EnviarPara.isEmpty();
    if (opcaoRelatorioNuvem && !nuvem) {
        erro = QStringLiteral("--diag, --open and --send-to belong to cloud-report");
        return std::nullopt;
    }
    const bool login = !opcoes.Email.isEmpty() || !opcoes.Senha.isEmpty();
    // Login details are accepted only where something logs in to the service: cloud-report, or
    // --solutions.
    if (login && !nuvem && !opcoes.Solucoes) {
        erro = QStringLiteral("--email and --password belong to cloud-report and diagnose "
                              "--solutions");
        return std::nullopt;
    }
    // Each case that logs in needs both the e-mail and the password; the message names the command
    // that caused the check.
    if ((nuvem || opcoes.Solucoes) && (opcoes.Email.isEmpty() || opcoes.Senha.isEmpty())) {
        erro = (nuvem ? opcoes.Comando : QStringLiteral("--solutions")) +
               QStringLiteral(" needs --email E and --password P");
        return std::nullopt;
    }
    // --solutions works on the faults that were read, so it needs diagnose together with --faults.
    if (opcoes.Solucoes && (!diagnostico || !opcoes.Falhas)) {
        erro = QStringLiteral("--solutions belongs to diagnose --faults");
        return std::nullopt;
    }
    // A like or a new solution acts on one fault: it needs --solutions (checked first) and then
    // --fault.
    const bool acaoSolucao = opcoes.Curtir || !opcoes.NovaSolucao.isEmpty();
    if ((acaoSolucao || !opcoes.FalhaEscolhida.isEmpty()) && !opcoes.Solucoes) {
        erro = QStringLiteral("--fault, --like and --add-solution need --solutions");
        return std::nullopt;
    }
    if (acaoSolucao && opcoes.FalhaEscolhida.isEmpty()) {
        erro = QStringLiteral("--like and --add-solution need --fault CODE");
        return std::nullopt;
    }
    // The size limit is counted in QString units (UTF-16), against the same maximum the
    // new-solution logic uses.
    if (opcoes.NovaSolucao.size() > TLogicaNovaSolucao::MaxCaracteres) {
        erro = QStringLiteral("--add-solution: at most %1 characters")
                   .arg(TLogicaNovaSolucao::MaxCaracteres);
        return std::nullopt;
    }
    // Equal isEmpty() results mean both options were given or neither was; cloud-report needs
    // exactly one of them.
    if (nuvem && opcoes.Diagnostico.isEmpty() == opcoes.AbrirRelatorio.isEmpty()) {
        erro = QStringLiteral("cloud-report needs either --diag ID or --open REPORT_ID");
        return std::nullopt;
    }
    const bool teste = opcoes.Atuador || opcoes.Ajuste;
    // The message names the first of the offending options in this order: --report, --params,
    // --actuator, --adjustment.
    if ((!opcoes.Relatorio.isEmpty() || !opcoes.Parametros.isEmpty() || teste) && !diagnostico) {
        erro = (!opcoes.Relatorio.isEmpty()    ? QStringLiteral("--report")
                : !opcoes.Parametros.isEmpty() ? QStringLiteral("--params")
                : opcoes.Atuador               ? QStringLiteral("--actuator")
                                               : QStringLiteral("--adjustment")) +
               QStringLiteral(" belongs to diagnose");
        return std::nullopt;
    }
    if ((!opcoes.Categoria.isEmpty() || opcoes.PararApos) && !busca) {
        erro = (opcoes.PararApos ? QStringLiteral("--stop-after") : QStringLiteral("--category")) +
               QStringLiteral(" belongs to autosearch");
        return std::nullopt;
    }
    // autosearch works through the model's systems itself, so an explicit --system is refused.
    if (busca && opcoes.Sistema) {
        erro = QStringLiteral("autosearch tries the model's systems: no --system");
        return std::nullopt;
    }
    if (opcoes.Atuador && opcoes.Ajuste) {
        erro = QStringLiteral("give either --actuator or --adjustment");
        return std::nullopt;
    }
    // A test cannot be combined with reading faults or parameters in the same run.
    if (teste && (opcoes.Falhas || !opcoes.Parametros.isEmpty())) {
        erro = QStringLiteral("a test runs alone: no --faults or --params with it");
        return std::nullopt;
    }
    // Buttons, answers and typed inputs only feed a test's screen, so each needs --actuator or
    // --adjustment.
    if (!teste && (!opcoes.Botoes.isEmpty() || !opcoes.RespostasTeste.isEmpty() ||
                   !opcoes.Entradas.isEmpty())) {
        erro = (!opcoes.Botoes.isEmpty()           ? QStringLiteral("--press")
                : !opcoes.RespostasTeste.isEmpty() ? QStringLiteral("--answer")
                                                   : QStringLiteral("--input")) +
               QStringLiteral(" needs --actuator or --adjustment");
        return std::nullopt;
    }
    if (!opcoes.Csv.isEmpty() && opcoes.Parametros.isEmpty()) {
        erro = QStringLiteral("--csv needs --params");
        return std::nullopt;
    }
    // Faults and parameters are separate roads; only one may be given.
    if (opcoes.Falhas && !opcoes.Parametros.isEmpty()) {
        erro = QStringLiteral("give either --faults or --params");
        return std::nullopt;
    }
    // diagnose and autosearch open the port they are given: no search of ports.
    if ((diagnostico || busca) && opcoes.Porta.isEmpty()) {
        erro = opcoes.Comando + QStringLiteral(" needs --port PATH");
        return std::nullopt;
    }
    if (nuvem && (!opcoes.Porta.isEmpty() || opcoes.Varre)) {
        erro = QStringLiteral("cloud-report uses no device: no --port or --scan");
        return std::nullopt;
    }
    // Equal results mean both --port and --scan were given, or neither was. For example, no port
    // and no --scan gives true == true, and the run is rejected. update and cloud-report are
    // exempt from this check.
    if (!atualizacao && !nuvem && opcoes.Porta.isEmpty() == !opcoes.Varre) {
        erro = QStringLiteral("give either --port PATH or --scan");
        return std::nullopt;
    }
    // The lookup runs after the option checks, so an unknown command given without --port or
    // --scan is reported as the port problem first.
    const TComandoCli* comando = nullptr;
    for (const TComandoCli& c : Comandos)
        if (opcoes.Comando == QLatin1String(c.Nome))
            comando = &c;
    if (!comando) {
        erro = opcoes.Comando.isEmpty() ? QStringLiteral("no command given")
                                        : QStringLiteral("unknown command: ") + opcoes.Comando;
        return std::nullopt;
    }
    const qsizetype qtd = opcoes.Argumentos.size();
    // A negative Maximo skips the upper bound, which is how params takes any number of ids.
    if (qtd < comando->Minimo || (comando->Maximo >= 0 && qtd > comando->Maximo)) {
        erro = QStringLiteral("wrong number of arguments for ") + opcoes.Comando;
        return std::nullopt;
    }
    // Every command that loads a script or searches a model needs the catalogue's model number.
    const bool precisaModelo = opcoes.Comando == QStringLiteral("load") ||
                               opcoes.Comando == QStringLiteral("faults") ||
                               opcoes.Comando == QStringLiteral("params") || diagnostico || busca;
    if (precisaModelo && !opcoes.Modelo) {
        erro = opcoes.Comando + QStringLiteral(" needs --model ID");
        return std::nullopt;
    }
    const bool precisaSistema = opcoes.Comando == QStringLiteral("faults") ||
                                opcoes.Comando == QStringLiteral("params") || diagnostico;
    if (precisaSistema && !opcoes.Sistema) {
        erro = opcoes.Comando + QStringLiteral(" needs --system S");
        return std::nullopt;
    }
    // load's single argument (the system) and each of params' ids must be a number from 0 to
    // 0xFFFF.
    if (opcoes.Comando == QStringLiteral("load") || opcoes.Comando == QStringLiteral("params")) {
        for (const QString& numero : opcoes.Argumentos) {
            const auto valor = Inteiro(numero);
            if (!valor || *valor < 0 || *valor > 0xFFFF) {
                erro = QStringLiteral("not a valid identifier: ") + numero;
                return std::nullopt;
            }
        }
    }
    // Parsed with the exact pattern shown in the usage text. Without an argument, DataHora keeps
    // its default value.
    if (opcoes.Comando == QStringLiteral("set-clock") && qtd == 1) {
        opcoes.DataHora =
            QDateTime::fromString(opcoes.Argumentos[0], QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        if (!opcoes.DataHora.isValid()) {
            erro = QStringLiteral("set-clock: expected YYYY-MM-DDTHH:MM:SS, got ") +
                   opcoes.Argumentos[0];
            return std::nullopt;
        }
    }
    return opcoes;
}

} // namespace travenix
