#pragma once

#include "app/startup/sequencia_inicial.h"
#include "app/startup/tela_inicial.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QTimer;

namespace travenix {

class TClassProducao;
class TImagemLista;
class TfrmAtualizacao;
class TfrmSelecao;

// The start screen and the program's one window: the background picture with the product
// logo on top and the maker's logo at the bottom, staying behind every screen until exit.
// Screens are full-window widgets in layTelas; the dialogs are overlays above them. It shows
// what its start sequence asks and forwards its creation, show, timer tick and close to it;
// closing it ends the program.
class TfrmInicial final : public QWidget, private TTelaInicial {
    Q_OBJECT
public:
    // janela: a normal window (desktop use, tests) instead of borderless full screen.
    explicit TfrmInicial(bool janela = false);
    ~TfrmInicial() override;

    // Shows the window in its mode: full screen, or a window fitted and centred on the
    // screen it opens on.
    void Exibe();

    // The exit operation (the selection screen's close event).
    QAction* acnFinalizar() const { return FacnFinalizar; }
    // Where the screens live, above the start picture.
    QWidget* LayTelas() const { return layTelas; }
    TfrmSelecao* FrmSelecao() const;
    TfrmAtualizacao* FrmAtualizacao() const;
    TClassProducao* Producao() const { return FSequencia.Producao(); }
    // The start sequence was stopped by a failure before the database step.
    bool SequenciaParada() const { return FSequencia.SequenciaParada(); }
    bool Encerrado() const { return FSequencia.Encerrado(); }

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // TTelaInicial
    void ConfiguraDialogos(float escala) override;
    void MostraLogoParceiro() override;
    void Posiciona() override;
    QSize TamanhoTela() const override;
    void MostraStatus(const QString& texto) override;
    void EscondeStatus() override;
    void MostraMensagem(const QString& titulo, const QString& texto,
                        TNotifyEvent aoConfirmar) override;
    void Pergunta(const QString& titulo, const QString& texto, TNotifyEvent aoSim,
                  TNotifyEvent aoNao) override;
    void EscondeDialogos() override;
    void ArmaInicializacao() override;
    void ParaInicializacao() override;
    void MostraSelecao() override;
    void LiberaSelecao() override;
    void Fecha() override;

    bool FJanela;
    QPointer<TfrmSelecao> FFrmSelecao;
    QPointer<TfrmAtualizacao> FFrmAtualizacao;

    TImagemLista* retFundoVazio;
    TImagemLista* imgLogo;
    TImagemLista* imgLogoFabricante;
    QWidget* layTelas;
    QTimer* tmrInicializa;
    QAction* FacnFinalizar;
    TSequenciaInicial FSequencia;
};

} // namespace travenix
