#pragma once

#include <QString>

namespace travenix {

// A unit of measure of the catalogue.
class TClassUnidade {
public:
    quint32 ID() const { return FID; }
    void SetID(quint32 v) { FID = v; }
    const QString& Titulo() const { return FTitulo; }
    void SetTitulo(const QString& v) { FTitulo = v; }

private:
    quint32 FID = 0;
    QString FTitulo;
};

} // namespace travenix
