/*
 * Turns one scenario parameter's signal into the four value bytes of each record. ProximoValor
 * picks the encoding: raw bytes as given, text chunks for the text format, a four-byte Latin-1
 * prefix for other texts, or a big-endian IEEE single for the numbers Numero produces. The random
 * walk position and the queue of text chunks persist between calls, so the order of calls shapes
 * later values.
 */
#include "gerador_parametro.h"

#include "device/protocol/codigos_tarvik.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace travenix {

TGeradorParametro::TGeradorParametro(const TParametroCenario& parametro, quint32 semente)
    : FParametro(parametro), FAleatorio(semente ^ parametro.ID), FPasseio(parametro.Sinal.Valor) {}

QByteArray TGeradorParametro::BytesSingle(float valor) {
    quint32 bits = 0;
    std::memcpy(&bits, &valor, sizeof bits);
    QByteArray bytes(4, '\0');
    qToBigEndian(bits, bytes.data());
    return bytes;
}

QList<QByteArray> TGeradorParametro::PedacosTexto(const QByteArray& texto) {
    QList<QByteArray> pedacos;
    qsizetype posicao = 0;
    // A text of up to four characters fits one chunk. "ABCDEFG" gives "ABC" followed by FFh, then
    // "DEFG".
    while (texto.size() - posicao > 4) {
        pedacos.append(texto.mid(posicao, 3) + '\xFF');
        posicao += 3;
    }
    QByteArray ultimo = texto.mid(posicao);
    // An empty text still yields one chunk of four zero bytes.
    ultimo.append(4 - ultimo.size(), '\0');
    pedacos.append(ultimo);
    return pedacos;
}

double TGeradorParametro::Numero(qint64 tMs) {
    const TSinalCenario& sinal = FParametro.Sinal;
    using T = TSinalCenario::TTipo;
    switch (sinal.Tipo) {
    case T::Seno:
        // The phase wraps with the period: at 250 ms of 1000 the sine is at its peak, Media +
        // Amplitude.
        return sinal.Media +
               sinal.Amplitude * std::sin(2 * std::numbers::pi * double(tMs % sinal.PeriodoMs) /
                                          double(sinal.PeriodoMs));
    case T::Rampa:
        // Produces a sawtooth from De toward Ate that jumps back at each period, so it never quite
        // reaches Ate.
        return sinal.De +
               (sinal.Ate - sinal.De) * double(tMs % sinal.PeriodoMs) / double(sinal.PeriodoMs);
    case T::Passeio:
        // Each sample moves by a uniform step in [-Passo, Passo) and is held between Min and Max,
        // whichever order they were given in.
        FPasseio += (FAleatorio.generateDouble() * 2 - 1) * sinal.Passo;
        FPasseio =
            std::clamp(FPasseio, std::min(sinal.Min, sinal.Max), std::max(sinal.Min, sinal.Max));
        return FPasseio;
    default:
        return sinal.Valor;
    }
}

QByteArray TGeradorParametro::ProximoValor(qint64 tMs) {
    const TSinalCenario& sinal = FParametro.Sinal;
    if (sinal.Tipo == TSinalCenario::TTipo::Bytes)
        return sinal.Bytes;
    const bool ehTexto = sinal.Tipo == TSinalCenario::TTipo::Texto;
    if (FParametro.Formato == DadoTarvik::FormatoTexto) {
        // A new text is taken only after every chunk of the previous one was sent, so a number
        // keeps the value from its first chunk's time. Numbers in the text format are written with
        // one decimal.
        if (FPedacosPendentes.isEmpty())
            FPedacosPendentes = PedacosTexto(ehTexto ? sinal.Texto.toLatin1()
                                                     : QByteArray::number(Numero(tMs), 'f', 1));
        return FPedacosPendentes.takeFirst();
    }
    if (ehTexto) {
        QByteArray bytes = sinal.Texto.toLatin1().left(4);
        bytes.append(4 - bytes.size(), '\0');
        return bytes;
    }
    return BytesSingle(static_cast<float>(Numero(tMs)));
}

} // namespace travenix
