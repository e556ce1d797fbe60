#pragma once

#include "common/eventos.h"
#include "params/logica_grafico.h"
#include "params/vista_grafico.h"
#include "ui/params/dialogos_continuo.h"

#include <QList>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <array>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace travenix {

class TGraficoParametros;

// The live graph screen: up to four parameters as lines over time, in one chart or one chart
// each, with the buttons in a column beside them. TLogicaGrafico decides; this screen draws
// and forwards the clicks. Points are taken as they come and drawn on the screen's own
// repaint timer.
class TfrmParamGrafico : public QWidget, private TDialogosContinuo<TVistaGrafico> {
    Q_OBJECT
public:
    // What the diagnosis works with outlives the screen.
    explicit TfrmParamGrafico(const TAmbienteDiagnostico& AAmbiente, QWidget* parent = nullptr);
    ~TfrmParamGrafico() override;

    // Shows the screen and starts the graph for the parameters chosen for it.
    void IniciarGraf();
    void SetEvent_FimGrafico(TNotifyEvent e) { FLogica.SetEvent_FimGrafico(std::move(e)); }
    void SetEvent_PerdaComunicacao(TNotifyEvent e) {
        FLogica.SetEvent_PerdaComunicacao(std::move(e));
    }
    TLogicaGrafico& Logica() { return FLogica; }
    // What the recording running over the graph takes (empty: none), shown in the column.
    void SetGravacao(const QString& AOque);
    // Draws what arrived since the last repaint now.
    void Desenha();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CriaBotoes();
    void CriaGraficos();
    void AplicaEscala();
    void Posiciona();
    QList<TGraficoParametros*> GraficosVisiveis() const;
    void AgendaDesenho();

    // TVistaGrafico
    void LimpaGraficos() override;
    void CriaSerie(int AIndice, const QString& ATitulo, const QString& ATituloLegenda) override;
    void AdicionaPonto(double ASeg, const QList<double>& AValores) override;
    void DescartaPontos(int AQtd) override;
    void LimpaPontos() override;
    void EixoTempo(double AMin, double AMax) override;
    void Botoes(bool AVoltar, bool AParar, bool AIniciar) override;
    void BotaoSepararVisivel(bool AVisivel) override;
    void BotaoSeparar(const QString& ATexto, const QString& AImagem) override;
    void Disposicao(TDisposicaoGrafico ADisposicao) override;
    void Zoom(bool APermitido) override;
    void TaxaAmostras(int AValoresPorSegundo) override;

    TLogicaGrafico FLogica;
    // The points of parameter i, shared with every series that shows it.
    std::array<QList<QPointF>, 4> FPontos;
    double FEixoMin = 0;
    double FEixoMax = TLogicaGrafico::JanelaSeg;
    int FQtdSeries = 0;
    TDisposicaoGrafico FDisposicao = TDisposicaoGrafico::dgUnico;
    QTimer tmrDesenha;

    QBoxLayout* layPrincipal;
    QWidget* retBotoesGrafico;
    QBoxLayout* layBotoes;
    QPushButton* rdrVoltar;
    QPushButton* rdrPausar;
    QPushButton* rdrIniciar;
    QPushButton* rdrSeparar;
    QLabel* lblGravacao;
    QLabel* lblTaxa;
    QStackedWidget* tbcGrafico;
    QWidget* tbiGrafUnico;
    QWidget* tbi2Graf;
    QWidget* tbi4Graf;
    QGridLayout* grid2Graf;
    QGridLayout* grid4Graf;
    TGraficoParametros* chtParam;
    std::array<TGraficoParametros*, 2> chtParam2Graf;
    std::array<TGraficoParametros*, 4> chtParam4Graf;
};

} // namespace travenix
