#pragma once

#include "ui/toolkit/area_clicavel.h"

#include <QColor>
#include <QPainterPath>
#include <QString>
#include <cstdint>

namespace travenix {

// A painted rectangle: solid or vertical two-colour gradient, rounded corners (all, only the
// top ones, or fully round ends), a tag text, and a click.
class TRetangulo : public TAreaClicavel {
    Q_OBJECT
public:
    enum class Cantos { Todos, Superiores, Pilula };

    explicit TRetangulo(const QString& nome, QWidget* parent = nullptr);

    void SetGradiente(std::uint32_t cor1, std::uint32_t cor2);
    void SetCor(std::uint32_t cor) { SetGradiente(cor, cor); }
    QColor Cor1() const { return FCor1; }
    QColor Cor2() const { return FCor2; }
    void SetRaio(double raio, Cantos cantos = Cantos::Todos);
    // The outline of this rectangle's shape drawn over the given area.
    QPainterPath Contorno(const QRectF& area) const;

    QString TagString() const { return FTagString; }
    void SetTagString(const QString& tag) { FTagString = tag; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QColor FCor1;
    QColor FCor2;
    double FRaio = 0;
    Cantos FCantos = Cantos::Todos;
    QString FTagString;
};

} // namespace travenix
