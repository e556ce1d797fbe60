/*
 * Shows the diagnosis screens as timestamped terminal lines and answers their prompts. Each prompt
 * is answered in one of three ways: from a preset answer by question kind, from a key already
 * confirmed, or from a line read off the input stream. Each output line goes through Linha, which
 * stamps it with the milliseconds since construction and flushes it. Messages are acknowledged at
 * once. When the input stream ends while a prompt waits, Cancela logs "cancelled" and fires the
 * cancel event, and the prompt's own answer callbacks are not called.
 */
#include "vista_diagnostico_cli.h"

#include "device/protocol/hexa_string.h"

namespace travenix {

namespace {

// The question kind of the model year.
constexpr int TipoAno = 99;

// Drops empty parts before joining with single spaces, so a missing argument leaves no double
// space: {"status", "Lendo", ""} gives "status Lendo".
QString Junta(const QStringList& partes) {
    QStringList cheias;
    for (const QString& p : partes)
        if (!p.isEmpty())
            cheias << p;
    return cheias.join(u' ');
}

} // namespace

// FInicio is read from the clock after FRelogio is moved in, which works only because FRelogio is
// declared before FInicio; every timestamp counts from this moment.
TVistaDiagnosticoCli::TVistaDiagnosticoCli(QTextStream& saida, QTextStream& entrada,
                                           TRelogioMs relogio, QMap<int, int> respostasPorTipo)
    : FSaida(saida), FEntrada(entrada), FRelogio(std::move(relogio)), FInicio(FRelogio()),
      FRespostasPorTipo(std::move(respostasPorTipo)) {}

void TVistaDiagnosticoCli::Linha(const QString& texto) {
    // The elapsed time is right-aligned in five columns, so 42 ms prints as "   42 ms  ". The
    // flush lets a script reading the pipe see the line at once.
    FSaida << QStringLiteral("%1 ms  ").arg(FRelogio() - FInicio, 5) << texto << '\n';
    FSaida.flush();
}

void TVistaDiagnosticoCli::Status(const QString& chave) {
    Linha(QStringLiteral("status ") + chave);
}

void TVistaDiagnosticoCli::Status(const QString& chave, const QString& argumento) {
    Linha(Junta({QStringLiteral("status"), chave, argumento}));
}

void TVistaDiagnosticoCli::Informacao(const QString& chave) {
    Linha(QStringLiteral("info ") + chave);
    if (FEvent_Informacao)
        FEvent_Informacao(chave);
}

void TVistaDiagnosticoCli::Mensagem(const QString& titulo, const QString& chave,
                                    const QString& argumento, std::function<void()> aoConfirmar) {
    Linha(Junta({QStringLiteral("message"), titulo, chave, argumento}));
    // The event fires before the confirm callback runs, so a listener sees the message before the
    // road moves on.
    if (FEvent_Mensagem)
        FEvent_Mensagem(chave);
    if (aoConfirmar)
        aoConfirmar();
}

void TVistaDiagnosticoCli::Mensagem(const QString& titulo, const QString& chave,
                                    std::function<void()> aoConfirmar) {
    Mensagem(titulo, chave, QString(), std::move(aoConfirmar));
}

void TVistaDiagnosticoCli::EscolheAdaptador() {
    if (FEvent_EscolheAdaptador)
        FEvent_EscolheAdaptador();
}

void TVistaDiagnosticoCli::Pergunta(const QString& titulo, const QString& chave,
                                    std::function<void()> aoSim, std::function<void()> aoNao) {
    Linha(Junta({QStringLiteral("question"), titulo, chave}));
    // Defaults to yes: a key registered through ConfirmaSozinho is answered 1 without printing the
    // choices or reading input.
    std::optional<int> escolha = 1;
    if (!FConfirmadas.contains(chave)) {
        FSaida << "  1 yes\n  2 no\n";
        escolha = Escolha(2);
    }
    // No choice means the input ended: neither aoSim nor aoNao is called.
    if (!escolha) {
        Cancela();
        return;
    }
    Linha(QStringLiteral("answer %1").arg(*escolha));
    const auto& resposta = *escolha == 1 ? aoSim : aoNao;
    if (resposta)
        resposta();
}

void TVistaDiagnosticoCli::PerguntaBotoes(const QString& titulo, const QString& texto,
                                          const QString& botao1, const QString& tag1,
                                          const QString& botao2, const QString& tag2,
                                          std::function<void(const QString& tag)> aoEscolher) {
    Linha(Junta({QStringLiteral("question"), titulo, texto, u'[' + botao1 + u'|' + tag1 + u']',
                 botao2.isEmpty() ? QString() : u'[' + botao2 + u'|' + tag2 + u']'}));
    // Only a kind reported by FTipoPergunta that is also in the preset map skips the terminal. The
    // preset code is cast to 16 bits and turned into a tag by IntToHexa2, instead of using tag1 or
    // tag2.
    const std::optional<int> tipo = FTipoPergunta ? FTipoPergunta() : std::nullopt;
    if (tipo && FRespostasPorTipo.contains(*tipo)) {
        const int codigo = FRespostasPorTipo.value(*tipo);
        Linha(QStringLiteral("answer %1=%2").arg(*tipo).arg(codigo));
        aoEscolher(IntToHexa2(static_cast<quint16>(codigo)));
        return;
    }
    FSaida << "  1 " << botao1 << '\n';
    if (!botao2.isEmpty())
        FSaida << "  2 " << botao2 << '\n';
    // With no second button, only "1" is accepted.
    const std::optional<int> escolha = Escolha(botao2.isEmpty() ? 1 : 2);
    if (!escolha) {
        Cancela();
        return;
    }
    const QString& tag = *escolha == 1 ? tag1 : tag2;
    Linha(QStringLiteral("answer ") + tag);
    aoEscolher(tag);
}

void TVistaDiagnosticoCli::PedeAno(std::function<void(int ano)> aoConfirmar,
                                   std::function<void()> aoCancelar) {
    Linha(QStringLiteral("question InfoAdicional DigiteAno"));
    std::optional<int> ano;
    // A preset year is used as given and is not checked against the 1900 to 9999 range that typed
    // input must meet.
    if (FRespostasPorTipo.contains(TipoAno)) {
        ano = FRespostasPorTipo.value(TipoAno);
    } else {
        FSaida << "  year: ";
        FSaida.flush();
        const auto texto =
            Le([](const QString& t) { return t.toInt() >= 1900 && t.toInt() <= 9999; });
        if (texto)
            ano = texto->toInt();
    }
    if (!ano) {
        // Both the general cancel event and this prompt's own aoCancelar fire, in that order.
        Cancela();
        if (aoCancelar)
            aoCancelar();
        return;
    }
    Linha(QStringLiteral("answer %1=%2").arg(TipoAno).arg(*ano));
    aoConfirmar(*ano);
}

std::optional<QString> TVistaDiagnosticoCli::Le(const std::function<bool(const QString&)>& aceita) {
    // Flushes so any prompt printed without a newline, such as "  year: ", shows before the read
    // blocks.
    FSaida.flush();
    for (;;) {
        const QString linha = FEntrada.readLine();
        // A null string from readLine means the input stream has ended; an empty but non-null line
        // is just rejected by most filters.
        if (linha.isNull())
            return std::nullopt;
        // Rejected lines are dropped silently with no new prompt, and the accepted text is
        // returned trimmed.
        if (aceita(linha.trimmed()))
            return linha.trimmed();
    }
}

std::optional<int> TVistaDiagnosticoCli::Escolha(int opcoes) {
    const auto texto = Le([opcoes](const QString& t) {
        // With two options, " 2 " is accepted, while "3", "0" and non-numbers (which convert to 0)
        // are read past.
        const int n = t.toInt();
        return n >= 1 && n <= opcoes;
    });
    return texto ? std::optional<int>(texto->toInt()) : std::nullopt;
}

void TVistaDiagnosticoCli::Cancela() {
    Linha(QStringLiteral("cancelled"));
    if (FEvent_Cancelado)
        FEvent_Cancelado();
}

} // namespace travenix
