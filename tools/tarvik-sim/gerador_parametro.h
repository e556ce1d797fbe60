#pragma once

#include "cenario.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

namespace travenix {

// Produces the four value bytes of one parameter's records as its signal moves with the clock.
// Numbers go as IEEE singles, most significant byte first. Texts of format 6Fh go in chunks:
// three characters and FFh while more follow, then a last chunk of up to four, padded with 00h.
class TGeradorParametro {
public:
    TGeradorParametro(const TParametroCenario& parametro, quint32 semente);

    quint16 ID() const { return FParametro.ID; }
    quint8 Formato() const { return FParametro.Formato; }
    // The value bytes of the next record at clock time tMs.
    QByteArray ProximoValor(qint64 tMs);

    static QList<QByteArray> PedacosTexto(const QByteArray& texto);
    static QByteArray BytesSingle(float valor);

private:
    double Numero(qint64 tMs);

    TParametroCenario FParametro;
    QRandomGenerator FAleatorio;
    double FPasseio;
    QList<QByteArray> FPedacosPendentes;
};

} // namespace travenix
