/*
 * Parses the command line into TOpcoesServicoNuvem, and help returns before any other check. The
 * fault options are not applied here. Each one becomes a control command line such as "erro
 * LoginCliente", "lento Relatorio 2000" or "offline" in Comandos, and main runs those lines
 * through the same executor the control socket uses.
 */
#include "opcoes_servico_nuvem.h"

#include "common/falha.h"
#include "valores_opcao.h"

#include <QCommandLineParser>

namespace travenix {

TOpcoesServicoNuvem LeOpcoesServicoNuvem(const QStringList& argumentos) {
    QCommandLineParser leitor;
    leitor.setApplicationDescription(
        QStringLiteral("Serviço Norvia, portal e histórico de uso em 127.0.0.1 (HTTP)."));
    const QString ajuda = QStringLiteral("help");
    leitor.addOption(
        QCommandLineOption({QStringLiteral("h"), ajuda}, QStringLiteral("Mostra as opções.")));
    const QString dados = QStringLiteral("data");
    const QString porta = QStringLiteral("port");
    const QString controle = QStringLiteral("controle");
    const QString offline = QStringLiteral("offline");
    const QString lento = QStringLiteral("lento");
    const QStringList alvos = {QStringLiteral("erro"), QStringLiteral("json-quebrado")};
    leitor.addOption({dados, QStringLiteral("Pasta do banco norvia.db e da caixa de saída."),
                      QStringLiteral("pasta")});
    leitor.addOption(
        {porta, QStringLiteral("Porta; 0 ou nenhuma: uma livre."), QStringLiteral("n")});
    leitor.addOption({controle, QStringLiteral("Socket local de comandos de injeção de falhas."),
                      QStringLiteral("caminho")});
    leitor.addOption(
        {offline, QStringLiteral("Começa sem aceitar conexões (a porta é reservada).")});
    for (const QString& alvo : alvos)
        leitor.addOption({alvo, QStringLiteral("Falha para esta chamada, ou * (repetível)."),
                          QStringLiteral("nome")});
    leitor.addOption({lento, QStringLiteral("Resposta desta chamada atrasada (repetível)."),
                      QStringLiteral("nome:ms")});

    // QCommandLineParser expects the program name first, and callers pass the arguments without
    // it, so a fixed name is put back.
    if (!leitor.parse(QStringList{QStringLiteral("travenix-cloud-service")} + argumentos))
        throw Falha(leitor.errorText());
    TOpcoesServicoNuvem opcoes;
    // Help returns before --data is required, so "--help" alone is enough.
    if (leitor.isSet(ajuda)) {
        opcoes.Ajuda = true;
        opcoes.TextoAjuda = leitor.helpText();
        return opcoes;
    }
    if (!leitor.positionalArguments().isEmpty())
        throw Falha(QStringLiteral("Argumento inesperado: ") +
                    leitor.positionalArguments().first());
    if (!leitor.isSet(dados))
        throw Falha(QStringLiteral("Falta --data"));
    opcoes.Dados = leitor.value(dados);
    // Without --port, Porta stays 0, meaning a free port; LeInteiro is given the range 0 to 65535,
    // the span of quint16.
    if (leitor.isSet(porta))
        opcoes.Porta = static_cast<quint16>(
            LeInteiro(QStringLiteral("--") + porta, leitor.value(porta), 0, 65535));
    opcoes.Controle = leitor.value(controle);
    for (const QString& alvo : alvos)
        for (const QString& nome : leitor.values(alvo))
            opcoes.Comandos << alvo + QLatin1Char(' ') + nome;
    // section splits at the first colon: "Relatorio:2000" becomes "lento Relatorio 2000", and a
    // value without a colon leaves the ms part empty.
    for (const QString& valor : leitor.values(lento))
        opcoes.Comandos << lento + QLatin1Char(' ') + valor.section(QLatin1Char(':'), 0, 0) +
                               QLatin1Char(' ') + valor.section(QLatin1Char(':'), 1);
    // offline is queued after every fault command.
    if (leitor.isSet(offline))
        opcoes.Comandos << offline;
    return opcoes;
}

} // namespace travenix
