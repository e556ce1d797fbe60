/*
 * Expands a format text by copying plain characters, turning "%%" into one percent sign and
 * handing each other "%" to LeitorFormato, which parses it into a Marcador. The argument is the
 * one the placeholder's explicit index names, or else the one after the last used. ValorFormatado
 * renders it by type and FormataTexto pads it with spaces to the width. A malformed placeholder, a
 * missing argument or an argument of the wrong kind throws Falha.
 */
#include "i18n/formata_texto.h"

#include "common/falha.h"

namespace travenix {

namespace {

// Only the integer meta types count, so a bool, or a text holding digits, is refused by %d, %u and
// %x.
bool EhInteiro(const QVariant& valor) {
    switch (valor.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// Integers pass too, so %f accepts 3 and prints "3.00".
bool EhNumero(const QVariant& valor) {
    const int tipo = valor.metaType().id();
    return EhInteiro(valor) || tipo == QMetaType::Double || tipo == QMetaType::Float;
}

// Indice -1 means no explicit index, Largura 0 means no padding and Precisao -1 means none was
// given.
struct Marcador {
    int Indice = -1;
    bool AEsquerda = false;
    int Largura = 0;
    int Precisao = -1;
    QChar Tipo;
};

class LeitorFormato {
public:
    LeitorFormato(const QString& formato, qsizetype inicio) : F(formato), I(inicio) {}

    // Reads one placeholder after its "%"; I ends past the type letter.
    Marcador Le() {
        Marcador m;
        const qsizetype antes = I;
        const int numero = Numero();
        // Digits count as an index only when at least one was read and a ":" follows. Otherwise
        // the reader rewinds so they are read again as the width: "%2:5d" gives index 2 and width
        // 5, while "%5d" gives width 5.
        if (I < F.size() && F[I] == u':' && I > antes) {
            m.Indice = numero;
            ++I;
        } else {
            I = antes;
        }
        if (I < F.size() && F[I] == u'-') {
            m.AEsquerda = true;
            ++I;
        }
        m.Largura = Numero();
        if (I < F.size() && F[I] == u'.') {
            ++I;
            m.Precisao = Numero();
        }
        // Text that ends before the type letter throws, as a trailing lone "%" does.
        if (I >= F.size())
            throw Falha(QStringLiteral("Formato inválido: %1").arg(F));
        // Lower-cased, so "%X" is taken as "%x" and still prints upper-case hex.
        m.Tipo = F[I++].toLower();
        return m;
    }

    qsizetype Posicao() const { return I; }

private:
    // Gives 0 when no digit is there, which is how an absent width becomes no padding.
    int Numero() {
        int valor = 0;
        while (I < F.size() && F[I].isDigit())
            valor = valor * 10 + F[I++].digitValue();
        return valor;
    }

    // Held by reference, so the reader must not outlive the format text.
    const QString& F;
    qsizetype I;
};

QString ValorFormatado(const Marcador& m, const QVariant& valor, const QString& formato) {
    const auto tipoErrado = [&] {
        return Falha(QStringLiteral("Argumento inválido para %%%1 em: %2").arg(m.Tipo, formato));
    };
    switch (m.Tipo.unicode()) {
    case u'd':
    case u'u':
    case u'x': {
        if (!EhInteiro(valor))
            throw tipoErrado();
        const bool hexa = m.Tipo == u'x';
        QString texto = hexa ? QString::number(valor.toULongLong(), 16).toUpper()
                             : QString::number(valor.toLongLong());
        const bool negativo = texto.startsWith(u'-');
        if (negativo)
            texto.remove(0, 1);
        // For integers the precision is a minimum digit count, filled with zeros after the sign:
        // -42 with "%.5d" gives "-00042".
        if (m.Precisao > texto.size())
            texto = QString(m.Precisao - texto.size(), u'0') + texto;
        return negativo ? u'-' + texto : texto;
    }
    case u'f':
        if (!EhNumero(valor))
            throw tipoErrado();
        return QString::number(valor.toDouble(), 'f', m.Precisao < 0 ? 2 : m.Precisao);
    case u's': {
        const QString texto = valor.toString();
        // Any value is accepted and the precision cuts the text, so "%.3s" of "abcdef" gives
        // "abc".
        return m.Precisao >= 0 ? texto.left(m.Precisao) : texto;
    }
    default:
        throw Falha(QStringLiteral("Formato inválido: %1").arg(formato));
    }
}

} // namespace

QString FormataTexto(const QString& formato, const QVariantList& args) {
    QString resultado;
    int proximo = 0;
    for (qsizetype i = 0; i < formato.size(); ++i) {
        if (formato[i] != u'%') {
            resultado += formato[i];
            continue;
        }
        if (i + 1 < formato.size() && formato[i + 1] == u'%') {
            resultado += u'%';
            ++i;
            continue;
        }
        LeitorFormato leitor(formato, i + 1);
        const Marcador m = leitor.Le();
        // One before the reader's end, because the loop's ++i then steps onto the next character.
        i = leitor.Posicao() - 1;
        const int indice = m.Indice >= 0 ? m.Indice : proximo;
        if (indice >= args.size())
            throw Falha(QStringLiteral("Argumentos insuficientes para: %1").arg(formato));
        // An explicit index also moves the implicit sequence: in "%1:d %d" the second placeholder
        // takes argument 2.
        proximo = indice + 1;
        const QString valor = ValorFormatado(m, args[indice], formato);
        // Width only pads and never cuts a longer value: "%-5d" of 42 gives "42" followed by three
        // spaces.
        const qsizetype falta = m.Largura - valor.size();
        const QString enchimento = falta > 0 ? QString(falta, u' ') : QString();
        resultado += m.AEsquerda ? valor + enchimento : enchimento + valor;
    }
    return resultado;
}

} // namespace travenix
