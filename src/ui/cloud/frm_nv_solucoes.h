#pragma once

#include "cloud/solucoes/logica_nova_solucao.h"
#include "ui/cloud/dialogos_norvia.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace travenix {

// The solution editor over the whole of its parent: a logged company writes its own solution
// for the fault of the details. TLogicaNovaSolucao decides; the editor shows and forwards. It
// frees itself (later) once its result has fired.
class TfrmNVSolucoes : public QWidget, private TVistaComDialogos<TVistaNovaSolucao> {
    Q_OBJECT
public:
    TfrmNVSolucoes(QWidget* parent, const TClass_RestLib& rest, TSolucoesFalha& solucoes,
                   std::function<bool()> temInternet);

    // Prepares and shows the editor for the current fault.
    void AddSolucao() { FLogica.AddSolucao(); }
    // FEvent_Result: 1 saved, 2 cancelled.
    void SetEvent_Result(std::function<void(int)> evento) { FEvent_Result = std::move(evento); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void CriaTitulo();
    void CriaSolucao();
    void AplicaEstilo();
    void PosicionaBotao();
    void MemoAlterado();

    // TVistaNovaSolucao
    void MostraEditor(const QString& titulo, const QString& falha,
                      const QString& botaoSalvar) override;
    void Contador(const QString& texto) override;
    void EscondeBotaoSalvar() override;
    void Resultado(int codigo) override;

    TLogicaNovaSolucao FLogica;
    std::function<void(int)> FEvent_Result;

    QWidget* retTitulo;
    QPushButton* imgBack;
    QLabel* lblTitulo;
    QStackedWidget* tbcPrincipal;
    QWidget* tbiVazio;
    QWidget* tbiSolucao;
    QLabel* lblDescFalha;
    QLabel* lblPrompt;
    QPlainTextEdit* memSolucao;
    QLabel* lblQtdCharSolucao;
    QPushButton* rorBtnLabel;
    QLabel* lblBtnLabel;
};

} // namespace travenix
