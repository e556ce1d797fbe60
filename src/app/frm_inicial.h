#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QAction;
class QTimer;

namespace travenix {

class TClassProducao;
class TEtapaOnline;
class TImagemLista;
class TfrmSelecao;

// The start screen and the program's one window: the background picture with the product
// logo on top and the maker's logo at the bottom, staying behind every screen until exit.
// Screens are full-window widgets in layTelas; the dialogs are overlays above them. Its
// creation, first show and first timer tick run the start sequence; closing it ends the
// program.
class TfrmInicial : public QWidget {
    Q_OBJECT
public:
    // janela: a normal window (desktop use, tests) instead of borderless full screen.
    explicit TfrmInicial(bool janela = false);
    ~TfrmInicial() override;

    // Shows the window in its mode (full screen or a 1280 x 800 window).
    void Exibe();

    // The exit operation (the selection screen's close event).
    QAction* acnFinalizar() const { return FacnFinalizar; }
    // Where the screens live, above the start picture.
    QWidget* LayTelas() const { return layTelas; }
    TfrmSelecao* FrmSelecao() const;
    TClassProducao* Producao() const { return FProducao.get(); }
    // The start sequence was stopped by a failure before the database step.
    bool SequenciaParada() const { return FSequenciaParada; }
    bool Encerrado() const { return FEncerrado; }

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void FormCreate();
    void CarregaDicionario();
    void FormShow();
    void tmrInicializaTimer();
    void InicializaPrincipal();
    void IniciaProducao();
    void AbreBanco();
    void acnFinalizarExecute();
    void Finaliza();
    // Stops the sequence and ends the program once the user acknowledges the message.
    void EncerraComMensagem(const QString& titulo, const QString& texto);
    void Encerra();
    void Posiciona();
    QSize TamanhoTela() const;

    bool FJanela;
    QPointer<TfrmSelecao> FFrmSelecao;
    std::unique_ptr<TEtapaOnline> FEtapaOnline;
    std::unique_ptr<TClassProducao> FProducao;
    bool FPermissaoGPS = false;
    bool FPermissaoStorage = false;
    bool FSequenciaParada = false;
    bool FMostrado = false;
    bool FFinalizado = false;
    bool FEncerrado = false;
    // A failure met while the window was not shown yet; FormShow shows it.
    QString FTituloFalha;
    QString FTextoFalha;

    TImagemLista* retFundoVazio;
    TImagemLista* imgLogo;
    TImagemLista* imgLogoFabricante;
    QWidget* layTelas;
    QTimer* tmrInicializa;
    QAction* FacnFinalizar;
};

} // namespace travenix
