#pragma once

#include "cloud/busca/consulta_busca.h"
#include "common/eventos.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QWebEngineView;

namespace travenix {

// The web search for a fault over the whole of its parent: the fault in the header, the four
// search options, an edit for the user's own query, the result pages in a browser, and back,
// forward, home and the system's browser below. The status box says "Aguarde" while a page
// loads.
class TfrmBuscaFalhas : public QWidget {
    Q_OBJECT
public:
    explicit TfrmBuscaFalhas(QWidget* parent);
    ~TfrmBuscaFalhas() override;

    // Shows the fault (code + " - " + description), clears the status line, shows the screen
    // and searches with option 1.
    void Busca(const QString& Montadora, const QString& Modelo, const QString& Descricao,
               const QString& Falha);
    // Searches with option 1 to 4 (PrimeiraOpcaoBusca..UltimaOpcaoBusca).
    void BuscaOpcao(int opcao);
    // The query of the edit's text, when there is one.
    void BuscaDigitada();
    // Loads the result page of the current query again.
    void Inicio();
    // Opens the current query in the system's browser.
    void AbreNavegador();

    const QString& Consulta() const { return FConsulta; }
    void SetScale(float Value);
    void SetEventClose(TNotifyEvent evento) { FEventClose = std::move(evento); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* CriaTopo();
    QWidget* CriaRodape();
    void AplicaEscala();
    void Pesquisa(const QString& consulta);
    void CarregamentoIniciado();
    void CarregamentoTerminado();

    TFalhaBusca FFalha;
    QString FConsulta;
    float FScale = 1.0f;
    bool FCarregando = false;
    TNotifyEvent FEventClose;

    QWidget* layTopo;
    QWidget* layRodape;
    QLabel* lblFalha;
    QPushButton* btnFechar;
    QButtonGroup* grpOpcoes;
    QLineEdit* edtBusca;
    QPushButton* btnBuscar;
    QWebEngineView* wbBusca;
    QPushButton* btnVoltar;
    QPushButton* btnAvancar;
    QPushButton* btnInicio;
    QPushButton* btnNavegador;
    QLabel* lblStatus;
};

} // namespace travenix
