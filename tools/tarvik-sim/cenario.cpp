/*
 * Parses a JSON scenario document tagged "tarvik-sim/1" into a TCenario. Anything malformed is
 * rejected by throwing Falha with a dotted path to the value, such as "falhas.lista[2].codigo".
 * LeCenario reads the root sections in order, while the anonymous-namespace readers handle the
 * leaves: hexadecimal bytes, bounded integers, short texts, signals, faults and dialogue steps.
 * Steps nest, because message replies, input branches and scheduled messages each hold step lists
 * read by the mutually recursive LePasso and LePassos. Absent optional keys fall back to defaults,
 * and steps that end or refuse a test are refused outside test phases.
 */
#include "cenario.h"

#include "common/falha.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cctype>
#include <cmath>

namespace travenix {

namespace {

// 24*60*60*1000 = 86,400,000 ms; this is the upper bound for a scheduled message delay.
constexpr qint64 DiaMs = 24 * 60 * 60 * 1000;
// 365 * 86,400,000 = 31,536,000,000 ms, which is beyond 32 bits and so needs qint64.
constexpr qint64 AnoMs = 365 * DiaMs; // no delay or period of a scenario is longer

// Every parse error goes through here, so all messages share the prefix and the path-then-problem
// shape. It is noreturn, so callers may simply continue after calling it.
[[noreturn]] void Erro(const QString& onde, const QString& problema) {
    throw Falha(QStringLiteral("Cenário inválido: ") + onde + QStringLiteral(": ") + problema);
}

// Bytes written as hexadecimal text, with or without blanks ("01 02", "0102").
QByteArray LeBytes(const QJsonValue& valor, const QString& onde) {
    // Anything but a JSON string fails here, including a missing key.
    if (!valor.isString())
        Erro(onde, QStringLiteral("esperado texto hexadecimal"));
    QString digitos = valor.toString();
    // Only spaces are dropped; tabs and other blanks then fail the digit check.
    digitos.remove(QLatin1Char(' '));
    const bool soHexa = std::all_of(digitos.begin(), digitos.end(), [](QChar c) {
        // The ASCII test comes first, so isxdigit only ever sees values an unsigned char can hold.
        return c.unicode() < 128 && isxdigit(c.unicode());
    });
    // Decoding runs before validation, but the result is returned only when both checks below
    // pass; fromHex alone would not report bad input.
    const QByteArray bytes = QByteArray::fromHex(digitos.toLatin1());
    // An odd count fails: "012" has three digits and would leave half a byte. An empty string
    // passes and gives zero bytes.
    if (!soHexa || digitos.size() % 2 != 0)
        Erro(onde, QStringLiteral("texto hexadecimal inválido: ") + valor.toString());
    return bytes;
}

quint8 LeByte(const QJsonValue& valor, const QString& onde) {
    const QByteArray bytes = LeBytes(valor, onde);
    // "0A" gives one byte; "" and "0A0B" fail.
    if (bytes.size() != 1)
        Erro(onde, QStringLiteral("esperado um byte"));
    return static_cast<quint8>(bytes[0]);
}

// A text that travels inside one frame beside a few other bytes.
QString LeTextoCurto(const QJsonValue& valor, const QString& onde) {
    constexpr qsizetype Maximo = 200;
    // A missing or non-string value reads as an empty text, so leaving it out means empty.
    const QString texto = valor.toString();
    // The limit counts UTF-16 code units, not encoded bytes.
    if (texto.size() > Maximo)
        Erro(onde, QStringLiteral("texto acima de 200 caracteres"));
    return texto;
}

qint64 LeInteiro(const QJsonValue& valor, const QString& onde, qint64 minimo, qint64 maximo) {
    // Qt keeps every JSON number as a double, so integers also arrive through isDouble.
    if (!valor.isDouble())
        Erro(onde, QStringLiteral("esperado número"));
    // The range first: a number too big for 64 bits must not be converted at all.
    const double numero = valor.toDouble();
    // This is written as a negated range test so that a NaN fails too. For example, 1.5 is inside
    // the range but differs from trunc(1.5) = 1, so it is refused.
    if (!(numero >= static_cast<double>(minimo) && numero <= static_cast<double>(maximo)) ||
        numero != std::trunc(numero))
        Erro(onde, QStringLiteral("número fora da faixa: ") + QString::number(numero));
    // This is reached only with a whole value inside the range, and every range used here stays
    // below 2^53, so the cast keeps the value.
    return static_cast<qint64>(numero);
}

// A whole number that may be left out.
qint64 LeInteiroOpcional(const QJsonObject& objeto, const QString& chave, qint64 padrao,
                         const QString& onde, qint64 minimo, qint64 maximo) {
    // Only absence gives the default; a key present with null goes on and fails as not a number.
    if (!objeto.contains(chave))
        return padrao;
    // The path grows by the key: "uce" and "atraso_ms" give "uce.atraso_ms".
    return LeInteiro(objeto[chave], onde + QLatin1Char('.') + chave, minimo, maximo);
}

quint16 LeId(const QJsonValue& valor, const QString& onde) {
    // Checking 0..65535 before narrowing means the cast cannot wrap.
    return static_cast<quint16>(LeInteiro(valor, onde, 0, 0xFFFF));
}

// An empty array is valid and gives no ids.
QList<quint16> LeIds(const QJsonValue& valor, const QString& onde) {
    if (!valor.isArray())
        Erro(onde, QStringLiteral("esperada lista"));
    QList<quint16> ids;
    for (const QJsonValue& item : valor.toArray())
        ids.append(LeId(item, onde));
    return ids;
}

double LeNumero(const QJsonObject& objeto, const QString& chave, double padrao,
                const QString& onde) {
    if (!objeto.contains(chave))
        return padrao;
    if (!objeto[chave].isDouble())
        Erro(onde + QLatin1Char('.') + chave, QStringLiteral("esperado número"));
    return objeto[chave].toDouble();
}

TSinalCenario LeSinal(const QJsonObject& objeto, const QString& onde) {
    using T = TSinalCenario::TTipo;
    // Maps each JSON "tipo" name to a signal kind. A missing or non-string tipo reads as an empty
    // name and fails the lookup below.
    static const QMap<QString, T> Tipos = {
        {QStringLiteral("constante"), T::Constante}, {QStringLiteral("seno"), T::Seno},
        {QStringLiteral("rampa"), T::Rampa},         {QStringLiteral("passeio"), T::Passeio},
        {QStringLiteral("texto"), T::Texto},         {QStringLiteral("bytes"), T::Bytes}};
    const QString tipo = objeto[QStringLiteral("tipo")].toString();
    if (!Tipos.contains(tipo))
        Erro(onde, QStringLiteral("tipo de sinal desconhecido: ") + tipo);
    TSinalCenario sinal;
    sinal.Tipo = Tipos[tipo];
    // Texto and Bytes carry valor as a string, so only the other kinds read it as a number.
    const bool valorNumerico = sinal.Tipo != T::Texto && sinal.Tipo != T::Bytes;
    if (valorNumerico)
        sinal.Valor = LeNumero(objeto, QStringLiteral("valor"), 0, onde);
    sinal.Media = LeNumero(objeto, QStringLiteral("media"), 0, onde);
    sinal.Amplitude = LeNumero(objeto, QStringLiteral("amplitude"), 0, onde);
    sinal.De = LeNumero(objeto, QStringLiteral("de"), 0, onde);
    sinal.Ate = LeNumero(objeto, QStringLiteral("ate"), 0, onde);
    // Passo defaults to 1, while the other numbers default to 0.
    sinal.Passo = LeNumero(objeto, QStringLiteral("passo"), 1, onde);
    // Min and Max default to the valor read above, so these two reads must stay after it.
    sinal.Min = LeNumero(objeto, QStringLiteral("min"), sinal.Valor, onde);
    sinal.Max = LeNumero(objeto, QStringLiteral("max"), sinal.Valor, onde);
    // The period runs from 1 ms to a year and defaults to 1000; zero is refused.
    sinal.PeriodoMs = LeInteiroOpcional(objeto, QStringLiteral("periodo_ms"), 1000, onde, 1, AnoMs);
    if (sinal.Tipo == T::Texto) {
        // A missing valor fails here as well.
        if (!objeto[QStringLiteral("valor")].isString())
            Erro(onde + QStringLiteral(".valor"), QStringLiteral("esperado texto"));
        sinal.Texto = objeto[QStringLiteral("valor")].toString();
    }
    if (sinal.Tipo == T::Bytes) {
        sinal.Bytes = LeBytes(objeto[QStringLiteral("valor")], onde + QStringLiteral(".valor"));
        // A bytes signal must be exactly four bytes, for example "01 02 03 04".
        if (sinal.Bytes.size() != 4)
            Erro(onde + QStringLiteral(".valor"), QStringLiteral("esperados quatro bytes"));
    }
    return sinal;
}

// Forward declaration, because LePasso and LePassos call each other for nested branches.
QList<TPassoDialogo> LePassos(const QJsonValue& valor, const QString& onde);

// Only what the program can send counts: hexadecimal digits, or (kind 2) characters whose
// codes have at most two decimal digits.
bool EntradaPossivel(const QString& texto, quint8 tipo) {
    return std::all_of(texto.begin(), texto.end(), [tipo](QChar c) {
        // Kind 2 allows any code up to 99, so 'A' (65) passes but 'd' (100) does not. Other kinds
        // allow only 0-9, a-f and A-F. An empty text passes.
        return tipo == 2 ? c.unicode() <= 99 : c.unicode() < 128 && isxdigit(c.unicode());
    });
}

TCriterioEntrada LeCriterioEntrada(const QJsonObject& objeto, const QString& onde) {
    constexpr qint64 NumeroMaximo = 999999999999999; // fifteen digits
    TCriterioEntrada criterio;
    // Tipo is read first, because the aceitas check and the case handling below depend on it. When
    // tipo is absent, the struct's own default stays.
    if (objeto.contains(QStringLiteral("tipo")))
        criterio.Tipo = static_cast<quint8>(
            LeInteiro(objeto[QStringLiteral("tipo")], onde + QStringLiteral(".tipo"), 1, 2));
    const QString ondeAceitas = onde + QStringLiteral(".aceitas");
    if (objeto.contains(QStringLiteral("aceitas"))) {
        if (!objeto[QStringLiteral("aceitas")].isArray())
            Erro(ondeAceitas, QStringLiteral("esperada lista"));
        for (const QJsonValue& valor : objeto[QStringLiteral("aceitas")].toArray()) {
            if (!valor.isString())
                Erro(ondeAceitas, QStringLiteral("esperado texto"));
            const QString texto = valor.toString();
            // Refused at load time, since the program could never send such a reply.
            if (!EntradaPossivel(texto, criterio.Tipo))
                Erro(ondeAceitas, QStringLiteral("o programa não envia: ") + texto);
            // Hexadecimal entries are stored upper-cased, so "ab" becomes "AB"; kind 2 keeps its
            // text as written.
            criterio.Aceitas.append(criterio.Tipo == 2 ? texto : texto.toUpper());
        }
    }
    if (objeto.contains(QStringLiteral("de")))
        criterio.De =
            LeInteiro(objeto[QStringLiteral("de")], onde + QStringLiteral(".de"), 0, NumeroMaximo);
    if (objeto.contains(QStringLiteral("ate")))
        criterio.Ate = LeInteiro(objeto[QStringLiteral("ate")], onde + QStringLiteral(".ate"), 0,
                                 NumeroMaximo);
    return criterio;
}

TPassoDialogo LePasso(const QJsonObject& objeto, const QString& onde) {
    using T = TPassoDialogo::TTipo;
    TPassoDialogo passo;
    // Every kind that names a text reads it as a 16-bit id at the path onde.<chave>.
    auto texto = [&](const QString& chave) {
        return LeId(objeto[chave], onde + QLatin1Char('.') + chave);
    };
    // The first key found, in this order, decides the step kind. An object holding both "status"
    // and "mensagem" becomes a Status step, and its other keys are ignored.
    if (objeto.contains(QStringLiteral("status"))) {
        passo.Tipo = T::Status;
        passo.TextoID = texto(QStringLiteral("status"));
    } else if (objeto.contains(QStringLiteral("status2"))) {
        passo.Tipo = T::Status2;
        passo.TextoID = texto(QStringLiteral("status2"));
    } else if (objeto.contains(QStringLiteral("sinalizacao"))) {
        passo.Tipo = T::Sinalizacao;
        passo.TextoID = texto(QStringLiteral("sinalizacao"));
    } else if (objeto.contains(QStringLiteral("mensagem"))) {
        passo.Tipo = T::Mensagem;
        passo.TextoID = texto(QStringLiteral("mensagem"));
        // Zero to two button ids are allowed; absent means none.
        const QList<quint16> botoes = objeto.contains(QStringLiteral("botoes"))
                                          ? LeIds(objeto[QStringLiteral("botoes")], onde)
                                          : QList<quint16>{};
        if (botoes.size() > 2)
            Erro(onde + QStringLiteral(".botoes"), QStringLiteral("no máximo dois botões"));
        // value() gives 0 for a missing index, so a single button leaves Botao2 at 0.
        passo.Botao1 = botoes.value(0);
        passo.Botao2 = botoes.value(1);
        passo.Texto =
            LeTextoCurto(objeto[QStringLiteral("texto")], onde + QStringLiteral(".texto"));
        // Without a "frame" key, an empty text gives MsgUsuario and a non-empty one gives
        // MsgUsuarioTexto. An explicit frame overrides this but must still be one of the three
        // message frames.
        passo.Frame =
            passo.Texto.isEmpty() ? FrameTarvik::MsgUsuario : FrameTarvik::MsgUsuarioTexto;
        if (objeto.contains(QStringLiteral("frame")))
            passo.Frame = LeByte(objeto[QStringLiteral("frame")], onde + QStringLiteral(".frame"));
        if (passo.Frame != FrameTarvik::MsgUsuario && passo.Frame != FrameTarvik::MsgUsuarioTexto &&
            passo.Frame != FrameTarvik::MsgUsuarioTexto2)
            Erro(onde + QStringLiteral(".frame"), QStringLiteral("deve ser 52, 57 ou 58"));
        // A missing respostas reads as an empty object, which leaves no reply branches.
        const QJsonObject respostas = objeto[QStringLiteral("respostas")].toObject();
        for (auto it = respostas.begin(); it != respostas.end(); ++it) {
            bool ok = false;
            // Keys are decimal reply codes: "7" gives branch 7, while "x" or "70000" fail.
            const uint codigo = it.key().toUInt(&ok);
            if (!ok || codigo > 0xFFFF)
                Erro(onde + QStringLiteral(".respostas"),
                     QStringLiteral("código inválido: ") + it.key());
            passo.Respostas[static_cast<quint16>(codigo)] =
                LePassos(it.value(), onde + QStringLiteral(".respostas.") + it.key());
        }
        if (objeto.contains(QStringLiteral("outra")))
            passo.Outra =
                LePassos(objeto[QStringLiteral("outra")], onde + QStringLiteral(".outra"));
    } else if (objeto.contains(QStringLiteral("temporizada"))) {
        passo.Tipo = T::Temporizada;
        passo.TextoID = texto(QStringLiteral("temporizada"));
        // The time fits 16 bits, so it runs from 0 to 65535 ms.
        passo.TempoMs = LeInteiro(objeto[QStringLiteral("tempo_ms")],
                                  onde + QStringLiteral(".tempo_ms"), 0, 0xFFFF);
    } else if (objeto.contains(QStringLiteral("fecha_mensagem"))) {
        passo.Tipo = T::FechaMensagem;
    } else if (objeto.contains(QStringLiteral("entrada"))) {
        passo.Tipo = T::Entrada;
        passo.TextoID = texto(QStringLiteral("entrada"));
        // qtd is required; a missing one fails as not a number.
        passo.Quantidade = static_cast<quint8>(
            LeInteiro(objeto[QStringLiteral("qtd")], onde + QStringLiteral(".qtd"), 0, 0xFF));
        // The input criteria are read from the step object itself, not from a sub-object.
        passo.Entrada = LeCriterioEntrada(objeto, onde);
        if (objeto.contains(QStringLiteral("aceita")))
            passo.Aceita =
                LePassos(objeto[QStringLiteral("aceita")], onde + QStringLiteral(".aceita"));
        if (objeto.contains(QStringLiteral("outra")))
            passo.Outra =
                LePassos(objeto[QStringLiteral("outra")], onde + QStringLiteral(".outra"));
    } else if (objeto.contains(QStringLiteral("espera_ms"))) {
        passo.Tipo = T::Espera;
        // Waits up to ten minutes (600000 ms). Errors are reported at the step's own path.
        passo.TempoMs = LeInteiro(objeto[QStringLiteral("espera_ms")], onde, 0, 600000);
    } else if (objeto.contains(QStringLiteral("fim"))) {
        passo.Tipo = T::Fim;
    } else if (objeto.contains(QStringLiteral("recusa"))) {
        passo.Tipo = T::Recusa;
        passo.Frame = LeByte(objeto[QStringLiteral("recusa")], onde + QStringLiteral(".recusa"));
        // Only refusal codes that the frame table marks as test refusals are taken.
        if (!FrameTarvik::EhRecusaTeste(passo.Frame))
            Erro(onde + QStringLiteral(".recusa"), QStringLiteral("deve ser F4 a F7 ou F9 a FC"));
    } else if (objeto.contains(QStringLiteral("indisponivel"))) {
        passo.Tipo = T::Indisponivel;
    } else if (objeto.contains(QStringLiteral("keepalive"))) {
        passo.Tipo = T::KeepAlive;
        // A missing or non-boolean value reads as false.
        passo.Ligado = objeto[QStringLiteral("keepalive")].toBool();
    } else {
        // Also reached by an empty object.
        Erro(onde, QStringLiteral("passo desconhecido"));
    }
    return passo;
}

QList<TPassoDialogo> LePassos(const QJsonValue& valor, const QString& onde) {
    if (!valor.isArray())
        Erro(onde, QStringLiteral("esperada lista de passos"));
    QList<TPassoDialogo> passos;
    const QJsonArray lista = valor.toArray();
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const QString ondePasso = onde + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
        // A number or string in the list fails with its indexed path, for example
        // "uce.ao_comunicar[3]".
        if (!lista[i].isObject())
            Erro(ondePasso, QStringLiteral("esperado objeto"));
        passos.append(LePasso(lista[i].toObject(), ondePasso));
    }
    return passos;
}

// Outside a test there is no test to end, in any branch.
void RecusaFimForaDeTeste(const QList<TPassoDialogo>& passos, const QString& onde) {
    // Recurses through reply, accepted-input and fallback branches at any depth, reporting every
    // failure at the top-level path.
    for (const TPassoDialogo& passo : passos) {
        if (passo.Tipo == TPassoDialogo::TTipo::Fim || passo.Tipo == TPassoDialogo::TTipo::Recusa)
            Erro(onde, QStringLiteral("fim e recusa só existem em testes"));
        for (const QList<TPassoDialogo>& ramo : passo.Respostas)
            RecusaFimForaDeTeste(ramo, onde);
        RecusaFimForaDeTeste(passo.Aceita, onde);
        RecusaFimForaDeTeste(passo.Outra, onde);
    }
}

QList<TMensagemAgendada> LeMensagensAgendadas(const QJsonValue& valor, const QString& onde) {
    if (!valor.isArray())
        Erro(onde, QStringLiteral("esperada lista"));
    QList<TMensagemAgendada> mensagens;
    const QJsonArray lista = valor.toArray();
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const QString ondeMensagem =
            onde + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
        // A non-object entry reads as empty, then fails on its missing apos_ms.
        const QJsonObject objeto = lista[i].toObject();
        TMensagemAgendada mensagem;
        // The delay runs from 0 to one day.
        mensagem.AposMs = LeInteiro(objeto[QStringLiteral("apos_ms")],
                                    ondeMensagem + QStringLiteral(".apos_ms"), 0, DiaMs);
        mensagem.Passos =
            LePassos(objeto[QStringLiteral("passos")], ondeMensagem + QStringLiteral(".passos"));
        // Scheduled messages run outside any test, so Fim and Recusa are refused in them.
        RecusaFimForaDeTeste(mensagem.Passos, ondeMensagem + QStringLiteral(".passos"));
        mensagens.append(mensagem);
    }
    return mensagens;
}

QList<TTesteCenario> LeTestes(const QJsonValue& valor, const QString& onde) {
    // These are the only phase keys read; any other key in a test object is ignored.
    static const QStringList Fases = {QStringLiteral("configura"),  QStringLiteral("inicia"),
                                      QStringLiteral("incrementa"), QStringLiteral("decrementa"),
                                      QStringLiteral("passo"),      QStringLiteral("finaliza")};
    QList<TTesteCenario> testes;
    // A missing list reads as empty and gives no tests.
    const QJsonArray lista = valor.toArray();
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const QString ondeTeste = onde + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
        const QJsonObject objeto = lista[i].toObject();
        TTesteCenario teste;
        teste.ID = LeId(objeto[QStringLiteral("id")], ondeTeste + QStringLiteral(".id"));
        if (objeto.contains(QStringLiteral("parametros")))
            teste.Parametros = LeIds(objeto[QStringLiteral("parametros")], ondeTeste);
        for (const QString& fase : Fases)
            if (objeto.contains(fase))
                teste.Fases[fase] = LePassos(objeto[fase], ondeTeste + QLatin1Char('.') + fase);
        // A test ends when asked to, unless the scenario says how.
        if (!teste.Fases.contains(QStringLiteral("finaliza"))) {
            TPassoDialogo fim;
            fim.Tipo = TPassoDialogo::TTipo::Fim;
            // The default finaliza phase is a single Fim step.
            teste.Fases[QStringLiteral("finaliza")] = {fim};
        }
        testes.append(teste);
    }
    return testes;
}

TFalhaCenario LeFalha(const QJsonObject& objeto, const QString& onde) {
    using T = TFalhaCenario::TTipo;
    static const QMap<QString, T> Tipos = {{QStringLiteral("novo"), T::Novo},
                                           {QStringLiteral("novo_ext"), T::NovoExt},
                                           {QStringLiteral("generico"), T::Generico},
                                           {QStringLiteral("reservado"), T::Reservado},
                                           {QStringLiteral("conhecido"), T::Conhecido}};
    const QString tipo = objeto[QStringLiteral("tipo")].toString();
    if (!Tipos.contains(tipo))
        Erro(onde, QStringLiteral("tipo de falha desconhecido: ") + tipo);
    TFalhaCenario falha;
    falha.Tipo = Tipos[tipo];
    falha.Codigo = LeBytes(objeto[QStringLiteral("codigo")], onde + QStringLiteral(".codigo"));
    // Required code length by kind: Reservado exactly 2 bytes, Novo and NovoExt any length (-1),
    // every other kind exactly 1. Every kind is also capped at 32 bytes and may not be empty.
    const qsizetype tamanhoCodigo =
        falha.Tipo == T::Reservado ? 2
                                   : (falha.Tipo == T::Novo || falha.Tipo == T::NovoExt ? -1 : 1);
    if (falha.Codigo.isEmpty() || falha.Codigo.size() > 32 ||
        (tamanhoCodigo > 0 && falha.Codigo.size() != tamanhoCodigo))
        Erro(onde + QStringLiteral(".codigo"), QStringLiteral("tamanho inválido para o tipo"));
    if (objeto.contains(QStringLiteral("pagina")))
        falha.Pagina = static_cast<quint8>(
            LeInteiro(objeto[QStringLiteral("pagina")], onde + QStringLiteral(".pagina"), 0, 0xFF));
    if (objeto.contains(QStringLiteral("status")))
        falha.Status = LeByte(objeto[QStringLiteral("status")], onde + QStringLiteral(".status"));
    // Msg is 2 bytes for NovoExt and 1 otherwise; when absent, it is that many zero bytes.
    const qsizetype tamanhoMsg = falha.Tipo == T::NovoExt ? 2 : 1;
    falha.Msg = objeto.contains(QStringLiteral("msg"))
                    ? LeBytes(objeto[QStringLiteral("msg")], onde + QStringLiteral(".msg"))
                    : QByteArray(tamanhoMsg, '\0');
    if (falha.Msg.size() != tamanhoMsg)
        Erro(onde + QStringLiteral(".msg"), QStringLiteral("tamanho inválido para o tipo"));
    // Absent means not permanent.
    falha.Permanente = objeto[QStringLiteral("permanente")].toBool();
    return falha;
}

} // namespace

bool TInfoCenario::Aceita(int resposta) const {
    // A listed code is accepted even when it lies outside the de..ate range.
    if (Aceitas.contains(resposta))
        return true;
    // With either bound set, -1 leaves that side open. De=-1 with Ate=10 accepts 0..10, since
    // every answer is at least -1. De=5 with Ate=-1 accepts 5 and up.
    if (De >= 0 || Ate >= 0)
        return resposta >= De && (Ate < 0 || resposta <= Ate);
    // With no range set, an empty list accepts any answer, and a non-empty list accepts only the
    // codes already checked above.
    return Aceitas.isEmpty();
}

const TParametroCenario* TCenario::Parametro(quint16 id) const {
    // A linear search; when ids repeat, the first matching parameter wins.
    for (const TParametroCenario& parametro : Parametros)
        if (parametro.ID == id)
            return &parametro;
    return nullptr;
}

const TTesteCenario* TCenario::Teste(bool ajuste, quint16 id) const {
    // ajuste selects the Ajustes list, otherwise Atuadores; the pointer stays valid only while
    // that list is unchanged.
    for (const TTesteCenario& teste : ajuste ? Ajustes : Atuadores)
        if (teste.ID == id)
            return &teste;
    return nullptr;
}

TCenario LeCenario(const QByteArray& json) {
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(json, &erro);
    // Parse errors carry Qt's message and the byte offset.
    if (erro.error != QJsonParseError::NoError)
        Erro(QStringLiteral("JSON"),
             erro.errorString() + QStringLiteral(" na posição ") + QString::number(erro.offset));
    if (!documento.isObject())
        Erro(QStringLiteral("JSON"), QStringLiteral("esperado um objeto"));
    const QJsonObject raiz = documento.object();
    // Any other format value, or a missing one, stops the load before any section is read.
    if (raiz[QStringLiteral("formato")].toString() != QStringLiteral("tarvik-sim/1"))
        Erro(QStringLiteral("formato"), QStringLiteral("esperado \"tarvik-sim/1\""));

    TCenario cenario;
    // versao may be absent, and is then empty.
    cenario.Versao = LeTextoCurto(raiz[QStringLiteral("versao")], QStringLiteral("versao"));
    if (raiz.contains(QStringLiteral("sistema")))
        cenario.Sistema = LeId(raiz[QStringLiteral("sistema")], QStringLiteral("sistema"));
    if (raiz.contains(QStringLiteral("modelos")))
        cenario.Modelos = LeIds(raiz[QStringLiteral("modelos")], QStringLiteral("modelos"));

    const QJsonObject uce = raiz[QStringLiteral("uce")].toObject();
    // responde defaults to true when either uce or the key is missing.
    cenario.UceResponde = uce[QStringLiteral("responde")].toBool(true);
    cenario.CodigoUCE = LeTextoCurto(uce[QStringLiteral("codigo")], QStringLiteral("uce.codigo"));
    if (uce.contains(QStringLiteral("inativo")))
        cenario.CodigoInativo =
            LeByte(uce[QStringLiteral("inativo")], QStringLiteral("uce.inativo"));
    // This check runs whether or not inativo was given, so it also holds for the default value.
    if (cenario.CodigoInativo != FrameTarvik::ProtocoloInativo &&
        cenario.CodigoInativo != FrameTarvik::ProtocoloInativoGen)
        Erro(QStringLiteral("uce.inativo"), QStringLiteral("deve ser 41 ou 3D"));
    if (uce.contains(QStringLiteral("frame_codigo")))
        cenario.FrameCodigoUCE =
            LeByte(uce[QStringLiteral("frame_codigo")], QStringLiteral("uce.frame_codigo"));
    if (cenario.FrameCodigoUCE != FrameTarvik::CodigoUCE &&
        cenario.FrameCodigoUCE != FrameTarvik::CodigoUCE2)
        Erro(QStringLiteral("uce.frame_codigo"), QStringLiteral("deve ser 14 ou 15"));
    // Defaults are 300 ms for atraso_ms and -1 for perde_apos_ms. The file itself cannot write -1,
    // since the range starts at 0.
    cenario.AtrasoComunicacaoMs =
        LeInteiroOpcional(uce, QStringLiteral("atraso_ms"), 300, QStringLiteral("uce"), 0, AnoMs);
    cenario.PerdeComunicacaoAposMs = LeInteiroOpcional(uce, QStringLiteral("perde_apos_ms"), -1,
                                                       QStringLiteral("uce"), 0, AnoMs);
    if (uce.contains(QStringLiteral("ao_comunicar"))) {
        cenario.AoComunicar =
            LePassos(uce[QStringLiteral("ao_comunicar")], QStringLiteral("uce.ao_comunicar"));
        // ao_comunicar runs outside tests, so Fim and Recusa are refused in it.
        RecusaFimForaDeTeste(cenario.AoComunicar, QStringLiteral("uce.ao_comunicar"));
    }
    if (uce.contains(QStringLiteral("mensagens")))
        cenario.Mensagens =
            LeMensagensAgendadas(uce[QStringLiteral("mensagens")], QStringLiteral("uce.mensagens"));

    // Each entry holds one command byte, an optional list of accepted codes and optional de/ate
    // bounds. An absent bound is -1, which TInfoCenario::Aceita treats as open.
    const QJsonArray informacoes = raiz[QStringLiteral("informacoes")].toArray();
    for (qsizetype i = 0; i < informacoes.size(); ++i) {
        const QString onde = QStringLiteral("informacoes[") + QString::number(i) + QLatin1Char(']');
        const QJsonObject objeto = informacoes[i].toObject();
        TInfoCenario info;
        info.Comando = LeByte(objeto[QStringLiteral("comando")], onde + QStringLiteral(".comando"));
        if (objeto.contains(QStringLiteral("aceitas")))
            for (quint16 codigo : LeIds(objeto[QStringLiteral("aceitas")], onde))
                info.Aceitas.append(codigo);
        // Answers travel as two bytes.
        info.De =
            static_cast<int>(LeInteiroOpcional(objeto, QStringLiteral("de"), -1, onde, 0, 0xFFFF));
        info.Ate =
            static_cast<int>(LeInteiroOpcional(objeto, QStringLiteral("ate"), -1, onde, 0, 0xFFFF));
        cenario.Informacoes.append(info);
    }

    const QJsonObject falhas = raiz[QStringLiteral("falhas")].toObject();
    // The fault delay defaults to 200 ms.
    cenario.AtrasoFalhasMs = LeInteiroOpcional(falhas, QStringLiteral("atraso_ms"), 200,
                                               QStringLiteral("falhas"), 0, AnoMs);
    cenario.PausaKeepAliveFalhas = falhas[QStringLiteral("pausa_keepalive")].toBool();
    const QJsonArray listaFalhas = falhas[QStringLiteral("lista")].toArray();
    for (qsizetype i = 0; i < listaFalhas.size(); ++i)
        cenario.Falhas.append(
            LeFalha(listaFalhas[i].toObject(),
                    QStringLiteral("falhas.lista[") + QString::number(i) + QLatin1Char(']')));

    const QJsonArray parametros = raiz[QStringLiteral("parametros")].toArray();
    for (qsizetype i = 0; i < parametros.size(); ++i) {
        const QString onde = QStringLiteral("parametros[") + QString::number(i) + QLatin1Char(']');
        const QJsonObject objeto = parametros[i].toObject();
        TParametroCenario parametro;
        parametro.ID = LeId(objeto[QStringLiteral("id")], onde + QStringLiteral(".id"));
        // formato is one raw byte and is not checked against any list here.
        parametro.Formato =
            LeByte(objeto[QStringLiteral("formato")], onde + QStringLiteral(".formato"));
        // A missing sinal reads as an empty object, then fails on its unknown tipo.
        parametro.Sinal =
            LeSinal(objeto[QStringLiteral("sinal")].toObject(), onde + QStringLiteral(".sinal"));
        cenario.Parametros.append(parametro);
    }
    if (raiz.contains(QStringLiteral("disponiveis")))
        cenario.Disponiveis =
            LeIds(raiz[QStringLiteral("disponiveis")], QStringLiteral("disponiveis"));

    // Both test lists use the same reader; Teste() chooses between them by its ajuste flag.
    cenario.Atuadores = LeTestes(raiz[QStringLiteral("atuadores")], QStringLiteral("atuadores"));
    cenario.Ajustes = LeTestes(raiz[QStringLiteral("ajustes")], QStringLiteral("ajustes"));
    return cenario;
}

} // namespace travenix
