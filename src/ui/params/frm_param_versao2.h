#pragma once

#include "common/eventos.h"
#include "params/logica_param_valores.h"
#include "ui/params/dialogos_continuo.h"

#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace travenix {

class TClassGridParametros;
class TfrmParamGrafico;

// The live parameter screen: the selected parameters as a grid of tiles, a page at a time,
// with the buttons in a column beside them; the graph screen opens over it. TLogicaParamValores
// decides; this screen shows and forwards the clicks. Its events are raised from inside the
// logic's own calls: the receiver frees the screen later (deleteLater), never at once.
class TfrmParamVersao2 : public QWidget, private TDialogosContinuo<TVistaParamValores> {
    Q_OBJECT
public:
    // What the diagnosis works with outlives the screen; recordings go to the data folder.
    explicit TfrmParamVersao2(const TAmbienteDiagnostico& AAmbiente, QWidget* parent = nullptr);
    ~TfrmParamVersao2() override;

    // Shows the screen and starts it; false when it could not.
    bool IniciarParam();
    // Stops everything and closes the graph; afterwards the screen may be freed.
    void FormClose();
    void SetEventClose(TNotifyEvent e) { FLogica.SetEvent_Close(std::move(e)); }
    void SetEventPerdaComunicacao(TNotifyEvent e) {
        FLogica.SetEvent_PerdaComunicacao(std::move(e));
    }
    TLogicaParamValores& Logica() { return FLogica; }

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CriaBotoes();
    void AplicaEscala();

    // TVistaParamValores
    QSizeF TamanhoTela() const override;
    double LarguraBotoes() const override;
    void CriaGrid(double ALargura, double AAltura) override;
    int QtdPaginas() const override;
    int PaginaAtual() const override;
    void Next() override;
    void Prior() override;
    void SetVisualGraph(bool AVisualGraph) override;
    void LimpaSelecaoGrafico() override;
    void AtualizaValores() override;
    TArrayInteiro IDsPagina() const override;
    void Botoes(bool AHabilitados, bool APaginas, bool AVisualGraph) override;
    void Gravacao(bool AGravando, bool AExportavel, const QString& AOque) override;
    bool MensagemVisivel() const override;
    void Aviso(const QString& ATitulo, const QString& AChave,
               std::function<void()> AAoConfirmar) override;
    void Pergunta(const QString& ATitulo, const QString& AChave,
                  std::function<void()> AAoConfirmar) override;
    void PedeArquivoExportacao(const QString& ASugestao,
                               std::function<void(const QString&)> AAoEscolher) override;
    void AbreGrafico(TGravadorAmostras* AGravador, TNotifyEvent AAoTerminar,
                     TNotifyEvent AAoPerder) override;
    void FechaGrafico() override;
    void TaxaAmostras(int AValoresPorSegundo) override;

    const TAmbienteDiagnostico& FAmb;
    TLogicaParamValores FLogica;
    bool FFechado = false;
    QPointer<TfrmParamGrafico> FGrafico;
    // What the recording takes, as last told: the graph screen shows it too.
    QString FGravacao;

    QBoxLayout* layPrincipal;
    QWidget* retBtnParamValores;
    QBoxLayout* layBotoes;
    QPushButton* rdrFinalizar;
    QPushButton* rdrGrafico;
    QPushButton* rdrCVG;
    QPushButton* rdrSVG;
    QPushButton* rdrAnterior;
    QPushButton* rdrProximo;
    QPushButton* rdrGravar;
    QPushButton* rdrExportar;
    QLabel* lblGravacao;
    QLabel* lblTaxa;
    QWidget* layParam;
    TClassGridParametros* FGrid = nullptr;
};

} // namespace travenix
