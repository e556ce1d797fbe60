#include "diagnosis/session/dados_falhas.h"

#include "device/protocol/codigos_tarvik.h"

#include <memory>

namespace travenix {

namespace {

// Byte k of the frame's data as a number; -1 when the frame is too short.
int Dado(const HexaString& dados, int k) {
    const HexaString b = GetByteHexa(dados, k);
    return b.isEmpty() ? -1 : static_cast<int>(HexaToInt(b));
}

// Bytes a to b of the data; empty when the frame does not hold them all.
HexaString Bytes(const HexaString& dados, int a, int b) {
    return b < QtdBytes(dados) ? CopiaHexa(dados, a, b) : HexaString();
}

void Adiciona(TListaFalhas& lista, TTipoFalha tipo, const HexaString& codigo,
              const HexaString& status, const HexaString& msg, quint32 pagina) {
    auto falha = std::make_unique<TClassFalha>();
    falha->SetTipoFalha(tipo);
    falha->SetFalhaHexa(codigo);
    falha->SetStatus(status);
    falha->SetMsgAdicionalID(msg);
    falha->SetPaginaFalha(pagina);
    lista.Add(std::move(falha));
}

// 16h, 17h: one fault when d[0] > 0: d[2] code bytes from d[3], then status, then one
// message byte (16h) or two (17h).
int LeFalhaNova(const HexaString& d, TTipoFalha tipo, int bytesMsg, TListaFalhas& lista) {
    const int n = Dado(d, 2);
    if (Dado(d, 0) <= 0 || n <= 0)
        return 0;
    const HexaString msg = Bytes(d, n + 4, n + 3 + bytesMsg);
    if (msg.isEmpty())
        return 0;
    Adiciona(lista, tipo, Bytes(d, 3, n + 2), GetByteHexa(d, n + 3), msg, 0);
    return 1;
}

// 32h: page d[4], count d[5], then code/status/message triplets from d[6].
int LeFalhasGenericas(const HexaString& d, TListaFalhas& lista) {
    const int pagina = Dado(d, 4);
    const int qtd = Dado(d, 5);
    int lidas = 0;
    for (int a = 0; a < qtd && Dado(d, 8 + 3 * a) >= 0; ++a, ++lidas)
        Adiciona(lista, TTipoFalha::tfGenerico, GetByteHexa(d, 6 + 3 * a),
                 GetByteHexa(d, 7 + 3 * a), GetByteHexa(d, 8 + 3 * a),
                 static_cast<quint32>(pagina));
    return lidas;
}

// 36h: page d[4], count d[5], then one code byte each from d[6].
int LeFalhasConhecidas(const HexaString& d, TListaFalhas& lista) {
    const int pagina = Dado(d, 4);
    const int qtd = Dado(d, 5);
    int lidas = 0;
    for (int a = 0; a < qtd && Dado(d, 6 + a) >= 0; ++a, ++lidas)
        Adiciona(lista, TTipoFalha::tfOldConhecido, GetByteHexa(d, 6 + a), {}, {},
                 static_cast<quint32>(pagina));
    return lidas;
}

// 34h: one reserved fault, code d[2] and d[3].
int LeFalhaReservada(const HexaString& d, TListaFalhas& lista) {
    const HexaString codigo = Bytes(d, 2, 3);
    if (codigo.isEmpty())
        return 0;
    Adiciona(lista, TTipoFalha::tfOldReservado, codigo, {}, {}, 0);
    return 1;
}

} // namespace

int LeFalhasDoFrame(quint8 AComando, const HexaString& AValue, TListaFalhas& lista) {
    switch (AComando) {
    case FrameTarvik::FalhasNovas:
        return LeFalhaNova(AValue, TTipoFalha::tfNew, 1, lista);
    case FrameTarvik::FalhasNovasExt:
        return LeFalhaNova(AValue, TTipoFalha::tfNewMsgAdicExt, 2, lista);
    case FrameTarvik::FalhasGenericas:
        return LeFalhasGenericas(AValue, lista);
    case FrameTarvik::FalhaReservada:
        return LeFalhaReservada(AValue, lista);
    case FrameTarvik::FalhasConhecidas:
        return LeFalhasConhecidas(AValue, lista);
    default:
        return 0;
    }
}

} // namespace travenix
