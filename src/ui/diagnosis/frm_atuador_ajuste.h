#pragma once

#include "actuators/logica_atuador_ajuste.h"
#include "common/eventos.h"

#include <QList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace travenix {

class TImagemIcone;
class TImagemLista;

// The screen of one actuator test or adjustment over the hub: a white panel with the test's
// title, a status line, its live parameters and up to three command buttons. The logic
// decides; this screen shows what it is told and forwards the clicks. Its events are raised
// from inside the logic's own calls: the receiver frees the screen later (deleteLater), never
// at once.
class TfrmAtuadorAjuste : public QWidget, private TVistaAtuadorAjuste {
    Q_OBJECT
public:
    // What the diagnosis works with outlives the screen.
    explicit TfrmAtuadorAjuste(const TAmbienteDiagnostico& AAmbiente, QWidget* parent = nullptr);
    ~TfrmAtuadorAjuste() override;

    // Starts test AID of that kind and shows the screen; false (nothing shown) when it could
    // not.
    bool Open(int AID, TTipoTeste ATipo);
    // The end-of-test closing, for the hub when the vehicle's protocol goes inactive.
    void FechaForm() { FLogica.FechaForm(); }
    // Stops everything and closes what the screen opened; afterwards it may be freed.
    void FormClose();
    void SetEventClose(TNotifyEvent e) { FLogica.SetEvent_Close(std::move(e)); }
    void SetEventPerdaComunicacao(TNotifyEvent e) {
        FLogica.SetEvent_PerdaComunicacao(std::move(e));
    }
    TLogicaAtuadorAjuste& Logica() { return FLogica; }

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CriaPainel();
    void CriaBotoes();
    void AplicaEstilo();
    // The whole screen's layer and its background picture, landscape or portrait.
    void PosicionaFundo();
    void PosicionaPainel();

    // TVistaAtuadorAjuste
    QSizeF TamanhoTela() const override;
    void Monta(const QString& ATitulo, const QList<TLinhaParamTeste>& AParametros,
               const QStringList& ABotoes) override;
    void Dispoe(const TDisposicaoAtuador& ADisposicao) override;
    void ValorParametro(quint32 AID, const QString& AValor) override;
    void LinhaStatus(const QString& ATexto) override;
    void LinhaStatusVisivel(bool AVisivel) override;
    void BotoesHabilitados(bool AHabilitados) override;
    void CamadaBotoesHabilitada(bool AHabilitada) override;
    void Status(const QString& AChave) override;
    void FechaStatus() override;
    void EscondeMensagemStatus() override;
    void EscondeMensagens() override;
    void Mensagem(const QString& ATitulo, const QString& AChave,
                  std::function<void()> AAoConfirmar) override;
    bool MensagemVisivel() const override;
    void PedeDados(const QString& ACaption, const QString& APrompt, int ATipo, int AQtd,
                   std::function<void(const QString& AValor)> AAoResponder) override;
    void FechaPedeDados() override;
    void Informacao(const QString& ATexto) override;
    void PerguntaBotoes(const QString& ATitulo, const QString& ATexto, const QString& ABotao1,
                        const QString& ATag1, const QString& ABotao2, const QString& ATag2,
                        std::function<void(const QString& ATag)> AAoEscolher) override;

    TLogicaAtuadorAjuste FLogica;
    TDisposicaoAtuador FDisposicao;
    bool FFechado = false;

    QWidget* layScale;
    TImagemLista* retFundo;
    QWidget* retAtuadorAjuste;
    QWidget* retTitulo;
    QLabel* lblTitulo;
    TImagemIcone* imgExit;
    QWidget* retStatus;
    QLabel* lblStatus;
    QListWidget* ltvParam;
    QWidget* retBotoes;
    QWidget* layCamadaBtn;
    QList<QPushButton*> recBtn;
    QList<QLabel*> lblBtn;
};

} // namespace travenix
