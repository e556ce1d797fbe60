/*
 * Decodes continuous-reading frames into parameter values. TrataRegistrosPids walks the frame's
 * fixed-size records directly in its text, looks each identifier up through the caller's busca,
 * sets the parameter's format the first time it is seen, and stores the value through SetValue,
 * reversing the byte order except for text.
 */
#include "diagnosis/session/dados_pids.h"

#include "device/protocol/codigos_tarvik.h"

namespace travenix {

namespace {

// A frame of 16 bytes holds (16 - 2) / 7 = 2 records; one of 15 bytes holds 1, and its last 6
// bytes are ignored.
constexpr int BytesRegistro = 7;
constexpr int BytesIniciais = 2;

// The four value bytes of a record as a value text, in frame order or reversed.
HexaString ValorDoRegistro(const QChar* texto, int primeiro, bool inverte) {
    // Eleven characters: four two-digit bytes with single spaces between them, the same
    // three-characters-a-byte layout the frame text uses.
    HexaString valor(11, QLatin1Char(' '));
    QChar* destino = valor.data();
    for (int k = 0; k < 4; ++k) {
        // With inverte, value byte k comes from record byte 3 - k, so frame bytes 12 34 56 78
        // become 78 56 34 12.
        const QChar* origem = texto + 3 * (primeiro + (inverte ? 3 - k : k));
        destino[3 * k] = origem[0].toUpper();
        destino[3 * k + 1] = origem[1].toUpper();
    }
    return valor;
}

} // namespace

int TrataRegistrosPids(const HexaString& AValue, bool emTeste, const TBuscaParametro& busca,
                       const std::function<void(const TClassParametro&)>& tomado) {
    int tomados = 0;
    const int qtdRegistros = (QtdBytes(AValue) - BytesIniciais) / BytesRegistro;
    const QChar* texto = AValue.constData();
    for (int r = 0; r < qtdRegistros; ++r) {
        const int b = BytesIniciais + BytesRegistro * r;
        bool valido = true;
        // Every byte of the record must read as hexadecimal before any of it is used.
        for (int k = b; k < b + BytesRegistro && valido; ++k)
            valido = ByteHexaEm(texto, k) >= 0;
        if (!valido)
            continue;
        TClassParametro* param =
            busca(static_cast<quint32>(ByteHexaEm(texto, b) * 256 + ByteHexaEm(texto, b + 1)));
        if (!param)
            continue;
        const bool desejado = emTeste || param->GraficoSelecionado() || param->Visible();
        // An unwanted record is still taken while its format is 0, to learn the format, and while
        // it is text, so that the chunks of a text value all arrive.
        if (!desejado && param->Formato() != 0 && param->Formato() != DadoTarvik::FormatoTexto)
            continue;
        // The format comes only from the first record taken; later records cannot change it.
        if (param->Formato() == 0)
            param->SetFormato(static_cast<quint8>(ByteHexaEm(texto, b + 2)));
        param->SetValue(
            ValorDoRegistro(texto, b + 3, param->Formato() != DadoTarvik::FormatoTexto));
        ++tomados;
        if (tomado)
            tomado(*param);
    }
    return tomados;
}

} // namespace travenix
