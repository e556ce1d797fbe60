#pragma once

#include "common/eventos.h"
#include "database/catalogo_selecao.h"
#include "diagnosis/session/lista_diagnosticos.h"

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

// What the next device connection is for.
enum class TOrigemConexao {
    ocSistema,
    ocBuscaAutomCateg,
    ocBuscaAutomSistemas,
    ocBuscaAutomLista,
    ocUltSistemas,
    ocGenericoAuto,
    ocMenu,
    ocNorvia
};

// The home screen after start-up: from the start list through make, model group, model and
// category to one system, what the catalogue knows about it, and the last tested systems.
// Every choice is written to SelecaoAtual().
class TfrmSelecao : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSelecao(QWidget* parent);
    ~TfrmSelecao() override;

    void SetEventClose(TNotifyEvent evento) { FEventClose = std::move(evento); }
    // Loads the history, builds the start list and shows it.
    void ShowModalidades();

    QWidget* TabAtual() const;
    TOrigemConexao OrigemConexao() const { return FOrigemConexao; }
    TListaDiagnosticos* ListaBuscaAutomaticaCategorias() const {
        return FListaBuscaAutomaticaCategorias.get();
    }
    TListaDiagnosticos* ListaBuscaAutomaticaSistemas() const {
        return FListaBuscaAutomaticaSistemas.get();
    }
    TListaDiagnosticos* UltimosTestados() const { return FUltimosTestados.get(); }

    // One level up, as the back button and Escape do.
    void Voltar();
    void Home();
    // Searches the list of the current tab with the text of the search box.
    void Buscar();

    // The steps that hand over to the device connection, the automatic search, the cloud
    // service and the update check. Until those are in the program each tells the user so.
    void acnDiagnostico();
    void AbreBuscaAutomaticaUltima();
    void AbreRelatorioNorvia(const QString& diagID);
    void acnMeuTarvik();
    void acnNorvia();
    void acnLogoutNorvia();
    void acnConferirArquivos();
    void acnOsciloscopio();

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

    void MontaModalidades();
    void ResetaCabecalho();
    void MostraLista(QWidget* tab, const QString& titulo, const QString& breadcrumb);
    void MostraTab(QWidget* tab);

    // Fill a list from the catalogue; false (list unchanged) when the statement fails.
    bool CarregaMontadoras();
    bool CarregaGrupos();
    bool CarregaModelos();
    bool CarregaCategorias();
    bool CarregaSistemas();
    bool CarregaLista(QListWidget* lista, const QString& status,
                      const std::function<void(QListWidget&)>& preenche);

    void ModalidadeClicada(const QString& nome);
    void MontadoraClicada(QListWidgetItem* item);
    void GrupoClicado(QListWidgetItem* item);
    void ModeloClicado(QListWidgetItem* item);
    void ResultadoModeloClicado(QListWidgetItem* item);
    void CategoriaClicada(QListWidgetItem* item);
    void SistemaClicado(QListWidgetItem* item);
    void InfoClicada(QListWidgetItem* item);
    void ItemAtivado(QListWidget* lista, QListWidgetItem* item);
    void AbreCategoriasDoModelo();

    void BuscaNaLista(QListWidget* lista, const std::function<bool()>& recarrega, bool clica);
    void BuscaEntreListas();
    TPosicaoBusca PosicaoBusca() const;

    void MostraSistemaSelecionado();
    void MostraConector();
    void MostraAdaptadores();
    void HabilitaOpcoes();
    void MostraInfo(int tipo);
    void PesquisaFalha();

    void MostraUltimosSistemas();
    void UltimoSistemaClicado(QListWidgetItem* item, const QPoint& posicao);
    void RecarregaUltimoSistema(const QString& diagID);
    void CarregaHistorico();

    void VoltaParaLista(QWidget* tab);
    void ConfirmaSaida();
    void AtualizaIconeNorvia();
    void AbreMenu();
    void FuncaoIndisponivel(const QString& funcao);
    void AdicionaEntradaBuscaAutomatica(QListWidget* lista);

    TNotifyEvent FEventClose;
    TOrigemConexao FOrigemConexao = TOrigemConexao::ocSistema;
    QWidget* FUltTab = nullptr;
    bool FSistemasDaBusca = false;
    bool FChaveModoTeste = false;
    std::unique_ptr<TListaDiagnosticos> FListaBuscaAutomaticaCategorias;
    std::unique_ptr<TListaDiagnosticos> FListaBuscaAutomaticaSistemas;
    std::unique_ptr<TListaDiagnosticos> FListaBuscaAutomaticaUltima;
    std::unique_ptr<TListaDiagnosticos> FUltimosTestados;
    QString FTituloInfo;
    int FTipoInfo = 0;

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
};

} // namespace travenix
