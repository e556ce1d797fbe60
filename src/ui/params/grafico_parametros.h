#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>
#include <array>
#include <cstdint>
#include <vector>

class QLineSeries;
class QValueAxis;

namespace travenix {

class TEscala;

// One line chart of the graph screen: a series per parameter shown in it, over a time axis
// the screen sets and a value axis fitted to what the time axis shows. Series take the
// screen's point lists whole (shared, not copied) when the screen repaints.
class TGraficoParametros : public QChartView {
    Q_OBJECT
public:
    // Line colours by parameter number.
    static constexpr std::array<std::uint32_t, 4> CoresSerie{0xFF00FFFF, 0xFFFF7F50, 0xFF00FF7F,
                                                             0xFFFFD700};

    TGraficoParametros(const QString& ANome, QWidget* parent);

    // No series, time axis 0 to 20.
    void Limpa();
    // The series of parameter number AIndice, with its legend title.
    void AdicionaSerie(int AIndice, const QString& ALegenda);
    int QtdSeries() const { return static_cast<int>(FSeries.size()); }
    QLineSeries* Serie(int APosicao) const { return FSeries[static_cast<size_t>(APosicao)]; }
    QValueAxis* EixoTempo() const { return FEixoX; }
    QValueAxis* EixoValor() const { return FEixoY; }

    // Shows these points (by parameter number) in the time range: only those of the range
    // while plotting, all of them while zooming is allowed; axes change only when their range
    // does.
    void Mostra(const std::array<QList<QPointF>, 4>& APontos, double AMin, double AMax);
    // Mouse zoom on (a rubber band) or off (and back to the screen's axes).
    void PermiteZoom(bool APermitido);
    void AplicaEscala(const TEscala& AEscala);

signals:
    void LegendaClicada();

protected:
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void AjustaEixoValor(const std::array<QList<QPointF>, 4>& APontos, double AMin, double AMax);

    QValueAxis* FEixoX;
    QValueAxis* FEixoY;
    std::vector<QLineSeries*> FSeries;
    std::vector<int> FIndices;
};

} // namespace travenix
