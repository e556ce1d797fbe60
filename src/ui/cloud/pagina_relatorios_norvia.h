#pragma once

#include "cloud/norvia/linha_relatorio_norvia.h"
#include "cloud/norvia/vista_tela_norvia.h"

#include <QWidget>
#include <functional>
#include <vector>

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace travenix {

// The reports page of the Norvia screen: the four search kinds, the text search
// (`layBuscaEdit`), the date search (`layBuscaData`), the report list `ltvEscolheRelatorio`
// (each line's id in its data) and the count label.
class TPaginaRelatoriosNorvia : public QWidget {
    Q_OBJECT
public:
    // The data roles of a list line: the report id (tag text), the main text and the three
    // detail texts (a label paints them).
    static constexpr int PapelID = Qt::UserRole;
    static constexpr int PapelTexto = Qt::UserRole + 1;
    static constexpr int PapelDet1 = Qt::UserRole + 2;

    explicit TPaginaRelatoriosNorvia(QWidget* parent);

    void MostraBusca(TBuscaNorvia busca, const QDate& inicial, const QDate& final);
    void MostraDataInicial(const QDate& AData);
    void MostraRelatorios(const std::vector<TLinhaRelatorioNorvia>& linhas,
                          const QString& quantidade);

    std::function<void(TBuscaNorvia)> AoEscolherBusca;
    std::function<void(const QString&)> AoBuscarTexto;
    std::function<void(const QDate&, const QDate&)> AoBuscarData;
    std::function<void(const QString&)> AoEscolherRelatorio;

private:
    QWidget* CriaOpcoes();
    QWidget* CriaBuscaEdit();
    QWidget* CriaBuscaData();

    QPushButton* FOpcoes[4];
    QLabel* FRotulos[4];
    QWidget* layBuscaEdit;
    QLineEdit* edtBuscaFalhasExtra;
    QPushButton* imgSearchEdit;
    QWidget* layBuscaData;
    QDateEdit* dedDataInicial;
    QDateEdit* dedDataFinal;
    QPushButton* imgSearchData;
    QListWidget* ltvEscolheRelatorio;
    QLabel* lblQtdRel;
};

} // namespace travenix
