#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace travenix {

// Exit codes of travenix-cli.
enum TSaidaCli {
    SaidaOk = 0,
    SaidaFalhaComando = 1,    // the device did not answer or refused
    SaidaUso = 2,             // bad command line
    SaidaSemDispositivo = 3,  // no device on the port(s)
    SaidaTemAtualizacao = 10, // update --check: an update is waiting
};

// What the command line asked for.
struct TOpcoesCli {
    QString Porta;              // --port PATH
    bool Varre = false;         // --scan: try every listed port
    bool Rastro = false;        // --trace: the "> " / "< " traffic on stderr
    std::optional<int> Modelo;  // --model ID
    std::optional<int> Sistema; // --system ID
    // --info CODE:BUTTON, repeatable: answers to the system's extra-information questions
    // (question code as two hex digits, button number), sent before communication starts.
    QList<QPair<QString, int>> Respostas;
    // --info KIND=CODE, repeatable: diagnose answers a question of that kind (the catalogue's
    // kind number; 99 is the model year) with that answer code.
    QMap<int, int> RespostasPorTipo;
    std::optional<int> Adaptador; // --adapter ID: the catalogue adapter of diagnose
    bool Falhas = false;          // --faults: diagnose reads the faults once the link is up
    int Segundos = 5;             // --seconds N
    QList<int> Parametros;        // --params ID,ID,...: diagnose streams these parameters
    QString Csv;                  // --csv FILE: and records them to this CSV file
    std::optional<int> Atuador;   // --actuator ID: diagnose runs this actuator test
    std::optional<int> Ajuste;    // --adjustment ID: or this adjustment
    QList<int> Botoes;            // --press N,...: the test's buttons pressed in turn (1 to 3)
    QList<int> RespostasTeste;    // --answer N,...: the device's questions answered (1, 2)
    QStringList Entradas;         // --input TEXT,...: the device's data requests answered
    QString Relatorio;            // --report FILE.pdf: diagnose writes the diagnosis report
    QString Oficina;              // --workshop NAME: the workshop the report names
    QString Base;                 // --base DIR: the program's base folder (update, diagnose)
    QString Categoria;            // --category SIGLA: autosearch probes this category only
    std::optional<int> PararApos; // --stop-after N: autosearch presses stop after N seconds
    bool SoVerifica = false;      // --check: update only looks
    QString Email;                // --email E: cloud-report and --solutions log in as E
    QString Senha;                // --password P: with this password
    QString Diagnostico;          // --diag ID: cloud-report builds the history record's report
    QString AbrirRelatorio;       // --open REPORT_ID: or opens this stored report
    QString EnviarPara;           // --send-to E: and e-mails it to E
    // --solutions: diagnose --faults then asks Norvia (logged in with --email and --password)
    // which faults the community knows solutions for, and lists those solutions.
    bool Solucoes = false;
    QString FalhaEscolhida;    // --fault CODE: the fault --like and --add-solution act on
    std::optional<int> Curtir; // --like N: the chosen fault's solution N (from 1) liked or not
    QString NovaSolucao;       // --add-solution TEXT: the chosen fault gets this solution
    QDateTime DataHora;        // set-clock: the time to set; invalid: the computer's clock
    // info, set-clock, crc, upload, load, faults, params, reset, update, diagnose, autosearch,
    // cloud-report
    QString Comando;
    QStringList Argumentos;
};

// Parses the arguments (program name first). On a usage error returns nullopt and fills
// `erro` with the message; `--help` gives nullopt with an empty message.
std::optional<TOpcoesCli> LeOpcoesCli(const QStringList& argumentos, QString& erro);

// The usage text.
QString UsoCli();

} // namespace travenix
