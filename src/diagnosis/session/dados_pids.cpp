#include "diagnosis/session/dados_pids.h"

namespace travenix {

namespace {

constexpr int BytesRegistro = 7;
constexpr int BytesIniciais = 2;
constexpr quint8 FormatoTexto = 0x6F;

// Decoded straight from the text: a data frame carries many records and this runs for each
// one, so no byte is cut out into a text of its own.
int Digito(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// Byte i of the text, or -1 when its two characters are no hexadecimal digits.
int Byte(const QChar* texto, int i) {
    const int alto = Digito(texto[3 * i]);
    const int baixo = Digito(texto[3 * i + 1]);
    return alto < 0 || baixo < 0 ? -1 : alto * 16 + baixo;
}

// The four value bytes of a record as a value text, in frame order or reversed.
HexaString ValorDoRegistro(const QChar* texto, int primeiro, bool inverte) {
    HexaString valor(11, QLatin1Char(' '));
    QChar* destino = valor.data();
    for (int k = 0; k < 4; ++k) {
        const QChar* origem = texto + 3 * (primeiro + (inverte ? 3 - k : k));
        destino[3 * k] = origem[0].toUpper();
        destino[3 * k + 1] = origem[1].toUpper();
    }
    return valor;
}

} // namespace

void TrataRegistrosPids(const HexaString& _Value, bool emTeste, const TBuscaParametro& busca) {
    const int qtdRegistros = (QtdBytes(_Value) - BytesIniciais) / BytesRegistro;
    const QChar* texto = _Value.constData();
    for (int r = 0; r < qtdRegistros; ++r) {
        const int b = BytesIniciais + BytesRegistro * r;
        bool valido = true;
        for (int k = b; k < b + BytesRegistro && valido; ++k)
            valido = Byte(texto, k) >= 0;
        if (!valido)
            continue;
        TClassParametro* param =
            busca(static_cast<quint32>(Byte(texto, b) * 256 + Byte(texto, b + 1)));
        if (!param)
            continue;
        const bool desejado = emTeste || param->GraficoSelecionado() || param->Visible();
        if (!desejado && param->Formato() != 0 && param->Formato() != FormatoTexto)
            continue;
        if (param->Formato() == 0)
            param->SetFormato(static_cast<quint8>(Byte(texto, b + 2)));
        param->SetValue(ValorDoRegistro(texto, b + 3, param->Formato() != FormatoTexto));
    }
}

} // namespace travenix
