#pragma once

#include "params/logica_param_lista.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace travenix {

class TChaveLiga;

// The parameters tab of the diagnosis hub: the system's parameters with and without
// visual-graph limits side by side, each list with its "Todos" switch, and "Inicia Contínuo".
// TLogicaParamLista decides; this frame shows the lines and forwards the clicks.
class TframeParamLista : public QWidget, private TVistaParamLista {
    Q_OBJECT
public:
    // The session's lists outlive the frame.
    TframeParamLista(QWidget* parent, TListaParametrosVG& ACVG, TListaParametros& ASVG);

    // Fills both lists; the hub calls it when the tab is first shown for a system.
    void IniciaTela() { FLogica.IniciaTela(); }
    void SetEvent_IniciaContinuo(TNotifyEvent e) { FLogica.SetEvent_IniciaContinuo(std::move(e)); }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    QWidget* CriaLista(TListaParam lista, const QString& sufixo, const QString& titulo);
    QListWidget* Lista(TListaParam lista) const;
    TChaveLiga* Switch(TListaParam lista) const;
    void Posiciona();
    void AplicaTema();

    // TVistaParamLista
    void PreencheLista(TListaParam lista, const QList<TLinhaParametro>& linhas) override;
    void Disposicao(const TDisposicaoListas& disposicao) override;
    void MarcaLinha(TListaParam lista, quint32 id, TMarcaLinha marca) override;
    void SwitchTodos(TListaParam lista, bool ligado) override;
    void Mensagem(const QString& titulo, const QString& chave) override;

    TLogicaParamLista FLogica;
    TDisposicaoListas FDisposicao;

    QWidget* retCVG;
    QWidget* retFundoCVG;
    QLabel* lblCVG;
    TChaveLiga* swtTodosCVG;
    QListWidget* ltvParamCVG;
    QWidget* retSVG;
    QWidget* retFundoSVG;
    QLabel* lblSVG;
    TChaveLiga* swtTodosSVG;
    QListWidget* ltvParamSVG;
    QPushButton* recIniciaContinuo;
};

} // namespace travenix
