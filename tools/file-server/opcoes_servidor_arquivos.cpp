/*
 * Reads the file server's command line with QCommandLineParser into TOpcoesServidorArquivos. The
 * fault options and --lento-intervalo are not applied here. Each becomes a control command line in
 * Comandos, in the same form the control socket takes, so one parser checks both. Help short-cuts
 * every other check.
 */
#include "opcoes_servidor_arquivos.h"

#include "common/falha.h"
#include "falhas_servidor.h"
#include "valores_opcao.h"

#include <QCommandLineParser>

namespace travenix {

TOpcoesServidorArquivos LeOpcoesServidorArquivos(const QStringList& argumentos) {
    QCommandLineParser leitor;
    leitor.setApplicationDescription(
        QStringLiteral("Servidor de arquivos do fabricante em 127.0.0.1 (HTTP GET e HEAD)."));
    const QString ajuda = QStringLiteral("help");
    leitor.addOption(
        QCommandLineOption({QStringLiteral("h"), ajuda}, QStringLiteral("Mostra as opções.")));
    const QString raiz = QStringLiteral("root");
    const QString porta = QStringLiteral("port");
    const QString controle = QStringLiteral("controle");
    const QString intervalo = QStringLiteral("lento-intervalo");
    leitor.addOption({raiz, QStringLiteral("Pasta servida."), QStringLiteral("pasta")});
    leitor.addOption(
        {porta, QStringLiteral("Porta; 0 ou nenhuma: uma livre."), QStringLiteral("n")});
    leitor.addOption({controle, QStringLiteral("Socket local de comandos de injeção de falhas."),
                      QStringLiteral("caminho")});
    // One repeatable option per fault kind, named like its command.
    for (TTipoFalha tipo : TodasFalhas)
        leitor.addOption({NomeFalha(tipo),
                          QStringLiteral("Falha para este nome de arquivo, ou * (repetível)."),
                          QStringLiteral("nome")});
    leitor.addOption({intervalo, QStringLiteral("Pausa entre os pedaços de um corpo lento."),
                      QStringLiteral("ms")});

    // parse expects the program name first, which the argument list lacks.
    if (!leitor.parse(QStringList{QStringLiteral("travenix-file-server")} + argumentos))
        throw Falha(leitor.errorText());
    TOpcoesServidorArquivos opcoes;
    if (leitor.isSet(ajuda)) {
        opcoes.Ajuda = true;
        opcoes.TextoAjuda = leitor.helpText();
        // With help set, no other option is checked, so --help works without --root.
        return opcoes;
    }
    if (!leitor.positionalArguments().isEmpty())
        throw Falha(QStringLiteral("Argumento inesperado: ") +
                    leitor.positionalArguments().first());
    if (!leitor.isSet(raiz))
        throw Falha(QStringLiteral("Falta --root"));
    opcoes.Raiz = leitor.value(raiz);
    if (leitor.isSet(porta))
        opcoes.Porta = static_cast<quint16>(
            LeInteiro(QStringLiteral("--") + porta, leitor.value(porta), 0, 65535));
    opcoes.Controle = leitor.value(controle);
    // Commands follow the order of TodasFalhas, then each option's repeats, with lento-intervalo
    // last; its value is checked only when the command runs.
    for (TTipoFalha tipo : TodasFalhas)
        for (const QString& alvo : leitor.values(NomeFalha(tipo)))
            opcoes.Comandos << NomeFalha(tipo) + QLatin1Char(' ') + alvo;
    if (leitor.isSet(intervalo))
        opcoes.Comandos << intervalo + QLatin1Char(' ') + leitor.value(intervalo);
    return opcoes;
}

} // namespace travenix
