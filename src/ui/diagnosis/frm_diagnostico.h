#pragma once

#include "common/eventos.h"
#include "device/protocol/relogio_ms.h"
#include "launch/logica_diagnostico.h"
#include "ui/cloud/entrada_norvia.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace travenix {

class TBotaoAba;
class TfrmAtuadorAjuste;
class TframeFalhas;
class TframeParamLista;
class TPopupInfoSistema;
class TfrmParamVersao2;

// The screen of one diagnosis of one vehicle system: a title bar, four functions on tabs
// switched by a bar of buttons, and the dialogs of the preparation and of the vehicle link.
// TLogicaDiagnostico decides; this class shows what it is told and forwards the clicks.
// EventClose and EventFatalError are raised from inside the logic's own calls: the receiver
// calls FormClose and frees the screen later (deleteLater), never at once.
class TfrmDiagnostico : public QWidget, private TVistaDiagnostico {
    Q_OBJECT
public:
    // The device session, catalogue, selection and history outlive the screen. Without a
    // wait, the model programming's pause keeps the screen painting.
    TfrmDiagnostico(QWidget* parent, TClassDiagTarvik& diag, TDmTravenix& dm,
                    TOpcoesCatalogo opcoes, const TSelecaoAtual& selecao,
                    TListaDiagnosticos& historico,
                    TFabricaTemporizador fabrica = FabricaTemporizadorQt(), TEsperaMs espera = {},
                    TRelogioMs relogio = RelogioMonotonico());
    ~TfrmDiagnostico() override;

    void SetEventClose(TNotifyEvent evento);
    void SetEventFatalError(TNotifyEvent evento);
    // What the Norvia login asked for by the fault frame works with.
    void SetAmbienteNorvia(const TAmbienteLoginNorvia& ambiente) { FAmbienteNorvia = ambiente; }
    // Loads the system into the session, shows the screen and starts the device preparation.
    // A catalogue failure reaches the caller.
    void DownloadDoSistema(const QString& AProgramacaoV2, const QString& AProgramacaoV3);
    // Stops every timer and lets go of the device; afterwards the screen may be freed.
    void FormClose();
    bool Showing() const { return FLogica.Showing(); }

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CriaCabecalho();
    void CriaAbas();
    QWidget* CriaAba(const QString& nome, QListWidget*& lista, const QString& nomeLista,
                     QPushButton*& botao, const QString& nomeBotao, const QString& texto);
    void Posiciona();
    void PosicionaGrid();
    TBotaoAba* Botao(TAbaDiagnostico aba) const;
    QWidget* Aba(TAbaDiagnostico aba) const;
    void IniciaTeste(TTipoTeste tipo, QListWidget* lista);
    // The live parameter screen over the hub; false when it could not start.
    bool AbreParametros();
    // Closes it (it may be inside one of its own calls: freed later).
    void FechaParametros();
    // The actuator or adjustment screen over the hub, one at a time.
    void AbreTeste(int AID, TTipoTeste ATipo);
    // Closes it the same way.
    void FechaTeste();
    // The fault frame's login request for a line, whose details load once logged in.
    void SolicitaLoginFalhas(int linha);

    // TVistaDiagnostico
    void Status(const QString& chave, const QString& argumento) override;
    void EscondeStatus() override;
    void Informacao(const QString& chave) override;
    void Mensagem(const QString& titulo, const QString& chave,
                  std::function<void()> aoConfirmar) override;
    void Pergunta(const QString& titulo, const QString& chave, std::function<void()> aoSim,
                  std::function<void()> aoNao) override;
    void PerguntaBotoes(const QString& titulo, const QString& texto, const QString& botao1,
                        const QString& tag1, const QString& botao2, const QString& tag2,
                        std::function<void(const QString& tag)> aoEscolher) override;
    void PedeAno(std::function<void(int ano)> aoConfirmar,
                 std::function<void()> aoCancelar) override;
    bool MensagemVisivel() const override;
    void Titulo(const QString& texto) override;
    void BotoesFuncao(bool falhas, bool parametros, bool atuadores, bool ajustes) override;
    void AbaAtiva(TAbaDiagnostico aba) override;
    void ListaTestes(TTipoTeste tipo, const QList<TLinhaTeste>& linhas) override;
    void InfoSistema(const QString& texto) override;

    TClassDiagTarvik& FDiag;
    TLogicaDiagnostico FLogica;
    std::unique_ptr<TPopupInfoSistema> FPopupInfoSistema;
    QPointer<TfrmParamVersao2> FParamVersao2;
    QPointer<TfrmAtuadorAjuste> FAtuadorAjuste;
    bool FFechado = false;
    TAmbienteLoginNorvia FAmbienteNorvia;
    TDialogosNorvia FDialogosNorvia;

    QWidget* layScale;
    QWidget* retTitulo;
    QLabel* lblTitulo;
    QPushButton* imgExit;
    QPushButton* imgInfoSis;
    QLabel* imgNorvia;
    // Refreshes the service icon every second while the screen lives.
    std::unique_ptr<ITemporizador> tmrNorvia;
    QWidget* gridTab;
    TBotaoAba* btnGridFalhas;
    TBotaoAba* btnGridParam;
    TBotaoAba* btnGridAtu;
    TBotaoAba* btnGridAju;
    QStackedWidget* tbcDiagnostico;
    QWidget* tbiFalhasNew;
    QWidget* tbiParam;
    QWidget* tbiAtuadores;
    QWidget* tbiAjustes;
    TframeFalhas* frameFalhas;
    TframeParamLista* frameParamLista;
    QListWidget* ltvAtuador;
    QListWidget* ltvAjuste;
    QPushButton* retAtuador;
    QPushButton* retAjuste;
};

} // namespace travenix
