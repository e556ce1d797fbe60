#pragma once

#include "cloud/solucoes/vista_solucoes.h"

#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace travenix {

// The fault frame's detail tab `tbiFalhaDetalhada`: the fault's title, the bar with the arrows,
// the counter and the search picture, and the community's solutions with their like buttons.
// It shows what TLogicaSolucoes decides and forwards the clicks.
class TframeDetalheFalha : public QWidget {
    Q_OBJECT
public:
    explicit TframeDetalheFalha(QWidget* parent);

    // Sizes, colours and fixed texts at the program's scale.
    void IniciaTela();
    void Mostra(const TDetalheFalha& detalhe, const TClassListaSolucoesComEmpresaObj& solucoes);
    void AtualizaSolucao(int indice, const TClassSolucaoComEmpresaViewModel& solucao);

    // What the route tips point at: the first solution's like button (none without a
    // solution), the add-solution button and the search picture.
    QWidget* PrimeiroLike() const;
    QWidget* BotaoAddSolucao() const;
    QWidget* BotaoDetalhes() const;

    void SetEvent_Anterior(std::function<void()> e) { FEvent_Anterior = std::move(e); }
    void SetEvent_Proxima(std::function<void()> e) { FEvent_Proxima = std::move(e); }
    void SetEvent_Detalhes(std::function<void()> e) { FEvent_Detalhes = std::move(e); }
    void SetEvent_AddSolucao(std::function<void()> e) { FEvent_AddSolucao = std::move(e); }
    void SetEvent_Volta(std::function<void()> e) { FEvent_Volta = std::move(e); }
    // A click on the like button of a solution line.
    void SetEvent_Like(std::function<void(int indice)> e) { FEvent_Like = std::move(e); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriaTitulo();
    void CriaBarra();
    void CriaSolucoes();
    void AdicionaSolucao(const TClassSolucaoComEmpresaViewModel& solucao);
    // Text, count, button picture and the line's tags of one solution line.
    void PreencheSolucao(int indice, const TClassSolucaoComEmpresaViewModel& solucao);
    void AjustaAlturas();

    std::function<void()> FEvent_Anterior;
    std::function<void()> FEvent_Proxima;
    std::function<void()> FEvent_Detalhes;
    std::function<void()> FEvent_AddSolucao;
    std::function<void()> FEvent_Volta;
    std::function<void(int)> FEvent_Like;

    QWidget* retTituloFalhas;
    QPushButton* imgVolta;
    QLabel* lblCod;
    QLabel* lblCodDesc;
    QLabel* lblDescricao;
    QWidget* retBarra;
    QPushButton* imgAnt;
    QPushButton* imgProx;
    QLabel* lblQtdFalhas;
    QPushButton* imgDetalhes;
    QLabel* lblSolucoesTitulo;
    QPushButton* btnAddSolucao;
    QListWidget* ltvSolucoes;
};

} // namespace travenix
