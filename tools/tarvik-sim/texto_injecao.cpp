/*
 * Maps each fault switch that takes a value to a pair of closures, one that parses text into a
 * TInjecaoFalhas field and one that renders that field back as text, all kept in a single static
 * table. NomesInjecaoComValor, DefineInjecao and DescreveInjecao each walk that table in the same
 * order, so one new row makes a switch settable, named and described at once. DescreveInjecao
 * places the divide-blocos and silencio flags around the table; neither flag has a text setter
 * here.
 */
#include "texto_injecao.h"

#include "valores_opcao.h"

#include <QList>
#include <algorithm>
#include <functional>

namespace travenix {

namespace {

// One row of the table: Define parses valor and throws through the reader, naming rotulo; Valor
// renders the current setting, and an empty result makes the description show the bare name.
struct TChaveComValor {
    QString Nome;
    std::function<void(TInjecaoFalhas&, const QString& valor, const QString& rotulo)> Define;
    std::function<QString(const TInjecaoFalhas&)> Valor;
};

// Sorted, so the text does not depend on QSet order; each code is two uppercase hex digits, e.g.
// {0x72, 0x13} gives "13,72", which LeCodigos reads back; an empty set gives an empty string.
QString TextoCodigos(const QSet<quint8>& codigos) {
    QList<quint8> ordenados(codigos.begin(), codigos.end());
    std::sort(ordenados.begin(), ordenados.end());
    QStringList textos;
    for (const quint8 codigo : ordenados)
        textos.append(QStringLiteral("%1").arg(codigo, 2, 16, QLatin1Char('0')).toUpper());
    return textos.join(QLatin1Char(','));
}

// A row for a double field, reached through a pointer to member, so the three probability switches
// share one parser and one printer.
TChaveComValor Probabilidade(const QString& nome, double TInjecaoFalhas::*campo) {
    return {nome,
            [campo](TInjecaoFalhas& injecao, const QString& valor, const QString& rotulo) {
                injecao.*campo = LeProbabilidade(rotulo, valor);
            },
            [campo](const TInjecaoFalhas& injecao) {
                return QString::number(injecao.*campo);
            }};
}

// Built once on first use; the row order here is the order of the names and of the description.
const QList<TChaveComValor>& Chaves() {
    static const QList<TChaveComValor> chaves = {
        Probabilidade(QStringLiteral("corrompe"), &TInjecaoFalhas::ProbCorrompe),
        Probabilidade(QStringLiteral("descarta"), &TInjecaoFalhas::ProbDescarta),
        Probabilidade(QStringLiteral("lixo"), &TInjecaoFalhas::ProbLixo),
        {QStringLiteral("sem-resposta"),
         [](TInjecaoFalhas& injecao, const QString& valor, const QString& rotulo) {
             injecao.ComandosSemResposta = LeCodigos(rotulo, valor);
         },
         [](const TInjecaoFalhas& injecao) {
             return TextoCodigos(injecao.ComandosSemResposta);
         }},
        {QStringLiteral("recusa-carga"),
         [](TInjecaoFalhas& injecao, const QString& valor, const QString& rotulo) {
             // LeInteiro enforces 0 to 255 before the cast, so the value always fits.
             injecao.RecusasCarga = static_cast<int>(LeInteiro(rotulo, valor, 0, 255));
         },
         [](const TInjecaoFalhas& injecao) {
             return QString::number(injecao.RecusasCarga);
         }},
    };
    return chaves;
}

QString LigaDesliga(bool ligado) {
    return ligado ? QStringLiteral("on") : QStringLiteral("off");
}

} // namespace

const QStringList& NomesInjecaoComValor() {
    static const QStringList nomes = [] {
        QStringList lista;
        for (const TChaveComValor& chave : Chaves())
            lista.append(chave.Nome);
        return lista;
    }();
    return nomes;
}

bool DefineInjecao(TInjecaoFalhas& injecao, const QString& nome, const QString& valor,
                   const QString& rotulo) {
    for (const TChaveComValor& chave : Chaves())
        if (chave.Nome == nome) {
            chave.Define(injecao, valor, rotulo);
            return true;
        }
    // An unknown name leaves injecao untouched and throws nothing.
    return false;
}

QStringList DescreveInjecao(const TInjecaoFalhas& injecao, qint64 agoraMs) {
    // A negative SilencioAposMs means never silent; otherwise silence starts at that moment, e.g.
    // SilencioAposMs 5000 and agoraMs 5000 gives "silencio on".
    const bool silencio = injecao.SilencioAposMs >= 0 && agoraMs >= injecao.SilencioAposMs;
    QStringList partes{QStringLiteral("divide-blocos ") + LigaDesliga(injecao.DivideBlocos)};
    for (const TChaveComValor& chave : Chaves()) {
        const QString valor = chave.Valor(injecao);
        partes.append(valor.isEmpty() ? chave.Nome : chave.Nome + QLatin1Char(' ') + valor);
    }
    partes.append(QStringLiteral("silencio ") + LigaDesliga(silencio));
    return partes;
}

} // namespace travenix
