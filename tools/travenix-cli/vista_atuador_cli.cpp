/*
 * Prints the actuator screen as lines through TVistaDiagnosticoCli and answers its dialogs from
 * the command-line lists. Each answer is queued by Responde for the next turn of the event loop,
 * and FDialogos counts the pending ones. That count, together with the two enable flags, decides
 * BotoesProntos, which TTesteCli polls before each press. The titles recorded in Monta map
 * parameter ids to the titles used on value lines.
 */
#include "vista_atuador_cli.h"

#include "i18n/dicionario.h"

#include <QTimer>

namespace travenix {

TVistaAtuadorCli::TVistaAtuadorCli(TVistaDiagnosticoCli& vista, QList<int> respostas,
                                   QStringList entradas)
    : FVista(vista), FRespostas(std::move(respostas)), FEntradas(std::move(entradas)) {}

bool TVistaAtuadorCli::BotoesProntos() const {
    return FBotoesHabilitados && FCamadaHabilitada && FDialogos == 0;
}

void TVistaAtuadorCli::Informacao(const QString& ATexto) {
    FVista.Linha(QStringLiteral("notice ") + ATexto);
}

void TVistaAtuadorCli::PerguntaBotoes(const QString& ATitulo, const QString& ATexto,
                                      const QString& ABotao1, const QString& ATag1,
                                      const QString& ABotao2, const QString& ATag2,
                                      std::function<void(const QString& ATag)> AAoEscolher) {
    QString pergunta =
        QStringLiteral("question %1: %2 [1 %3]").arg(Traduz(ATitulo), ATexto, ABotao1);
    if (!ABotao2.isEmpty())
        pergunta += QStringLiteral(" [2 %1]").arg(ABotao2);
    FVista.Linha(pergunta);
    // A question with one button takes it whatever the list says.
    const bool segundo = !FRespostas.isEmpty() && FRespostas.takeFirst() == 2 && !ABotao2.isEmpty();
    FVista.Linha(
        QStringLiteral("answer %1 %2").arg(segundo ? 2 : 1).arg(segundo ? ABotao2 : ABotao1));
    Responde([tag = segundo ? ATag2 : ATag1, escolhe = std::move(AAoEscolher)] { escolhe(tag); });
}

void TVistaAtuadorCli::Monta(const QString& ATitulo, const QList<TLinhaParamTeste>& AParametros,
                             const QStringList& ABotoes) {
    FVista.Linha(QStringLiteral("test ") + ATitulo);
    for (qsizetype i = 0; i < ABotoes.size(); ++i)
        FVista.Linha(QStringLiteral("button %1 %2").arg(i + 1).arg(ABotoes[i]));
    // The titles are reset on every build, so a previous test's ids do not linger.
    FTitulos.clear();
    for (const TLinhaParamTeste& linha : AParametros)
        FTitulos.insert(linha.ID, linha.Titulo);
}

void TVistaAtuadorCli::ValorParametro(quint32 AID, const QString& AValor) {
    // An id missing from Monta's parameters prints an empty title, as ": <value>".
    FVista.Linha(FTitulos.value(AID) + QStringLiteral(": ") + AValor);
}

// The line under the title carries the signalling status (emptied when the screen is built).
void TVistaAtuadorCli::LinhaStatus(const QString& ATexto) {
    // An empty status, as on a fresh screen, prints nothing.
    if (!ATexto.isEmpty())
        FVista.Linha(QStringLiteral("signal ") + ATexto);
}

void TVistaAtuadorCli::Status(const QString& AChave) {
    FVista.Linha(QStringLiteral("status ") + Traduz(AChave));
}

void TVistaAtuadorCli::Mensagem(const QString& ATitulo, const QString& AChave,
                                std::function<void()> AAoConfirmar) {
    FVista.Linha(QStringLiteral("message %1: %2").arg(Traduz(ATitulo), Traduz(AChave)));
    // Any message replaces the recorded key, so only the latest one is kept.
    FFalha = AChave;
    // The confirmation callback may be empty, so it is checked before it is called.
    Responde([confirma = std::move(AAoConfirmar)] {
        if (confirma)
            confirma();
    });
}

void TVistaAtuadorCli::PedeDados(const QString& ACaption, const QString& APrompt, int, int,
                                 std::function<void(const QString& AValor)> AAoResponder) {
    FVista.Linha(QStringLiteral("input %1: %2").arg(ACaption, APrompt));
    // Inputs are used in order; once they run out, each request is answered with an empty value
    // and printed as cancelled.
    const bool digitado = !FEntradas.isEmpty();
    const QString valor = digitado ? FEntradas.takeFirst() : QString();
    FVista.Linha(digitado ? QStringLiteral("typed ") + valor : QStringLiteral("input cancelled"));
    Responde([valor, responde = std::move(AAoResponder)] { responde(valor); });
}

void TVistaAtuadorCli::Responde(std::function<void()> AResposta) {
    ++FDialogos;
    // The counter drops before the answer runs, so a dialog that the answer opens counts again on
    // its own.
    QTimer::singleShot(0, &FContexto, [this, resposta = std::move(AResposta)] {
        --FDialogos;
        resposta();
    });
}

} // namespace travenix
