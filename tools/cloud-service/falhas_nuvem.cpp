/*
 * Keeps the switched-on faults and answers, for each call name, whether to fail, break the JSON or
 * pause; Estado turns the three collections into one status line.
 */
#include "falhas_nuvem.h"

#include <QStringList>

namespace travenix {

namespace {
// Sorted so that hash and set order never changes the text; "-" stands for an empty list.
QString Lista(QStringList nomes) {
    nomes.sort();
    return nomes.isEmpty() ? QStringLiteral("-") : nomes.join(QLatin1Char(','));
}
} // namespace

void TFalhasNuvem::LimpaTodas() {
    FErro.clear();
    FLento.clear();
    FJsonQuebrado.clear();
}

// A named pause wins over "*": with {"*":500, "Relatorio":2000}, Relatorio waits 2000 ms and
// Scanner 500.
int TFalhasNuvem::LentoMs(const QString& nome) const {
    return FLento.value(nome, FLento.value(QStringLiteral("*"), 0));
}

QString TFalhasNuvem::Estado(bool offline) const {
    QStringList lentos;
    for (auto alvo = FLento.begin(); alvo != FLento.end(); ++alvo)
        lentos << alvo.key() + QLatin1Char(':') + QString::number(alvo.value());
    return QStringLiteral("offline %1; erro %2; lento %3; json-quebrado %4")
        .arg(offline ? QStringLiteral("sim") : QStringLiteral("nao"),
             Lista(QStringList(FErro.begin(), FErro.end())), Lista(lentos),
             Lista(QStringList(FJsonQuebrado.begin(), FJsonQuebrado.end())));
}

} // namespace travenix
