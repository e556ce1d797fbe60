#pragma once

#include "cloud/login/sessao_norvia.h"
#include "common/eventos.h"
#include "report/pdf/destino_relatorio_pdf.h"
#include "selection/logica_selecao.h"
#include "ui/cloud/frm_login_norvia.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;

namespace travenix {

// The home screen after start-up: from the start list through make, model group, model and
// category to one system, what the catalogue knows about it, and the last tested systems.
// TLogicaSelecao decides; this class shows what it is given and forwards clicks and keys.
class TfrmAtualizacao;
class TTabDispositivos;
class TTabEscolhaAdaptador;
class TVistaAcaoSelecao;
class TVistaDialogos;

class TfrmSelecao : public QWidget, private TVistaSelecao {
    Q_OBJECT
    // The diagnosis action's side of this screen: its tabs and hand-backs.
    friend class TVistaAcaoSelecao;

public:
    explicit TfrmSelecao(QWidget* parent);
    ~TfrmSelecao() override;

    void SetEventClose(TNotifyEvent evento) { FEventClose = std::move(evento); }
    // The program's update screen, which runs the update check over this screen.
    void SetFrmAtualizacao(TfrmAtualizacao* frm);
    // Loads the history, builds the start list and shows it.
    void ShowModalidades();

    QWidget* TabAtual() const;
    TOrigemConexao OrigemConexao() const { return FLogica.OrigemConexao(); }
    TListaDiagnosticos* ListaBuscaAutomaticaCategorias() const {
        return FLogica.ListaBuscaAutomaticaCategorias();
    }
    TListaDiagnosticos* ListaBuscaAutomaticaSistemas() const {
        return FLogica.ListaBuscaAutomaticaSistemas();
    }
    TListaDiagnosticos* UltimosTestados() const { return FLogica.UltimosTestados(); }

    // One level up, as the back button and Escape do.
    void Voltar();
    void Home();
    // Searches the list of the current tab with the text of the search box.
    void Buscar();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriaCabecalho();
    void CriaTabs();
    void CriaSistemaSelecionado();
    void CriaInfo();
    void CriaMenuLateral();
    void CriaOpcoes();
    void Posiciona();
    void ResetaCabecalho();
    void MostraTab(QWidget* tab);
    QWidget* Tab(TTelaSelecao tela) const;
    QListWidget* Lista(TTelaSelecao tela) const;
    void ListaClicada(QListWidget* lista, QListWidgetItem* item);
    void MostraConectorEAdaptadores(const TSistemaSelecionado& sistema);
    void UltimoSistemaClicado(QListWidgetItem* item, const QPoint& posicao);
    void AbreMenu();
    void AtualizaIconeNorvia();
    void FuncaoIndisponivel(const QString& funcao);
    // The record's report over this screen, once logged in to Norvia.
    void EntradaNorvia(TNotifyEvent aoEntrar);
    void AbreRelatorioDoUltimo(const QString& diagID);
    // The report screen closed: the history keeps the record's report id.
    void RelatorioFechado(const QString& diagID);
    // The login form's surroundings: the program's client, the saved login and the device.
    TAmbienteLoginNorvia AmbienteNorvia();
    void tmrVerificaAtualizacaoTimer();
    // The diagnosis action and the program's device session, made on first use (the
    // catalogue and the online check are ready by then).
    TVistaAcaoSelecao& AcaoDiagnostico();

    // TVistaSelecao
    void MostraItens(TTelaSelecao lista, const std::vector<TItemLista>& itens) override;
    void SelecionaLinha(TTelaSelecao lista, int linha) override;
    void MostraUltimos(const std::vector<TEntradaUltimo>& entradas) override;
    void PreencheSistema(const TSistemaSelecionado& sistema) override;
    void MostraModalidades() override;
    void MostraTela(TTelaSelecao tela, const TCabecalho& cabecalho) override;
    void MostraInfo(const TInfoSistema& info) override;
    QString TextoBusca() const override;
    void LimpaBusca() override;
    void Status(const QString& texto) override;
    void EscondeStatus() override;
    void Mensagem(const QString& titulo, const QString& texto) override;
    void Confirma(const QString& titulo, const QString& texto,
                  std::function<void()> aoConfirmar) override;
    void CorrigeScale() override;
    void MostraVersao() override;
    // The steps that hand over to the device connection, the automatic search and the cloud
    // service. The Norvia screen is not in the program yet: its step tells the user so.
    void Diagnostico() override;
    void BuscaAutomaticaUltima() override;
    // The Norvia report of a last tested system (frm_selecao_relatorio.cpp).
    void RelatorioNorvia(const QString& diagID) override;
    IDestinoRelatorio& DestinoRelatorio() override { return FDestinoRelatorio; }
    void Norvia() override;
    void LogoutNorvia() override;
    void MeuTarvik() override;
    void Osciloscopio() override;
    // The update check, at once ("Conferir Arquivos").
    void VerificaAtualizacao() override;
    void Encerra() override;

    TNotifyEvent FEventClose;
    TDestinoRelatorioPdf FDestinoRelatorio;
    TLogicaSelecao FLogica;
    QPointer<TfrmAtualizacao> FFrmAtualizacao;
    std::unique_ptr<TVistaDialogos> FVistaAtualizacao;
    std::unique_ptr<TVistaAcaoSelecao> FAcaoDiagnostico;
    TDialogosNorvia FDialogosNorvia;
    std::unique_ptr<TCofreSenha> FCofreNorvia;
    TLoginSalvo FLoginSalvo;
    TSessaoNorvia FSessaoNorvia;
    // The chosen system as last shown (the adapter choice shows its pictures again).
    TSistemaSelecionado FSistema;

    QWidget* layScale;
    QWidget* retTitulo;
    QPushButton* btnVoltar;
    QPushButton* btnHome;
    QPushButton* btnMenu;
    QPushButton* btnSair;
    QLabel* lblTitulo;
    QLabel* imgLogo;
    QLabel* imgNorvia;
    QLabel* lblBreadcrumb;
    QWidget* laySearch;
    QLineEdit* edtBusca;
    QPushButton* btnBusca;
    QStackedWidget* tbcPrincipal;
    QWidget* tbiModalidades;
    QWidget* tbiMontadora;
    QWidget* tbiGrupo;
    QWidget* tbiModelo;
    QWidget* tbiCategoria;
    QWidget* tbiSistema;
    QWidget* tbiGrupoComModelo;
    QWidget* tbiSistemaSelecionado;
    QWidget* tbiInfoSistema;
    QWidget* tbiUltSistemas;
    QWidget* tbiBuscaAutomatica;
    TTabDispositivos* tabDispositivos;
    TTabEscolhaAdaptador* tabEscolhaAdaptador;
    QListWidget* lstModalidades;
    QListWidget* lstMontadoras;
    QListWidget* lstGrupos;
    QListWidget* lstModelos;
    QListWidget* lstCategorias;
    QListWidget* lstSistemas;
    QListWidget* lstGrupoComModelo;
    QListWidget* lstInfo;
    QListWidget* lstUltSistemas;
    QWidget* pnlModoTeste;
    QCheckBox* swtHomologacao;
    QLabel* lblVersaoLocal;
    QLabel* lblVersaoHost;
    QPushButton* btnExecutarDiagnostico;
    QTabWidget* tbcSistema;
    QWidget* tbiLocalizacao;
    QWidget* tbiAdaptador1;
    QWidget* tbiAdaptador2;
    QLabel* lblLocalizacao;
    QLabel* imgLocalizacao;
    QLabel* imgAdaptador1;
    QLabel* lblAdaptador1;
    QLabel* imgAdaptador2;
    QLabel* lblAdaptador2;
    QLabel* lblInfoTitulo;
    QLabel* lblInfoTotal;
    QWidget* retOpcoes;
    QLabel* lblCaracteristicas;
    QPushButton* btnFalhas;
    QPushButton* btnAtuadores;
    QPushButton* btnAjustes;
    QPushButton* btnParametros;
    QWidget* pnlMenu;
    QCheckBox* swtTutorialNorvia;
    QCheckBox* swtBarraNavegacao;
    QLabel* lblVersao;
    QTimer* tmrNorvia;
    QTimer* tmrVerificaAtualizacao;
};

} // namespace travenix
