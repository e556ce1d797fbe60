#pragma once

#include "cloud/norvia/logica_norvia.h"
#include "common/eventos.h"
#include "ui/cloud/dialogos_norvia.h"
#include "ui/cloud/frm_login_norvia.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace travenix {

class TGridLayout;
class TPaginaEmpresaNorvia;
class TPaginaRelatoriosNorvia;

// The logged company's Norvia area over the whole of its parent: company, operator and report
// pages under a title bar and three page buttons, tab headers hidden. TLogicaNorvia decides;
// the screen shows and forwards. Once its close callback has run it frees itself.
class TfrmNorvia : public QWidget, private TVistaComDialogos<TVistaTelaNorvia> {
    Q_OBJECT
public:
    TfrmNorvia(const TAmbienteLoginNorvia& AAmbiente, QWidget* parent);
    ~TfrmNorvia() override;

    // Stores the page and e-mail and shows the screen; the start timer opens the page.
    void OpenTab(TTypeTab ATab, const QString& AEmail);
    void SetEvent_Close(TNotifyEvent AEvento) { FEvent_Close = std::move(AEvento); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void CriaTitulo();
    void CriaBotoes();
    QWidget* CriaOperador();
    // The placeholder texts, the sharing switch and the form dictionary.
    void CarregaTextos();
    void LigaPaginas();
    void PosicionaNext();
    void MostraNext(bool visivel);

    // TVistaTelaNorvia
    void MostraPagina(TPaginaNorvia APagina) override;
    void MostraEmpresa(const TTelaEmpresa& ATela) override;
    TTelaEmpresa LeEmpresa() const override;
    void NovoTelefone() override;
    void MostraCEP(const QString& ACep) override;
    void MostraEndereco(const TClassWSCEP& AEndereco) override;
    void MostraCompartilhar(bool ALigado) override;
    void MostraOperador(const TTelaOperador& ATela) override;
    TTelaOperador LeOperador() const override;
    void FocoSenha() override;
    void MostraBusca(TBuscaNorvia ABusca, const QDate& AInicial, const QDate& AFinal) override;
    void MostraDataInicial(const QDate& AData) override;
    void MostraRelatorios(const std::vector<TLinhaRelatorioNorvia>& ALinhas,
                          const QString& AQuantidade) override;
    void AbreRelatorio(const QString& AId) override;
    void Fecha() override;

    TAmbienteLoginNorvia FAmbiente;
    TLogicaNorvia FLogica;
    TNotifyEvent FEvent_Close;
    QString FItemSelecionado;
    int FNrSerie = 0;
    QString FMacAddress;

    QWidget* layScale;
    QWidget* retTitulo;
    QLabel* lblTitulo;
    QPushButton* imgExit;
    QPushButton* imgSalva;
    QWidget* retGrid;
    TGridLayout* gridBotoes;
    QPushButton* FBotoes[3];
    QStackedWidget* tbcPrincipal;
    TPaginaEmpresaNorvia* tbiEmpresa;
    QWidget* tbiOperador;
    TPaginaRelatoriosNorvia* tbiListaRelatorio;
    QLineEdit* edtUsuarioCPF;
    QLineEdit* edtUsuarioNome;
    QLineEdit* edtUsuarioPass;
    QPushButton* circNext;
    QTimer* tmrInicializa;
};

// The program's one Norvia screen, created over the parent when none is open, at the page
// asked for; the close callback runs as the screen closes.
TfrmNorvia* AbreNorvia(QWidget* parent, const TAmbienteLoginNorvia& ambiente, TTypeTab tab,
                       const QString& email, TNotifyEvent aoFechar);
// The open one, null when none is.
TfrmNorvia* FrmNorvia();

} // namespace travenix
