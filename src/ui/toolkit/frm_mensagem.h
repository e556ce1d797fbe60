#pragma once

#include "ui/toolkit/eventos_dialogo.h"
#include "ui/toolkit/frm_painel_titulado.h"

class QLabel;

namespace travenix {

class TImagemIcone;

// The message dialog: a title, a text, and either OK, Cancel and OK, or one or two buttons
// with custom captions. Never blocks: the answer arrives in Event_Result (1 OK or Enter,
// 2 Cancel or Escape) or Event_ResultPerson (1 and the pressed button's tag).
class TfrmMensagem : public TFormPainelTitulado {
    Q_OBJECT
public:
    TfrmMensagem();

    void SetEvent_Result(TEventoResultado evento) { FEvent_Result = std::move(evento); }
    void SetEvent_ResultPerson(TEventoResultadoPerson evento) {
        FEvent_ResultPerson = std::move(evento);
    }

    // Texts as they are shown (already resolved); the OK/Cancel row with or without Cancel.
    void MostraMensagem(const QString& titulo, const QString& texto, bool comCancel);
    // Caption2 empty: one centred button carrying Tag1.
    void MostraBotoes(const QString& titulo, const QString& texto, const QString& Caption1,
                      const QString& Caption2, const QString& Tag1, const QString& Tag2);
    // Closes without calling any callback (a newer dialog takes the place).
    void FechaSemResposta();

protected:
    double AlturaRodape() const override;
    void PosicionaRodape(int larguraPainel, int alturaPainel) override;
    void AplicaConfiguracao() override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;

private:
    void Responde(int resultado);
    void RespondePerson(const TRetangulo* botao);
    bool LinhaOkVisivel() const;

    TEventoResultado FEvent_Result;
    TEventoResultadoPerson FEvent_ResultPerson;
    QWidget* layBtn;
    TImagemIcone* imgCancel;
    TImagemIcone* imgOk;
    QWidget* layBtnPerson;
    QWidget* layCentral;
    TRetangulo* retBtn01;
    TRetangulo* retBtn02;
    QLabel* lblBtn01;
    QLabel* lblBtn02;
    // A key acts on its release only when its press reached this dialog too, so the release
    // of the Enter that opened the dialog does not close it at once.
    int FTeclaPressionada = 0;
};

} // namespace travenix
