#include "actuators/disposicao_atuador.h"

#include <algorithm>

namespace travenix {

namespace {

constexpr double LarguraPainelLargo = 624;
constexpr double MargemPainelEstreito = 6;
// A lone button is this wide on a panel that has room for it.
constexpr double LarguraBotaoUnico = 350;
// Wider panels put three buttons in one row.
constexpr double LarguraTresNumaLinha = 600;
constexpr double AlturaBotao = 48;
constexpr double MargemTopoBotao = 6;
constexpr double MargemExterna = 6;
constexpr double MargemEntreBotoes = 3;
// What the panel leaves of the screen's height at most.
constexpr double FolgaAltura = 10;

// A button in the column from x0 to x1 of row `linha`, with its side margins.
QRectF Botao(double x0, double x1, int linha, double esquerda, double direita) {
    return QRectF(x0 + esquerda, linha * AlturaLinhaBotoes + MargemTopoBotao,
                  x1 - x0 - esquerda - direita, AlturaBotao);
}

QList<QRectF> Botoes(double W, int n) {
    const double e = MargemExterna;
    const double m = MargemEntreBotoes;
    switch (n) {
    case 1: {
        const double lado = W >= LarguraBotaoUnico ? (W - LarguraBotaoUnico) / 2 : e;
        return {Botao(0, W, 0, lado, lado)};
    }
    case 2:
        return {Botao(0, W / 2, 0, e, m), Botao(W / 2, W, 0, m, e)};
    case 3:
        if (W > LarguraTresNumaLinha)
            return {Botao(0, W / 3, 0, e, m), Botao(W / 3, W - W / 3, 0, m, m),
                    Botao(W - W / 3, W, 0, m, e)};
        return {Botao(0, W / 2, 0, e, m), Botao(W / 2, W, 0, m, e), Botao(0, W, 1, e, e)};
    default:
        return {};
    }
}

} // namespace

TDisposicaoAtuador DisposicaoAtuador(QSizeF ATela, int AQtdBotoes, int AQtdParametros,
                                     double AAlturaBarraAtual) {
    TDisposicaoAtuador d;
    const double largura = ATela.width();
    const double lado =
        largura > LarguraPainelLargo ? (largura - LarguraPainelLargo) / 2 : MargemPainelEstreito;
    const double W = largura - 2 * lado;

    d.BarraVisivel = AQtdBotoes > 0;
    d.AlturaBarra = AAlturaBarraAtual;
    if (d.BarraVisivel) {
        const bool duasLinhas = AQtdBotoes == 3 && W <= LarguraTresNumaLinha;
        d.AlturaBarra = duasLinhas ? 2 * AlturaLinhaBotoes : AlturaLinhaBotoes;
        d.Botoes = Botoes(W, AQtdBotoes);
    }

    const double conteudo = AlturaTituloAtuador + AlturaStatusAtuador + 2 * MargemStatusAtuador +
                            AlturaLinhaParametro * std::max(AQtdParametros, 0) +
                            MargemListaAtuador + d.AlturaBarra;
    const double altura = std::min(conteudo, ATela.height() - FolgaAltura);
    d.Painel = QRectF(lado, (ATela.height() - altura) / 2, W, altura);
    return d;
}

} // namespace travenix
