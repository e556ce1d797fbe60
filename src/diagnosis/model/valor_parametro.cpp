/*
 * Turns a raw live value and its format code into the text shown for it. FormataValorParametro
 * first tries the formats read straight from the bytes (characters, text, raw digits, bits); any
 * other code goes through NumeroDoValor and then TextoDoNumero, which picks numeric formatting, a
 * status title, a duration or the default pattern. Status titles come from one program-wide lookup
 * held by ConsultaStatus and replaced by SetConsultaStatusParametro. A step that yields nothing,
 * or raises Falha, ends in the "Desc.: " text with the code in hexadecimal.
 */
#include "diagnosis/model/valor_parametro.h"

#include "common/falha.h"
#include "device/protocol/codigos_tarvik.h"
#include "diagnosis/model/formato_parametro.h"
#include "trace/debug.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace travenix {

namespace {

// Format codes read by TextoDoValor and TextoDoNumero.
constexpr quint8 FormatoCaracteres = 0x60;
constexpr quint8 FormatoHexa = 0x8E;
constexpr quint8 FormatoDuracao = 0x91;
constexpr quint8 FormatoBits = 0x93;

// A function-local static, so the lookup exists before its first use and every call shares it; it
// starts empty, and TituloStatus treats that as not found.
TConsultaStatusParametro& ConsultaStatus() {
    static TConsultaStatusParametro consulta;
    return consulta;
}

// Three bytes, each its own character; a 00h byte adds nothing.
QString TresCaracteres(const HexaString& valor) {
    QString texto;
    for (int i = 0; i < 3; ++i)
        texto += HexaToTexto(GetByteHexa(valor, i));
    return texto;
}

// The identifier in its shortest decimal form, as the catalogue keys it ("3", "2.5").
QString IdStatus(double numero) {
    // Going back to float gives the shortest text for the single the value was read as: 0.1f
    // widened to double would print a long expansion, but as a float it prints "0.1"; 3.0 prints
    // "3".
    char texto[32];
    const auto fim = std::to_chars(texto, texto + sizeof texto, static_cast<float>(numero)).ptr;
    return QString::fromLatin1(texto, fim - texto);
}

void RegistraFalha(const Falha& falha) {
    DebugText(QStringLiteral("FormataValorParametro: ") + falha.Texto());
}

// A catalogue that cannot answer leaves the status not found, like one without it.
QString TituloStatus(double numero) {
    // Static, so the fallback text is built only once.
    static const QString naoLocalizado = QStringLiteral("Status não localizado");
    // An empty std::function means no lookup is installed.
    if (!ConsultaStatus())
        return naoLocalizado;
    try {
        // A lookup that answers nullopt also gets the not-found text.
        return ConsultaStatus()(IdStatus(numero)).value_or(naoLocalizado);
    } catch (const Falha& falha) {
        RegistraFalha(falha);
        return naoLocalizado;
    }
}

// Whole seconds as hours:minutes:seconds; nothing beyond what a count of seconds can hold.
std::optional<QString> Duracao(double numero) {
    // The negated comparison also rejects NaN, and 1e18 stays below the qint64 limit of about
    // 9.2e18, so the cast below cannot overflow.
    if (!(std::fabs(numero) < 1e18))
        return std::nullopt;
    // Fractions are dropped: 3725.9 becomes 3725 seconds, written 1:02:05.
    const auto segundos = static_cast<qint64>(std::trunc(std::fabs(numero)));
    // The sign needs at least one whole second below zero, so -0.5 shows 0:00:00 and not -0:00:00.
    const QString sinal = numero <= -1 ? QStringLiteral("-") : QString();
    return sinal + QString::asprintf("%lld:%2.2lld:%2.2lld", segundos / 3600, segundos % 3600 / 60,
                                     segundos % 60);
}

// The formats whose text is made from the number the value holds.
std::optional<QString> TextoDoNumero(double numero, quint8 formato, const QString& formatoStr) {
    // Numeric codes are checked before the switch and use the parameter's own pattern.
    if (FormatoNumerico(formato))
        return FormataNumero(numero, formatoStr);
    switch (formato) {
    case FormatoStatus:
        return TituloStatus(numero);
    case FormatoDuracao:
        return Duracao(numero);
    default:
        // Any unlisted code still shows a number, in the default pattern.
        return FormataNumero(numero, FormatoPadrao());
    }
}

std::optional<QString> TextoDoValor(const HexaString& valor, quint8 formato,
                                    const QString& formatoStr) {
    // These formats read the bytes directly and never need a number.
    switch (formato) {
    case FormatoCaracteres:
        return TresCaracteres(valor);
    case DadoTarvik::FormatoTexto:
        return HexaToTexto(valor);
    case FormatoHexa:
        return HexaSemEspacos(valor);
    case FormatoBits:
        // The bit text is wrapped between the fixed "8-" and "-1".
        return QStringLiteral("8-") + HexaToBits(valor) + QStringLiteral("-1");
    default:
        break;
    }
    // A value with no finite number gives nothing, and the caller turns that into the Desc. text.
    const std::optional<double> numero = NumeroDoValor(valor);
    if (!numero)
        return std::nullopt;
    return TextoDoNumero(*numero, formato, formatoStr);
}

} // namespace

void SetConsultaStatusParametro(TConsultaStatusParametro consulta) {
    // Replaces the single lookup that every TituloStatus call uses.
    ConsultaStatus() = std::move(consulta);
}

std::optional<double> NumeroDoValor(const HexaString& valor) {
    try {
        // A Falha from HexaToSingle, an infinity and a NaN all give nothing.
        const float numero = HexaToSingle(valor);
        if (!std::isfinite(numero))
            return std::nullopt;
        return numero;
    } catch (const Falha&) {
        return std::nullopt;
    }
}

QString FormataValorParametro(const HexaString& valor, quint8 formato, const QString& formatoStr) {
    try {
        // Both a nullopt from TextoDoValor and a Falha fall through to the Desc. text.
        if (std::optional<QString> texto = TextoDoValor(valor, formato, formatoStr))
            return *std::move(texto);
    } catch (const Falha& falha) {
        RegistraFalha(falha); // text that holds no bytes
    }
    // Format 5 gives "Desc.: 05"; format 8Fh gives "Desc.: 8F".
    return QStringLiteral("Desc.: ") +
           QStringLiteral("%1").arg(formato, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace travenix
